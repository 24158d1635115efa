// Where the tests have no report of their own: the run names the variant
// that its CPU must get in DIVISORS_EXPECTED_VARIANT (a suite run under an
// emulated CPU, say), and without it every variant runs. An emulator's
// default CPU has every vector unit of its architecture, and a
// WebAssembly engine runs a module built with SIMD128 only if it has
// SIMD128.
#include "cpu_report.h"

bool cpu_reports(const std::string &variant, const std::string &feature) {
  return given_report(variant, feature).value_or(true);
}
