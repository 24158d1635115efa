// Child-process runner for the end-to-end and fault tests, for Windows:
// CreateProcess with the three standard handles, all made inheritable, a pipe
// whose reader has gone for a broken pipe, no handle at all for a closed
// output, and a job object for a memory limit.
#include "child.h"

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "temp_file.h"

namespace child {
namespace {

HANDLE handle_of(std::FILE *file) {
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

// The parent's environment with the launch's variables added: a block of
// NUL-terminated entries, ended by one more NUL.
std::string environment(const Launch &launch) {
  std::string block;
  char *strings = GetEnvironmentStringsA();
  for (const char *entry = strings; *entry != '\0';
       entry += std::strlen(entry) + 1) {
    block.append(entry);
    block += '\0';
  }
  FreeEnvironmentStringsA(strings);
  for (const auto &[name, value] : launch.env) {
    block += name + "=" + value;
    block += '\0';
  }
  block += '\0';
  return block;
}

HANDLE open_device(const char *path, DWORD access, DWORD flags) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE handle = CreateFileA(
      path, access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      &inherit, OPEN_EXISTING, flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    throw std::runtime_error(std::string("cannot open ") + path);
  }
  return handle;
}

} // namespace

Result Run(const Launch &launch) {
  if (launch.sink == Sink::HungUpTerminal) {
    throw std::runtime_error("no pseudo-terminal on Windows");
  }
  std::string command = quoted(launch.program);
  for (const auto &arg : launch.args) {
    command += " " + quoted(arg);
  }
  std::string env = environment(launch);
  std::FILE *in = temp::file_holding(launch.input);
  std::FILE *out = temp::file_holding("");
  std::FILE *err = temp::file_holding("");
  std::vector<HANDLE> to_close;
  HANDLE in_handle = handle_of(in);
  if (launch.source == Source::Directory) {
    // A directory opens only with backup semantics; reading it fails.
    in_handle = open_device(temp::folder().c_str(), GENERIC_READ,
                            FILE_FLAG_BACKUP_SEMANTICS);
    to_close.push_back(in_handle);
  }
  HANDLE out_handle = handle_of(out);
  if (launch.sink == Sink::DevFull) {
    // Wine maps the Unix root to drive Z:, so the full device is there.
    out_handle = open_device("Z:\\dev\\full", GENERIC_WRITE, 0);
    to_close.push_back(out_handle);
  } else if (launch.sink == Sink::BrokenPipe) {
    HANDLE reader = nullptr;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    if (CreatePipe(&reader, &out_handle, &inherit, 0) == 0) {
      throw std::runtime_error("CreatePipe failed");
    }
    CloseHandle(reader); // The reader has left before the first write.
    to_close.push_back(out_handle);
  } else if (launch.sink == Sink::Closed) {
    out_handle = nullptr;
  }
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in_handle;
  startup.hStdOutput = out_handle;
  startup.hStdError = handle_of(err);
  PROCESS_INFORMATION process = {};
  if (CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE,
                     CREATE_SUSPENDED, env.data(), nullptr, &startup,
                     &process) == 0) {
    throw std::runtime_error("CreateProcess failed for " + launch.program);
  }
  HANDLE job = nullptr;
  if (launch.address_space != 0) {
    job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit = {};
    limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limit.ProcessMemoryLimit = launch.address_space;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limit,
                            sizeof limit);
    AssignProcessToJobObject(job, process.hProcess);
  }
  ResumeThread(process.hThread);
  for (HANDLE handle : to_close) {
    CloseHandle(handle);
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (job != nullptr) {
    CloseHandle(job);
  }
  std::fclose(in);
  Result result;
  result.out = temp::read_and_close(out);
  result.err = temp::read_and_close(err);
  // An exception that ends a process leaves its code, such as 0xC0000005
  // for an access violation, as the exit code: the nearest to a signal.
  if (code >= 0xC0000000U) {
    result.signal = static_cast<int>(code);
  } else {
    result.status = static_cast<int>(code);
  }
  return result;
}

} // namespace child
