#!/usr/bin/env bash
# Whole-process times of divisors and of the plain one-division loop
# (divisors-plain), measured by hyperfine: warm-up runs, then the mean and
# standard deviation of timed runs, with the shell's own start-up
# subtracted.
#
# By default it times the two worst inputs (the largest prime, and the
# number below 2^31 with the most divisors) and prints the ratio of the
# means; then bench/startup.sh times the small numbers, where a run is
# nearly all the start of the process. With --sweep it times numbers from 10^3 to
# 2147483647, three a decade, for the growth chart (bench/charts.sh). The
# JSON that hyperfine exports is kept in <build>/results, beside the CPU's
# name.
#
# Build first with: cmake --workflow --preset bench
# Usage: bench/compare.sh [--sweep] [--runs N] [--numbers "n ..."] [build]
#   --sweep         time the sweep instead of the worst inputs
#   --runs N        timed runs of each slow command (default 5; sweep 3)
#   --numbers "..." the numbers of the sweep instead of the default ones
#   build           the bench build tree (default build/bench)
set -euo pipefail

sweep=false
runs=""
numbers=""
build=build/bench
while [ $# -gt 0 ]; do
  case $1 in
  --sweep) sweep=true ;;
  --runs) runs=$2; shift ;;
  --numbers) numbers=$2; shift ;;
  -*) echo "compare.sh: unknown option $1" >&2; exit 2 ;;
  *) build=$1 ;;
  esac
  shift
done

if ! command -v hyperfine >/dev/null || ! command -v jq >/dev/null; then
  echo "compare.sh: needs hyperfine and jq: apt-get install hyperfine jq" >&2
  exit 1
fi
fast=$build/divisors
plain=$build/bench/divisors-plain
for program in "$fast" "$plain"; do
  [ -x "$program" ] || { echo "compare.sh: no $program; build the bench preset" >&2; exit 1; }
done

results=$build/results
inputs=$results/inputs
mkdir -p "$inputs"
# The CPU behind the figures, for the charts' titles.
cpu=$(grep -m1 '^model name' /proc/cpuinfo | sed 's/^[^:]*: *//' || true)
family=$(grep -m1 '^cpu family' /proc/cpuinfo | sed 's/^[^:]*: *//' || true)
model=$(grep -m1 '^model[[:space:]]*:' /proc/cpuinfo | sed 's/^[^:]*: *//' || true)
echo "${cpu:-unknown CPU}${family:+ (family $family model $model)}" >"$results/cpu.txt"

# Writes each number's input file, which the programs read as standard
# input, and checks that their outputs agree, before their times can mean
# anything.
prepare() { # prepare <n> ...
  local n
  for n in "$@"; do
    printf '%s\n' "$n" >"$inputs/$n"
    if ! cmp -s <("$fast" <"$inputs/$n") <("$plain" <"$inputs/$n"); then
      echo "compare.sh: outputs differ for $n" >&2
      exit 1
    fi
  done
}

if $sweep; then
  numbers=${numbers:-"1000 2000 5000 10000 20000 50000 100000 200000 500000
    1000000 2000000 5000000 10000000 20000000 50000000 100000000 200000000
    500000000 1000000000 2147483647"}
  read -r -d '' -a sweep_numbers <<<"$numbers" || true
  prepare "${sweep_numbers[@]}"
  list=$(IFS=,; echo "${sweep_numbers[*]}")
  # hyperfine's own report compares every command with every other, across
  # unrelated inputs; only its JSON is kept, and the table below is made
  # from it.
  hyperfine --style none --warmup 1 --runs "${runs:-3}" \
    --parameter-list n "$list" --parameter-list program "$fast,$plain" \
    --export-json "$results/sweep.json" "{program} < $inputs/{n}" >/dev/null 2>&1
  printf '%-12s %18s %18s %8s\n' n divisors plain ratio
  jq -r '
    [.results[] | {n: .parameters.n, plain: (.parameters.program | endswith("/divisors-plain")), mean}] |
    group_by(.n | tonumber)[] |
    "\(.[0].n) \(map(select(.plain | not))[0].mean * 1000) \(map(select(.plain))[0].mean * 1000)"' \
    "$results/sweep.json" |
    awk '{ printf "%-12s %15.3f ms %15.3f ms %7.1fx\n", $1, $2, $3, $3 / $2 }'
  echo "compare.sh: sweep in $results/sweep.json"
  exit 0
fi

# One hyperfine run per input, both programs side by side.
worst=(2147483647 2095133040)
prepare "${worst[@]}"
for n in "${worst[@]}"; do
  file=$inputs/$n
  hyperfine --style basic --warmup 1 --runs "${runs:-5}" \
    --export-json "$results/compare-$n.json" \
    -n divisors "$fast < $file" -n plain "$plain < $file"
done

echo
printf '%-12s %6s %22s %22s %8s\n' input lines divisors plain ratio
for n in "${worst[@]}"; do
  lines=$("$fast" <"$inputs/$n" | wc -l)
  jq -r --arg n "$n" --arg lines "$lines" '
    def ms: . * 1000;
    (.results[0]) as $f | (.results[1]) as $p |
    "\($n) \($lines) \($f.mean | ms) \($f.stddev | ms) \($p.mean | ms) \($p.stddev | ms)"' \
    "$results/compare-$n.json" |
    awk '{ printf "%-12s %6d %11.3f ± %6.3f ms %11.3f ± %6.3f ms %7.1fx\n",
           $1, $2, $3, $4, $5, $6, $5 / $3 }'
done
echo "compare.sh: JSON in $results"
echo
"$(dirname "$0")/startup.sh" "$build"
