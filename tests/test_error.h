// How a test helper fails: with an exception where the build has them,
// which GoogleTest reports against the test; a build without them (the
// WebAssembly one) ends the run with the reason on standard error.
#ifndef DIVISORS_TESTS_TEST_ERROR_H
#define DIVISORS_TESTS_TEST_ERROR_H

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

[[noreturn]] inline void test_error(const std::string &what) {
#if defined(__cpp_exceptions)
  throw std::runtime_error(what);
#else
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
#endif
}

#endif
