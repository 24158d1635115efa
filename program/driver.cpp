// The driver: reads the number, obtains its divisors and prints them.
#include "driver.h"

#include <cstdlib>

#include "alloc.h"
#include "console.h"
#include "factor.h"

std::int32_t func_main() {
  const std::int32_t number = ReadInt();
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
