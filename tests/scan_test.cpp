// Every variant of the fast scan against an independent divisor oracle.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "block_edge.h"
#include "case_name.h"
#include "cpu_report.h"
#include "oracle.h"
#include "scan.h"
#include "scan_layout16.h"

// Found by argument-dependent lookup, so beside the type's own namespace.
void PrintTo(const scan_variant &v, std::ostream *os);
void PrintTo(const scan_variant &v, std::ostream *os) { *os << v.name; }

namespace {

std::vector<std::int32_t> scan_all(scan_fn scan, std::int32_t n) {
  std::vector<std::int32_t> found;
  for (std::int32_t d = scan(n, 1); d < n; d = scan(n, d + 1)) {
    found.push_back(d);
  }
  return found;
}

// The stride of every layout under test, its lanes in all.
std::vector<double> strides_under_test() {
  const std::vector<scan_variant> variants = scan_variants_under_test();
  std::vector<double> strides(variants.size());
  std::transform(variants.begin(), variants.end(), strides.begin(),
                 [](const scan_variant &v) { return scan_stride(v.layout); });
  std::sort(strides.begin(), strides.end());
  strides.erase(std::unique(strides.begin(), strides.end()), strides.end());
  return strides;
}

class ScanTest : public ::testing::TestWithParam<scan_variant> {
protected:
  void SetUp() override {
    if (!GetParam().supported()) {
      GTEST_SKIP() << "this CPU lacks " << GetParam().name;
    }
  }
  static scan_fn scan() { return GetParam().scan; }
};

// Primes, squares, highly composite numbers, numbers just off multiples of
// every stride, and the top of the range, where lanes step past n.
struct NumberCase {
  const char *name;
  std::int32_t n;
};

void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.name; }

// The largest numbers take too long under an emulator, as does the number
// with the most divisors for the variants of one lane:
// slow under emulation: *_SquareOfPrime46337 *_Square46340 *_Composite735134400
// slow under emulation: *scalar_MostDivisors *layout16_MostDivisors
// slow under emulation: *TopStrideMultiple* *LargestEven* *_Largest
const NumberCase kNumbers[] = {
    {"One", 1},
    {"Two", 2},
    {"Three", 3},
    {"Four", 4},
    {"Seven", 7},
    {"Prime97", 97},
    {"Prime1000003", 1000003},
    {"Square25", 25},
    {"Square10000", 10000},
    {"Square65536", 65536},
    {"SquareOfPrime46337", 46337 * 46337},
    {"Square46340", 2147395600},
    {"Composite720720", 720720},
    {"Composite735134400", 735134400},
    {"MostDivisors", 2095133040},
    {"StrideMultiple", 64 * 1000003},
    {"StrideMultiplePlusOne", 64 * 1000003 + 1},
    {"StrideMultipleMinusOne", 64 * 1000003 - 1},
    {"TopStrideMultiple", 2147483584},
    {"TopStrideMultipleMinusOne", 2147483583},
    {"LargestEven", 2147483646},
    {"Largest", INT32_MAX},
};

// Names a test of a (variant, case) pair after both.
struct VariantAndCaseName {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param> &param) const {
    return std::string(std::get<0>(param.param).name) + "_" +
           std::get<1>(param.param).name;
  }
};

class ScanNumberTest
    : public ::testing::TestWithParam<std::tuple<scan_variant, NumberCase>> {};

TEST_P(ScanNumberTest, MatchesOracle) {
  const auto &[variant, number] = GetParam();
  if (!variant.supported()) {
    GTEST_SKIP() << "this CPU lacks " << variant.name;
  }
  EXPECT_EQ(scan_all(variant.scan, number.n), oracle::divisors(number.n));
}

TEST_P(ScanTest, MatchesOracleUpTo5000) {
  for (std::int32_t n = -3; n <= 5000; ++n) {
    ASSERT_EQ(scan_all(scan(), n), oracle::divisors(n)) << "n = " << n;
  }
}

TEST_P(ScanTest, NothingBelowOneOrPastTheEnd) {
  for (const std::int32_t n : {INT32_MIN, -12, 0, 1}) {
    EXPECT_EQ(scan()(n, 1), n);
  }
  EXPECT_EQ(scan()(12, 12), 12);
  EXPECT_EQ(scan()(INT32_MAX, INT32_MAX), INT32_MAX);
  EXPECT_EQ(scan()(INT32_MAX, INT32_MAX - 100), INT32_MAX);
}

