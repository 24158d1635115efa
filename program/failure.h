// The program's one way of failing: a diagnostic line and status 1.
#ifndef DIVISORS_PROGRAM_FAILURE_H
#define DIVISORS_PROGRAM_FAILURE_H

// Writes "divisors: <what>" on standard error and exits with status 1.
[[noreturn]] void func_fail(const char *what);

// Checks the standard streams once the work is done, and closes standard
// output: a read error on standard input, or output that could not be
// written or closed, ends the program with a diagnostic; otherwise returns
// status unchanged.
int func_finish(int status);

#endif
