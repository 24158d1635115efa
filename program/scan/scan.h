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
using scan_fn = std::int32_t (*)(std::int32_t n, std::int32_t from);

// How a build of the fast scan lays out its work: lanes to a vector, vectors
// stepped side by side, steps to a block, steps to the short block tried
// where a whole one cannot be proven (0 for none), and lanes in general
// registers beside the vectors, two to a 64-bit register (0 for none). Each
// target's is in its header in targets/.
struct scan_layout {
  int lanes;
  int vectors;
  std::uint32_t block;
  std::uint32_t short_block;
  int beside = 0;
};

// The lanes of a layout in all, by which each steps its candidate: those
// of the vectors and those beside them.
constexpr int scan_stride(const scan_layout &layout) {
  return layout.lanes * layout.vectors + layout.beside;
}

// One build of the fast scan for one instruction set: a row of
// variants.tsv. Its scan and its layout come from the one target type
// (kernel::row, in the variant's own file).
struct scan_variant {
  const char *name;
  bool (*supported)();
  scan_fn scan;
  scan_layout layout;
};

// Returns the variants, in the registry's order of preference, and stores
// their number in *count. The last, the scalar one, runs on every CPU.
const scan_variant *const *func_scan_variants(std::size_t *count);

// Returns the first variant, in that order, that this CPU can run.
const scan_variant &func_scan_best();

// The support test of a variant that every CPU of its family runs.
bool func_scan_always_supported();

#endif
