// How each variant of the scan lays out its work, from the registers of
// the instruction set that it is built for: one row a layout, with its
// reason. A proven step holds each vector's remainder and its quotient,
// and the accumulators of the zero test: with three-operand code one, the
// OR of the step's vectors taken as a tree first (one temporary); with
// two-operand x86 code, or AVX-512's three-input OR, four. x86 can
// subtract a quotient straight from memory, which the others cannot. The
// codegen check holds every layout's emitted step against these counts.
//
// On x86-64 whole blocks are 1024 steps, and a short block of 64 steps is
// tried where a whole one cannot be proven: on a Zen 5 the widest variant
// reached 0.90 of its ceiling for 2147483647 with blocks of 256 steps and
// none short, and 0.95 with these, the proof and the loop's exit between
// blocks weighing a quarter as much; the others gained 0.01 to 0.05.
// Elsewhere, where nothing was measured, blocks are 256 steps, none short
// (0): there the codegen check showed GCC 12 laying out 64-bit MIPS's
// step with a copy of every remainder once the kernel had both.
#ifndef DIVISORS_PROGRAM_SCAN_LAYOUTS_H
#define DIVISORS_PROGRAM_SCAN_LAYOUTS_H

#include "scan.h"

// AVX-512, 32 registers: 8 remainders, 8 quotients and 4 accumulators.
inline constexpr func_scan_layout kScanAvx512 = {16, 8, 1024, 64};
// AVX2, 16 registers: 8 remainders, the tree's temporary and the
// accumulator; most quotients are memory operands. Eight vectors rather
// than four: on a Zen 5, which does four 256-bit operations a cycle, four
// reached 0.68 of the ceiling and eight 0.93; on a Zen 1, which does two,
// 0.99 and 0.92.
inline constexpr func_scan_layout kScanAvx2 = {8, 8, 1024, 64};

#if defined(__x86_64__)
// SSE2, 16 registers: 8 remainders and 4 accumulators; the quotients are
// memory operands.
inline constexpr func_scan_layout kScanVec128 = {4, 8, 1024, 64};
// 15 general registers: 4 remainders, 4 quotients, 4 accumulators and the
// counter. Eight vectors were measured slower: they do not fit.
inline constexpr func_scan_layout kScanScalar = {1, 4, 1024, 64};
#elif defined(__i386__)
// SSE2, 8 registers: 4 remainders and 4 accumulators; the quotients are
// memory operands.
inline constexpr func_scan_layout kScanVec128 = {4, 4, 256, 0};
// 7 general registers: 2 remainders, 2 quotients, 2 accumulators and the
// counter, which counts down to zero and needs no limit beside it.
inline constexpr func_scan_layout kScanScalar = {1, 2, 256, 0};
#elif defined(__arm__)
// NEON, 16 quadword registers: 4 remainders, 4 quotients, the tree's
// temporaries and the accumulator.
inline constexpr func_scan_layout kScanVec128 = {4, 4, 256, 0};
// 13 general registers for the loop: 4 remainders, 4 quotients, the
// tree's temporary, the accumulator and the counter.
inline constexpr func_scan_layout kScanScalar = {1, 4, 256, 0};
#elif defined(__aarch64__) || defined(__powerpc64__) || defined(__mips__) ||   \
    defined(__riscv)
// 32 vector registers (AArch64 NEON, POWER VSX's vector half): 8
// remainders, 8 quotients, the tree and the accumulator.
inline constexpr func_scan_layout kScanVec128 = {4, 8, 256, 0};
// 31 general registers: 8 remainders, 8 quotients, the tree, the
// accumulator and the counter.
inline constexpr func_scan_layout kScanScalar = {1, 8, 256, 0};
#elif defined(__s390x__)
// The z13 vector facility, 32 registers: as AArch64.
inline constexpr func_scan_layout kScanVec128 = {4, 8, 256, 0};
// 16 general registers, some of them the system's: 4 remainders, 4
// quotients, the tree, the accumulator and the counter.
inline constexpr func_scan_layout kScanScalar = {1, 4, 256, 0};
#elif defined(__wasm__)
// WebAssembly's SIMD128, whose engine maps vectors onto the host's
// registers, sixteen on x86-64: 4 remainders, 4 quotients, the tree's
// temporaries and the accumulator. Under Node 20 on a Zen 5, four vectors
// reached 0.95 to 0.98 of the ceiling and eight 0.55 to 0.66, V8 spilling
// them; blocks of 512 or 1024 steps, short or not, changed nothing.
inline constexpr func_scan_layout kScanVec128 = {4, 4, 256, 0};
// The engine's general registers, of which V8 keeps several of x86-64's
// fifteen for itself: 2 remainders, 2 quotients, the accumulator and the
// counter. With four, V8 kept a remainder and a quotient on the stack.
inline constexpr func_scan_layout kScanScalar = {1, 2, 256, 0};
#else
// Elsewhere, no vector variant; at least 16 general registers.
inline constexpr func_scan_layout kScanScalar = {1, 4, 256, 0};
#endif

#endif
