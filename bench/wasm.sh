#!/usr/bin/env bash
# The WebAssembly scan beside the native one, in one run, on one core: the
# native 128-bit and scalar variants (Google Benchmark), each WebAssembly
# module's variant under Node (divisors-wasm-bench through the runner),
# and the page's run of the whole program in headless Chromium, Firefox
# and WebKit. Each rate is given as a fraction of its own ceiling where it
# has one, and as a ratio to the native variant of its width. The tables
# are kept in build/wasm/results/wasm.tsv and page.tsv (the page's own
# times, a first run's and a run's typed again), beside the CPU's name.
#
# Build first with: cmake --workflow --preset bench && cmake --workflow --preset wasm
# Usage: bench/wasm.sh [--rounds N] [--core C] [n ...]
#   --rounds N  rounds of each WebAssembly measurement, the best kept (default 5)
#   --core C    the core to run on (default: the last)
#   n ...       the numbers (default 100000007 2147483647)
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=5
core=$(($(nproc) - 1))
numbers=()
while [ $# -gt 0 ]; do
  case $1 in
  --rounds) rounds=$2; shift ;;
  --core) core=$2; shift ;;
  -*) echo "wasm.sh: unknown option $1" >&2; exit 2 ;;
  *) numbers+=("$1") ;;
  esac
  shift
done
[ ${#numbers[@]} -gt 0 ] || numbers=(100000007 2147483647)

native=build/bench/bench/divisors_bench
wasm=build/wasm
for needed in "$native" "$wasm/divisors" "$wasm/bench/divisors-wasm-bench.wasm"; do
  if [ ! -e "$needed" ]; then
    echo "wasm.sh: no $needed: build the bench and wasm workflows first" >&2
    exit 1
  fi
done
results=$wasm/results
mkdir -p "$results"
on_core() { taskset -c "$core" "$@"; }

grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //' >"$results/cpu.txt"
printf 'family %s model %s\n' "$(grep -m1 'cpu family' /proc/cpuinfo | sed 's/.*: //')" \
  "$(grep -m1 '^model\s' /proc/cpuinfo | sed 's/.*: //')" >>"$results/cpu.txt"

# The native 128-bit variant is sse2 on x86-64, neon on arm64.
filter=$(printf '%s|' "${numbers[@]}")
json=$(mktemp)
trap 'rm -f "$json"' EXIT
on_core "$native" --benchmark_filter="^scan/(sse2|neon|scalar)/(${filter%|})\$" \
  --benchmark_repetitions="$rounds" --benchmark_format=json >"$json" 2>/dev/null
# The best of the rounds, as for the WebAssembly ones.
native_rows=$(jq -r '[.benchmarks[] | select(.run_type == "iteration")]
  | group_by(.run_name)[] | max_by(.["candidates/s"])
  | (.run_name | split("/")) as $p
  | [(if $p[1] == "scalar" then "scalar" else "vec128" end), $p[2],
     .["candidates/s"], .["of ceiling"]] | @tsv' "$json")

# Each module's own variant, under Node, through the runner.
wasm_rows=""
for module in "$wasm/bench/divisors-wasm-bench.wasm" \
  "$wasm/web-parts/scalar/bench/divisors-wasm-bench.wasm"; do
  [ -e "$module" ] || continue
  wasm_rows+=$(DIVISORS_WASM_MODULE=$module on_core "$wasm/divisors" "$rounds" "${numbers[@]}")
  wasm_rows+=$'\n'
done
# The whole program in the page's worker, in each engine, with each
# module: a link's first run, start included, and a run typed again into
# the page, for 360 (a small number, whose time is the page's own) and the
# numbers above. The browsers run in processes of their own, across the
# cores.
page_rows=$(NODE_PATH=$wasm/web-parts/npm/node_modules node bench/page_bench.cjs \
  "$wasm/web" "$rounds" 360 "${numbers[@]}")

{
  printf 'engine\tvariant\tn\tG candidates/s\tof its ceiling\tx native\n'
  awk -F'\t' -v OFS='\t' '{ print "native", ($1 == "scalar" ? "scalar" : "128-bit"), $2,
    sprintf("%.2f", $3 / 1e9), sprintf("%.2f", $4), 1 }' <<<"$native_rows"
  # The WebAssembly rows, each beside the native variant of its width.
  awk -F'\t' -v OFS='\t' 'FILENAME == "-" { base[$1 "/" $2] = $3; next }
    $1 != "" { width = $1 == "scalar" ? "scalar" : "vec128"
      print "node", $1, $2, sprintf("%.2f", $4 / 1e9), $5,
        sprintf("%.2f", $4 / base[width "/" $2]) }' - <(printf '%s' "$wasm_rows") <<<"$native_rows"
  # The page's runs typed again, beside the native variant of the width.
  awk -F'\t' -v OFS='\t' 'FILENAME == "-" { base[$1 "/" $2] = $3; next }
    $3 != 360 { width = $2 == "scalar" ? "scalar" : "vec128"
      print $1 " page", $2 ", typed again", $3, sprintf("%.2f", $3 / $5 / 1e9), "-",
        sprintf("%.2f", $3 / $5 / base[width "/" $3]) }' - <(printf '%s\n' "$page_rows") <<<"$native_rows"
} >"$results/wasm.tsv"
# The page's own times, in milliseconds: a link's first run, start
# included, and a number typed again.
{
  printf 'engine\tmodule\tn\tfirst run, ms\ttyped again, ms\n'
  awk -F'\t' -v OFS='\t' '{ print $1, $2, $3, sprintf("%.1f", $4 * 1000), sprintf("%.1f", $5 * 1000) }' \
    <<<"$page_rows"
} >"$results/page.tsv"
cat "$results/cpu.txt"
column -t -s $'\t' "$results/wasm.tsv"
echo
column -t -s $'\t' "$results/page.tsv"
