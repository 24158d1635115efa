// x86 on a system that says nothing of the processor (a C library other than
// glibc 2.33 or later): the compiler's runtime asks the processor itself,
// with cpuid, and checks that the system saves the wider registers.
#include "cpu.h"

#define DIVISORS_CPU_HAS(feature, leaf, subleaf, reg, bit, xcr0, glibc,        \
                         builtin, ...)                                         \
  bool cpu_has_##feature() {                                                   \
    __builtin_cpu_init();                                                      \
    return static_cast<bool>(__builtin_cpu_supports(builtin));                 \
  }
DIVISORS_X86_FEATURES(DIVISORS_CPU_HAS)
