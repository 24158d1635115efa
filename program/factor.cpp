// The factor routine: every candidate below n tested in ascending order, each
// divisor appended to a block that grows by a fixed step when it is full
// (doc/contract.md says why both hold).
#include "factor.h"

#include "alloc.h"
#include "scan.h"

namespace {

constexpr std::int32_t kStep = 10;

std::int32_t *new_block(std::int32_t capacity) {
  return static_cast<std::int32_t *>(
      func_alloc(capacity, sizeof(std::int32_t)));
}

// Replaces a full block by one kStep slots larger holding the same divisors.
std::int32_t *grow(std::int32_t *block, std::int32_t *capacity,
                   const std::int32_t *count) {
  *capacity += kStep;
  std::int32_t *larger = new_block(*capacity);
  for (std::int32_t slot = 0; slot < *count; ++slot) {
    larger[slot] = block[slot];
  }
  std::free(block);
  return larger;
}

} // namespace

std::int32_t *func_factor(std::int32_t n, std::int32_t *count) {
  std::int32_t capacity = kStep;
  *count = 0;
  std::int32_t *block = new_block(capacity);
  // The scan tests every candidate in turn and stops at each divisor; since
  // a divisor is below n, the next candidate cannot overflow.
  const scan_fn scan = func_scan_best().scan;
  for (std::int32_t candidate = scan(n, 1); candidate < n;
       candidate = scan(n, candidate + 1)) {
    if (*count >= capacity) {
      block = grow(block, &capacity, count);
    }
    block[*count] = candidate;
    *count += 1;
  }
  return block;
}
