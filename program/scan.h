// The candidate scan behind the factor routine: it tests candidates in
// ascending order and stops at the first that divides the number.
#ifndef DIVISORS_PROGRAM_SCAN_H
#define DIVISORS_PROGRAM_SCAN_H

#include <cstdint>

// Returns the smallest d with from <= d < to that divides n, or to when there
// is none; each candidate costs one remainder. Needs 1 <= from.
std::int32_t func_scan_exact(std::int32_t n, std::int32_t from,
                             std::int32_t to);

// Returns the smallest d with from <= d < n that divides n, or n when there
// is none. Needs 1 <= from <= n, or n <= 1.
std::int32_t func_scan(std::int32_t n, std::int32_t from);

#endif
