// A fixture that points the process's real standard streams at files: input
// from a file holding the test's text, output captured into another.
#ifndef DIVISORS_TESTS_STREAMS_H
#define DIVISORS_TESTS_STREAMS_H

#include <gtest/gtest.h>

#include <string>

class Streams : public ::testing::Test {
protected:
  void TearDown() override;

  // Reopens standard input on a fresh file that holds input.
  void Feed(const std::string &input);

  // Runs body with descriptor 1 redirected and returns what it wrote.
  // Assertions belong after it, so that their messages are not captured.
  template <class Body> std::string Capture(Body body) {
    Begin();
    body();
    return End();
  }

private:
  void Begin();
  std::string End();

  std::string input_path_;
  int saved_stdout_ = -1;
  std::FILE *captured_ = nullptr;
};

#endif
