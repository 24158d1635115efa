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
  // One of a long series of starts of the program. Where a start costs
  // far more than the program's run, under Node, the WebAssembly test
  // host runs the program's module in its own process, on files of its
  // own, rather than through the runner, when the input is text and the
  // output a file; elsewhere nothing changes.
  bool series = false;
};

struct Result {
  std::string out;
  std::string err;
  int status = -1; // Exit status, or -1 when a signal ended the child.
  int signal = 0;  // The signal that ended the child, or 0.
};

// Runs the launch and waits for the child to end. Throws
// std::runtime_error when a system call fails, with nothing left open.
Result Run(const Launch &launch);

// Why this platform cannot run the launch as it asks, or null: what it
// lacks, such as a pseudo-terminal, SIGPIPE, a full device, or a memory
// limit that holds.
const char *unsupported(const Launch &launch);

// Why this platform cannot start a program at all, or null.
inline const char *cannot_start() { return unsupported(Launch{}); }

// What the program writes on this platform where platforms differ, with
// line feeds, which native() turns into the platform's line ends.
struct Texts {
  // The diagnostic for a pipe whose reader has gone, SIGPIPE ignored.
  const char *broken_pipe;
  // The diagnostic for standard input that is a directory.
  const char *unreadable;
};
const Texts &texts();

// The signal that ends a child writing to a pipe whose reader has gone,
// or 0 where there is no such signal.
int broken_pipe_signal();

} // namespace child

#endif
