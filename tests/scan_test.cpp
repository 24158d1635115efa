// Every variant of the fast scan against an independent divisor oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "case_name.h"
#include "scan.h"

// The AVX-512 variant's kernel built for the base instruction set.
std::int32_t scan_layout16(std::int32_t n, std::int32_t from);

// Found by argument-dependent lookup, so beside the type's own namespace.
void PrintTo(const func_scan_variant &v, std::ostream *os);
void PrintTo(const func_scan_variant &v, std::ostream *os) { *os << v.name; }

namespace {

// The proper divisors of n, found by pairing up to the square root: a
// method unlike the scan's, so that the two cannot share a fault.
std::vector<std::int32_t> oracle(std::int32_t n) {
  std::vector<std::int32_t> low;
  std::vector<std::int32_t> high;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d == 0) {
      low.push_back(static_cast<std::int32_t>(d));
      if (d * d != n) {
        high.push_back(static_cast<std::int32_t>(n / d));
      }
    }
  }
  low.insert(low.end(), high.rbegin(), high.rend());
  if (!low.empty()) {
    low.pop_back(); // n itself is no proper divisor.
  }
  return low;
}

std::vector<std::int32_t> scan_all(func_scan_fn scan, std::int32_t n) {
  std::vector<std::int32_t> found;
  for (std::int32_t d = scan(n, 1); d < n; d = scan(n, d + 1)) {
    found.push_back(d);
  }
  return found;
}

bool everywhere() { return true; }

// The program's variants, and the AVX-512 variant's kernel built for any CPU.
std::vector<func_scan_variant> all_variants() {
  std::size_t count = 0;
  const func_scan_variant *variants = func_scan_variants(&count);
  std::vector<func_scan_variant> all(variants, variants + count);
  all.push_back({"layout16", everywhere, scan_layout16});
  return all;
}

class ScanTest : public ::testing::TestWithParam<func_scan_variant> {
protected:
  void SetUp() override {
    if (!GetParam().supported()) {
      GTEST_SKIP() << "this CPU lacks " << GetParam().name;
    }
  }
  static func_scan_fn scan() { return GetParam().scan; }
};

// Primes, squares, highly composite numbers, numbers just off multiples of
// every stride, and the top of the range, where lanes step past n.
struct NumberCase {
  const char *name;
  std::int32_t n;
};

void PrintTo(const NumberCase &c, std::ostream *os) { *os << c.name; }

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

class ScanNumberTest : public ::testing::TestWithParam<
                           std::tuple<func_scan_variant, NumberCase>> {};

TEST_P(ScanNumberTest, MatchesOracle) {
  const auto &[variant, number] = GetParam();
  if (!variant.supported()) {
    GTEST_SKIP() << "this CPU lacks " << variant.name;
  }
  EXPECT_EQ(scan_all(variant.scan, number.n), oracle(number.n));
}

TEST_P(ScanTest, MatchesOracleUpTo5000) {
  for (std::int32_t n = -3; n <= 5000; ++n) {
    ASSERT_EQ(scan_all(scan(), n), oracle(n)) << "n = " << n;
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
    const std::vector<std::int32_t> divisors = oracle(n);
    std::vector<std::int64_t> starts;
    for (const double stride : {4.0, 16.0, 32.0, 64.0}) {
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
    Variants, ScanTest, ::testing::ValuesIn(all_variants()),
    [](const ::testing::TestParamInfo<func_scan_variant> &param) {
      return std::string(param.param.name);
    });

INSTANTIATE_TEST_SUITE_P(Variants, ScanNumberTest,
                         ::testing::Combine(::testing::ValuesIn(all_variants()),
                                            ::testing::ValuesIn(kNumbers)),
                         [](const auto &param) {
                           return std::string(std::get<0>(param.param).name) +
                                  "_" + std::get<1>(param.param).name;
                         });

TEST(ScanChoice, ChosenVariantRunsHere) {
  const func_scan_variant &best = func_scan_best();
  RecordProperty("variant", best.name);
  EXPECT_TRUE(best.supported()) << best.name;
  EXPECT_EQ(scan_all(best.scan, 2095133040), oracle(2095133040));
}

TEST(ScanExact, FindsFirstDivisorInRange) {
  EXPECT_EQ(func_scan_exact(60, 7, 60), 10);
  EXPECT_EQ(func_scan_exact(60, 7, 10), 10); // none below the bound
  EXPECT_EQ(func_scan_exact(13, 2, 13), 13);
}

} // namespace
