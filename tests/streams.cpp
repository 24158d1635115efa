// The standard-stream fixture of the console tests.
#include "streams.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

void Streams::TearDown() {
  EXPECT_NE(std::freopen("/dev/null", "r", stdin), nullptr);
  if (!input_path_.empty()) {
    unlink(input_path_.c_str());
  }
}

void Streams::Feed(const std::string &input) {
  char path[] = "/tmp/divisors-input-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, input.data(), input.size()),
            static_cast<ssize_t>(input.size()));
  close(fd);
  input_path_ = path;
  // freopen keeps descriptor 0 and drops whatever the stream had buffered.
  ASSERT_NE(std::freopen(path, "r", stdin), nullptr);
}

void Streams::Begin() {
  std::fflush(stdout);
  captured_ = std::tmpfile();
  saved_stdout_ = dup(1);
  dup2(fileno(captured_), 1);
}

std::string Streams::End() {
  std::fflush(stdout);
  dup2(saved_stdout_, 1);
  close(saved_stdout_);
  std::rewind(captured_);
  std::string text;
  int c;
  while ((c = std::fgetc(captured_)) != EOF) {
    text.push_back(static_cast<char>(c));
  }
  std::fclose(captured_);
  return text;
}
