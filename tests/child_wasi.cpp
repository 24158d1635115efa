// Child-process runner for WebAssembly under Node: WASI cannot start a
// process, so the test host that runs this module under Node's WASI starts
// it, through an import of its own, with the program's module run by the
// Node runner as a user runs it. A launch crosses as length-prefixed
// strings, and so does the result.
#include "child.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace child {
namespace {

// Starts the launch in request and returns the length of the result, which
// the next call of reply copies out.
extern "C" __attribute__((import_module("divisors_test"), import_name("run")))
std::uint32_t
host_run(const char *request, std::uint32_t length);
extern "C"
    __attribute__((import_module("divisors_test"), import_name("reply"))) void
    host_reply(char *buffer);

void put(std::string &to, const std::string &field) {
  const auto length = static_cast<std::uint32_t>(field.size());
  for (int shift = 0; shift < 32; shift += 8) {
    to += static_cast<char>((length >> shift) & 0xFF);
  }
  to += field;
}

std::vector<std::string> fields(const std::string &from) {
  std::vector<std::string> out;
  for (std::size_t at = 0; at + 4 <= from.size();) {
    std::uint32_t length = 0;
    for (int byte = 0; byte < 4; ++byte) {
      const auto index = at + static_cast<std::size_t>(byte);
      length |= std::uint32_t{static_cast<unsigned char>(from[index])}
                << (8 * byte);
    }
    out.push_back(from.substr(at + 4, length));
    at += 4 + std::size_t{length};
  }
  return out;
}

const char *sink_name(Sink sink) {
  return sink == Sink::DevFull ? "devfull" : "file";
}

} // namespace

Result Run(const Launch &launch) {
  std::string request;
  put(request, launch.program);
  put(request, launch.input);
  put(request, launch.source == Source::Directory ? "directory" : "text");
  put(request, sink_name(launch.sink));
  put(request, launch.series ? "series" : "single");
  put(request, std::to_string(launch.args.size()));
  for (const auto &arg : launch.args) {
    put(request, arg);
  }
  for (const auto &[name, value] : launch.env) {
    std::string entry = name;
    entry += '=';
    entry += value;
    put(request, entry);
  }
  std::string reply(
      host_run(request.data(), static_cast<std::uint32_t>(request.size())),
      '\0');
  host_reply(reply.data());
  const std::vector<std::string> got = fields(reply);
  if (got.size() != 4) {
    // No exceptions here: a host that cannot start the program ends the
    // test run, with its reason.
    std::fprintf(stderr, "the test host could not run %s: %s\n",
                 launch.program.c_str(), got.empty() ? "" : got[0].c_str());
    std::abort();
  }
  Result result;
  result.status = std::atoi(got[0].c_str());
  result.signal = std::atoi(got[1].c_str());
  result.out = got[2];
  result.err = got[3];
  return result;
}

const char *unsupported(const Launch &launch) {
  if (launch.sink == Sink::Closed) {
    return "Node starts no process with a descriptor closed";
  }
  if (launch.sink == Sink::BrokenPipe) {
    return "Node's synchronous start of a process has no pipe whose reader "
           "goes away";
  }
  if (launch.sink == Sink::HungUpTerminal) {
    return "Node's WASI has no pseudo-terminal";
  }
  if (launch.address_space != 0) {
    return "a WebAssembly module's memory cannot be limited from outside it";
  }
  return nullptr;
}

// Node ignores SIGPIPE, and its WASI reports a directory read as a bad
// descriptor.
const Texts &texts() {
  static const Texts kWasi = {
      "divisors: write error: Broken pipe\n",
      "divisors: read error: Bad file descriptor\n",
  };
  return kWasi;
}

int broken_pipe_signal() { return 0; }

} // namespace child
