// Nameless temporary files on POSIX systems: mkstemp under TMPDIR, and the
// name unlinked at once.
#include "temp_file.h"

#include <unistd.h>

#include <cstdlib>

namespace temp {

int anonymous_fd() {
  std::string path = folder() + "/divisors-test-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd >= 0) {
    unlink(path.c_str());
  }
  return fd;
}

} // namespace temp
