// z/Architecture on Linux: the vector registers are usable only where the
// kernel saves them, which it reports among the hardware capabilities.
#include "cpu.h"

#include <sys/auxv.h>

bool cpu_has_vx() { return (getauxval(AT_HWCAP) & HWCAP_S390_VXRS) != 0; }
