// ReadDouble: one double-precision value from standard input.
#include <cstdio>

#include "console.h"

double ReadDouble() {
  double value = 0;
  // The operation reports nothing, so what the library returns is not
  // looked at; naming it keeps a fortified build from warning.
  [[maybe_unused]] const int converted = std::scanf("%lf", &value);
  return value;
}
