// The driver: reads the number, obtains its divisors and prints them.
#include "driver.h"

#include <cerrno>
#include <cstdlib>

#include "alloc.h"
#include "console.h"
#include "factor.h"
#include "failure.h"

std::int32_t func_main() {
  // The C library gathers a number's digits on the heap before converting
  // them; when that fails the read ends as if there were no number, and only
  // errno tells the two apart.
  errno = 0;
  const std::int32_t number = ReadInt();
  if (errno == ENOMEM) {
    func_fail("memory exhausted");
  }
  // The routine is called through a pointer, and each line's break is a
  // text of its own, as doc/contract.md says.
  std::int32_t *(*const factor)(std::int32_t, std::int32_t *) = &func_factor;
  std::int32_t count; // Written by the factor routine before any use.
  std::int32_t *factors = factor(number, &count);
  for (std::int32_t index = 0; index < count; ++index) {
    PrintInt(factors[index]);
    char *line_break = func_text("\n");
    PrintString(line_break);
    std::free(line_break);
  }
  std::free(factors);
  return 0;
}
