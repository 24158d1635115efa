#!/usr/bin/env bash
# The benchmarks' build, and the charts drawn from a small sweep: a
# handful of numbers, a few runs each, enough to keep the scripts from
# rotting, not to measure anything. The charts stay in the build tree.
# Then the i386 build of the benchmarks, run as briefly, and the
# WebAssembly table.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset bench
bench/compare.sh --sweep --runs 1 --numbers "1000 100000 10000000"
bench/startup.sh --rounds 5
bench/startup-pair.sh --reps 2 --rounds 5 build/bench/bench/divisors-plain build/bench/divisors
build/bench/bench/divisors_bench --benchmark_filter='ceiling|/720720$' \
  --benchmark_min_time=0.01 --benchmark_out_format=json \
  --benchmark_out=build/bench/results/scan.json
bench/charts.sh build/bench/results
for chart in scan-throughput process-time startup; do
  rsvg-convert -o "build/bench/results/$chart.png" "build/bench/results/$chart.svg"
done
# The i386 benchmarks, natively: a short run of each variant and its
# ceiling.
cmake --workflow --preset i386-bench
build/i386-bench/bench/divisors_bench --benchmark_filter='ceiling|/720720$' \
  --benchmark_min_time=0.01
# The WebAssembly table, from the wasm workflow's build, one round each.
bench/wasm.sh --rounds 1
