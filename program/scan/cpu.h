// What the processor has and the system saves the registers of, asked of
// the system rather than of the processor: in a virtual machine each cpuid
// traps to the hypervisor, which costs more than the whole scan of a small
// number. Each platform's answer is in a twin of its own, cpu_<platform>.cpp;
// the build compiles the one that fits and the table uses what its family
// has.
#ifndef DIVISORS_PROGRAM_SCAN_CPU_H
#define DIVISORS_PROGRAM_SCAN_CPU_H

// x86: cpu_x86_glibc.cpp, cpu_x86_windows.cpp, and cpu_x86_cpuid.cpp for
// the other systems.
bool cpu_has_sse2();
bool cpu_has_avx2();
bool cpu_has_avx512f();

// AArch64, SVE of exactly that vector length: cpu_aarch64.cpp.
bool cpu_has_sve256();
bool cpu_has_sve512();

// 32-bit Arm with the hard-float calling convention: cpu_armhf.cpp.
bool cpu_has_neon();

// RISC-V, the vector extension of exactly that length: cpu_riscv64.cpp.
bool cpu_has_rvv128();
bool cpu_has_rvv256();

// z/Architecture: cpu_s390x.cpp.
bool cpu_has_vx();

#endif
