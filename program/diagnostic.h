// The C library's side of the diagnostics: the line on standard error and
// the streams' error indicators. Each C library function that the program
// names is bound when it starts, at a cost on every run, so each system
// gets the form with the fewest (diagnostic_posix.cpp, _windows.cpp).
#ifndef DIVISORS_PROGRAM_DIAGNOSTIC_H
#define DIVISORS_PROGRAM_DIAGNOSTIC_H

#include <cstdio>

// Writes "divisors: <what>", then ": <reason>" unless reason is null, and a
// line feed, on standard error, in one write.
void func_write_diagnostic(const char *what, const char *reason);

// Whether stream's error indicator is set.
bool func_stream_failed(std::FILE *stream);

#endif
