// 32-bit Arm on Linux: the kernel's hardware capabilities.
#include <sys/auxv.h>

#include "cpu_report.h"

bool cpu_reports(const std::string & /*variant*/, const std::string &feature) {
  if (feature == "neon") {
    return (getauxval(AT_HWCAP) & HWCAP_ARM_NEON) != 0;
  }
  return feature.empty();
}
