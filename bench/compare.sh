#!/usr/bin/env bash
# Compares whole-process times of divisors and of the plain one-division loop
# (divisors-plain) on the worst inputs and on a small one, and prints the
# ratios. Build first with: cmake --workflow --preset bench
# Usage: bench/compare.sh [build directory, default build/bench]
set -euo pipefail
build=${1:-build/bench}
fast=$build/divisors
plain=$build/bench/divisors-plain
for program in "$fast" "$plain"; do
  [ -x "$program" ] || { echo "compare.sh: no $program; build the bench preset" >&2; exit 1; }
done

# Prints the shortest wall time in seconds of rounds of <runs> runs each,
# divided by <runs>: the time of one run of <program> on <input>.
time_of() { # time_of <rounds> <runs> <program> <input>
  local rounds=$1 runs=$2 program=$3 input=$4 best=0 start end took
  for ((r = 0; r < rounds; r++)); do
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do
      printf '%s\n' "$input" | "$program" >/dev/null
    done
    end=$(date +%s%N)
    took=$((end - start))
    if ((best == 0 || took < best)); then best=$took; fi
  done
  awk -v ns="$best" -v runs="$runs" 'BEGIN { printf "%.6f", ns / runs / 1e9 }'
}

printf '%-12s %8s %12s %12s %8s\n' input lines divisors plain ratio
# The fast program's runs are short enough to be disturbed by anything else
# on the machine, so it gets more rounds than the plain loop.
for case in "2147483647 15 3 1" "2095133040 15 3 1" "12 5 5 200"; do
  read -r n fast_rounds plain_rounds runs <<<"$case"
  if ! cmp -s <(printf '%s\n' "$n" | "$fast") <(printf '%s\n' "$n" | "$plain"); then
    echo "compare.sh: outputs differ for $n" >&2
    exit 1
  fi
  lines=$(printf '%s\n' "$n" | "$fast" | wc -l)
  t_fast=$(time_of "$fast_rounds" "$runs" "$fast" "$n")
  t_plain=$(time_of "$plain_rounds" "$runs" "$plain" "$n")
  awk -v n="$n" -v l="$lines" -v f="$t_fast" -v p="$t_plain" \
    'BEGIN { printf "%-12s %8d %11.4fs %11.4fs %7.1fx\n", n, l, f, p, p / f }'
done
