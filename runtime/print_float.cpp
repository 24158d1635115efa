// PrintFloat: a single-precision value to standard output.
#include <cstdio>

#include "console.h"

// The widening is exact, so the six decimals show the float's own value.
void PrintFloat(float value) { std::printf("%f", static_cast<double>(value)); }
