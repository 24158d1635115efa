// A table case for the console's write operations: what to call, and the
// exact bytes it must put on standard output.
#ifndef DIVISORS_TESTS_WRITE_CASE_H
#define DIVISORS_TESTS_WRITE_CASE_H

#include <ostream>

#include "streams.h"

struct WriteCase {
  const char *name;
  void (*write)();
  const char *expected;
};

inline void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }

// Defined in console_test.cpp; each file instantiates it with its table.
class WriteTest : public Streams,
                  public ::testing::WithParamInterface<WriteCase> {};

#endif
