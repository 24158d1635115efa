// Expected text in the platform's own line ends: the C runtime writes each
// line feed of a text stream as CR LF on Windows, and as it is elsewhere.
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

#endif
