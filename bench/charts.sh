#!/usr/bin/env bash
# Draws the two performance charts as SVG with gnuplot:
#   scan-throughput.svg  candidates per second of each scan variant, beside
#                        the ceiling it was paired with, and of the plain
#                        loop, from the benchmark program's JSON (the
#                        medians where it ran repetitions), on a log scale;
#   process-time.svg     whole-process time against n, on log-log axes, of
#                        divisors and of the plain loop, from the sweep of
#                        bench/compare.sh --sweep;
#   startup.svg          the CPU time of a whole run for small numbers, of
#                        divisors and the plain loop, dynamic and static,
#                        as a ratio to a static program that only exits,
#                        from bench/startup.sh.
# Each title names the CPU that the figures come from.
#
# Usage: bench/charts.sh [results folder, default build/bench/results]
#                        [output folder, default the results folder]
# The results folder must hold scan.json (divisors_bench
# --benchmark_out=<folder>/scan.json --benchmark_out_format=json),
# sweep.json and cpu.txt (both from bench/compare.sh --sweep), and
# startup.tsv (bench/startup.sh).
set -euo pipefail
results=${1:-build/bench/results}
out=${2:-$results}
for tool in gnuplot jq; do
  command -v "$tool" >/dev/null ||
    { echo "charts.sh: needs $tool: apt-get install gnuplot-nox jq" >&2; exit 1; }
