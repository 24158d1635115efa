#!/usr/bin/env bash
# The start of a process, measured: whole-process time and CPU time for
# small numbers, where a run is nearly all start, of divisors as the
# package builds it (dynamic) and as the tarball holds it (static), of the
# plain loop linked both ways, and of a static program that only exits,
# the floor. divisors-startup runs them in turn, round after round, and
# gives the medians; each is printed as a ratio to the floor too. The
# table is kept in <build>/results/startup.tsv, for bench/charts.sh.
#
# Build first with: cmake --workflow --preset bench, and, for the static
# program, cmake --workflow --preset static (without it, its rows are left
# out).
# Usage: bench/startup.sh [--rounds N] [build] [static program]
#   --rounds N      rounds of runs (default 2000)
#   build           the bench build tree (default build/bench)
#   static program  default build/static/divisors
set -euo pipefail

rounds=2000
if [ "${1:-}" = --rounds ]; then
  rounds=$2
  shift 2
fi
build=${1:-build/bench}
static=${2:-build/static/divisors}
launcher=$build/bench/divisors-startup
[ -x "$launcher" ] || { echo "startup.sh: no $launcher; build the bench preset" >&2; exit 1; }

# Each program, and its name in the table and the chart.
programs=("$build/bench/divisors-exit" "$build/bench/divisors-plain"
  "$build/bench/divisors-plain-static" "$build/divisors")
names=("floor (exits)" "plain, dynamic" "plain, static"
  "divisors, dynamic")
if [ -x "$static" ]; then
  programs+=("$static")
  names+=("divisors, static")
else
  echo "startup.sh: no $static; its rows are left out (cmake --workflow --preset static)" >&2
fi

# Each is timed from a copy, written whole as installing writes a program.
# The page cache keeps a file in the pieces it was written in, and the
# linker writes its output a few KB at a time: from such a file a static
# program started some 70 µs later (Linux 6.18 on ext4, which caches in
# large folios), more than its whole difference from the floor.
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
for i in "${!programs[@]}"; do
  cp "${programs[$i]}" "$copies/$i"
  programs[i]=$copies/$i
done

results=$build/results
mkdir -p "$results/inputs"
table=$results/startup.tsv
printf 'n\tprogram\twall_us\tcpu_us\n' >"$table"
for n in 12 10000 1000000; do
  input=$results/inputs/$n
  printf '%s\n' "$n" >"$input"
  # One process per program; the lines come back in the programs' order.
  paste <(printf '%s\n' "${names[@]}") <("$launcher" "$rounds" "$input" "${programs[@]}") |
    awk -F '\t' -v n="$n" 'BEGIN { OFS = "\t" } { print n, $1, $3, $4 }' >>"$table"
done

grep -m1 '^model name' /proc/cpuinfo | sed 's/^[^:]*: *//' || true
printf '%-9s %-26s %12s %8s %12s %8s\n' n program "wall µs" "×floor" "CPU µs" "×floor"
awk -F '\t' 'NR > 1 {
  if ($2 ~ /^floor/) { wall = $3; cpu = $4 }
  printf "%-9s %-26s %12.1f %8.2f %12.1f %8.2f\n", $1, $2, $3, $3 / wall, $4, $4 / cpu
}' "$table"
echo "startup.sh: $rounds rounds; table in $table"
