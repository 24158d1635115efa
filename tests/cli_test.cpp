// The built program end to end: standard input in, standard output and exit
// status out.
#include <gtest/gtest.h>

#include "case_name.h"

#include <string>

#include "child.h"
#include "native.h"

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

const CliCase kCases[] = {
    {"Twelve", "12\n", "1\n2\n3\n4\n6\n"},
    {"Prime", "13\n", "1\n"},
    {"Two", "2\n", "1\n"},
    {"One", "1\n", ""},
    {"Zero", "0\n", ""},
    {"Negative", "-12\n", ""},
    {"GrowsOnce", "60\n", "1\n2\n3\n4\n5\n6\n10\n12\n15\n20\n30\n"},
    {"ExactlyFull", "1024\n", "1\n2\n4\n8\n16\n32\n64\n128\n256\n512\n"},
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
    {"LargestPrime", "2147483647\n", "1\n"},
    {"AboveRangeSaturates", "4294967308\n", "1\n"},
    {"HugeSaturates", "123456789012345678901234567890\n", "1\n",
     kScanWrapsBeyond64Bits},
    {"BelowRangeSaturates", "-2147483649\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Cli, CliTest, ::testing::ValuesIn(kCases), CaseName());

TEST(Cli, IgnoresCommandLine) {
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  const child::Result result = run("12\n", {"--help", "60", "-"});
  EXPECT_EQ(result.out, native("1\n2\n3\n4\n6\n"));
  EXPECT_EQ(result.status, 0);
}

std::string brute_force(int n) {
  std::string lines;
  for (int d = 1; d < n; ++d) {
    if (n % d == 0) {
      lines += std::to_string(d) + "\n";
    }
  }
  return lines;
}

// Every number from -5 to 2000, in four ranges of about 500 launches each,
// so that the ranges can run side by side.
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

class BruteForceTest : public ::testing::TestWithParam<Range> {};

TEST_P(BruteForceTest, AgreesWithBruteForce) {
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  const Range &range = GetParam();
  for (int n = range.first; n <= range.last; ++n) {
    const child::Result result = run(std::to_string(n) + "\n");
    ASSERT_EQ(result.out, native(brute_force(n))) << "n = " << n;
    ASSERT_EQ(result.status, 0) << "n = " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Cli, BruteForceTest, ::testing::ValuesIn(kRanges),
                         CaseName());

} // namespace
