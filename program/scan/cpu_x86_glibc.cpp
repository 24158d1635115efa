// x86 on glibc: the C library asked the processor at start-up, and says what
// is active, that is, what the processor has and the system saves.
#include "cpu.h"

#include <sys/platform/x86.h>

bool cpu_has_sse2() { return CPU_FEATURE_ACTIVE(SSE2); }

bool cpu_has_avx2() { return CPU_FEATURE_ACTIVE(AVX2); }

bool cpu_has_avx512f() { return CPU_FEATURE_ACTIVE(AVX512F); }
