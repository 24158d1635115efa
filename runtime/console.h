// The console I/O runtime: typed reads from standard input and writes to
// standard output, each one call into C stdio, with no state of their own.
#ifndef DIVISORS_RUNTIME_CONSOLE_H
#define DIVISORS_RUNTIME_CONSOLE_H

#include <cstdint>

// Writes value in signed decimal, nothing before or after it.
void PrintInt(std::int32_t value);
// Writes the bytes of text up to its NUL; text is never used as a format.
void PrintString(const char *text);
// Reads one whole number with the syntax of "%i"; 0 when none can be read,
// and the nearest 32-bit value for a number beyond that range.
std::int32_t ReadInt();
// Reads at most size - 1 bytes of one line, line feed included, into buffer.
void ReadString(char *buffer, std::int32_t size);

// Writes value in fixed-point notation with six decimals ("%f").
void PrintFloat(float value);
// Writes value in fixed-point notation with six decimals ("%lf").
void PrintDouble(double value);
// Reads one floating-point number ("%f"); 0 when none can be read.
float ReadFloat();
// Reads one floating-point number ("%lf"); 0 when none can be read.
double ReadDouble();

#endif
