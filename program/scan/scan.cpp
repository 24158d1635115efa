// The table of scan variants and the choice among them at run time.
#include "scan.h"

#include <algorithm>
#include <iterator>

#include "layouts.h"

#if defined(DIVISORS_SCAN_ARMHF) || defined(DIVISORS_SCAN_S390X)
#include <sys/auxv.h>
#endif

namespace {

bool always() { return true; }

// The build defines exactly one DIVISORS_SCAN_<family>, the same definition
// that decides which variants are compiled and with what.
#if defined(DIVISORS_SCAN_X86_64)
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
#elif defined(DIVISORS_SCAN_I386)
bool has_sse2() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("sse2"));
}
#elif defined(DIVISORS_SCAN_ARMHF)
// The kernel reports NEON among the hardware capabilities.
bool has_neon() { return (getauxval(AT_HWCAP) & HWCAP_ARM_NEON) != 0; }
#elif defined(DIVISORS_SCAN_S390X)
// The vector registers are usable only where the kernel saves them.
bool has_vx() { return (getauxval(AT_HWCAP) & HWCAP_S390_VXRS) != 0; }
#endif

// Widest first; the scalar variant, last, runs everywhere.
constexpr func_scan_variant kVariants[] = {
#if defined(DIVISORS_SCAN_X86_64)
    {"avx512", has_avx512, func_scan_avx512, kScanAvx512},
    {"avx2", has_avx2, func_scan_avx2, kScanAvx2},
    {"sse2", always, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_I386)
    {"sse2", has_sse2, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_AARCH64)
    {"neon", always, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_ARMHF)
    {"neon", has_neon, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_PPC64LE)
    {"vsx", always, func_scan_vec128, kScanVec128},
#elif defined(DIVISORS_SCAN_S390X)
    {"vx", has_vx, func_scan_vec128, kScanVec128},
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
