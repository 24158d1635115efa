// Numbers with their proper divisors written out, and the blocks that the
// factor routine allocates for each (its growth schedule): one table for
// the factor routine's test, which checks both, and the end-to-end test,
// which checks the program's lines; the fault test takes 3072's from here.
#ifndef DIVISORS_TESTS_DIVISOR_CASES_H
#define DIVISORS_TESTS_DIVISOR_CASES_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <vector>

struct DivisorCase {
  const char *name;
  std::int32_t n;
  std::vector<std::int32_t> divisors;
  // The capacity of every block allocated, in order.
  std::vector<std::size_t> blocks;
};

inline void PrintTo(const DivisorCase &c, std::ostream *os) { *os << c.name; }

inline std::vector<std::int32_t> powers_of_two(std::int32_t below) {
  std::vector<std::int32_t> powers;
  for (std::int32_t p = 1; p < below; p *= 2) {
    powers.push_back(p);
  }
  return powers;
}

// slow under emulation: *LargestPrime*
inline const std::vector<DivisorCase> &divisor_cases() {
  static const std::vector<DivisorCase> cases = {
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
  return cases;
}

// The case of that name; it must be in the table. The name is a plain
// pointer: g++ 13 to 16 take a reference returned from a call that is given
// a temporary (a std::string made from the literal) for one into it, and
// warn of a dangling reference (-Wdangling-reference) at every caller.
inline const DivisorCase &divisor_case(const char *name) {
  const std::vector<DivisorCase> &cases = divisor_cases();
  const auto found =
      std::find_if(cases.begin(), cases.end(), [&](const DivisorCase &c) {
        return std::strcmp(name, c.name) == 0;
      });
  if (found == cases.end()) {
    std::abort();
  }
  return *found;
}

#endif
