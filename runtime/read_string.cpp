// ReadString: at most one line of standard input into the caller's buffer.
#include <cstdio>

#include "console.h"

void ReadString(char *buffer, std::int32_t size) {
  std::fgets(buffer, size, stdin);
}
