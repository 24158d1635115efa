// The driver: one number in, its proper divisors out.
#ifndef DIVISORS_PROGRAM_DRIVER_H
#define DIVISORS_PROGRAM_DRIVER_H

#include <cstdint>

// Reads a number from standard input and writes each of its proper divisors
// on a line of its own, ascending. Returns 0.
std::int32_t func_main();

#endif
