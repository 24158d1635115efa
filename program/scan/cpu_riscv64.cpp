// RISC-V on Linux: whether the vector extension is there, and its length,
// which a variant built for one length needs exactly. The kernel reports
// the extension among the hardware capabilities (the bit of the letter V);
// the length is the vlenb register, read only then, by its number, since
// this file is built without the extension.
#include "cpu.h"

#include <sys/auxv.h>

namespace {

// VLEN in bits, or 0 without the vector extension.
unsigned long vector_bits() {
  if ((getauxval(AT_HWCAP) & (1UL << ('V' - 'A'))) == 0) {
    return 0;
  }
  unsigned long vlenb = 0;
  asm volatile("csrr %0, 0xc22" : "=r"(vlenb)); // vlenb
  return vlenb * 8;
}

} // namespace

bool cpu_has_rvv128() { return vector_bits() == 128; }

bool cpu_has_rvv256() { return vector_bits() == 256; }
