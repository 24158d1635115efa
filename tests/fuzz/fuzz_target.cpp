// Differential fuzz target: arbitrary bytes as standard input to the
// program's read-and-list path, checked against the oracle.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console.h"
#include "driver.h"
#include "oracle.h"

namespace {

// Numbers up to this are listed in full; beyond it only the value read is
// compared, so that each input stays cheap while every shape is reached.
constexpr std::int32_t kListLimit = 1000000;

[[noreturn]] void mismatch(const std::string &input, const std::string &what,
                           const std::string &got, const std::string &want) {
  std::fprintf(stderr,
               "mismatch on input of %zu bytes (%s):\ngot:  %s\nwant: %s\n",
               input.size(), what.c_str(), got.c_str(), want.c_str());
  std::abort();
}

// The files behind descriptors 0 and 1, made once per process.
struct Files {
  std::string input_path;
  int output_fd;
};

Files &files() {
  static Files f = [] {
    const char *dir = std::getenv("TMPDIR");
    std::string base = dir != nullptr ? dir : "/tmp";
    std::string in = base + "/divisors-fuzz-in-XXXXXX";
    std::string out = base + "/divisors-fuzz-out-XXXXXX";
    const int in_fd = mkstemp(in.data());
    const int out_fd = mkstemp(out.data());
    if (in_fd < 0 || out_fd < 0) {
      std::abort();
    }
    close(in_fd);
    unlink(out.c_str());
    std::fflush(stdout);
    dup2(out_fd, 1);
    return Files{in, out_fd};
  }();
  return f;
}

void feed(const std::string &input) {
  const int fd = open(files().input_path.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0 || write(fd, input.data(), input.size()) !=
                    static_cast<ssize_t>(input.size())) {
    std::abort();
  }
  close(fd);
  if (std::freopen(files().input_path.c_str(), "r", stdin) == nullptr) {
    std::abort();
  }
}

std::string run_driver() {
  std::fflush(stdout);
  if (ftruncate(1, 0) != 0 || lseek(1, 0, SEEK_SET) != 0) {
    std::abort();
  }
  func_main();
  std::fflush(stdout);
  std::string out(static_cast<std::size_t>(lseek(1, 0, SEEK_END)), '\0');
  if (pread(files().output_fd, out.data(), out.size(), 0) !=
      static_cast<ssize_t>(out.size())) {
    std::abort();
  }
  return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char *>(data), size);
  const std::int32_t n = oracle::number(input);
  feed(input);
  if (n <= kListLimit) {
    const std::string got = run_driver();
    const std::string want = oracle::listing(n);
    if (got != want) {
      mismatch(input, "listing of " + std::to_string(n), got, want);
    }
  } else {
    const std::int32_t got = ReadInt();
    if (got != n) {
      mismatch(input, "number read", std::to_string(got), std::to_string(n));
    }
  }
  if (std::ferror(stdin) != 0) {
    mismatch(input, "read error", "error", "none");
  }
  return 0;
}
