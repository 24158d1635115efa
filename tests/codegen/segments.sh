#!/bin/sh
# The program's loadable segments, as readelf reads them from its program
# headers: none may be both writable and executable, and there must be as
# many as the layout that the build links for, since each one is a mapping
# that every start pays for.
# Usage: segments.sh <readelf> <program> <segments>
readelf=$1 program=$2 expected=$3
"$readelf" -lW "$program" | awk -v expected="$expected" '
  $1 == "LOAD" {
    loads++
    flags = ""
    for (i = 7; i < NF; i++) flags = flags $i
    if (flags ~ /W/ && flags ~ /E/) { print "writable and executable: " $0; bad = 1 }
  }
  END {
    if (loads != expected) { print loads " loadable segments, not " expected; bad = 1 }
    exit bad
  }'
