// The floating-point console operations on the real standard streams, alone
// and mixed with the integer and text operations.
#include <string>

#include "case_name.h"
#include "console.h"
#include "streams.h"
#include "write_case.h"

namespace {

// Six rounded decimals, no exponent, nothing added.
const WriteCase kFloatWrites[] = {
    {"FloatHalf", [] { PrintFloat(1.5F); }, "1.500000"},
    {"FloatNegative", [] { PrintFloat(-2.25F); }, "-2.250000"},
    {"FloatTenth", [] { PrintFloat(0.1F); }, "0.100000"},
    {"FloatShowsSinglePrecision", [] { PrintFloat(100.1F); }, "100.099998"},
    {"DoubleKeepsDecimal", [] { PrintDouble(100.1); }, "100.100000"},
    {"DoubleRoundsNotCuts", [] { PrintDouble(2.0 / 3.0); }, "0.666667"},
    {"DoubleLargeAllDigits", [] { PrintDouble(1e20); },
     "100000000000000000000.000000"},
    {"DoubleTinyIsZero", [] { PrintDouble(0.0000004); }, "0.000000"},
    {"DoubleNegativeBelowOne", [] { PrintDouble(-0.25); }, "-0.250000"},
    {"NothingAdded",
     [] {
       PrintDouble(1);
       PrintFloat(2);
     },
     "1.0000002.000000"},
};

// The body of WriteTest is in console_test.cpp, so these cases run only when both are linked into
// one program.
INSTANTIATE_TEST_SUITE_P(Float, WriteTest, ::testing::ValuesIn(kFloatWrites),
                         CaseName());

// Reads of the kinds named by a script, each value written back at once by
// the matching print and followed by "|": f float, d double, i int, s text.
struct MixedCase {
  const char *name;
  const char *input;
  // One letter per read, in order; a letter other than f, d or i reads text.
  const char *script;
  const char *expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in place of the raw bytes
// of the struct.
void PrintTo(const MixedCase &c, std::ostream *os) { *os << c.name; }

class MixedTest : public Streams,
                  public ::testing::WithParamInterface<MixedCase> {};

// All reads share one input position, so what one leaves unread is what the next one meets. For
// "ids" on "12 3.5 rest of line\n", i takes 12, d skips the blank and takes 3.5, and s gets the
// rest with its leading blank and line feed.
void play(const char *script) {
  for (const char *op = script; *op != '\0'; ++op) {
    switch (*op) {
    case 'f':
      PrintFloat(ReadFloat());
      break;
    case 'd':
      PrintDouble(ReadDouble());
      break;
    case 'i':
      PrintInt(ReadInt());
      break;
    default: {
      // Starts empty because a read at the end of input leaves the buffer untouched; it would
      // otherwise print indeterminate bytes. Size 80 leaves room for 79 characters and the NUL.
      char line[80] = "";
      ReadString(line, sizeof line);
      PrintString(line);
    }
    }
    // The bar shows where each value ends, so a line feed kept by a text read stands before it, as
    // in "x\n|".
    PrintString("|");
  }
}

TEST_P(MixedTest, ReadsInCallOrder) {
  const MixedCase &c = GetParam();
  Feed(c.input);
  EXPECT_EQ(Capture([&] { play(c.script); }), c.expected);
}

const MixedCase kMixed[] = {
    {"FloatLeavesLineFeed", "3.75\n", "fs", "3.750000|\n|"},
    {"SignAndExponent", "  -1e3", "f", "-1000.000000|"},
    {"NoPoint", "2", "f", "2.000000|"},
    {"TwoOnOneLine", "1.5 2.5", "dd", "1.500000|2.500000|"},
    {"FloatTenth", "0.1", "f", "0.100000|"},
    {"FloatShowsSinglePrecision", "100.1", "f", "100.099998|"},
    {"DoubleKeepsDecimal", "100.1", "d", "100.100000|"},
    {"LeadingPointStopsAtJunk", ".5e+1x\n", "fs", "5.000000|x\n|"},
    {"TrailingPointNegativeExponent", "1.e-2", "d", "0.010000|"},
    {"IntThenDoubleThenText", "12 3.5 rest of line\n", "ids",
     "12|3.500000| rest of line\n|"},
    {"DoubleThenInt", "2.5\n7\n", "di", "2.500000|7|"},
    {"EndOfInput", "", "df", "0.000000|0.000000|"},
    {"NoNumberLeavesJunk", "abc\n", "ds", "0.000000|abc\n|"},
};

INSTANTIATE_TEST_SUITE_P(Console, MixedTest, ::testing::ValuesIn(kMixed),
                         CaseName());

} // namespace
