// RISC-V on Linux. Under an emulator, the run names the variant that its
// CPU must get in DIVISORS_EXPECTED_VARIANT (cpu_report.h), since the
// emulator's files in /proc are the host's. Elsewhere the kernel's
// /proc/cpuinfo says whether the extension is there (its letter among the
// single letters of the isa line), and the vlenb register gives the
// vector length.
#include <fstream>
#include <string>

#include "cpu.h"
#include "cpu_report.h"

namespace {

// Whether the letter is among the single letters of /proc/cpuinfo's isa
// line, which run from after rv64 to the first underscore.
bool isa_has(const std::string &letter) {
  std::ifstream cpuinfo("/proc/cpuinfo");
  bool found = false;
  for (std::string line; std::getline(cpuinfo, line);) {
    const std::string::size_type rv = line.find("rv64");
    if (line.rfind("isa", 0) == 0 && rv != std::string::npos) {
      const std::string letters =
          line.substr(rv + 4, line.find('_', rv) - (rv + 4));
      found = letter.size() == 1 && letters.find(letter) != std::string::npos;
    }
  }
  return found;
}

// VLEN in bits; only where the vector extension is there.
unsigned long vector_bits() {
  unsigned long vlenb = 0;
  asm volatile("csrr %0, 0xc22" : "=r"(vlenb)); // vlenb
  return vlenb * 8;
}

} // namespace

bool cpu_reports_feature(const std::string &feature) {
#define DIVISORS_REPORT(name, auxv, bit, word, bits)                           \
  if (feature == #name) {                                                      \
    return isa_has(word) && ((bits) == 0 || vector_bits() == (bits));          \
  }
  DIVISORS_HWCAP_FEATURES(DIVISORS_REPORT)
#undef DIVISORS_REPORT
  return cpu_report_unknown(feature);
}
