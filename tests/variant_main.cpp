// divisors-variant: prints the name of the scan variant that this CPU gets,
// so that tests can see the choice made under each emulated CPU. Test-only.
#include <cstdio>

#include "scan.h"

int main() {
  std::printf("%s\n", func_scan_best().name);
  return 0;
}
