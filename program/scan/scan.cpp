// The table of scan variants and the choice among them at run time.
#include "scan.h"

#include <algorithm>
#include <iterator>

namespace {

bool always() { return true; }

#if defined(__x86_64__)
// __builtin_cpu_supports also checks that the system saves the wider
// registers, so a variant is chosen only where it can run.
bool has_avx512() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("avx512f"));
}

bool has_avx2() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("avx2"));
}
#endif

constexpr func_scan_variant kVariants[] = {
#if defined(__x86_64__)
    {"avx512", has_avx512, func_scan_avx512, kScanAvx512},
    {"avx2", has_avx2, func_scan_avx2, kScanAvx2},
    {"sse2", always, func_scan_vec128, kScanVec128},
#elif defined(__aarch64__)
    {"neon", always, func_scan_vec128, kScanVec128},
#endif
    {"scalar", always, func_scan_scalar, kScanScalar},
};

} // namespace

const func_scan_variant *func_scan_variants(std::size_t *count) {
  *count = std::size(kVariants);
  return kVariants;
}

const func_scan_variant &func_scan_best() {
  // The scalar variant at the end is always supported, so one is found.
  return *std::find_if(
      std::begin(kVariants), std::end(kVariants),
      [](const func_scan_variant &variant) { return variant.supported(); });
}
