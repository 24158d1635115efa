// Temporary files under TMPDIR, unlinked as soon as they are made.
#include "temp_file.h"

#include <unistd.h>

#include <cstdlib>

namespace temp {

std::string folder() {
  const char *dir = std::getenv("TMPDIR");
  return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

int anonymous_fd() {
  std::string path = folder() + "/divisors-test-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd >= 0) {
    unlink(path.c_str());
  }
  return fd;
}

std::FILE *anonymous_file() {
  const int fd = anonymous_fd();
  if (fd < 0) {
    return nullptr;
  }
  std::FILE *file = fdopen(fd, "w+b");
  if (file == nullptr) {
    close(fd);
  }
  return file;
}

bool rewrite(int fd, const std::string &text) {
  if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) {
    return false;
  }
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return lseek(fd, 0, SEEK_SET) == 0;
}

} // namespace temp
