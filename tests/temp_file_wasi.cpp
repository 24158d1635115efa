// Nameless temporary files under WASI, whose C library has no mkstemp: a
// name of random letters under the folder, made only if new, and unlinked
// at once. The test host lets the module into that folder.
#include "temp_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <wasi/api.h>

#include <cerrno>

namespace temp {

int anonymous_fd() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[12];
    if (__wasi_random_get(random, sizeof random) != 0) {
      return -1;
    }
    std::string path = folder() + "/divisors-test-";
    for (const unsigned char byte : random) {
      path += static_cast<char>('a' + byte % 26);
    }
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      unlink(path.c_str());
      return fd;
    }
    if (errno != EEXIST) {
      return -1;
    }
  }
  return -1;
}

} // namespace temp
