// The factor routine: divisors, count, zero tail and the growth schedule.
#include <gtest/gtest.h>

#include "case_name.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "calloc_hook.h"
#include "divisor_cases.h"
#include "factor.h"

// The build defines DIVISORS_ADDRESS_SANITIZER where it runs under
// AddressSanitizer.
#ifdef DIVISORS_ADDRESS_SANITIZER
// The sanitizer runtime's size of a live block, exactly as it was asked for.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void *p);
#endif

namespace {

class FactorTest : public ::testing::TestWithParam<DivisorCase> {};

TEST_P(FactorTest, FillsBlockInOrder) {
  const DivisorCase &c = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Factor, FactorTest,
                         ::testing::ValuesIn(divisor_cases()), CaseName());

} // namespace
