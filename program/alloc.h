// Checked heap allocation: every block the program obtains comes from here.
#ifndef DIVISORS_PROGRAM_ALLOC_H
#define DIVISORS_PROGRAM_ALLOC_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Returns a zero-filled block of count elements of size bytes from calloc;
// ends the program with "memory exhausted" when there is none to be had.
void *func_alloc(std::int32_t count, std::size_t size);

// Returns a fresh heap copy of literal, exactly as long as it and its NUL.
char *func_text(const char *literal);

#endif
