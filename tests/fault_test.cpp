// The program when the world fails it: unwritable output, unreadable input
// and memory that runs out at each allocation.
#include <gtest/gtest.h>

#include "case_name.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "child.h"
#include "divisor_cases.h"
#include "native.h"
#include "oracle.h"

namespace {

child::Result run(child::Launch launch) {
  if (launch.program.empty()) {
    launch.program = DIVISORS_BINARY;
  }
  return child::Run(launch);
}

struct FaultCase {
  const char *name;
  child::Launch launch;
  int status;
  const char *err;
  // The diagnostic when the close of standard output fails as well, or null
  // when the outcome is decided before the close.
  const char *err_at_close = nullptr;
};

void PrintTo(const FaultCase &c, std::ostream *os) { *os << c.name; }

class FaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTest, FailsWithOneDiagnostic) {
  const FaultCase &c = GetParam();
  if (const char *why = child::unsupported(c.launch)) {
    GTEST_SKIP() << why;
  }
  const child::Result result = run(c.launch);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.err, native(c.err));
}

child::Launch with(const char *input, child::Sink sink,
                   bool ignore_sigpipe = false) {
  child::Launch launch;
  launch.input = input;
  launch.sink = sink;
  launch.ignore_sigpipe = ignore_sigpipe;
  return launch;
}

child::Launch from_directory() {
  child::Launch launch;
  launch.source = child::Source::Directory;
  return launch;
}

// slow under emulation: *FullDeviceLongOutput*
const FaultCase kFaults[] = {
    {"FullDevice", with("12\n", child::Sink::DevFull), 1,
     "divisors: write error: No space left on device\n"},
    // Enough lines to fill the stream's buffer, so writes fail mid-run too.
    {"FullDeviceLongOutput", with("2095133040\n", child::Sink::DevFull), 1,
     "divisors: write error: No space left on device\n"},
    {"ClosedOutput", with("12\n", child::Sink::Closed), 1,
     "divisors: write error: Bad file descriptor\n"},
    {"ClosedOutputNothingToWrite", with("1\n", child::Sink::Closed), 0, ""},
    {"FullDeviceNothingToWrite", with("-5\n", child::Sink::DevFull), 0, "",
     "divisors: write error: Input/output error\n"},
    {"BrokenPipeIgnored", with("12\n", child::Sink::BrokenPipe, true), 1,
     child::texts().broken_pipe},
    // Output to a terminal is line-buffered: every line's write fails at
    // once, and only the stream's error flag is left for the final check.
    {"HungUpTerminal", with("12\n", child::Sink::HungUpTerminal), 1,
     "divisors: write error: Input/output error\n"},
    {"InputIsDirectory", from_directory(), 1, child::texts().unreadable},
};

// The launcher under which the close of standard output fails, or null
// where there is none: it is built only for native x86-64 and AArch64, and
// its seccomp filter would not reach through an emulator.
const char *close_fails_launcher() {
  const std::string launcher = DIVISORS_CLOSE_FAILS_BINARY;
  if (launcher.empty() || std::getenv("DIVISORS_TEST_EMULATOR") != nullptr) {
    return nullptr;
  }
  return DIVISORS_CLOSE_FAILS_BINARY;
}

// Runs the program as launch says, with its close of standard output made
// to fail with EIO.
child::Result run_close_failing(child::Launch launch) {
  launch.program = close_fails_launcher();
  launch.args = {DIVISORS_BINARY};
  return child::Run(launch);
}

// A close of standard output that fails changes the outcomes above only
// where nothing failed before it: each of the others is decided earlier, or
// has no open output to close.
TEST_P(FaultTest, SameWhenCloseWouldFail) {
  if (close_fails_launcher() == nullptr) {
    GTEST_SKIP() << "no seccomp launcher here";
  }
  const FaultCase &c = GetParam();
  if (const char *why = child::unsupported(c.launch)) {
    GTEST_SKIP() << why;
  }
  const child::Result result = run_close_failing(c.launch);
  EXPECT_EQ(result.signal, 0);
  if (c.err_at_close != nullptr) {
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.err_at_close);
  } else {
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.err);
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kFaults),
                         CaseName());

