// AArch64 on Linux. Under an emulator, the run names the variant that its
// CPU must get in DIVISORS_EXPECTED_VARIANT (cpu_report.h), since the
// emulator's files in /proc are the host's. Elsewhere the kernel's own
// files say it: the feature's word in /proc/cpuinfo, and the vector length
// that new processes get, in bytes, in
// /proc/sys/abi/sve_default_vector_length.
#include <fstream>
#include <sstream>
#include <string>

#include "cpu.h"
#include "cpu_report.h"

namespace {

// Whether the Features line of /proc/cpuinfo has the word.
bool cpuinfo_has(const std::string &word) {
  std::ifstream cpuinfo("/proc/cpuinfo");
  bool found = false;
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("Features", 0) == 0) {
      std::istringstream words(line);
      for (std::string each; words >> each;) {
        found = found || each == word;
      }
    }
  }
  return found;
}

// The SVE vector length that new processes get, in bits, or 0.
int vector_bits() {
  std::ifstream length("/proc/sys/abi/sve_default_vector_length");
  int bytes = 0;
  if (!(length >> bytes)) {
    return 0;
  }
  return bytes * 8;
}

} // namespace

bool cpu_reports_feature(const std::string &feature) {
#define DIVISORS_REPORT(name, auxv, bit, word, bits)                           \
  if (feature == #name) {                                                      \
    return cpuinfo_has(word) && ((bits) == 0 || vector_bits() == (bits));      \
  }
  DIVISORS_HWCAP_FEATURES(DIVISORS_REPORT)
#undef DIVISORS_REPORT
  return cpu_report_unknown(feature);
}
