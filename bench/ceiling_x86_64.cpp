// The ceilings on x86-64, in assembly so that the compiler can neither
// shorten nor reorder them. Each has its variant's shape: a chain for each
// of the variant's vectors, r0 to r7 (r0 to r3 for scalar code), each with
// its own quotient, in a register or read from memory as the variant's
// emitted step has it (the codegen check's table), and each folded into
// the zero test once: AVX-512 ORs two remainders into an accumulator with
// one vpternlogd, the others OR one remainder at a time into four
// accumulators. The avx2 and sse2 loops differ in more than their
// mnemonics: AVX2 writes a third register, SSE2 overwrites its second.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "ceiling.h"

namespace {

// Quotients read from memory, in memory that stays in the first-level
// cache. Their values do not matter: a subtraction takes as long whatever
// it subtracts.
alignas(64) const std::uint32_t kQuotients[8][16] = {};

// Eight vectors of sixteen lanes, every quotient in a register of its own
// (zmm16 to zmm23): 8 vpsubd and 4 vpternlogd a step. Only code built for
// AVX-512 may name the registers above xmm15.
__attribute__((target("avx512f"))) void avx512(std::uint64_t steps) {
  asm volatile(
      "vpxord %%zmm0, %%zmm0, %%zmm0\n\t"
      "vmovdqa64 %%zmm0, %%zmm1\n\tvmovdqa64 %%zmm0, %%zmm2\n\t"
      "vmovdqa64 %%zmm0, %%zmm3\n\tvmovdqa64 %%zmm0, %%zmm4\n\t"
      "vmovdqa64 %%zmm0, %%zmm5\n\tvmovdqa64 %%zmm0, %%zmm6\n\t"
      "vmovdqa64 %%zmm0, %%zmm7\n\tvmovdqa64 %%zmm0, %%zmm8\n\t"
      "vmovdqa64 %%zmm0, %%zmm9\n\tvmovdqa64 %%zmm0, %%zmm10\n\t"
      "vmovdqa64 %%zmm0, %%zmm11\n\t"
      "vmovdqa64 (%[q]), %%zmm16\n\tvmovdqa64 64(%[q]), %%zmm17\n\t"
      "vmovdqa64 128(%[q]), %%zmm18\n\tvmovdqa64 192(%[q]), %%zmm19\n\t"
      "vmovdqa64 256(%[q]), %%zmm20\n\tvmovdqa64 320(%[q]), %%zmm21\n\t"
      "vmovdqa64 384(%[q]), %%zmm22\n\tvmovdqa64 448(%[q]), %%zmm23\n\t"
      ".p2align 5\n"
      "1:\n\t"
      "vpsubd %%zmm16, %%zmm0, %%zmm0\n\t"
      "vpsubd %%zmm17, %%zmm1, %%zmm1\n\t"
      "vpsubd %%zmm18, %%zmm2, %%zmm2\n\t"
      "vpsubd %%zmm19, %%zmm3, %%zmm3\n\t"
      "vpsubd %%zmm20, %%zmm4, %%zmm4\n\t"
      "vpsubd %%zmm21, %%zmm5, %%zmm5\n\t"
      "vpsubd %%zmm22, %%zmm6, %%zmm6\n\t"
      "vpsubd %%zmm23, %%zmm7, %%zmm7\n\t"
      "vpternlogd $0xFE, %%zmm1, %%zmm0, %%zmm8\n\t"
      "vpternlogd $0xFE, %%zmm3, %%zmm2, %%zmm9\n\t"
      "vpternlogd $0xFE, %%zmm5, %%zmm4, %%zmm10\n\t"
      "vpternlogd $0xFE, %%zmm7, %%zmm6, %%zmm11\n\t"
      "dec %[steps]\n\t"
      "jnz 1b\n\t"
      "vzeroupper"
      : [steps] "+r"(steps)
      : [q] "r"(kQuotients)
      : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8",
        "xmm9", "xmm10", "xmm11", "xmm16", "xmm17", "xmm18", "xmm19", "xmm20",
        "xmm21", "xmm22", "xmm23", "cc");
}

// Eight vectors of eight lanes, four quotients in registers (ymm12 to
// ymm15) and four read from memory, as the variant has them: 8 vpsubd
// and 8 vpor a step.
void avx2(std::uint64_t steps) {
  asm volatile("vpxor %%xmm0, %%xmm0, %%xmm0\n\t"
               "vmovdqa %%ymm0, %%ymm1\n\tvmovdqa %%ymm0, %%ymm2\n\t"
               "vmovdqa %%ymm0, %%ymm3\n\tvmovdqa %%ymm0, %%ymm4\n\t"
               "vmovdqa %%ymm0, %%ymm5\n\tvmovdqa %%ymm0, %%ymm6\n\t"
               "vmovdqa %%ymm0, %%ymm7\n\tvmovdqa %%ymm0, %%ymm8\n\t"
               "vmovdqa %%ymm0, %%ymm9\n\tvmovdqa %%ymm0, %%ymm10\n\t"
               "vmovdqa %%ymm0, %%ymm11\n\t"
               "vmovdqa (%[q]), %%ymm12\n\tvmovdqa 64(%[q]), %%ymm13\n\t"
               "vmovdqa 128(%[q]), %%ymm14\n\tvmovdqa 192(%[q]), %%ymm15\n\t"
               ".p2align 5\n"
               "1:\n\t"
               "vpsubd %%ymm12, %%ymm0, %%ymm0\n\t"
               "vpsubd %%ymm13, %%ymm1, %%ymm1\n\t"
               "vpsubd %%ymm14, %%ymm2, %%ymm2\n\t"
               "vpsubd %%ymm15, %%ymm3, %%ymm3\n\t"
               "vpsubd 256(%[q]), %%ymm4, %%ymm4\n\t"
               "vpsubd 320(%[q]), %%ymm5, %%ymm5\n\t"
               "vpsubd 384(%[q]), %%ymm6, %%ymm6\n\t"
               "vpsubd 448(%[q]), %%ymm7, %%ymm7\n\t"
               "vpor %%ymm0, %%ymm8, %%ymm8\n\t"
               "vpor %%ymm1, %%ymm9, %%ymm9\n\t"
               "vpor %%ymm2, %%ymm10, %%ymm10\n\t"
               "vpor %%ymm3, %%ymm11, %%ymm11\n\t"
               "vpor %%ymm4, %%ymm8, %%ymm8\n\t"
               "vpor %%ymm5, %%ymm9, %%ymm9\n\t"
               "vpor %%ymm6, %%ymm10, %%ymm10\n\t"
               "vpor %%ymm7, %%ymm11, %%ymm11\n\t"
               "dec %[steps]\n\t"
               "jnz 1b\n\t"
               "vzeroupper"
               : [steps] "+r"(steps)
               : [q] "r"(kQuotients)
               : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                 "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14",
                 "xmm15", "cc");
}

// Eight vectors of four lanes, two quotients in registers (xmm14, xmm15)
// and six read from memory, as the variant has them: 8 psubd and 8 por a
// step.
void sse2(std::uint64_t steps) {
  asm volatile("pxor %%xmm0, %%xmm0\n\t"
               "movdqa %%xmm0, %%xmm1\n\tmovdqa %%xmm0, %%xmm2\n\t"
               "movdqa %%xmm0, %%xmm3\n\tmovdqa %%xmm0, %%xmm4\n\t"
               "movdqa %%xmm0, %%xmm5\n\tmovdqa %%xmm0, %%xmm6\n\t"
               "movdqa %%xmm0, %%xmm7\n\tmovdqa %%xmm0, %%xmm8\n\t"
               "movdqa %%xmm0, %%xmm9\n\tmovdqa %%xmm0, %%xmm10\n\t"
               "movdqa %%xmm0, %%xmm11\n\t"
               "movdqa (%[q]), %%xmm14\n\tmovdqa 64(%[q]), %%xmm15\n\t"
               ".p2align 5\n"
               "1:\n\t"
               "psubd %%xmm14, %%xmm0\n\t"
               "psubd %%xmm15, %%xmm1\n\t"
               "psubd 128(%[q]), %%xmm2\n\t"
               "psubd 192(%[q]), %%xmm3\n\t"
               "psubd 256(%[q]), %%xmm4\n\t"
               "psubd 320(%[q]), %%xmm5\n\t"
               "psubd 384(%[q]), %%xmm6\n\t"
               "psubd 448(%[q]), %%xmm7\n\t"
               "por %%xmm0, %%xmm8\n\t"
               "por %%xmm1, %%xmm9\n\t"
               "por %%xmm2, %%xmm10\n\t"
               "por %%xmm3, %%xmm11\n\t"
               "por %%xmm4, %%xmm8\n\t"
               "por %%xmm5, %%xmm9\n\t"
               "por %%xmm6, %%xmm10\n\t"
               "por %%xmm7, %%xmm11\n\t"
               "dec %[steps]\n\t"
               "jnz 1b"
               : [steps] "+r"(steps)
               : [q] "r"(kQuotients)
               : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7",
                 "xmm8", "xmm9", "xmm10", "xmm11", "xmm14", "xmm15", "cc");
}

// Four registers of one lane, every quotient in a register of its own:
// 4 sub and 4 or a step, each remainder into an accumulator of its own.
void scalar(std::uint64_t steps) {
  asm volatile("xorl %%r8d, %%r8d\n\txorl %%r9d, %%r9d\n\t"
               "xorl %%r10d, %%r10d\n\txorl %%r11d, %%r11d\n\t"
               "xorl %%eax, %%eax\n\txorl %%edx, %%edx\n\t"
               "xorl %%esi, %%esi\n\txorl %%edi, %%edi\n\t"
               "movl $4, %%r12d\n\tmovl $5, %%r13d\n\t"
               "movl $6, %%r14d\n\tmovl $7, %%r15d\n\t"
               ".p2align 5\n"
               "1:\n\t"
               "subl %%r12d, %%r8d\n\t"
               "subl %%r13d, %%r9d\n\t"
               "subl %%r14d, %%r10d\n\t"
               "subl %%r15d, %%r11d\n\t"
               "orl %%r8d, %%eax\n\t"
               "orl %%r9d, %%edx\n\t"
               "orl %%r10d, %%esi\n\t"
               "orl %%r11d, %%edi\n\t"
               "dec %[steps]\n\t"
               "jnz 1b"
               : [steps] "+b"(steps)
               :
               : "rax", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11", "r12",
                 "r13", "r14", "r15", "cc");
}

// Each loop beside the variant whose shape it has, by the variant's own
// function, and the shape that it was written for.
struct Pairing {
  func_scan_fn variant;
  // cppcheck-suppress unusedStructMember ; ceiling_for returns it
  ceiling_loop loop;
  int lanes;
  int vectors;
};

constexpr Pairing pairing(func_scan_fn variant, void (*run)(std::uint64_t),
                          int lanes, int vectors) {
  return {variant, {run, lanes * vectors}, lanes, vectors};
}

const Pairing kPairings[] = {
    pairing(func_scan_avx512, avx512, 16, 8),
    pairing(func_scan_avx2, avx2, 8, 8),
    pairing(func_scan_vec128, sse2, 4, 8),
    pairing(func_scan_scalar, scalar, 1, 4),
};

} // namespace

// A variant whose layout no longer has the shape of its loop has no
// ceiling until the loop is written again.
const ceiling_loop *ceiling_for(const func_scan_variant &variant) {
  const auto *p = std::find_if(
      std::begin(kPairings), std::end(kPairings), [&](const Pairing &q) {
        return q.variant == variant.scan && q.lanes == variant.layout.lanes &&
               q.vectors == variant.layout.vectors;
      });
  return p == std::end(kPairings) ? nullptr : &p->loop;
}
