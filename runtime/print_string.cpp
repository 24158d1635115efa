// PrintString: a text to standard output, exactly as it is.
#include <cstdio>

#include "console.h"

void PrintString(const char *text) { std::printf("%s", text); }
