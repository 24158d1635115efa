// The standard-stream fixture of the console tests.
#include "streams.h"

#include <unistd.h>

#include "temp_file.h"

void Streams::SetUp() {
  saved_stdin_ = dup(0);
  ASSERT_TRUE(temp::anonymous_onto(0))
      << "no temporary file in " << temp::folder();
}

void Streams::TearDown() {
  // The stream drops what it buffered while its file is still there to
  // seek back in; kept, it would be read as the next test's input.
  // cppcheck-suppress fflushOnInputStream
  std::fflush(stdin);
  // Descriptor 0 goes back to what it was, closed included.
  if (saved_stdin_ >= 0) {
    dup2(saved_stdin_, 0);
    close(saved_stdin_);
  } else {
    close(0);
  }
  std::clearerr(stdin);
}

void Streams::Feed(const std::string &input) {
  ASSERT_TRUE(temp::refill_stdin(input));
}

void Streams::Begin() {
  std::fflush(stdout);
  captured_ = temp::anonymous_file();
  ASSERT_NE(captured_, nullptr);
  saved_stdout_ = dup(1);
  dup2(fileno(captured_), 1);
}

std::string Streams::End() {
  std::fflush(stdout);
  dup2(saved_stdout_, 1);
  close(saved_stdout_);
  return temp::read_and_close(captured_);
}
