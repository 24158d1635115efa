// Child-process runner for the systems that have none here, neither Linux
// nor Windows: every test that starts the program skips, with the reason.
#include "child.h"

#include <stdexcept>

namespace child {
namespace {

const char kWhy[] = "the tests start programs on Linux and Windows only";

} // namespace

Result Run(const Launch & /*launch*/) { throw std::runtime_error(kWhy); }

const char *unsupported(const Launch & /*launch*/) { return kWhy; }

const Texts &texts() {
  static const Texts kNone = {"", ""};
  return kNone;
}

int broken_pipe_signal() { return 0; }

} // namespace child
