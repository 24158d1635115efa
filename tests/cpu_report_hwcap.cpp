// Linux where the kernel reports a feature as one bit of its hardware
// capabilities: 32-bit Arm and z/Architecture.
#include <sys/auxv.h>

#include "cpu.h"
#include "cpu_report.h"

bool cpu_reports_feature(const std::string &feature) {
#define DIVISORS_REPORT(name, auxv, bit, word, bits)                           \
  if (feature == #name) {                                                      \
    static_assert((bits) == 0, "the kernel gives no vector length here");      \
    return (getauxval(auxv) & (bit)) != 0;                                     \
  }
  DIVISORS_HWCAP_FEATURES(DIVISORS_REPORT)
#undef DIVISORS_REPORT
  return cpu_report_unknown(feature);
}
