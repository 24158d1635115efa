// The diagnostics on POSIX: written to the descriptor, so that the program
// needs no standard error stream, and the error indicator read without a
// lock, which glibc's headers expand in line; the program has one thread.
#include "diagnostic.h"

#include <unistd.h>

void func_write_diagnostic(const char *what, const char *reason) {
  if (reason == nullptr) {
    dprintf(STDERR_FILENO, "divisors: %s\n", what);
  } else {
    dprintf(STDERR_FILENO, "divisors: %s: %s\n", what, reason);
  }
}

bool func_stream_failed(std::FILE *stream) {
  return ferror_unlocked(stream) != 0;
}
