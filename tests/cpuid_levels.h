// x86's vector levels from the CPU itself, for the choice test.
#include <cpuid.h>

#include "cpu_report.h"

bool cpuid_reports(const std::string &feature) {
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  unsigned d = 0;
  const bool sse2 = __get_cpuid(1, &a, &b, &c, &d) != 0 && (d & bit_SSE2) != 0;
  if (feature == "sse2" || !sse2) {
    return sse2;
  }
  if ((c & bit_OSXSAVE) == 0 || __get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) {
    return false;
  }
  unsigned xcr0 = 0;
  unsigned high = 0;
  asm("xgetbv" : "=a"(xcr0), "=d"(high) : "c"(0));
  if (feature == "avx2") {
    return (xcr0 & 0x6U) == 0x6U && (b & bit_AVX2) != 0; // SSE and AVX state
  }
  if (feature == "avx512f") {
    // and the AVX-512 state
    return (xcr0 & 0xe6U) == 0xe6U && (b & bit_AVX512F) != 0;
  }
  return false;
}
