// ReadFloat: one single-precision value from standard input.
#include <cstdio>

#include "console.h"

float ReadFloat() {
  float value = 0;
  // The operation reports nothing, so what the library returns is not
  // looked at; naming it keeps a fortified build from warning.
  [[maybe_unused]] const int converted = std::scanf("%f", &value);
  return value;
}
