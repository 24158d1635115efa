// Child-process runner for the end-to-end and fault tests, for POSIX
// systems: fork and exec, with pipes, a pseudo-terminal and rlimit.
#include "child.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "temp_file.h"

namespace child {
namespace {

// Everything the child needs is prepared before fork, so that between fork
// and exec it makes only system calls.
struct Plan {
  std::vector<std::string> strings;
  std::vector<char *> argv;
  std::vector<char *> envp;
};

// DIVISORS_TEST_EMULATOR, when the tests run a cross-built or emulated
// program, holds the emulator's absolute path and its arguments, separated
// by spaces; the program then runs under it.
void add_emulator(std::vector<std::string> &strings) {
  const char *emulator = std::getenv("DIVISORS_TEST_EMULATOR");
  if (emulator == nullptr) {
    return;
  }
  std::string word;
  for (const char *c = emulator;; ++c) {
    if (*c == ' ' || *c == '\0') {
      if (!word.empty()) {
        strings.push_back(word);
      }
      word.clear();
      if (*c == '\0') {
        return;
      }
    } else {
      word += *c;
    }
  }
}

Plan plan(const Launch &launch) {
  Plan p;
  add_emulator(p.strings);
  p.strings.push_back(launch.program);
  for (const auto &arg : launch.args) {
    p.strings.push_back(arg);
  }
  const std::size_t argc = p.strings.size();
  for (const auto &[name, value] : launch.env) {
    std::string entry = name;
    entry += '=';
    entry += value;
    p.strings.push_back(entry);
  }
  for (std::size_t i = 0; i < argc; ++i) {
    p.argv.push_back(p.strings[i].data());
  }
  p.argv.push_back(nullptr);
  for (char **entry = environ; *entry != nullptr; ++entry) {
    p.envp.push_back(*entry);
  }
  for (std::size_t i = argc; i < p.strings.size(); ++i) {
    p.envp.push_back(p.strings[i].data());
  }
  p.envp.push_back(nullptr);
  return p;
}

} // namespace

Result Run(const Launch &launch) {
  Plan p = plan(launch);
  std::FILE *in = temp::file_holding(launch.input);
  std::FILE *out = temp::file_holding("");
  std::FILE *err = temp::file_holding("");
  int in_fd = launch.source == Source::Directory
                  ? open("/", O_RDONLY | O_DIRECTORY)
                  : fileno(in);
  int out_fd = fileno(out);
  int pipe_fds[2] = {-1, -1};
  if (launch.sink == Sink::DevFull) {
    out_fd = open("/dev/full", O_WRONLY);
  } else if (launch.sink == Sink::BrokenPipe) {
    if (pipe(pipe_fds) != 0) {
      throw std::runtime_error("pipe failed");
    }
    close(pipe_fds[0]); // The reader has left before the first write.
    out_fd = pipe_fds[1];
  } else if (launch.sink == Sink::HungUpTerminal) {
    int controller = -1;
    if (openpty(&controller, &out_fd, nullptr, nullptr, nullptr) != 0) {
      throw std::runtime_error("openpty failed");
    }
    close(controller); // The terminal hangs up before the first write.
  }
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in_fd, 0);
    if (launch.sink == Sink::Closed) {
      close(1);
    } else {
      dup2(out_fd, 1);
    }
    dup2(fileno(err), 2);
    std::signal(SIGPIPE, launch.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    if (launch.address_space != 0) {
      const rlimit limit = {launch.address_space, launch.address_space};
      setrlimit(RLIMIT_AS, &limit);
    }
    execve(p.argv[0], p.argv.data(), p.envp.data());
    _exit(127);
  }
  if (launch.source == Source::Directory) {
    close(in_fd);
  }
  if (launch.sink == Sink::DevFull || launch.sink == Sink::BrokenPipe ||
      launch.sink == Sink::HungUpTerminal) {
    close(out_fd);
  }
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  std::fclose(in);
  Result result;
  result.out = temp::read_and_close(out);
  result.err = temp::read_and_close(err);
  if (WIFEXITED(wait_status)) {
    result.status = WEXITSTATUS(wait_status);
  } else if (WIFSIGNALED(wait_status)) {
    result.signal = WTERMSIG(wait_status);
  }
  return result;
}

} // namespace child
