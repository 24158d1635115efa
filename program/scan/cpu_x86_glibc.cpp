// x86 on glibc: the C library asked the processor at start-up, and says what
// is active, that is, what the processor has and the system saves.
#include "cpu.h"

#include <sys/platform/x86.h>

#define DIVISORS_CPU_HAS(feature, leaf, subleaf, reg, bit, xcr0, glibc, ...)   \
  bool cpu_has_##feature() { return CPU_FEATURE_ACTIVE(glibc); }
DIVISORS_X86_FEATURES(DIVISORS_CPU_HAS)
