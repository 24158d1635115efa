// The WebAssembly build's benchmark, for engines that Google Benchmark does
// not run in: a scan variant listing the proper divisors of a number,
// beside its ceiling over as many candidates in the same run, on the
// engine's clock. Prints a line a number, tab-separated: the variant, n,
// the best of the rounds in seconds, its candidates a second, and its rate
// as a fraction of the ceiling's. Each module measures its own widest
// variant: in the SIMD128 module, a one-lane ceiling would run on vector
// locals, as everything there of one lane does, and the scalar module's
// build has the scalar ceiling as the scalar variant has it.
// Usage: divisors-wasm-bench <rounds> <n>...
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ceiling.h"
#include "scan.h"

namespace {

// Seconds that the scan takes to list n's proper divisors.
double scan_seconds(scan_fn scan, std::int32_t n) {
  const auto start = std::chrono::steady_clock::now();
  volatile std::int32_t found = 0;
  for (std::int32_t d = scan(n, 1); d < n; d = scan(n, d + 1)) {
    found = found + 1;
  }
  const std::chrono::duration<double> took =
      std::chrono::steady_clock::now() - start;
  return took.count();
}

} // namespace

int main(int argc, char **argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  std::vector<std::int32_t> numbers;
  for (int i = 2; i < argc; ++i) {
    numbers.push_back(static_cast<std::int32_t>(std::atol(argv[i])));
  }
  if (numbers.empty()) {
    numbers = {100000007, 2147483647};
  }
  const scan_variant &variant = func_scan_best();
  std::size_t count = 0;
  const scan_variant *const *variants = func_scan_variants(&count);
  const ceiling_loop &ceiling = ceiling_for(static_cast<std::size_t>(
      std::find(variants, variants + count, &variant) - variants));
  for (const std::int32_t n : numbers) {
    double best = 1e30;
    double best_ceiling = 1e30;
    for (int round = 0; round < rounds; ++round) {
      best = std::min(best, scan_seconds(variant.scan, n));
      best_ceiling = std::min(best_ceiling, ceiling_seconds(ceiling, n));
    }
    std::printf("%s\t%d\t%.4f\t%.3g\t%.2f\n", variant.name, n, best, n / best,
                best_ceiling / best);
  }
  return 0;
}
