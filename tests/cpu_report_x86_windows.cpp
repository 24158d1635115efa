// x86 on Windows: the CPU's own report, with cpuid, less what the system
// does not report. Windows chooses by what the system reports, and a
// Windows that predates the AVX-512F constant, or Wine 8, reports no
// AVX-512F on a CPU that has it: there the program can only get AVX2. A
// feature that Windows has no constant for (no_constant) it never reports.
#include <windows.h>

#include "cpu.h"
#include "cpu_report.h"
#include "cpuid_levels.h"

namespace {

constexpr DWORD no_constant = ~DWORD{0};

} // namespace

bool cpu_reports_feature(const std::string &feature) {
#define DIVISORS_REPORT(name, leaf, subleaf, reg, bit, xcr0, glibc, builtin,   \
                        windows)                                               \
  if (feature == #name &&                                                      \
      ((windows) == no_constant || IsProcessorFeaturePresent(windows) == 0)) { \
    return false;                                                              \
  }
  DIVISORS_X86_FEATURES(DIVISORS_REPORT)
#undef DIVISORS_REPORT
  return cpuid_reports(feature);
}
