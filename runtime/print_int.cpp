// PrintInt: one whole number to standard output.
#include <cstdio>

#include "console.h"

void PrintInt(std::int32_t value) { std::printf("%i", value); }
