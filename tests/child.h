// Runs a program as a child process with its standard streams redirected,
// so that tests see exactly what a user of the real binary sees.
#ifndef DIVISORS_TESTS_CHILD_H
#define DIVISORS_TESTS_CHILD_H

#include <string>
#include <utility>
#include <vector>

namespace child {

// Where the child's standard input comes from.
enum class Source { Text, Directory };
// Where the child's standard output goes.
// HungUpTerminal is a pseudo-terminal whose other end has been closed.
enum class Sink { File, DevFull, Closed, BrokenPipe, HungUpTerminal };

struct Launch {
  std::string program;
  std::string input;
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> env;
  Source source = Source::Text;
  Sink sink = Sink::File;
  bool ignore_sigpipe = false;
  // The child's address-space limit in bytes (RLIMIT_AS), or 0 for none.
  unsigned long address_space = 0;
};

struct Result {
  std::string out;
  std::string err;
  int status = -1; // Exit status, or -1 when a signal ended the child.
  int signal = 0;  // The signal that ended the child, or 0.
};

Result Run(const Launch &launch);

} // namespace child

#endif
