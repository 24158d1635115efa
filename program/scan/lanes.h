// Vectors of 32-bit lanes, and what the scan needs of them besides
// arithmetic: a test of the lanes' sign bits, the facts of this build's
// instruction set and register file, and the steering that keeps the
// compiler's code for a proven step as short as the step itself.
//
// Each variant's translation unit compiles this for its own instruction
// set. Everything here has internal linkage, so that no two variants can
// be merged by the linker.
#ifndef DIVISORS_PROGRAM_SCAN_LANES_H
#define DIVISORS_PROGRAM_SCAN_LANES_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <numeric>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {
namespace kernel {

// W lanes of 32 bits; one lane is a plain scalar in a general register.
template <int W> struct Lanes {
  // GCC drops vector_size from an alias that depends on W; typedef keeps it.
  // NOLINTBEGIN(modernize-use-using)
  typedef std::uint32_t Unsigned __attribute__((vector_size(4 * W)));
  typedef std::int32_t Signed __attribute__((vector_size(4 * W)));
  // NOLINTEND(modernize-use-using)
};

// Whether any lane of v has its sign bit set. The x86 forms gather the
// sign bits in one instruction; the portable form, which the others share,
// folds the lanes together by 64-bit words.
template <class V> inline bool lanes_any_sign_portable(V v) {
  if constexpr (sizeof(V) < sizeof(std::uint64_t)) {
    return static_cast<std::int32_t>(v[0]) < 0;
  } else {
    std::uint64_t words[sizeof(V) / sizeof(std::uint64_t)];
    std::memcpy(words, &v, sizeof(V));
    const std::uint64_t all = std::accumulate(
        std::begin(words), std::end(words), std::uint64_t{0}, std::bit_or<>());
    return (all & 0x8000000080000000U) != 0;
  }
}

template <class V> inline bool lanes_any_sign(V v) {
#if defined(__AVX512F__)
  if constexpr (sizeof(V) == 64) {
    return _mm512_test_epi32_mask(reinterpret_cast<__m512i>(v),
                                  _mm512_set1_epi32(INT32_MIN)) != 0;
  }
#endif
#if defined(__AVX__)
  if constexpr (sizeof(V) == 32) {
    return _mm256_movemask_ps(reinterpret_cast<__m256>(v)) != 0;
  }
#endif
#if defined(__SSE2__)
  if constexpr (sizeof(V) == 16) {
    return _mm_movemask_ps(reinterpret_cast<__m128>(v)) != 0;
  }
#endif
  return lanes_any_sign_portable(v);
}

// Whether a | b | c is one instruction for vectors of this size: AVX-512's
// vpternlogd, which GCC 12 and clang 14 both make of the plain expression.
#if defined(__AVX512F__)
template <class V> constexpr bool kHasOr3 = sizeof(V) == 64;
#else
template <class V> constexpr bool kHasOr3 = false;
#endif

// The OR of v[First] to v[First + Count - 1], as a balanced tree.
template <int First, int Count, class V, std::size_t N>
inline V or_tree(const V (&v)[N]) {
  if constexpr (Count == 1) {
    return v[First];
  } else {
    return or_tree<First, Count / 2>(v) |
           or_tree<First + Count / 2, Count - Count / 2>(v);
  }
}

// Whether x86 instructions on V overwrite their first operand: all scalar
// ones, and vector ones before AVX.
#if defined(__x86_64__) || defined(__i386__)
#if defined(__AVX__)
template <class V>
constexpr bool kTwoOperand = sizeof(V) == sizeof(std::uint32_t);
#else
template <class V> constexpr bool kTwoOperand = true;
#endif
#else
template <class V> constexpr bool kTwoOperand = false;
#endif

// The widest vector that this build keeps in one register, in bytes.
#if defined(__AVX512F__)
constexpr std::size_t kRegisterBytes = 64;
#elif defined(__AVX__)
constexpr std::size_t kRegisterBytes = 32;
#elif defined(__SSE2__) || defined(__ARM_NEON) || defined(__ALTIVEC__) ||      \
    defined(__VX__) || defined(__wasm_simd128__)
constexpr std::size_t kRegisterBytes = 16;
#else
constexpr std::size_t kRegisterBytes = sizeof(std::uint32_t);
#endif

// The vector registers that this build has for integer lanes. A
// WebAssembly engine maps its vectors onto the host's registers: sixteen
// where that is x86-64, the fewest among its hosts.
#if defined(__i386__)
constexpr int kVectorRegisters = 8;
#elif (defined(__x86_64__) && !defined(__AVX512F__)) || defined(__arm__) ||    \
    defined(__wasm__)
constexpr int kVectorRegisters = 16;
#else
constexpr int kVectorRegisters = 32;
#endif

// Whether the code runs under an engine that compiles each function with
// a baseline compiler first, and the optimised code that it makes later
// serves only the function's next call: V8 and SpiderMonkey, for
// WebAssembly. One long call would run in baseline code to its end.
#if defined(__wasm__)
constexpr bool kEngineTiersUp = true;
#else
constexpr bool kEngineTiersUp = false;
#endif

// Whether the compiler optimises this build.
#if defined(__OPTIMIZE__)
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

// Keeps v in a register of its own at this point, so that the compiler
// cannot re-associate the folds of a proven step. Without the pins, GCC
// 12's two-operand steps gain register copies and memory reads, as the
// codegen check shows: SSE2 four more instructions and one more read, the
// x86 scalar step eight more instructions and four reads. GCC binds a
// vector of one lane to a general register as it is; clang cannot, so
// there it goes through a scalar copy, which GCC would shuffle between
// registers at every pin. One wider than a register, as in a layout built
// for a narrower instruction set, cannot be pinned and is left alone.
template <class V> inline void pin(V &v) {
  if constexpr (sizeof(V) == sizeof(std::uint32_t)) {
#if defined(__clang__)
    std::uint32_t x = v[0];
    asm volatile("" : "+r"(x));
    v[0] = x;
#else
    asm volatile("" : "+r"(v));
#endif
  } else if constexpr (sizeof(V) <= kRegisterBytes) {
#if defined(__x86_64__) || defined(__i386__) || defined(__ALTIVEC__) ||        \
    defined(__VX__)
    asm volatile("" : "+v"(v));
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("" : "+w"(v));
#elif defined(__wasm__)
    asm volatile("" : "+r"(v));
#endif
  }
}

// Folds every fourth part of a step's vectors, from part First on, into
// acc, one instruction to a part and pinned after each: four accumulators
// so folded take a step's vectors with no chain longer than the step's
// share. A part is a pair of vectors where a three-input OR is one
// instruction, else one vector.
template <int First, class V, int N>
inline void fold_every_fourth(V &acc, const V (&v)[N]) {
  if constexpr (kHasOr3<V>) {
    static_assert(N % 2 == 0, "pairs of vectors");
    for (int i = First; i < N / 2; i += 4) {
      acc = acc | v[2 * i] | v[2 * i + 1];
      pin(acc);
    }
  } else {
    for (int i = First; i < N; i += 4) {
      acc |= v[i];
      pin(acc);
    }
  }
}

// Whether the compiler keeps every quotient of a three-operand proven step
// in a register when they and the remainders do not all fit, and spills
// remainders instead: clang 14 does, with AVX2's sixteen registers (two
// stores a step). GCC 12 reads some quotients from memory by itself.
#if defined(__clang__)
constexpr bool kCompilerSpillsRemainders = true;
#else
constexpr bool kCompilerSpillsRemainders = false;
#endif

// Returns v through an address that the compiler cannot see through, so
// that what it points to is read from memory at every use: x86 subtracts
// straight from memory. Given half of the quotients this way, clang 14
// reads all of them from memory, half through this address and half from
// stack slots of its own, and stores nothing.
template <class V> inline const V *from_memory(const V *v) {
  asm volatile("" : "+r"(v));
  return v;
}

// Names the loop around it in the emitted code with a symbol of its own,
// divisors_proven_step_<vectors>_<folds>_<n>, which the codegen check looks
// for: the step's vectors and the ORs that fold them. It emits no
// instruction. WebAssembly has no code labels, and an engine compiles the
// module's loop again: there the check finds the loop by its shape.
template <int Vectors, int Folds> inline void mark_proven_step() {
#if !defined(__wasm__)
  asm volatile("divisors_proven_step_%c0_%c1_%=:" : : "i"(Vectors), "i"(Folds));
#endif
}

} // namespace kernel
} // namespace

#endif
