// Temporary files for the tests and fuzz targets: made in the system's
// folder for them (TMPDIR or /tmp on POSIX systems, TMP or TEMP on
// Windows), with no name left behind, so that a run leaves nothing there.
#ifndef DIVISORS_TESTS_TEMP_FILE_H
#define DIVISORS_TESTS_TEMP_FILE_H

#include <cstdio>
#include <memory>
#include <string>

namespace temp {

// A stdio stream that closes itself.
struct CloseFile {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// The folder for temporary files.
std::string folder();

// Returns the descriptor of a new, empty file, open for reading and
// writing, whose name is already gone: it vanishes when its last descriptor
// is closed. Returns -1 when no file can be made.
int anonymous_fd();

// Puts a new file of that kind on descriptor fd, in place of what was
// there. Returns false when no file can be made.
bool anonymous_onto(int fd);

// The same file as a stdio stream in "w+b" mode, or null.
std::FILE *anonymous_file();

// A new temporary stream holding text, positioned at its start. Throws
// std::runtime_error when no file can be made.
std::FILE *file_holding(const std::string &text);

// Everything in file from its start; closes the file.
std::string read_and_close(std::FILE *file);

// Everything in the file behind fd from its start; fd stays open, and its
// offset is left at the end. Throws std::runtime_error when it cannot.
std::string read_from_start(int fd);

// Makes the file behind fd hold exactly text, with its offset back at 0.
bool rewrite(int fd, const std::string &text);

// Makes standard input, whose descriptor 0 must be a file of this kind,
// hold exactly text from its start, with nothing left of what the stream
// had buffered or flagged.
bool refill_stdin(const std::string &text);

} // namespace temp

#endif
