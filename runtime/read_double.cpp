// ReadDouble: one double-precision value from standard input.
#include <cstdio>

#include "console.h"

double ReadDouble() {
  double value = 0;
  std::scanf("%lf", &value);
  return value;
}
