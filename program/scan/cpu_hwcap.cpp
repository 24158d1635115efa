// 32-bit Arm on Linux: the kernel reports NEON among the hardware
// capabilities.
#include "cpu.h"

#include <sys/auxv.h>

#define DIVISORS_CPU_HAS(feature, auxv, bit, word, bits)                       \
  static_assert((bits) == 0, "no vector length on 32-bit Arm");                \
  bool cpu_has_##feature() { return (getauxval(auxv) & (bit)) != 0; }
DIVISORS_HWCAP_FEATURES(DIVISORS_CPU_HAS)
