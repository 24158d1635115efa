// The built program end to end: standard input in, standard output and exit
// status out.
#include <gtest/gtest.h>

#include "case_name.h"

#include <string>

#include "child.h"
#include "divisor_cases.h"
#include "native.h"
#include "oracle.h"

namespace {

child::Result run(const std::string &input,
                  std::vector<std::string> args = {}) {
  child::Launch launch;
  launch.program = DIVISORS_BINARY;
  launch.input = input;
  launch.args = std::move(args);
  return child::Run(launch);
}

struct CliCase {
  const char *name;
  const char *input;
  const char *output;
  // Why the case cannot hold on this platform, or null.
  const char *skip = nullptr;
};

void PrintTo(const CliCase &c, std::ostream *os) { *os << c.name; }

class CliTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(CliTest, ListsProperDivisors) {
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  const CliCase &c = GetParam();
  if (c.skip != nullptr) {
    GTEST_SKIP() << c.skip;
  }
  const child::Result result = run(c.input);
  EXPECT_EQ(result.out, native(c.output));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// slow under emulation: *Saturates*
const CliCase kCases[] = {
    {"Octal", "010\n", "1\n2\n4\n"},
    {"Hex", "0x1C\n", "1\n2\n4\n7\n14\n"},
    {"OnlyFirstNumber", "12 18\n", "1\n2\n3\n4\n6\n"},
    {"BlankLinesFirst", "\n\n \t12", "1\n2\n3\n4\n6\n"},
    {"TrailingJunk", "12abc\n", "1\n2\n3\n4\n6\n"},
    {"EmptyInput", "", ""},
    {"NoNumber", "xyz\n", ""},
    {"SignOnly", "-\n", ""},
    {"PrimeNear1e8", "100000007\n", "1\n"},
    {"LargeDivisorFoundByLanes", "100000019\n", "1\n7\n14285717\n"},
    {"ManyLargeDivisors", "100000011\n",
     "1\n3\n37\n111\n163\n489\n5527\n6031\n16581\n18093\n204499\n"
     "613497\n900901\n2702703\n33333337\n"},
    {"AboveRangeSaturates", "4294967308\n", "1\n"},
    {"HugeSaturates", "123456789012345678901234567890\n", "1\n",
     kScanWrapsBeyond64Bits},
    {"BelowRangeSaturates", "-2147483649\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Cli, CliTest, ::testing::ValuesIn(kCases), CaseName());

// Each number of the table shared with the factor routine's test, typed
// as a line: its divisors, one a line.
class NumberTest : public ::testing::TestWithParam<DivisorCase> {};

TEST_P(NumberTest, ListsItsDivisors) {
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  const DivisorCase &c = GetParam();
  const child::Result result = run(std::to_string(c.n) + "\n");
  EXPECT_EQ(result.out, native(oracle::lines(c.divisors)));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Cli, NumberTest, ::testing::ValuesIn(divisor_cases()),
                         CaseName());

TEST(Cli, IgnoresCommandLine) {
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  const child::Result result = run("12\n", {"--help", "60", "-"});
  EXPECT_EQ(result.out, native("1\n2\n3\n4\n6\n"));
  EXPECT_EQ(result.status, 0);
}

// Every number from -5 to 2000, against the oracle, in four ranges of about 500
// launches each, so that the ranges can run side by side.
struct Range {
  const char *name;
  int first;
  int last;
};

void PrintTo(const Range &r, std::ostream *os) { *os << r.name; }

const Range kRanges[] = {
    {"Minus5To499", -5, 499},
    {"500To999", 500, 999},
    {"1000To1499", 1000, 1499},
    {"1500To2000", 1500, 2000},
};

// It starts the program 2006 times, as a series (see child.h):
// slow under Wine: *AgreesWithBruteForce*
class BruteForceTest : public ::testing::TestWithParam<Range> {};

TEST_P(BruteForceTest, AgreesWithBruteForce) {
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  const Range &range = GetParam();
  child::Launch launch;
  launch.program = DIVISORS_BINARY;
  launch.series = true;
  for (int n = range.first; n <= range.last; ++n) {
    launch.input = std::to_string(n) + "\n";
    const child::Result result = child::Run(launch);
    ASSERT_EQ(result.out, native(oracle::listing(n))) << "n = " << n;
    ASSERT_EQ(result.status, 0) << "n = " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Cli, BruteForceTest, ::testing::ValuesIn(kRanges),
                         CaseName());

} // namespace
