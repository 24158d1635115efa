// RISC-V on Linux: whether the vector extension is there, and its length,
// which a variant built for one length needs exactly. The kernel reports
// the extension among the hardware capabilities (the bit of the letter V);
// the length is the vlenb register, read only then, by its number, since
// this file is built without the extension.
#include "cpu.h"

#include <sys/auxv.h>

namespace {

// VLEN in bits; only where the vector extension is there.
unsigned long vector_bits() {
  unsigned long vlenb = 0;
  asm volatile("csrr %0, 0xc22" : "=r"(vlenb)); // vlenb
  return vlenb * 8;
}

} // namespace

#define DIVISORS_CPU_HAS(feature, auxv, bit, word, bits)                       \
  bool cpu_has_##feature() {                                                   \
    return (getauxval(auxv) & (bit)) != 0 &&                                   \
           ((bits) == 0 || vector_bits() == (bits));                           \
  }
DIVISORS_HWCAP_FEATURES(DIVISORS_CPU_HAS)
