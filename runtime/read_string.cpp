// ReadString: at most one line of standard input into the caller's buffer.
#include <cstdio>

#include "console.h"

void ReadString(char *buffer, std::int32_t size) {
  // The operation reports nothing, so what the library returns is not
  // looked at; naming it keeps a fortified build from warning.
  [[maybe_unused]] const char *const line = std::fgets(buffer, size, stdin);
}
