// Child-process runner for the end-to-end and fault tests, for Windows:
// CreateProcess with the three standard handles, all made inheritable, a
// pipe whose reader has gone for a broken pipe, no handle at all for a
// closed output, and a job object for a memory limit. Under Wine, which
// maps the Unix root to drive Z:, the full device is Z:\dev\full.
#include "child.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "temp_file.h"

namespace child {
namespace {

[[noreturn]] void fail(const std::string &what) {
  throw std::runtime_error(what + " failed, error " +
                           std::to_string(GetLastError()));
}

// A handle of the parent's, closed when it goes out of scope.
class Handle {
public:
  explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
  Handle(const Handle &) = delete;
  Handle &operator=(const Handle &) = delete;
  Handle(Handle &&other) noexcept
      : handle_(std::exchange(other.handle_, nullptr)) {}
  Handle &operator=(Handle &&other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Handle() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
      CloseHandle(handle_);
    }
  }
  HANDLE get() const { return handle_; }
  // Closes it now, reporting a failure.
  void close() {
    HANDLE handle = std::exchange(handle_, nullptr);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE &&
        CloseHandle(handle) == 0) {
      fail("CloseHandle");
    }
  }

private:
  HANDLE handle_;
};

// Whether this is Wine, which exports its version from ntdll.
bool under_wine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr &&
         GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The C runtime gives a stream's handle as an integer.
HANDLE handle_of(std::FILE *file) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

// One argument of a command line, quoted as the C runtime parses it back:
// backslashes double only where they precede a quote.
std::string quoted(const std::string &arg) {
  std::string out = "\"";
  std::size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, '\\');
  return out + "\"";
}

std::string command_line(const Launch &launch) {
  std::string command = quoted(launch.program);
  for (const auto &arg : launch.args) {
    command += " " + quoted(arg);
  }
  return command;
}

// The parent's environment with the launch's variables added: a block of
// NUL-terminated entries, ended by one more NUL.
std::string environment(const Launch &launch) {
  char *strings = GetEnvironmentStringsA();
  if (strings == nullptr) {
    fail("GetEnvironmentStrings");
  }
  std::string block;
  for (const char *entry = strings; *entry != '\0';
       entry += std::strlen(entry) + 1) {
    block.append(entry);
    block += '\0';
  }
  if (FreeEnvironmentStringsA(strings) == 0) {
    fail("FreeEnvironmentStrings");
  }
  for (const auto &[name, value] : launch.env) {
    block += name;
    block += '=';
    block += value;
    block += '\0';
  }
  block += '\0';
  return block;
}

Handle open_inheritable(const std::string &path, DWORD access, DWORD flags) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  Handle handle(
      CreateFileA(path.c_str(), access,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  &inherit, OPEN_EXISTING, flags, nullptr));
  if (handle.get() == INVALID_HANDLE_VALUE) {
    fail("CreateFile " + path);
  }
  return handle;
}

// The child's three streams: files that keep what it reads and writes, and
// the handles that stand in for them where the launch asks for a device
// or a pipe (none for a closed output).
struct Streams {
  temp::File in;
  temp::File out;
  temp::File err;
  Handle special_in;
  Handle special_out;
  HANDLE in_handle = nullptr;
  HANDLE out_handle = nullptr;
};

void open_input(const Launch &launch, Streams &s) {
  s.in.reset(temp::file_holding(launch.input));
  s.in_handle = handle_of(s.in.get());
  if (launch.source == Source::Directory) {
    // A directory opens only with backup semantics; reading it fails.
    s.special_in = open_inheritable(temp::folder(), GENERIC_READ,
                                    FILE_FLAG_BACKUP_SEMANTICS);
    s.in_handle = s.special_in.get();
  }
}