// A scan may start anywhere: around where each lane width switches from
// dividing to stepping, and at, just before and just after each divisor.
// Starts far from the next divisor are left to the whole-list tests.
TEST_P(ScanTest, StartsAnywhere) {
  for (const std::int32_t n :
       {720720, 735134400, 2095133040, 2147395600, 1102701600}) {
    const std::vector<std::int32_t> divisors = oracle::divisors(n);
    std::vector<std::int64_t> starts;
    for (const double stride : strides_under_test()) {
      const std::int64_t centre = std::llround(std::sqrt(stride * n));
      for (std::int64_t from = centre - 70; from <= centre + 70; ++from) {
        starts.push_back(from);
      }
    }
    for (const std::int32_t d : divisors) {
      starts.insert(starts.end(), {d - 1, d, d + 1});
    }
    for (const std::int64_t from : starts) {
      const auto next = std::lower_bound(divisors.begin(), divisors.end(),
                                         static_cast<std::int32_t>(from));
      const std::int32_t expected = next == divisors.end() ? n : *next;
      if (from < 1 || expected - from > (1 << 18)) {
        continue;
      }
      ASSERT_EQ(scan()(n, static_cast<std::int32_t>(from)), expected)
          << "n = " << n << ", from = " << from;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ScanTest, ::testing::ValuesIn(scan_variants_under_test()),
    [](const ::testing::TestParamInfo<scan_variant> &param) {
      return std::string(param.param.name);
    });

INSTANTIATE_TEST_SUITE_P(
    Variants, ScanNumberTest,
    ::testing::Combine(::testing::ValuesIn(scan_variants_under_test()),
                       ::testing::ValuesIn(kNumbers)),
    VariantAndCaseName());

// Cases at the edges of a block, made for each variant's layout by
// block_edge.h, which says why they are the edges.
//
// Where in the lanes a case puts the candidate c of which n is a multiple
// (give or take one): in the first or the last lane, and at the first step
// of the first block, its last step, or the first step of the next, whole
// or short.
enum class Lane { First, Last };
enum class Step { First, LastOfBlock, FirstOfNextBlock, FirstAfterShortBlock };

// n = q * c + offset, with the scan starting from a.
struct EdgeCase {
  const char *name;
  std::int64_t a;
  std::int64_t q;
  Lane lane;
  Step step;
  std::int64_t offset;
};

void PrintTo(const EdgeCase &c, std::ostream *os) { *os << c.name; }

std::int64_t edge_number(const EdgeCase &c, std::int64_t lanes,
                         const scan_layout &layout) {
  const std::vector<std::int64_t> at = block_edge_lanes(lanes);
  const std::vector<std::int64_t> steps =
      block_edge_steps(layout.block, layout.short_block);
  const std::int64_t step = c.step == Step::First                  ? steps[0]
                            : c.step == Step::LastOfBlock          ? steps[4]
                            : c.step == Step::FirstAfterShortBlock ? steps[2]
                                                                   : steps[5];
  return block_edge_number(c.a, c.q, at[c.lane == Lane::Last ? 1 : 0], step,
                           lanes, c.offset);
}

constexpr std::int64_t kHigh = 100'000'007;
constexpr std::int64_t kLow = 25'000'009;

const EdgeCase kEdges[] = {
    {"ProofHoldsWithEquality", kHigh, 3, Lane::Last, Step::FirstOfNextBlock, 0},
    {"ProofFailsByOne", kHigh, 3, Lane::Last, Step::FirstOfNextBlock, -1},
    {"LargerQuotientProofHoldsWithEquality", kLow, 7, Lane::Last,
     Step::FirstOfNextBlock, 0},
    {"LargerQuotientProofFailsByOne", kLow, 7, Lane::Last,
     Step::FirstOfNextBlock, -1},
    {"ShortProofHoldsWithEquality", kHigh, 3, Lane::Last,
     Step::FirstAfterShortBlock, 0},
    {"ShortProofFailsByOne", kHigh, 3, Lane::Last, Step::FirstAfterShortBlock,
     -1},
    {"DivisorAtFirstStep", kHigh, 3, Lane::First, Step::First, 0},
    {"DivisorAtLastStepOfBlock", kHigh, 3, Lane::First, Step::LastOfBlock, 0},
    {"DivisorInLastLaneAtLastStep", kHigh, 3, Lane::Last, Step::LastOfBlock, 0},
    {"DivisorAtFirstStepOfSecondBlock", kHigh, 3, Lane::First,
     Step::FirstOfNextBlock, 0},
};

class ScanEdgeTest
    : public ::testing::TestWithParam<std::tuple<scan_variant, EdgeCase>> {};

TEST_P(ScanEdgeTest, FindsEveryDivisorFromThere) {
  const scan_variant &variant = std::get<0>(GetParam());
  const EdgeCase &edge = std::get<1>(GetParam());
  if (!variant.supported()) {
    GTEST_SKIP() << "this CPU lacks " << variant.name;
  }
  if (edge.step == Step::FirstAfterShortBlock &&
      variant.layout.short_block == 0) {
    GTEST_SKIP() << variant.name << " has no short blocks";
  }
  const std::int64_t lanes = scan_stride(variant.layout);
  const auto n =
      static_cast<std::int32_t>(edge_number(edge, lanes, variant.layout));
  const auto from = static_cast<std::int32_t>(edge.a);
  // Every divisor from there on, so that a state left wrong at the edge
  // shows even where the next divisor is far away.
  std::vector<std::int32_t> expected = oracle::divisors(n);
  expected.erase(expected.begin(),
                 std::lower_bound(expected.begin(), expected.end(), from));
  std::vector<std::int32_t> found;
  for (std::int32_t d = variant.scan(n, from); d < n;
       d = variant.scan(n, d + 1)) {
    found.push_back(d);
  }
  EXPECT_EQ(found, expected) << "n = " << n << ", from = " << from;
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ScanEdgeTest,
    ::testing::Combine(::testing::ValuesIn(scan_variants_under_test()),
                       ::testing::ValuesIn(kEdges)),
    VariantAndCaseName());

// The seams of the division that comes before the lanes. Below the
// smallest d with d * (d + L) > n * L the candidates are divided a vector
// of lanes at a time, the last few of them one by one, and from d on the
// lanes step. A case puts a divisor c of n at that point (the lanes' first
// candidate) or just below it (the last one divided); scans start at c and
// at every candidate up to three vectors and one below it, so that c lies
// in each lane of a divided vector, in the divided tail, and at the first
// candidate of either stage.
struct SeamCase {
  const char *name;
  std::int64_t quotient; // n = c * quotient
  std::int64_t below;    // c = the lanes' first candidate - below
};

void PrintTo(const SeamCase &c, std::ostream *os) { *os << c.name; }

const SeamCase kSeams[] = {
    {"LanesFirstCandidateQuotient2", 2, 0},
    {"LastDividedQuotient2", 2, 1},
    {"LanesFirstCandidateQuotient997", 997, 0},
    {"LastDividedQuotient997", 997, 1},
    {"LanesFirstCandidateQuotient3001", 3001, 0},
    {"LastDividedQuotient3001", 3001, 1},
};

// The smallest d with d * (d + stride) > n * stride, from the square root.
std::int64_t lanes_first(std::int64_t n, std::int64_t stride) {
  auto d = static_cast<std::int64_t>(
      std::sqrt(static_cast<double>(n) * static_cast<double>(stride)));
  d = std::max<std::int64_t>(d - stride, 1);
  while (d * (d + stride) <= n * stride) {
    ++d;
  }
  return d;
}

class ScanSeamTest
    : public ::testing::TestWithParam<std::tuple<scan_variant, SeamCase>> {};

TEST_P(ScanSeamTest, FindsTheDivisorFromEveryStartBelowIt) {
  const scan_variant &variant = std::get<0>(GetParam());
  const SeamCase &seam = std::get<1>(GetParam());
  if (!variant.supported()) {
    GTEST_SKIP() << "this CPU lacks " << variant.name;
  }
  const std::int64_t lanes = variant.layout.lanes;
  const std::int64_t stride = scan_stride(variant.layout);
  std::int64_t c = std::max<std::int64_t>(1, (seam.quotient - 2) * stride);
  while (c * seam.quotient <= INT32_MAX &&
         lanes_first(c * seam.quotient, stride) != c + seam.below) {
    ++c;
  }
  ASSERT_LE(c * seam.quotient, INT32_MAX) << "no such divisor";
  const auto n = static_cast<std::int32_t>(c * seam.quotient);
  const std::vector<std::int32_t> divisors = oracle::divisors(n);
  for (std::int64_t from = std::max<std::int64_t>(1, c - 3 * lanes - 1);
       from <= c; ++from) {
    const std::int32_t expected = *std::lower_bound(
        divisors.begin(), divisors.end(), static_cast<std::int32_t>(from));
    ASSERT_EQ(variant.scan(n, static_cast<std::int32_t>(from)), expected)
        << "n = " << n << ", from = " << from;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ScanSeamTest,
    ::testing::Combine(::testing::ValuesIn(scan_variants_under_test()),
                       ::testing::ValuesIn(kSeams)),
    VariantAndCaseName());

// The last block of a scan is short unless the candidates left happen to
// fill whole blocks. Below 2 * B * L the divisor n / 2 lies in a scan's
// only, short block; each n is also tried with one candidate to spare.
TEST_P(ScanTest, ShortLastBlock) {
  const std::int32_t lanes = scan_stride(GetParam().layout);
  const auto span = static_cast<std::int32_t>(GetParam().layout.block) * lanes;
  for (const std::int32_t n : {2 * span - 2, 2 * span - 2 * lanes, 2 * span + 2,
                               6 * span + 2, 6 * span + 3, 7 * span - 1}) {
    ASSERT_EQ(scan_all(scan(), n), oracle::divisors(n)) << "n = " << n;
  }
}

// Numbers drawn across the whole range, with a fixed seed so that a
// failure can be repeated.
// slow under emulation: *RandomNumbersAcrossTheRange*
TEST_P(ScanTest, RandomNumbersAcrossTheRange) {
  std::mt19937 random(20261218);
  std::uniform_int_distribution<std::int32_t> number(2, INT32_MAX);
  for (int i = 0; i < 6; ++i) {
    const std::int32_t n = number(random);
    ASSERT_EQ(scan_all(scan(), n), oracle::divisors(n)) << "n = " << n;
  }
}

// The list's items, between the separators; none for an empty list.
std::vector<std::string> split(const std::string &list, char separator) {
  std::vector<std::string> items;
  if (list.empty()) {
    return items;
  }
  std::string::size_type start = 0;
  for (std::string::size_type at;
       (at = list.find(separator, start)) != std::string::npos;
       start = at + 1) {
    items.push_back(list.substr(start, at - start));
  }
  items.push_back(list.substr(start));
  return items;
}

// The variant that this CPU should get, worked out from the CPU's and the
// system's own reports, apart from the table: the first that the build
// lists and they say can run, each with the features of its row, + between
// them, and the rows , between them.
std::string first_for_this_cpu() {
  const std::vector<std::string> listed = split(DIVISORS_SCAN_EXPECTED, ',');
  const std::vector<std::string> needs = split(DIVISORS_SCAN_FEATURES, ',');
  for (std::size_t v = 0; v < listed.size(); ++v) {
    if (cpu_reports(listed[v], split(v < needs.size() ? needs[v] : "", '+'))) {
      return listed[v];
    }
  }
  return "";
}

// Every variant of this architecture is in the table, in the registry's
// order, so that none drops silently out of the tests that run over all of
// them; the scalar variant, which runs anywhere, last.
TEST(ScanChoice, TableListsThisArchitecturesVariantsInOrder) {
  std::size_t count = 0;
  const scan_variant *const *variants = func_scan_variants(&count);
  std::vector<std::string> names;
  for (std::size_t v = 0; v < count; ++v) {
    names.emplace_back(variants[v]->name);
  }
  EXPECT_EQ(names, split(DIVISORS_SCAN_EXPECTED, ','));
  ASSERT_GT(count, 0U);
  EXPECT_STREQ(variants[count - 1]->name, "scalar");
  EXPECT_TRUE(variants[count - 1]->supported());
}

TEST(ScanChoice, ChosenVariantIsTheFirstThisCpuRuns) {
  EXPECT_EQ(func_scan_best().name, first_for_this_cpu());
}

// A feature that the report has no answer for fails the test that asks,
// rather than reading as one that the CPU lacks, which would let the
// choice test pass with a variant never checked.
TEST(ScanChoice, ReportFailsOnAFeatureThatItCannotAnswer) {
  EXPECT_NONFATAL_FAILURE(cpu_reports_feature("no_such_feature"),
                          "cannot answer no_such_feature");
}

// slow under emulation: *ChosenVariantRunsHere*
TEST(ScanChoice, ChosenVariantRunsHere) {
  const scan_variant &best = func_scan_best();
  RecordProperty("variant", best.name);
  EXPECT_TRUE(best.supported()) << best.name;
  EXPECT_EQ(scan_all(best.scan, 2095133040), oracle::divisors(2095133040));
}

TEST(ScanExact, FindsFirstDivisorInRange) {
  EXPECT_EQ(func_scan_exact(60, 7, 60), 10);
  EXPECT_EQ(func_scan_exact(60, 7, 10), 10); // none below the bound
  EXPECT_EQ(func_scan_exact(13, 2, 13), 13);
}

} // namespace
