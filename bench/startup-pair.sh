#!/usr/bin/env bash
# Two programs' starts, told apart: where they differ by a few µs, less
# than the spread between rounds, this times them in rounds of A B B A and
# then B A A B, so that neither gains by its place in a round, and gives
# the mean and standard error, over the repetitions, of B's median CPU
# time less A's. Each is timed from a copy, as bench/startup.sh says why.
#
# Usage: bench/startup-pair.sh [--reps N] [--rounds N] [--input n] A B
#   --reps N    repetitions (default 6), each of its own rounds
#   --rounds N  rounds of a repetition (default 2000)
#   --input n   the number read (default 12)
#   Set DIVISORS_STARTUP to the launcher (default
#   build/bench/bench/divisors-startup).
set -euo pipefail

reps=6 rounds=2000 n=12
while [ $# -gt 2 ]; do
  case $1 in
  --reps) reps=$2 ;;
  --rounds) rounds=$2 ;;
  --input) n=$2 ;;
  *) echo "startup-pair.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
[ $# -eq 2 ] || { echo "usage: startup-pair.sh [--reps N] [--rounds N] [--input n] A B" >&2; exit 2; }
launcher=${DIVISORS_STARTUP:-build/bench/bench/divisors-startup}
[ -x "$launcher" ] || { echo "startup-pair.sh: no $launcher; build the bench preset" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/a"
cp "$2" "$work/b"
printf '%s\n' "$n" >"$work/input"
a=$work/a b=$work/b

grep -m1 '^model name' /proc/cpuinfo | sed 's/^[^:]*: *//' || true
echo "A = $1, B = $2, n = $n: median CPU µs of A, of B, B - A"
for ((rep = 1; rep <= reps; rep++)); do
  if ((rep % 2)); then order=("$a" "$b" "$b" "$a"); else order=("$b" "$a" "$a" "$b"); fi
  "$launcher" "$rounds" "$work/input" "${order[@]}" |
    awk -v a="$a" -v b="$b" '$1 == a { sa += $3; na++ } $1 == b { sb += $3; nb++ }
      END { printf "%8.1f %8.1f %8.1f\n", sa / na, sb / nb, sb / nb - sa / na }'
done | awk '{ print; d[NR] = $3; sum += $3 }
  END {
    mean = sum / NR
    for (i = 1; i <= NR; i++) var += (d[i] - mean) ^ 2
    se = NR > 1 ? sqrt(var / (NR - 1) / NR) : 0
    printf "B - A: %.1f ± %.1f µs (mean ± standard error, %d repetitions)\n", mean, se, NR
  }'