void open_output(const Launch &launch, Streams &s) {
  s.out.reset(temp::file_holding(""));
  s.err.reset(temp::file_holding(""));
  s.out_handle = handle_of(s.out.get());
  switch (launch.sink) {
  case Sink::File:
    break;
  case Sink::Closed:
    s.out_handle = nullptr;
    break;
  case Sink::DevFull:
    s.special_out = open_inheritable("Z:\\dev\\full", GENERIC_WRITE, 0);
    s.out_handle = s.special_out.get();
    break;
  case Sink::BrokenPipe: {
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    if (CreatePipe(&reader, &writer, &inherit, 0) == 0) {
      fail("CreatePipe");
    }
    Handle gone(reader);
    s.special_out = Handle(writer);
    gone.close(); // The reader has left before the first write.
    s.out_handle = s.special_out.get();
    break;
  }
  case Sink::HungUpTerminal:
    throw std::runtime_error("no pseudo-terminal on Windows");
  }
}

// A job object that holds the process to the launch's memory limit.
Handle limit_memory(const Launch &launch, HANDLE process) {
  Handle job(CreateJobObjectA(nullptr, nullptr));
  if (job.get() == nullptr) {
    fail("CreateJobObject");
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit = {};
  limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
  limit.ProcessMemoryLimit = launch.address_space;
  if (SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation,
                              &limit, sizeof limit) == 0) {
    fail("SetInformationJobObject");
  }
  if (AssignProcessToJobObject(job.get(), process) == 0) {
    fail("AssignProcessToJobObject");
  }
  return job;
}

// The child's exit code, once it has ended. It starts suspended, so that
// a memory limit holds from its first instruction.
DWORD run_to_end(const Launch &launch, const Streams &s) {
  std::string command = command_line(launch);
  std::string env = environment(launch);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = s.in_handle;
  startup.hStdOutput = s.out_handle;
  startup.hStdError = handle_of(s.err.get());
  PROCESS_INFORMATION info = {};
  // Wine's CreateProcess fails now and then with ERROR_INTERNAL_ERROR when
  // many processes start at once, as the suites' shards make them; such a
  // failure is the launcher's, not the program's, so the start is tried
  // again a few times.
  int tries = 0;
  while (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED, env.data(), nullptr, &startup,
                        &info) == 0) {
    if (GetLastError() != ERROR_INTERNAL_ERROR || ++tries == 5) {
      fail("CreateProcess " + launch.program);
    }
  }
  Handle process(info.hProcess);
  Handle thread(info.hThread);
  Handle job;
  if (launch.address_space != 0) {
    job = limit_memory(launch, process.get());
  }
  if (ResumeThread(thread.get()) == static_cast<DWORD>(-1)) {
    fail("ResumeThread");
  }
  if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0) {
    fail("WaitForSingleObject");
  }
  DWORD code = 0;
  if (GetExitCodeProcess(process.get(), &code) == 0) {
    fail("GetExitCodeProcess");
  }
  return code;
}

} // namespace

Result Run(const Launch &launch) {
  Streams s;
  open_input(launch, s);
  open_output(launch, s);
  const DWORD code = run_to_end(launch, s);
  s.special_in.close();
  s.special_out.close();
  Result result;
  result.out = temp::read_and_close(s.out.release());
  result.err = temp::read_and_close(s.err.release());
  // An exception that ends a process leaves its code, such as 0xC0000005
  // for an access violation, as the exit code: the nearest to a signal.
  if (code >= 0xC0000000U) {
    result.signal = static_cast<int>(code);
  } else {
    result.status = static_cast<int>(code);
  }
  return result;
}

const char *unsupported(const Launch &launch) {
  if (launch.sink == Sink::HungUpTerminal) {
    return "Windows has no pseudo-terminal";
  }
  if (launch.sink == Sink::BrokenPipe && !launch.ignore_sigpipe) {
    return "Windows has no SIGPIPE; the BrokenPipeIgnored case shows what a "
           "broken pipe does there";
  }
  if (launch.sink == Sink::DevFull && !under_wine()) {
    return "only Wine has a full device, Z:\\dev\\full";
  }
  if (launch.address_space != 0 && under_wine()) {
    return "Wine enforces no job-object memory limit";
  }
  return nullptr;
}

// Windows has no SIGPIPE: a write to a pipe whose reader has gone fails,
// and the C runtime reports EINVAL for it. Its scan keeps errno from a
// failed read, so that error comes without a reason.
const Texts &texts() {
  static const Texts kWindows = {
      "divisors: write error: Invalid argument\n",
      "divisors: read error\n",
  };
  return kWindows;
}

int broken_pipe_signal() { return 0; }

} // namespace child
