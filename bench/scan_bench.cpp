// Times every scan variant that this CPU runs, and the plain one-division
// loop, listing all proper divisors of a few numbers; and each variant's
// ceiling, the least its proven step can cost, beside it in the same run.
#include <benchmark/benchmark.h>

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

// Numbers from this size on have their rate set beside the ceiling; below
// it a scan is over too soon for the pairing to mean anything.
constexpr std::int32_t kPaired = 1 << 19;

// The "of ceiling" counter gives the scan's rate as a fraction of its
// ceiling. Each scan is followed by the ceiling loop over as many
// candidates, outside the timing, so that the two see the core at the same
// clock and under the same neighbours, however much those vary in the run.
void scan_all(benchmark::State &state, scan_fn scan, std::int32_t n,
              const ceiling_loop *ceiling) {
  using clock = std::chrono::steady_clock;
  const bool paired = n >= kPaired;
  double scanning = 0;
  double at_ceiling = 0;
  while (state.KeepRunning()) {
    const auto start = clock::now();
    std::int32_t found = 0;
    for (std::int32_t d = scan(n, 1); d < n; d = scan(n, d + 1)) {
      ++found;
    }
    benchmark::DoNotOptimize(found);
    if (paired) {
      const std::chrono::duration<double> took = clock::now() - start;
      scanning += took.count();
      state.PauseTiming();
      at_ceiling += ceiling_seconds(*ceiling, n);
      state.ResumeTiming();
    }
  }
  state.counters["candidates/s"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
  if (paired) {
    state.counters["of ceiling"] = at_ceiling / scanning;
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
  const scan_variant *const *variants = func_scan_variants(&count);
  for (std::size_t v = 0; v < count; ++v) {
    if (variants[v]->supported()) {
      benchmark::RegisterBenchmark(
          ("ceiling/" + std::string(variants[v]->name)).c_str(), ceiling,
          &ceiling_for(v))
          ->Unit(benchmark::kMillisecond);
    }
  }
  for (const std::int32_t n : kNumbers) {
    for (std::size_t v = 0; v < count; ++v) {
      if (!variants[v]->supported()) {
        continue;
      }
      benchmark::RegisterBenchmark(
          ("scan/" + std::string(variants[v]->name) + "/" + std::to_string(n))
              .c_str(),
          scan_all, variants[v]->scan, n, &ceiling_for(v))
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
