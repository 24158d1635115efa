// The factor routine: divisors, count, zero tail and the growth schedule.
#include <gtest/gtest.h>

#include "case_name.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "calloc_hook.h"
#include "factor.h"

// The build defines DIVISORS_ADDRESS_SANITIZER where it runs under
// AddressSanitizer.
#ifdef DIVISORS_ADDRESS_SANITIZER
// The sanitizer runtime's size of a live block, exactly as it was asked for.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void *p);
#endif

namespace {

struct FactorCase {
  const char *name;
  std::int32_t n;
  std::vector<std::int32_t> divisors;
  // The capacity of every block allocated, in order: the growth schedule.
  std::vector<std::size_t> blocks;
};

void PrintTo(const FactorCase &c, std::ostream *os) { *os << c.name; }

class FactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FactorTest, FillsBlockInOrder) {
  const FactorCase &c = GetParam();
  std::int32_t count = -123456; // Whatever it held must be overwritten.
  calloc_hook_start(0);
  std::int32_t *block = func_factor(c.n, &count);
  const std::vector<CallocCall> calls = calloc_hook_stop();

  std::vector<CallocCall> expected_calls(c.blocks.size());
  std::transform(c.blocks.begin(), c.blocks.end(), expected_calls.begin(),
                 [](std::size_t slots) {
                   return CallocCall{slots, sizeof(std::int32_t)};
                 });
  EXPECT_EQ(calls, expected_calls);

  // Read every slot of the final block: the divisors, then zeros. Under
  // AddressSanitizer a block smaller than that would be caught here.
  const std::size_t capacity = c.blocks.back();
  std::vector<std::int32_t> slots(block, block + capacity);
  std::vector<std::int32_t> expected = c.divisors;
  expected.resize(capacity, 0);
  EXPECT_EQ(count, static_cast<std::int32_t>(c.divisors.size()));
  EXPECT_EQ(slots, expected);
#ifdef DIVISORS_ADDRESS_SANITIZER
  EXPECT_EQ(__sanitizer_get_allocated_size(block),
            capacity * sizeof(std::int32_t));
#endif
  std::free(block);
}

std::vector<std::int32_t> powers_of_two(std::int32_t below) {
  std::vector<std::int32_t> powers;
  for (std::int32_t p = 1; p < below; p *= 2) {
    powers.push_back(p);
  }
  return powers;
}

const FactorCase kCases[] = {
    {"Twelve", 12, {1, 2, 3, 4, 6}, {10}},
    {"Two", 2, {1}, {10}},
    {"Prime", 13, {1}, {10}},
    {"One", 1, {}, {10}},
    {"Zero", 0, {}, {10}},
    {"Negative", -12, {}, {10}},
    {"Smallest", INT32_MIN, {}, {10}},
    {"ExactlyFull", 1024, powers_of_two(1024), {10}},
    {"GrowsOnce", 60, {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30}, {10, 20}},
    {"GrowsTwice",
     3072,
     {1,  2,  3,   4,   6,   8,   12,  16,  24,   32,  48,
      64, 96, 128, 192, 256, 384, 512, 768, 1024, 1536},
     {10, 20, 30}},
    {"LargestPrime", INT32_MAX, {1}, {10}},
};

INSTANTIATE_TEST_SUITE_P(Factor, FactorTest, ::testing::ValuesIn(kCases),
                         CaseName());

} // namespace
