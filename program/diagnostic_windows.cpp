// The diagnostics on Windows, whose C library has neither dprintf nor
// ferror_unlocked: through the standard error stream, and ferror.
#include "diagnostic.h"

void func_write_diagnostic(const char *what, const char *reason) {
  if (reason == nullptr) {
    std::fprintf(stderr, "divisors: %s\n", what);
  } else {
    std::fprintf(stderr, "divisors: %s: %s\n", what, reason);
  }
}

bool func_stream_failed(std::FILE *stream) { return std::ferror(stream) != 0; }
