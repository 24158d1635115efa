// Checked heap allocation: every block the program obtains comes from here.
#ifndef DIVISORS_PROGRAM_ALLOC_H
#define DIVISORS_PROGRAM_ALLOC_H

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Returns a zero-filled block of count elements of size bytes from calloc;
// ends the program with "memory exhausted" when there is none to be had.
void *func_alloc(std::int32_t count, std::size_t size);

// Returns a fresh heap copy of literal, exactly as long as it and its NUL.
// Inline, so that where the literal is in sight the compiler knows its
// length and copies it with a store, not two calls into the C library.
inline char *func_text(const char *literal) {
  const std::size_t length = std::strlen(literal) + 1;
  auto *text = static_cast<char *>(
      func_alloc(static_cast<std::int32_t>(length), sizeof(char)));
  std::strcpy(text, literal);
  return text;
}

#endif
