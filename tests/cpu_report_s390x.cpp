// z/Architecture on Linux: the kernel's hardware capabilities.
#include <sys/auxv.h>

#include "cpu_report.h"

bool cpu_reports(const std::string & /*variant*/, const std::string &feature) {
  if (feature == "vx") {
    return (getauxval(AT_HWCAP) & HWCAP_S390_VXRS) != 0;
  }
  return feature.empty();
}
