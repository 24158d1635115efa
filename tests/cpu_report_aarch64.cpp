// AArch64 on Linux. Under an emulator, the run names the variant that its
// CPU must get in DIVISORS_EXPECTED_VARIANT, since the emulator's files in
// /proc are the host's. Elsewhere the kernel's own files say it: the
// features in /proc/cpuinfo, and the vector length that new processes
// get, in bytes, in /proc/sys/abi/sve_default_vector_length.
#include <fstream>
#include <sstream>
#include <string>

#include "cpu_report.h"

namespace {

// The SVE vector length in bits, or 0 without SVE.
int sve_bits() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  bool sve = false;
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("Features", 0) == 0) {
      std::istringstream words(line);
      for (std::string word; words >> word;) {
        sve = sve || word == "sve";
      }
    }
  }
  std::ifstream length("/proc/sys/abi/sve_default_vector_length");
  int bytes = 0;
  return sve && (length >> bytes) ? bytes * 8 : 0;
}

} // namespace

bool cpu_reports(const std::string &variant, const std::string &feature) {
  if (const std::optional<bool> given = given_report(variant, feature)) {
    return *given;
  }
  if (feature == "sve256") {
    return sve_bits() == 256;
  }
  if (feature == "sve512") {
    return sve_bits() == 512;
  }
  return feature.empty();
}
