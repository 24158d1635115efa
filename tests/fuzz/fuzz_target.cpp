// Differential fuzz target: arbitrary bytes as standard input to the
// program's read-and-list path, checked against the oracle.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console.h"
#include "driver.h"
#include "oracle.h"
#include "temp_file.h"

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

// Descriptors 0 and 1 during fuzzing: nameless files under TMPDIR, put in
// place once per process and rewritten for each input, so that nothing is
// left behind however the process ends.
void redirect_once() {
  static const bool done = [] {
    std::fflush(stdout);
    return temp::anonymous_onto(0) && temp::anonymous_onto(1);
  }();
  if (!done) {
    std::abort();
  }
}

void feed(const std::string &input) {
  redirect_once();
  if (!temp::refill_stdin(input)) {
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
  return temp::read_from_start(1);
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
