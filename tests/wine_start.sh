#!/bin/sh
# Runs a test program under Wine, as the Windows build's emulator, and runs
# it once more only when it failed as Wine has been seen to fail a start,
# once in some thousands: a non-zero status with nothing written to either
# stream. A test program always writes something, so any other failure
# stands at once, with all that it wrote.
# Usage: wine_start.sh <wine command> <program> [args]
out=$(mktemp) || exit 1
err=$(mktemp) || { rm -f "$out"; exit 1; }
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err"
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
  echo "wine_start.sh: status $status with nothing written, as a failed" \
    "start under Wine: running it once more" >&2
  "$@"
  exit
fi
cat "$out"
cat "$err" >&2
exit "$status"