// A file system can report a delayed write error only when the file is
// closed; the program closes standard output itself to hear of it.
TEST(Faults, CloseErrorIsReported) {
  if (close_fails_launcher() == nullptr) {
    GTEST_SKIP() << "no seccomp launcher here";
  }
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  const child::Result result =
      run_close_failing(with("12\n", child::Sink::File));
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, native("1\n2\n3\n4\n6\n"));
  EXPECT_EQ(result.err, native("divisors: write error: Input/output error\n"));
}

// The program under an address-space limit that leaves it ample room for
// its own work but not for the C library's copy of a very long number.
child::Launch limited(std::string input) {
  child::Launch launch;
  launch.program = DIVISORS_BINARY;
  launch.input = std::move(input);
  launch.address_space = 60UL << 20;
  return launch;
}

// Why the program's memory cannot be limited here, or null. The build
// defines DIVISORS_ADDRESS_SANITIZER under AddressSanitizer, whose shadow
// memory needs a vast address space.
const char *cannot_limit() {
#if defined(DIVISORS_ADDRESS_SANITIZER)
  return "no address-space limit under the sanitizers";
#else
  return child::unsupported(limited(""));
#endif
}

TEST(Faults, MemoryExhaustedWhileReading) {
  if (const char *why = cannot_limit()) {
    GTEST_SKIP() << why;
  }
  // A hundred million digits: far more than the limit lets the library hold.
  constexpr std::size_t kDigits = 100'000'000;
  std::string digits;
  digits.append(kDigits, '7');
  const child::Result result = child::Run(limited(digits + "\n"));
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, native("divisors: memory exhausted\n"));
}

TEST(Faults, SameLimitLeavesRoomForTheWork) {
  if (const char *why = cannot_limit()) {
    GTEST_SKIP() << why;
  }
  const child::Result result = child::Run(limited("2095133040\n"));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1599);
}

TEST(Faults, BrokenPipeAtDefaultEndsQuietly) {
  const child::Launch launch = with("12\n", child::Sink::BrokenPipe);
  if (const char *why = child::unsupported(launch)) {
    GTEST_SKIP() << why;
  }
  const child::Result result = run(launch);
  EXPECT_EQ(result.signal, child::broken_pipe_signal());
  EXPECT_EQ(result.err, "");
}

// 3072 allocates its block three times (10, 20 and 30 slots) and then one
// line-break text for each of its 21 lines: 24 callocs in all.
const DivisorCase &k3072 = divisor_case("GrowsTwice");
const int kBlockAllocations = static_cast<int>(k3072.blocks.size());
const int kAllocations =
    kBlockAllocations + static_cast<int>(k3072.divisors.size());

child::Result run_failing(int fail_at) {
  child::Launch launch;
  launch.program = DIVISORS_FAILALLOC_BINARY;
  launch.input = std::to_string(k3072.n) + "\n";
  launch.env = {{"DIVISORS_TEST_FAIL_CALLOC", std::to_string(fail_at)}};
  return child::Run(launch);
}

TEST(Faults, EveryAllocationFailureIsReported) {
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  for (int k = 1; k <= kAllocations; ++k) {
    const child::Result result = run_failing(k);
    // Lines already printed before the failing line-break text are kept.
    std::string printed;
    for (int line = 0; line < k - kBlockAllocations - 1; ++line) {
      printed +=
          std::to_string(k3072.divisors[static_cast<std::size_t>(line)]) + "\n";
    }
    if (k > kBlockAllocations) {
      printed += std::to_string(
          k3072.divisors[static_cast<std::size_t>(k - kBlockAllocations - 1)]);
    }
    EXPECT_EQ(result.signal, 0) << "calloc " << k;
    EXPECT_EQ(result.status, 1) << "calloc " << k;
    EXPECT_EQ(result.err, native("divisors: memory exhausted\n"))
        << "calloc " << k;
    EXPECT_EQ(result.out, native(printed)) << "calloc " << k;
  }
}

TEST(Faults, NoAllocationBeyondTheLast) {
  if (const char *why = child::cannot_start()) {
    GTEST_SKIP() << why;
  }
  const child::Result result = run_failing(kAllocations + 1);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, native(oracle::lines(k3072.divisors)));
}

} // namespace
