// What the C runtime does differently on Windows, for the in-process tests:
// expected text in the platform's own line ends (the C runtime writes each
// line feed of a text stream as CR LF on Windows, and as it is elsewhere),
// and where it departs from the C standard. The child runner's twins say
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

#endif
