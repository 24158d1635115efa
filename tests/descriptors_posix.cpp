// Moving files between descriptors on POSIX systems and Windows: copies.
#include "descriptors.h"

#include <unistd.h>

namespace fd {

int set_aside(int fd) { return dup(fd); }

bool place(int from, int to) {
  if (from == to) {
    return true;
  }
  // POSIX's dup2 returns to and the Windows C runtime's returns 0; both
  // return -1 on failure.
  const bool moved = dup2(from, to) != -1;
  close(from);
  return moved;
}

} // namespace fd
