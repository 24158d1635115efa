// The ceilings on x86-64, in assembly so that the compiler can neither
// shorten nor reorder them. Each step holds eight remainders (r0 to r7),
// each with its own subtraction, and folds each into the zero test once:
// AVX-512 ORs two remainders into an accumulator with one vpternlogd,
// the others OR one remainder at a time into four accumulators.
#include <cstring>

#include "ceiling.h"

namespace {

// Sixteen lanes, eight vectors: 8 vpsubd and 4 vpternlogd a step.
void avx512(std::uint64_t steps) {
  asm volatile("vpxord %%zmm0, %%zmm0, %%zmm0\n\t"
               "vpternlogd $0xFF, %%zmm8, %%zmm8, %%zmm8\n\t"
               "vmovdqa64 %%zmm0, %%zmm1\n\tvmovdqa64 %%zmm0, %%zmm2\n\t"
               "vmovdqa64 %%zmm0, %%zmm3\n\tvmovdqa64 %%zmm0, %%zmm4\n\t"
               "vmovdqa64 %%zmm0, %%zmm5\n\tvmovdqa64 %%zmm0, %%zmm6\n\t"
               "vmovdqa64 %%zmm0, %%zmm7\n\tvmovdqa64 %%zmm0, %%zmm9\n\t"
               "vmovdqa64 %%zmm0, %%zmm10\n\tvmovdqa64 %%zmm0, %%zmm11\n\t"
               "vmovdqa64 %%zmm0, %%zmm12\n\t"
               ".p2align 5\n"
               "1:\n\t"
               "vpsubd %%zmm8, %%zmm0, %%zmm0\n\t"
               "vpsubd %%zmm8, %%zmm1, %%zmm1\n\t"
               "vpsubd %%zmm8, %%zmm2, %%zmm2\n\t"
               "vpsubd %%zmm8, %%zmm3, %%zmm3\n\t"
               "vpsubd %%zmm8, %%zmm4, %%zmm4\n\t"
               "vpsubd %%zmm8, %%zmm5, %%zmm5\n\t"
               "vpsubd %%zmm8, %%zmm6, %%zmm6\n\t"
               "vpsubd %%zmm8, %%zmm7, %%zmm7\n\t"
               "vpternlogd $0xFE, %%zmm1, %%zmm0, %%zmm9\n\t"
               "vpternlogd $0xFE, %%zmm3, %%zmm2, %%zmm10\n\t"
               "vpternlogd $0xFE, %%zmm5, %%zmm4, %%zmm11\n\t"
               "vpternlogd $0xFE, %%zmm7, %%zmm6, %%zmm12\n\t"
               "dec %0\n\t"
               "jnz 1b\n\t"
               "vzeroupper"
               : "+r"(steps)
               :
               : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                 "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "cc");
}

// Eight lanes, eight vectors: 8 vpsubd and 8 vpor a step.
void avx2(std::uint64_t steps) {
  asm volatile("vpxor %%xmm0, %%xmm0, %%xmm0\n\t"
               "vpcmpeqd %%ymm8, %%ymm8, %%ymm8\n\t"
               "vmovdqa %%ymm0, %%ymm1\n\tvmovdqa %%ymm0, %%ymm2\n\t"
               "vmovdqa %%ymm0, %%ymm3\n\tvmovdqa %%ymm0, %%ymm4\n\t"
               "vmovdqa %%ymm0, %%ymm5\n\tvmovdqa %%ymm0, %%ymm6\n\t"
               "vmovdqa %%ymm0, %%ymm7\n\tvmovdqa %%ymm0, %%ymm9\n\t"
               "vmovdqa %%ymm0, %%ymm10\n\tvmovdqa %%ymm0, %%ymm11\n\t"
               "vmovdqa %%ymm0, %%ymm12\n\t"
               ".p2align 5\n"
               "1:\n\t"
               "vpsubd %%ymm8, %%ymm0, %%ymm0\n\t"
               "vpsubd %%ymm8, %%ymm1, %%ymm1\n\t"
               "vpsubd %%ymm8, %%ymm2, %%ymm2\n\t"
               "vpsubd %%ymm8, %%ymm3, %%ymm3\n\t"
               "vpsubd %%ymm8, %%ymm4, %%ymm4\n\t"
               "vpsubd %%ymm8, %%ymm5, %%ymm5\n\t"
               "vpsubd %%ymm8, %%ymm6, %%ymm6\n\t"
               "vpsubd %%ymm8, %%ymm7, %%ymm7\n\t"
               "vpor %%ymm0, %%ymm9, %%ymm9\n\t"
               "vpor %%ymm1, %%ymm10, %%ymm10\n\t"
               "vpor %%ymm2, %%ymm11, %%ymm11\n\t"
               "vpor %%ymm3, %%ymm12, %%ymm12\n\t"
               "vpor %%ymm4, %%ymm9, %%ymm9\n\t"
               "vpor %%ymm5, %%ymm10, %%ymm10\n\t"
               "vpor %%ymm6, %%ymm11, %%ymm11\n\t"
               "vpor %%ymm7, %%ymm12, %%ymm12\n\t"
               "dec %0\n\t"
               "jnz 1b\n\t"
               "vzeroupper"
               : "+r"(steps)
               :
               : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                 "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "cc");
}

// Four lanes, eight vectors: 8 psubd and 8 por a step.
void sse2(std::uint64_t steps) {
  asm volatile("pxor %%xmm0, %%xmm0\n\t"
               "pcmpeqd %%xmm8, %%xmm8\n\t"
               "movdqa %%xmm0, %%xmm1\n\tmovdqa %%xmm0, %%xmm2\n\t"
               "movdqa %%xmm0, %%xmm3\n\tmovdqa %%xmm0, %%xmm4\n\t"
               "movdqa %%xmm0, %%xmm5\n\tmovdqa %%xmm0, %%xmm6\n\t"
               "movdqa %%xmm0, %%xmm7\n\tmovdqa %%xmm0, %%xmm9\n\t"
               "movdqa %%xmm0, %%xmm10\n\tmovdqa %%xmm0, %%xmm11\n\t"
               "movdqa %%xmm0, %%xmm12\n\t"
               ".p2align 5\n"
               "1:\n\t"
               "psubd %%xmm8, %%xmm0\n\t"
               "psubd %%xmm8, %%xmm1\n\t"
               "psubd %%xmm8, %%xmm2\n\t"
               "psubd %%xmm8, %%xmm3\n\t"
               "psubd %%xmm8, %%xmm4\n\t"
               "psubd %%xmm8, %%xmm5\n\t"
               "psubd %%xmm8, %%xmm6\n\t"
               "psubd %%xmm8, %%xmm7\n\t"
               "por %%xmm0, %%xmm9\n\t"
               "por %%xmm1, %%xmm10\n\t"
               "por %%xmm2, %%xmm11\n\t"
               "por %%xmm3, %%xmm12\n\t"
               "por %%xmm4, %%xmm9\n\t"
               "por %%xmm5, %%xmm10\n\t"
               "por %%xmm6, %%xmm11\n\t"
               "por %%xmm7, %%xmm12\n\t"
               "dec %0\n\t"
               "jnz 1b"
               : "+r"(steps)
               :
               : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                 "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "cc");
}

// One lane, eight registers: 8 sub and 8 or a step.
void scalar(std::uint64_t steps) {
  asm volatile("xorl %%r8d, %%r8d\n\txorl %%r9d, %%r9d\n\t"
               "xorl %%r10d, %%r10d\n\txorl %%r11d, %%r11d\n\t"
               "xorl %%r12d, %%r12d\n\txorl %%r13d, %%r13d\n\t"
               "xorl %%r14d, %%r14d\n\txorl %%r15d, %%r15d\n\t"
               "xorl %%eax, %%eax\n\txorl %%edx, %%edx\n\t"
               "xorl %%esi, %%esi\n\txorl %%edi, %%edi\n\t"
               "movl $7, %%ecx\n\t"
               ".p2align 5\n"
               "1:\n\t"
               "subl %%ecx, %%r8d\n\t"
               "subl %%ecx, %%r9d\n\t"
               "subl %%ecx, %%r10d\n\t"
               "subl %%ecx, %%r11d\n\t"
               "subl %%ecx, %%r12d\n\t"
               "subl %%ecx, %%r13d\n\t"
               "subl %%ecx, %%r14d\n\t"
               "subl %%ecx, %%r15d\n\t"
               "orl %%r8d, %%eax\n\t"
               "orl %%r9d, %%edx\n\t"
               "orl %%r10d, %%esi\n\t"
               "orl %%r11d, %%edi\n\t"
               "orl %%r12d, %%eax\n\t"
               "orl %%r13d, %%edx\n\t"
               "orl %%r14d, %%esi\n\t"
               "orl %%r15d, %%edi\n\t"
               "dec %0\n\t"
               "jnz 1b"
               : "+b"(steps)
               :
               : "rax", "rcx", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11",
                 "r12", "r13", "r14", "r15", "cc");
}

constexpr ceiling_loop kLoops[] = {
    {"avx512", avx512, 8 * 16},
    {"avx2", avx2, 8 * 8},
    {"sse2", sse2, 8 * 4},
    {"scalar", scalar, 8},
};

} // namespace

const ceiling_loop *ceiling_for(const func_scan_variant &variant) {
  for (const ceiling_loop &loop : kLoops) {
    if (std::strcmp(loop.variant, variant.name) == 0) {
      return &loop;
    }
  }
  return nullptr;
}
