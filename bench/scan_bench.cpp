// Times every scan variant that this CPU runs, and the plain one-division
// loop, listing all proper divisors of a few numbers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "plain.h"
#include "scan.h"

namespace {

// Small, a highly composite number, a prime near 10^8, the largest prime
// and the 32-bit number with the most divisors.
constexpr std::int32_t kNumbers[] = {12, 720720, 100000007, 2147483647,
                                     2095133040};

void scan_all(benchmark::State &state, func_scan_fn scan, std::int32_t n) {
  while (state.KeepRunning()) {
    std::int32_t found = 0;
    for (std::int32_t d = scan(n, 1); d < n; d = scan(n, d + 1)) {
      ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  state.counters["candidates/s"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
}

void plain_all(benchmark::State &state, std::int32_t n) {
  while (state.KeepRunning()) {
    std::int32_t found = 0;
    plain_divisors(n, [&](std::int32_t) { ++found; });
    benchmark::DoNotOptimize(found);
  }
  state.counters["candidates/s"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

int main(int argc, char **argv) {
  std::size_t count = 0;
  const func_scan_variant *variants = func_scan_variants(&count);
  for (const std::int32_t n : kNumbers) {
    for (std::size_t v = 0; v < count; ++v) {
      if (!variants[v].supported()) {
        continue;
      }
      benchmark::RegisterBenchmark(
          ("scan/" + std::string(variants[v].name) + "/" + std::to_string(n))
              .c_str(),
          scan_all, variants[v].scan, n)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark(("plain/" + std::to_string(n)).c_str(),
                                 plain_all, n)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::AddCustomContext("scan variant chosen", func_scan_best().name);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
