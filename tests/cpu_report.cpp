// What every twin of the tests' report of the CPU shares: the failure for
// a feature that it cannot answer.
#include <gtest/gtest.h>

#include "cpu_report.h"

bool cpu_report_unknown(const std::string &feature) {
  ADD_FAILURE() << "the tests' report of the CPU cannot answer " << feature
                << ": this system's twin, tests/cpu_report_*.cpp, has no "
                   "answer for that row of program/scan/features.tsv";
  return false;
}
