// The candidate scan behind the factor routine: it tests candidates in
// ascending order, each by its exact remainder, and stops at the first that
// divides the number.
#ifndef DIVISORS_PROGRAM_SCAN_H
#define DIVISORS_PROGRAM_SCAN_H

#include <cstddef>
#include <cstdint>

// Returns the smallest d with from <= d < to that divides n, or to when there
// is none; each candidate costs one division. Needs 1 <= from.
std::int32_t func_scan_exact(std::int32_t n, std::int32_t from,
                             std::int32_t to);

// A scan returns the smallest d with from <= d < n that divides n, or n when
// there is none. It needs 1 <= from.
using func_scan_fn = std::int32_t (*)(std::int32_t n, std::int32_t from);

// How a build of the fast scan lays out its work: lanes to a vector, vectors
// stepped side by side, steps to a block, and steps to the short block tried
// where a whole one cannot be proven (0 for none). Each variant's is in
// layouts.h.
struct func_scan_layout {
  int lanes;
  int vectors;
  std::uint32_t block;
  std::uint32_t short_block;
};

// One build of the fast scan for one instruction set.
struct func_scan_variant {
  const char *name;
  bool (*supported)();
  func_scan_fn scan;
  func_scan_layout layout;
};

// Returns the variants, best first, and stores their number in *count. The
// last, the scalar one, runs on every CPU.
const func_scan_variant *func_scan_variants(std::size_t *count);

// Returns the best variant that this CPU can run.
const func_scan_variant &func_scan_best();

std::int32_t func_scan_avx512(std::int32_t n, std::int32_t from);
std::int32_t func_scan_avx2(std::int32_t n, std::int32_t from);
std::int32_t func_scan_vec128(std::int32_t n, std::int32_t from);
std::int32_t func_scan_scalar(std::int32_t n, std::int32_t from);

#endif
