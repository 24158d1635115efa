// Vectors of 32-bit lanes for a target, and the helpers that every part of
// the kernel shares.
//
// Each variant's file compiles the kernel for its own target. Everything
// in the kernel has internal linkage, so that no two variants can be
// merged by the linker.
#ifndef DIVISORS_PROGRAM_SCAN_KERNEL_LANES_H
#define DIVISORS_PROGRAM_SCAN_KERNEL_LANES_H

#include <cstdint>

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

// Whether the compiler optimises this build.
#if defined(__OPTIMIZE__)
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

} // namespace kernel
} // namespace

#endif
