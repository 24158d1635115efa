// Temporary files as streams, and rewriting one in place; the files
// themselves come from the platform's twin beside this file.
#include "temp_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace temp {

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
    const auto wrote = write(fd, text.data() + done,
                             static_cast<unsigned>(text.size() - done));
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return lseek(fd, 0, SEEK_SET) == 0;
}

} // namespace temp
