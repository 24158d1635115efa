#!/bin/sh
# Runs a program under valgrind memcheck with the given text as standard
# input; fails on any invalid access and on any heap block left unfreed.
# Usage: memcheck.sh <valgrind> <program> <input>
valgrind=$1 program=$2 input=$3
printf '%b' "$input" | "$valgrind" -q --leak-check=full --show-leak-kinds=all \
  --errors-for-leak-kinds=all --error-exitcode=99 "$program" >/dev/null
