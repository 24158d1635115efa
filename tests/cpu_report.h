// Whether the CPU and the system, asked apart from the program's table,
// say that a scan variant of this build's family can run here: what the
// choice test holds the table's choice against. Each platform's answer is
// a twin of its own: cpu_report_x86.cpp and cpu_report_x86_windows.cpp
// (both over cpuid_levels.cpp), cpu_report_armhf.cpp, cpu_report_s390x.cpp,
// cpu_report_aarch64.cpp, cpu_report_riscv64.cpp, and cpu_report_given.cpp
// for the rest, where the run names the CPU.
#ifndef DIVISORS_TESTS_CPU_REPORT_H
#define DIVISORS_TESTS_CPU_REPORT_H

#include <cstdlib>
#include <optional>
#include <string>

// The variant is asked for by its name and by the feature that its support
// test names in variants.tsv ("avx2" for cpu_has_avx2), empty for a
// variant that runs on every CPU of its family.
bool cpu_reports(const std::string &variant, const std::string &feature);

// Where the run names the variant that its CPU must get, in
// DIVISORS_EXPECTED_VARIANT (as under an emulator, whose /proc is the
// host's): whether this one runs, which a variant that needs no feature
// does too. Nothing where the run names none.
inline std::optional<bool> given_report(const std::string &variant,
                                        const std::string &feature) {
  const char *expected = std::getenv("DIVISORS_EXPECTED_VARIANT");
  if (expected == nullptr || *expected == '\0') {
    return std::nullopt;
  }
  return variant == expected || feature.empty();
}

// x86: whether the CPU's own feature bits and XCR0, read with cpuid and
// xgetbv (not the compiler's __builtin_cpu_supports, nor the C library's
// report, which the program asks), say that the feature ("sse2", "avx2",
// "avx512f") can be used.
bool cpuid_reports(const std::string &feature);

#endif
