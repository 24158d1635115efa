// ReadFloat: one single-precision value from standard input.
#include <cstdio>

#include "console.h"

float ReadFloat() {
  float value = 0;
  std::scanf("%f", &value);
  return value;
}
