// The folder for temporary files where POSIX's convention holds, on POSIX
// systems and under WASI: TMPDIR, else /tmp.
#include "temp_file.h"

#include <cstdlib>

namespace temp {

std::string folder() {
  const char *dir = std::getenv("TMPDIR");
  return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

} // namespace temp
