#!/bin/sh
# The codegen check: disassembles each scan variant's object with the
# toolchain's objdump, finds its proven step's loop by the symbol that the
# kernel places in it, and holds the loop against the ideal for its layout
# (see proven_step.awk). Prints a table, a row a loop; fails on a spill,
# an extra instruction, or a variant without its loop.
# Usage: check.sh [--unmeasured <compiler>] <objdump> <isa> <variant,...> <object>...
# --unmeasured names a compiler that compilers.tsv does not list for the
# build's family: a loop looser than its ideal, or none found, then exits
# 77, which the test takes for skipped, after the table.
# <objdump> may carry options after the program, space-separated (LLVM's
# objdump needs --mattr=+v to read RISC-V vector code).
# Each variant is built from scan_<variant>.cpp, which the build writes
# from its row of variants.tsv; the row names the isa. A WebAssembly
# object (isa wasm) has no symbol in the loop, and is read by
# wasm_step.awk instead.
unmeasured=
if [ "$1" = --unmeasured ]; then
  unmeasured=$2
  shift 2
fi
objdump=$1 isa=$2 variants=$3
shift 3
here=$(dirname "$0")
# status: a fault of the build (no object); loose: of the compiler's code.
status=0 loose=0
# vectors and folds: what the layout needs, its vectors and the ORs that
# fold them; sub, or, reads, stores, other: the instructions of the loop.
printf '%-8s %7s %5s %4s %4s %5s %6s %5s  %s\n' variant vectors folds sub or \
  reads stores other verdict
for variant in $(echo "$variants" | tr ',' ' '); do
  source=scan_$variant.cpp
  object=
  for candidate in "$@"; do
    case ${candidate##*/} in
    "$source".o | "$source".obj) object=$candidate ;;
    esac
  done
  if [ -z "$object" ]; then
    echo "check.sh: no object for $variant ($source)" >&2
    status=1
    continue
  fi
  if [ "$isa" = wasm ]; then
    # shellcheck disable=SC2086 # the program and its options
    rows=$($objdump -d "$object" | awk -f "$here/wasm_step.awk") || loose=1
  else
    # shellcheck disable=SC2086 # the program and its options
    rows=$($objdump -d --no-show-raw-insn "$object" |
      awk -v isa="$isa" -f "$here/hex.awk" -f "$here/proven_step.awk") ||
      # 2: an isa without instruction classes, the build's fault.
      if [ $? = 2 ]; then
        status=1
        continue
      else
        loose=1
      fi
  fi
  if [ -z "$rows" ]; then
    echo "check.sh: no proven step in $object" >&2
    loose=1
    continue
  fi
  echo "$rows" | while read -r vectors folds subs ors reads stores other verdict; do
    printf '%-8s %7s %5s %4s %4s %5s %6s %5s  %s\n' "$variant" "$vectors" \
      "$folds" "$subs" "$ors" "$reads" "$stores" "$other" "$verdict"
  done
done
if [ $loose = 1 ] && [ $status = 0 ] && [ -n "$unmeasured" ]; then
  echo "check.sh: $unmeasured is not among the compilers measured for this family" \
    "(tests/codegen/compilers.tsv), and its step is looser than the ideal above:" \
    "skipped; a build with DIVISORS_STRICT fails here"
  exit 77
fi
[ $loose = 0 ] || status=1
exit $status
