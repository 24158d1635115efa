#!/bin/sh
# The proven step of each WebAssembly module as V8 compiles it for this
# x86-64 host, where the module's locals become registers or, when they
# do not fit, stack slots: has Node's V8 print the optimised code of every
# function, and holds each kernel's loop against the ideal (v8_step.awk).
# Prints a table, a row a loop; fails on a spill, or a module without one.
# The step is the loop of run_call, or of kernel::scan where V8 inlined
# run_call into it: Node 24's V8 13.6 inlines the scalar module's, and
# prints no run_call; Node 18's and 20's do not. Both are read, and
# scan's own loops, which test run_call's answer, are no proven step.
# Usage: v8_check.sh <node> <runner> <module>...
node=$1 runner=$2
shift 2
here=$(dirname "$0")
status=0
printf '%-22s %-20s %4s %4s %5s %6s %5s  %s\n' module kernel sub or reads stores \
  other verdict
for module in "$@"; do
  rows=$(echo 100000007 | DIVISORS_WASM_MODULE=$module \
    "$node" --print-wasm-code --no-liftoff "$runner" 2>/dev/null |
    awk -v names='::run_call(|::kernel::scan<' -f "$here/hex.awk" \
      -f "$here/v8_step.awk") || status=1
  if [ -z "$rows" ]; then
    echo "v8_check.sh: no proven step in $module" >&2
    status=1
    continue
  fi
  echo "$rows" | while read -r kernel subs ors _ _ reads stores other verdict; do
    printf '%-22s %-20s %4s %4s %5s %6s %5s  %s\n' "${module##*/}" "$kernel" \
      "$subs" "$ors" "$reads" "$stores" "$other" "$verdict"
    [ "$verdict" = ok ]
  done || status=1
done
exit $status
