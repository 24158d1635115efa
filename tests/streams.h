// A fixture that points the process's real standard streams at files: input
// from a file holding the test's text, output captured into another.
#ifndef DIVISORS_TESTS_STREAMS_H
#define DIVISORS_TESTS_STREAMS_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

class Streams : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Makes standard input hold exactly input, from its start.
  static void Feed(const std::string &input);

  // Runs body with descriptor 1 redirected and returns what it wrote.
  // Assertions belong after it, so that their messages are not captured.
  template <class Body> std::string Capture(Body body) {
    Begin();
    body();
    return End();
  }

private:
  void Begin();
  std::string End() const;

  // Descriptor 0 during the test is one nameless file, rewritten per input;
  // this holds what was there before, or -1 where it was closed.
  int saved_stdin_ = -1;
  int saved_stdout_ = -1;
};

#endif
