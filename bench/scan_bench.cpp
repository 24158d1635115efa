// Times every scan variant that this CPU runs, and the plain one-division
// loop, listing all proper divisors of a few numbers; and each variant's
// ceiling, the least its proven step can cost, beside it in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "ceiling.h"
#include "plain.h"
#include "scan.h"

namespace {

// Small, a highly composite number, a prime near 10^8, the largest prime
// and the 32-bit number with the most divisors.
constexpr std::int32_t kNumbers[] = {12, 720720, 100000007, 2147483647,
                                     2095133040};

// Candidates per second of a ceiling loop: the median of five runs of at
// least 10 ms each.
double ceiling_rate(const ceiling_loop &loop) {
  using clock = std::chrono::steady_clock;
  std::uint64_t steps = 1 << 14;
  std::vector<double> rates;
  while (rates.size() < 5) {
    const auto start = clock::now();
    loop.run(steps);
    const std::chrono::duration<double> took = clock::now() - start;
    if (took.count() < 0.01) {
      steps *= 2;
      continue;
    }
    rates.push_back(static_cast<double>(steps) * loop.candidates_per_step /
                    took.count());
  }
  std::nth_element(rates.begin(), rates.begin() + 2, rates.end());
  return rates[2];
}

// The "of ceiling" counter gives the scan's rate as a fraction of its
// ceiling, measured right after it, so that both see the core at the same
// clock.
void scan_all(benchmark::State &state, func_scan_fn scan, std::int32_t n,
              const ceiling_loop *ceiling) {
  const auto start = std::chrono::steady_clock::now();
  while (state.KeepRunning()) {
    std::int32_t found = 0;
    for (std::int32_t d = scan(n, 1); d < n; d = scan(n, d + 1)) {
      ++found;
    }
    benchmark::DoNotOptimize(found);
  }
  const std::chrono::duration<double> took =
      std::chrono::steady_clock::now() - start;
  state.counters["candidates/s"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
  if (ceiling != nullptr) {
    const double rate = static_cast<double>(n) *
                        static_cast<double>(state.iterations()) / took.count();
    state.counters["of ceiling"] = rate / ceiling_rate(*ceiling);
  }
}

void ceiling(benchmark::State &state, const ceiling_loop *loop) {
  constexpr std::uint64_t kSteps = 1 << 22;
  while (state.KeepRunning()) {
    loop->run(kSteps);
  }
  state.counters["candidates/s"] = benchmark::Counter(
      static_cast<double>(kSteps) * loop->candidates_per_step,
      benchmark::Counter::kIsIterationInvariantRate);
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
  for (std::size_t v = 0; v < count; ++v) {
    const ceiling_loop *loop = ceiling_for(variants[v]);
    if (variants[v].supported() && loop != nullptr) {
      benchmark::RegisterBenchmark(
          ("ceiling/" + std::string(variants[v].name)).c_str(), ceiling, loop)
          ->Unit(benchmark::kMillisecond);
    }
  }
  for (const std::int32_t n : kNumbers) {
    for (std::size_t v = 0; v < count; ++v) {
      if (!variants[v].supported()) {
        continue;
      }
      benchmark::RegisterBenchmark(
          ("scan/" + std::string(variants[v].name) + "/" + std::to_string(n))
              .c_str(),
          scan_all, variants[v].scan, n, ceiling_for(variants[v]))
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
