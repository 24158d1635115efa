// x86's features from the CPU itself, for the choice test: the bit that
// features.tsv gives each, and the register state that XCR0 must enable.
// Both x86 twins of the report read it, cpu_report_x86.cpp and
// cpu_report_x86_windows.cpp.
#ifndef DIVISORS_TESTS_CPUID_LEVELS_H
#define DIVISORS_TESTS_CPUID_LEVELS_H

#include <cpuid.h>

#include <array>
#include <string>

#include "cpu.h"
#include "cpu_report.h"

namespace {

// The registers that cpuid fills, by their place in its answer.
enum cpuid_register { cpuid_eax, cpuid_ebx, cpuid_ecx, cpuid_edx };

// cpuid's answer for the leaf and subleaf, or zeros where the CPU has no
// such leaf.
std::array<unsigned, 4> cpuid(unsigned leaf, unsigned subleaf) {
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  unsigned d = 0;
  if (__get_cpuid_count(leaf, subleaf, &a, &b, &c, &d) == 0) {
    return {};
  }
  return {a, b, c, d};
}

// Whether the system enables the register state in XCR0: nothing to ask
// for none, and xgetbv only where the system says it may (OSXSAVE).
bool xcr0_enables(unsigned state) {
  if (state == 0) {
    return true;
  }
  if ((cpuid(1, 0)[cpuid_ecx] & bit_OSXSAVE) == 0) {
    return false;
  }
  unsigned xcr0 = 0;
  unsigned high = 0;
  asm("xgetbv" : "=a"(xcr0), "=d"(high) : "c"(0));
  return (xcr0 & state) == state;
}

// Whether the CPU's own feature bits and XCR0, read with cpuid and xgetbv
// (not the compiler's __builtin_cpu_supports, nor the C library's report,
// which the program asks), say that the feature can be used.
inline bool cpuid_reports(const std::string &feature) {
#define DIVISORS_REPORT(name, leaf, subleaf, reg, bit, xcr0, ...)              \
  if (feature == #name) {                                                      \
    return ((cpuid(leaf, subleaf)[reg] >> (bit)) & 1U) != 0 &&                 \
           xcr0_enables(xcr0);                                                 \
  }
  DIVISORS_X86_FEATURES(DIVISORS_REPORT)
#undef DIVISORS_REPORT
  return cpu_report_unknown(feature);
}

} // namespace

#endif
