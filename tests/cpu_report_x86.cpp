// x86 where the program asks the C library or the compiler: the CPU's
// own report, with cpuid.
#include "cpu_report.h"
#include "cpuid_levels.h"

bool cpu_reports_feature(const std::string &feature) {
  return cpuid_reports(feature);
}
