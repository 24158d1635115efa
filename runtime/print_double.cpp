// PrintDouble: a double-precision value to standard output.
#include <cstdio>

#include "console.h"

void PrintDouble(double value) { std::printf("%lf", value); }
