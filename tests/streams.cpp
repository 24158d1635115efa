// The standard-stream fixture of the console tests.
#include "streams.h"

#include <unistd.h>

#include "descriptors.h"
#include "temp_file.h"

void Streams::SetUp() {
  saved_stdin_ = fd::set_aside(0);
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
    fd::place(saved_stdin_, 0);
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
  const int captured = temp::anonymous_fd();
  ASSERT_GE(captured, 0);
  saved_stdout_ = fd::set_aside(1);
  ASSERT_TRUE(fd::place(captured, 1));
}

std::string Streams::End() const {
  std::fflush(stdout);
  std::string text = temp::read_from_start(1);
  fd::place(saved_stdout_, 1);
  return text;
}
