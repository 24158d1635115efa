// Moving files between descriptors under WASI, which has no copy of a
// descriptor but renumbers one onto another that is open. A descriptor is
// made open again with a placeholder file: the runtime gives a new file the
// lowest free descriptor, as POSIX does.
#include "descriptors.h"

#include <wasi/api.h>

#include "temp_file.h"

namespace fd {
namespace {

bool is_open(int fd) {
  __wasi_fdstat_t stat;
  return __wasi_fd_fdstat_get(static_cast<__wasi_fd_t>(fd), &stat) == 0;
}

bool renumber(int from, int to) {
  return __wasi_fd_renumber(static_cast<__wasi_fd_t>(from),
                            static_cast<__wasi_fd_t>(to)) == 0;
}

} // namespace

int set_aside(int fd) {
  if (!is_open(fd)) {
    return -1;
  }
  const int placeholder = temp::anonymous_fd();
  return placeholder >= 0 && renumber(fd, placeholder) ? placeholder : -1;
}

bool place(int from, int to) {
  if (from == to) {
    return true;
  }
  if (!is_open(to) && temp::anonymous_fd() != to) {
    return false;
  }
  return renumber(from, to);
}

} // namespace fd
