// Diagnostics and the final check of the standard streams.
#include "failure.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "diagnostic.h"

void func_fail(const char *what) {
  func_write_diagnostic(what, nullptr);
  std::exit(EXIT_FAILURE);
}

namespace {

// Like func_fail, with the reason that the C library gives for error. A C
// library that saves and restores errno around a call (mingw-w64's scan
// does) can leave 0, and "Success" is no reason to give.
[[noreturn]] void fail_with_reason(const char *what, int error) {
  func_write_diagnostic(what, error == 0 ? nullptr : std::strerror(error));
  std::exit(EXIT_FAILURE);
}

} // namespace

int func_finish(int status) {
  // The failed read set errno and nothing since has changed it: the number
  // it left was 0, which has no divisors to print.
  if (func_stream_failed(stdin)) {
    fail_with_reason("read error", errno);
  }
  // A write can fail at any earlier flush or only now; both leave the
  // stream's error flag set, and errno holds the last write's reason.
  if (std::fflush(stdout) != 0 || func_stream_failed(stdout)) {
    fail_with_reason("write error", errno);
  }
  // Some file systems report a delayed write error only when the file is
  // closed, and exit would ignore it. EBADF means that standard output was
  // closed from the start; with nothing written to it, that is no error.
  if (std::fclose(stdout) != 0 && errno != EBADF) {
    fail_with_reason("write error", errno);
  }
  return status;
}
