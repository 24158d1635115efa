// divisors-plain: the obvious program, for whole-process comparisons.
#include <cstdio>

#include "plain.h"

int main() {
  int n = 0;
  if (std::scanf("%i", &n) != 1) {
    return 0;
  }
  plain_divisors(n, [](std::int32_t d) { std::printf("%i\n", d); });
  return 0;
}
