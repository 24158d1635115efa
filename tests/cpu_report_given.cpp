// Where the tests have no report of their own: the run names the variant
// that its CPU must get in DIVISORS_EXPECTED_VARIANT (a suite run under an
// emulated CPU, say), and without it every variant that needs no feature
// runs (cpu_report.h). An emulator's default CPU has every vector unit of
// its architecture, and a WebAssembly engine runs a module built with
// SIMD128 only if it has SIMD128. A feature has no answer here.
#include "cpu_report.h"

bool cpu_reports_feature(const std::string &feature) {
  return cpu_report_unknown(feature);
}
