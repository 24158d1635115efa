// 32-bit Arm on Linux: the kernel reports NEON among the hardware
// capabilities.
#include "cpu.h"

#include <sys/auxv.h>

bool cpu_has_neon() { return (getauxval(AT_HWCAP) & HWCAP_ARM_NEON) != 0; }
