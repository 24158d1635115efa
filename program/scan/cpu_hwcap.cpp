// Linux where the kernel reports a feature as one bit of its hardware
// capabilities, and no vector length: 32-bit Arm's NEON, and z's vector
// facility, whose registers are usable only where the kernel saves them.
#include "cpu.h"

#include <sys/auxv.h>

#define DIVISORS_CPU_HAS(feature, auxv, bit, word, bits)                       \
  static_assert((bits) == 0, "the kernel gives no vector length here");        \
  bool cpu_has_##feature() { return (getauxval(auxv) & (bit)) != 0; }
DIVISORS_HWCAP_FEATURES(DIVISORS_CPU_HAS)
