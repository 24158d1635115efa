// x86 on a system that says nothing of the processor (a C library other than
// glibc 2.33 or later): the compiler's runtime asks the processor itself,
// with cpuid, and checks that the system saves the wider registers.
#include "cpu.h"

bool cpu_has_sse2() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("sse2"));
}

bool cpu_has_avx2() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("avx2"));
}

bool cpu_has_avx512f() {
  __builtin_cpu_init();
  return static_cast<bool>(__builtin_cpu_supports("avx512f"));
}
