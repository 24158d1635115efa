// x86 where the program asks the C library or the compiler: the CPU's
// own report, with cpuid.
#include "cpu_report.h"

bool cpu_reports(const std::string & /*variant*/, const std::string &feature) {
  return feature.empty() || cpuid_reports(feature);
}
