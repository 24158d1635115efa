// What the C runtime does differently on Windows and under WASI, for the
// in-process tests: expected text in the platform's own line ends (the C
// runtime writes each line feed of a text stream as CR LF on Windows, and
// as it is elsewhere), and where it departs from the C standard or from
// glibc. The child runner's twins say
// the same of the platforms' processes (child.h).
#ifndef DIVISORS_TESTS_NATIVE_H
#define DIVISORS_TESTS_NATIVE_H

#include <string>

inline std::string native(const std::string &text) {
#if defined(_WIN32)
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += '\r';
    }
    out += c;
  }
  return out;
#else
  return text;
#endif
}

// Why the C runtime cannot keep the C standard's fgets with size 1, which
// stores only the NUL, or null: the Windows C runtime, as Wine has it,
// stores nothing.
#if defined(_WIN32)
constexpr const char *kFgetsSizeOneStoresNothing =
    "fgets with size 1 stores nothing in the Windows C runtime";
#else
constexpr const char *kFgetsSizeOneStoresNothing = nullptr;
#endif

// Why a number beyond the 64-bit range does not saturate when scanned with
// "%lli", or null: wasi-libc, as musl, scans it as an unsigned 64-bit
// number, so that one of 2^63 or more wraps round and one beyond 2^64
// reads as -1, where glibc and Windows give the nearest 64-bit value.
#if defined(__wasi__)
constexpr const char *kScanWrapsBeyond64Bits =
    "wasi-libc's scanf reads %lli as an unsigned 64-bit number";
#else
constexpr const char *kScanWrapsBeyond64Bits = nullptr;
#endif

#endif
