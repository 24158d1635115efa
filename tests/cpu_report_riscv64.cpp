// RISC-V on Linux. Under an emulator, the run names the variant that its
// CPU must get in DIVISORS_EXPECTED_VARIANT, since the emulator's files in
// /proc are the host's. Elsewhere the kernel's /proc/cpuinfo says whether
// the vector extension is there (a v among the single letters of its isa
// line), and the vlenb register gives the length.
#include <fstream>
#include <string>

#include "cpu_report.h"

namespace {

// VLEN in bits, or 0 without the vector extension.
unsigned long vector_bits() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  bool vector = false;
  for (std::string line; std::getline(cpuinfo, line);) {
    const std::string::size_type rv = line.find("rv64");
    if (line.rfind("isa", 0) == 0 && rv != std::string::npos) {
      // The single letters run from after rv64 to the first underscore.
      const std::string letters =
          line.substr(rv + 4, line.find('_', rv) - (rv + 4));
      vector = letters.find('v') != std::string::npos;
    }
  }
  if (!vector) {
    return 0;
  }
  unsigned long vlenb = 0;
  asm volatile("csrr %0, 0xc22" : "=r"(vlenb)); // vlenb
  return vlenb * 8;
}

} // namespace

bool cpu_reports(const std::string &variant, const std::string &feature) {
  if (const std::optional<bool> given = given_report(variant, feature)) {
    return *given;
  }
  if (feature == "rvv128") {
    return vector_bits() == 128;
  }
  if (feature == "rvv256") {
    return vector_bits() == 256;
  }
  return feature.empty();
}
