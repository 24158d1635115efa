// The factor routine: the proper divisors of a number in a growable block.
#ifndef DIVISORS_PROGRAM_FACTOR_H
#define DIVISORS_PROGRAM_FACTOR_H

#include <cstdint>

// Returns a block of the proper divisors of n, ascending, and stores their
// number in *count. The block holds a multiple of 10 slots, zeros after the
// divisors, and belongs to the caller. For n of 1 or less it holds none.
std::int32_t *func_factor(std::int32_t n, std::int32_t *count);

#endif