done
for file in scan.json sweep.json cpu.txt startup.tsv; do
  [ -f "$results/$file" ] ||
    { echo "charts.sh: no $results/$file; see doc/performance.md" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu=$(cat "$results/cpu.txt")
variant=$(jq -r '.context["scan variant chosen"] // "unknown"' "$results/scan.json")

# Throughput at the largest number benchmarked, best variant first, with
# the ceiling that each scan was paired with in the same run beside it (its
# rate over its "of ceiling"; 0 for the plain loop, which has none): the
# medians where there are repetitions, else the single runs.
jq -r '
  [.benchmarks[] | select(.run_type == "iteration" or .aggregate_name == "median")] as $all |
  ($all | map(select(.aggregate_name == "median")) | if length > 0 then . else $all end) as $rows |
  ($rows | map(select((.run_name // .name) | startswith("ceiling/") | not))) as $scans |
  ($scans | map(.run_name // .name | split("/") | last | tonumber) | max) as $n |
  $scans[] | (.run_name // .name | split("/")) as $p |
  select(($p | last | tonumber) == $n) |
  (if .["of ceiling"] then .["candidates/s"] / .["of ceiling"] else 0 end) as $ceiling |
  "\(if $p[0] == "plain" then "plain loop" else $p[1] end)\t\(.["candidates/s"])\t\($n)\t\($ceiling)\t\(.["of ceiling"] // 0)"' \
  "$results/scan.json" | sort -t "$(printf '\t')" -k2,2gr >"$work/throughput.tsv"
[ -s "$work/throughput.tsv" ] || { echo "charts.sh: no scan rows in scan.json" >&2; exit 1; }
n=$(head -n1 "$work/throughput.tsv" | cut -f3)

# Whole-process times: one file per program, ascending n.
for program in divisors divisors-plain; do
  jq -r --arg program "$program" '
    .results[] | select(.parameters.program | endswith("/" + $program)) |
    "\(.parameters.n)\t\(.mean)\t\(.min)"' "$results/sweep.json" |
    sort -g >"$work/$program.tsv"
  [ -s "$work/$program.tsv" ] ||
    { echo "charts.sh: no sweep rows for $program in sweep.json" >&2; exit 1; }
done

# The start: a row per program, a column per n, each as a ratio to the
# floor's CPU time for that n.
awk -F '\t' 'NR > 1 {
    if (!($1 in seen)) { seen[$1] = 1; ns[++count] = $1 }
    if (!($2 in row)) { row[$2] = ++programs; name[programs] = $2 }
    if ($2 ~ /^floor/) floor[$1] = $4
    cpu[$2, $1] = $4
  }
  END {
    printf "program"; for (i = 1; i <= count; i++) printf "\tn = %s", ns[i]; print ""
    for (p = 1; p <= programs; p++) {
      printf "%s", name[p]
      for (i = 1; i <= count; i++) printf "\t%.2f", cpu[name[p], ns[i]] / floor[ns[i]]
      print ""
    }
  }' "$results/startup.tsv" >"$work/startup.tsv"
startup_columns=$(head -n1 "$work/startup.tsv" | awk -F '\t' '{ print NF }')

n_first=$(head -n1 "$work/divisors.tsv" | cut -f1)
n_last=$(tail -n1 "$work/divisors.tsv" | cut -f1)

gnuplot <<GNUPLOT
set terminal svg size 860,500 dynamic enhanced font "Helvetica,14" background rgb "white"
set datafile separator "\t"
set border 3
set tics nomirror
set grid ytics mytics lc rgb "#dddddd"

set output "$out/scan-throughput.svg"
set title "Scan throughput, every candidate below $n\n{/*0.8 $cpu; variant chosen: $variant}"
set ylabel "candidates per second (labels: G/s, fraction of ceiling)"
set logscale y
set yrange [1e8:*]
set format y "10^{%T}"
set style fill solid 0.85 border -1
set boxwidth 0.38
set xtics scale 0
set key top right box opaque
# A ceiling of 0 (the plain loop has none) is left out of the plot.
plot "$work/throughput.tsv" using (\$0 - 0.2):2:xtic(1) with boxes lc rgb "#3a6ea5" title "scan", \
     "" using (\$0 + 0.2):(\$4 > 0 ? \$4 : 1/0) with boxes lc rgb "#b9cde5" title "its ceiling, paired with it", \
     "" using (\$0 - 0.2):2:(\$5 > 0 ? sprintf("%.2f (%.2f)", \$2 / 1e9, \$5) : sprintf("%.2f", \$2 / 1e9)) with labels offset 0,0.8 font ",11" notitle, \
     "" using (\$0 + 0.2):(\$4 > 0 ? \$4 : 1/0):(sprintf("%.2f", \$4 / 1e9)) with labels offset 0,0.8 font ",11" notitle
unset key

set output "$out/process-time.svg"
set title "Whole-process time against n\n{/*0.8 $cpu; variant chosen: $variant}"
set xlabel "n\n{/*0.75 At the left both programs sit on the floor of starting a process, about a millisecond; there the plain loop, a smaller program, can start sooner.}"
set ylabel "seconds (mean)"
set yrange [*:*]
set logscale xy
# The axis spans the numbers measured, and no decade more.
set xrange [$n_first:$n_last]
set offsets graph 0.02, graph 0.02, 0, 0
set format x "10^{%T}"
set format y "10^{%T}"
set xtics scale 1
set key top left box opaque
plot "$work/divisors-plain.tsv" using 1:2 with linespoints pt 7 lw 2 lc rgb "#c0504d" title "plain loop, one division a candidate", \
     "$work/divisors.tsv" using 1:2 with linespoints pt 5 lw 2 lc rgb "#3a6ea5" title "divisors"

set output "$out/startup.svg"
set title "The start: CPU time of a whole run, as a ratio to a static program that only exits\n{/*0.8 $cpu; medians of runs side by side}"
set xlabel ""
set ylabel "CPU time / the floor's"
unset logscale

set yrange [0:*]
set offsets 0, 0, 0, 0
set format x "%g"
set format y "%.1f"
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.85 border -1
set boxwidth 0.9
set xrange [-0.6:*]
set key top left box opaque
set key autotitle columnheader
plot for [column = 2:$startup_columns] "$work/startup.tsv" using column:xtic(1)
GNUPLOT
echo "charts.sh: $out/scan-throughput.svg, $out/process-time.svg and $out/startup.svg"
