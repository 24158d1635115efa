// AArch64 on Linux: whether there is SVE, and the length of its vectors,
// which a variant built for one length needs exactly. The kernel reports
// SVE among the hardware capabilities and the length through prctl; this
// file is built without SVE, where the length is not a constant.
#include "cpu.h"

#include <sys/auxv.h>
#include <sys/prctl.h>

namespace {

// The SVE vector length in bits (0 where the system gives none).
int sve_bits() {
  const int length = prctl(PR_SVE_GET_VL);
  return length < 0 ? 0 : (length & PR_SVE_VL_LEN_MASK) * 8;
}

} // namespace

#define DIVISORS_CPU_HAS(feature, auxv, bit, word, bits)                       \
  bool cpu_has_##feature() {                                                   \
    return (getauxval(auxv) & (bit)) != 0 &&                                   \
           ((bits) == 0 || sve_bits() == (bits));                              \
  }
DIVISORS_HWCAP_FEATURES(DIVISORS_CPU_HAS)
