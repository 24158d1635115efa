// AArch64 on Linux: whether there is SVE, and the length of its vectors,
// which a variant built for one length needs exactly. The kernel reports
// SVE among the hardware capabilities and the length through prctl; this
// file is built without SVE, where the length is not a constant.
#include "cpu.h"

#include <sys/auxv.h>
#include <sys/prctl.h>

namespace {

// The vector length in bits, or 0 without SVE.
int sve_bits() {
  if ((getauxval(AT_HWCAP) & HWCAP_SVE) == 0) {
    return 0;
  }
  const int length = prctl(PR_SVE_GET_VL);
  return length < 0 ? 0 : (length & PR_SVE_VL_LEN_MASK) * 8;
}

} // namespace

bool cpu_has_sve256() { return sve_bits() == 256; }

bool cpu_has_sve512() { return sve_bits() == 512; }
