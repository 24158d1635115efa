// Child-process runner for the end-to-end and fault tests, for Linux: fork
// and exec, with pipes, a pseudo-terminal, /dev/full and an address-space
// limit.
#include "child.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "temp_file.h"

namespace child {
namespace {

[[noreturn]] void fail(const std::string &what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// A descriptor of the parent's, closed when it goes out of scope.
class Fd {
public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd &) = delete;
  Fd &operator=(const Fd &) = delete;
  Fd(Fd &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd &operator=(Fd &&other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Fd() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  int get() const { return fd_; }
  // Closes it now, reporting a failure.
  void close() {
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0) {
      fail("close");
    }
  }

private:
  int fd_;
};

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
const char *emulator() { return std::getenv("DIVISORS_TEST_EMULATOR"); }

void add_emulator(std::vector<std::string> &strings) {
  const char *words = emulator();
  if (words == nullptr) {
    return;
  }
  std::string word;
  for (const char *c = words;; ++c) {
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

// The child's three streams: files that keep what it reads and writes, and
// the descriptors that stand in for them where the launch asks for a
// device, a pipe or a terminal (-1 for a closed output).
struct Streams {
  temp::File in;
  temp::File out;
  temp::File err;
  Fd special_in;
  Fd special_out;
  int in_fd = -1;
  int out_fd = -1;
};

void open_input(const Launch &launch, Streams &s) {
  s.in.reset(temp::file_holding(launch.input));
  s.in_fd = fileno(s.in.get());
  if (launch.source == Source::Directory) {
    s.special_in = Fd(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (s.special_in.get() < 0) {
      fail("open /");
    }
    s.in_fd = s.special_in.get();
  }
}

void open_output(const Launch &launch, Streams &s) {
  s.out.reset(temp::file_holding(""));
  s.err.reset(temp::file_holding(""));
  s.out_fd = fileno(s.out.get());
  switch (launch.sink) {
  case Sink::File:
    break;
  case Sink::Closed:
    s.out_fd = -1;
    break;
  case Sink::DevFull:
    s.special_out = Fd(open("/dev/full", O_WRONLY | O_CLOEXEC));
    if (s.special_out.get() < 0) {
      fail("open /dev/full");
    }
    s.out_fd = s.special_out.get();
    break;
  case Sink::BrokenPipe: {
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC) != 0) {
      fail("pipe");
    }
    Fd reader(fds[0]);
    s.special_out = Fd(fds[1]);
    reader.close(); // The reader has left before the first write.
    s.out_fd = s.special_out.get();
    break;
  }
  case Sink::HungUpTerminal: {
    int controller = -1;
    int terminal = -1;
    if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) {
      fail("openpty");
    }
    Fd hung_up(controller);
    s.special_out = Fd(terminal);
    hung_up.close(); // The terminal hangs up before the first write.
    s.out_fd = s.special_out.get();
    break;
  }
  }
}

// In the child, between fork and exec: only system calls, and a failure
// ends it with status 127, as a shell reports a command it cannot run.
[[noreturn]] void become_child(const Launch &launch, const Plan &p,
                               const Streams &s) {
  const bool ok =
      dup2(s.in_fd, 0) == 0 &&
      (s.out_fd < 0 ? close(1) == 0 || errno == EBADF
                    : dup2(s.out_fd, 1) == 1) &&
      dup2(fileno(s.err.get()), 2) == 2 &&
      std::signal(SIGPIPE, launch.ignore_sigpipe ? SIG_IGN : SIG_DFL) !=
          SIG_ERR;
  if (ok && launch.address_space != 0) {
    const rlimit limit = {launch.address_space, launch.address_space};
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
      _exit(127);
    }
  }
  if (ok) {
    execve(p.argv[0], p.argv.data(), p.envp.data());
  }
  _exit(127);
}

pid_t start(const Launch &launch, const Plan &p, const Streams &s) {
  if (std::fflush(nullptr) != 0) {
    fail("fflush");
  }
  const pid_t pid = fork();
  if (pid < 0) {
    fail("fork");
  }
  if (pid == 0) {
    become_child(launch, p, s);
  }
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) != pid) {
    if (errno != EINTR) {
      fail("waitpid");
    }
  }
  return status;
}

} // namespace

Result Run(const Launch &launch) {
  const Plan p = plan(launch);
  Streams s;
  open_input(launch, s);
  open_output(launch, s);
  const pid_t pid = start(launch, p, s);
  // The child holds its own copies now; the parent's must go, or a pipe's
  // writer would never see its reader gone.
  s.special_in.close();
  s.special_out.close();
  const int status = wait_for(pid);
  Result result;
  result.out = temp::read_and_close(s.out.release());
  result.err = temp::read_and_close(s.err.release());
  if (WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

const char *unsupported(const Launch &launch) {
  // An emulator runs the program in its own address space, which a limit
  // meant for the program would starve.
  if (launch.address_space != 0 && emulator() != nullptr) {
    return "no address-space limit under emulation";
  }
  return nullptr;
}

const Texts &texts() {
  static const Texts kLinux = {
      "divisors: write error: Broken pipe\n",
      "divisors: read error: Is a directory\n",
  };
  return kLinux;
}

int broken_pipe_signal() { return SIGPIPE; }

} // namespace child
