// x86 on Windows: the CPU's own report, with cpuid, less what the system
// does not report. Windows chooses by what the system reports, and a
// Windows that predates the AVX-512F constant, or Wine 8, reports no
// AVX-512F on a CPU that has it: there the program can only get AVX2.
#include <windows.h>

#include "cpu_report.h"

bool cpu_reports(const std::string & /*variant*/, const std::string &feature) {
  if (feature == "avx512f" &&
      IsProcessorFeaturePresent(PF_AVX512F_INSTRUCTIONS_AVAILABLE) == 0) {
    return false;
  }
  return feature.empty() || cpuid_reports(feature);
}
