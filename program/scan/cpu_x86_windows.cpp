// x86 on Windows: the system answers for the processor and for itself. A
// Windows that predates a feature's constant answers no, and gets the
// narrower variant; Wine 8 answers for AVX2 but not for AVX-512F. A
// feature that Windows has no constant for (no_constant) is never reported.
#include "cpu.h"

#include <windows.h>

namespace {

constexpr DWORD no_constant = ~DWORD{0};

bool reported(DWORD feature) {
  return feature != no_constant && IsProcessorFeaturePresent(feature) != 0;
}

} // namespace

#define DIVISORS_CPU_HAS(feature, leaf, subleaf, reg, bit, xcr0, glibc,        \
                         builtin, windows)                                     \
  bool cpu_has_##feature() { return reported(windows); }
DIVISORS_X86_FEATURES(DIVISORS_CPU_HAS)
