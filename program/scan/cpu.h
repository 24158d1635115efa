// What the processor has and the system saves the registers of, asked of
// the system rather than of the processor: in a virtual machine each cpuid
// traps to the hypervisor, which costs more than the whole scan of a small
// number. Each platform's answer is in a twin of its own, cpu_<twin>.cpp;
// the build compiles the one that features.tsv names for the family's
// features, and the table uses what its rows need.
#ifndef DIVISORS_PROGRAM_SCAN_CPU_H
#define DIVISORS_PROGRAM_SCAN_CPU_H

#include "cpu_features.h"

// The build writes both lists; a reader of the sources alone (cppcheck,
// which has not the build's) takes them for empty.
#ifndef DIVISORS_X86_FEATURES
#define DIVISORS_X86_FEATURES(X)
#endif
#ifndef DIVISORS_HWCAP_FEATURES
#define DIVISORS_HWCAP_FEATURES(X)
#endif

// One support test a feature of features.tsv that this family's twin
// answers: cpu_has_<feature>(). x86's are in cpu_x86_glibc.cpp,
// cpu_x86_windows.cpp, and cpu_x86_cpuid.cpp for the other systems; the
// others' in cpu_aarch64.cpp, cpu_riscv64.cpp and cpu_hwcap.cpp (32-bit Arm
// and z).
#define DIVISORS_CPU_HAS(feature, ...) bool cpu_has_##feature();
DIVISORS_X86_FEATURES(DIVISORS_CPU_HAS)
DIVISORS_HWCAP_FEATURES(DIVISORS_CPU_HAS)
#undef DIVISORS_CPU_HAS

#endif
