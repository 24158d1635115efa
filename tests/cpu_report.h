// Whether the CPU and the system, asked apart from the program's table,
// say that a scan variant of this build's family can run here: what the
// choice test holds the table's choice against. Each platform's answer is
// a twin of its own, found by the name of the program's twin for the
// family's features (cpu_x86_glibc.cpp gets cpu_report_x86_glibc.cpp, else
// cpu_report_x86.cpp; none gets cpu_report_given.cpp): cpu_report_x86.cpp
// and cpu_report_x86_windows.cpp (both over cpuid_levels.h),
// cpu_report_hwcap.cpp (32-bit Arm, z), cpu_report_aarch64.cpp,
// cpu_report_riscv64.cpp, and cpu_report_given.cpp for the rest, where the
// run names the CPU. Each answers the features of program/scan/features.tsv
// from that table's columns (cpu_features.h), and fails the test that asks
// of a feature that it cannot answer.
#ifndef DIVISORS_TESTS_CPU_REPORT_H
#define DIVISORS_TESTS_CPU_REPORT_H

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

// Whether the feature, a row of features.tsv, is there and usable.
bool cpu_reports_feature(const std::string &feature);

// Whether the variant can run, asked by its name and by the features that
// its row of variants.tsv needs, none for a variant that runs on every CPU
// of its family. Where the run names the variant that its CPU must get,
// in DIVISORS_EXPECTED_VARIANT (as under an emulator, whose /proc is the
// host's), that one runs, and any that needs nothing does too.
inline bool cpu_reports(const std::string &variant,
                        const std::vector<std::string> &features) {
  const char *expected = std::getenv("DIVISORS_EXPECTED_VARIANT");
  if (expected != nullptr && *expected != '\0') {
    return variant == expected || features.empty();
  }
  return std::all_of(features.begin(), features.end(), cpu_reports_feature);
}

// Fails the running test: the report has no answer for the feature.
bool cpu_report_unknown(const std::string &feature);

#endif
