// x86 on Windows: the system answers for the processor and for itself. A
// Windows that predates a feature's constant answers no, and gets the
// narrower variant; Wine 8 answers for AVX2 but not for AVX-512F.
#include "cpu.h"

#include <windows.h>

bool cpu_has_sse2() {
  return IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE) != 0;
}

bool cpu_has_avx2() {
  return IsProcessorFeaturePresent(PF_AVX2_INSTRUCTIONS_AVAILABLE) != 0;
}

bool cpu_has_avx512f() {
  return IsProcessorFeaturePresent(PF_AVX512F_INSTRUCTIONS_AVAILABLE) != 0;
}
