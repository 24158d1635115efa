// Nameless temporary files on Windows: created exclusively in the
// system's folder for them (TMP or TEMP), marked to be deleted when the
// last handle closes, and inheritable, so that a child can be given one.
#include "temp_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <string>

namespace temp {

std::string folder() {
  char path[MAX_PATH + 1];
  const DWORD length = GetTempPathA(sizeof path, path);
  if (length == 0 || length > MAX_PATH) {
    return ".";
  }
  return {path, length};
}

int anonymous_fd() {
  static std::atomic<unsigned> counter{0};
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  // CREATE_NEW fails on a name that exists, so a name is never shared.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path =
        folder() + "divisors-test-" + std::to_string(GetCurrentProcessId()) +
        "-" + std::to_string(GetTickCount()) + "-" + std::to_string(counter++);
    HANDLE handle = CreateFileA(
        path.c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
        CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
        nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                                     _O_RDWR | _O_BINARY);
      if (fd < 0) {
        CloseHandle(handle);
      }
      return fd;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) {
      return -1;
    }
  }
  return -1;
}

} // namespace temp
