// The table of scan variants and the choice among them at run time.
#include "scan.h"

#include <algorithm>
#include <iterator>

#include "cpu.h"
#include "layouts.h"

namespace {

bool always() { return true; }

// The build defines exactly one DIVISORS_SCAN_<family>, the same definition
// that decides which variants are compiled and with what, and which of the
// twins behind cpu.h answers for them. Widest first; the scalar variant, last,
// runs everywhere.
constexpr func_scan_variant kVariants[] = {
#if defined(DIVISORS_SCAN_X86_64)
    {"avx512", cpu_has_avx512f, func_scan_avx512, kScanAvx512},
    {"avx2", cpu_has_avx2, func_scan_avx2, kScanAvx2},
    {"sse2", always, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_I386)
    {"sse2", cpu_has_sse2, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_AARCH64)
    {"neon", always, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_ARMHF)
    {"neon", cpu_has_neon, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_PPC64LE)
    {"vsx", always, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_S390X)
    {"vx", cpu_has_vx, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_WASM32_SIMD128)
    // A module is built with SIMD128 or without: an engine that lacks it
    // refuses the whole module, and the loader takes the scalar one.
    {"simd128", always, func_scan_vec128, kScanVec128},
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
