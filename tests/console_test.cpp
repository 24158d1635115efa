// The integer and text console operations on the real standard streams.
#include <climits>
#include <string>
#include <vector>

#include "case_name.h"
#include "console.h"
#include "native.h"
#include "streams.h"
#include "write_case.h"

namespace {

// One read: ReadInt when size is 0, else ReadString with that size into a
// buffer that holds "old" beforehand, so that an untouched buffer shows.
struct Read {
  std::int32_t size;
};
constexpr Read kInt{0};
constexpr Read Str(std::int32_t size) { return Read{size}; }

struct ReadCase {
  const char *name;
  std::string input;
  std::vector<Read> reads;
  std::vector<std::string> expected;
  // Why the case cannot run on this platform, or null.
  const char *skip = nullptr;
};

void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

class ReadTest : public Streams,
                 public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadTest, ReadsInCallOrder) {
  const ReadCase &c = GetParam();
  if (c.skip != nullptr) {
    GTEST_SKIP() << c.skip;
  }
  Feed(c.input);
  std::vector<std::string> got;
  for (const Read &read : c.reads) {
    if (read.size == 0) {
      got.push_back(std::to_string(ReadInt()));
    } else {
      std::vector<char> buffer(static_cast<std::size_t>(read.size) + 4, '\0');
      std::string("old").copy(buffer.data(), 3);
      ReadString(buffer.data(), read.size);
      got.emplace_back(buffer.data());
    }
  }
  EXPECT_EQ(got, c.expected);
}

// slow under emulation: *Saturates*
const ReadCase kReads[] = {
    {"DecimalLeavesLineFeed", "42\n", {kInt, Str(80)}, {"42", "\n"}},
    {"SkipsBlankLinesStopsAtJunk",
     "\n\n  -15xyz\n",
     {kInt, Str(80)},
     {"-15", "xyz\n"}},
    {"Octal", "010", {kInt}, {"8"}},
    {"HexLower", "0x1C", {kInt}, {"28"}},
    {"HexUpper", "0X1c", {kInt}, {"28"}},
    {"NegativeHex", "-0x10", {kInt}, {"-16"}},
    {"PlusSign", "+7", {kInt}, {"7"}},
    {"OctalStopsAtEight", "08\n", {kInt, Str(80)}, {"0", "8\n"}},
    {"TwoOnOneLine", "3 4\n", {kInt, kInt}, {"3", "4"}},
    {"NoNumberLeavesJunk", "xyz\n", {kInt, kInt, Str(80)}, {"0", "0", "xyz\n"}},
    {"EndOfInput", "", {kInt, Str(80)}, {"0", "old"}},
    {"BlankOnly", " \n\t\n", {kInt}, {"0"}},
    {"LargestInt", "2147483647", {kInt}, {"2147483647"}},
    {"SmallestInt", "-2147483648", {kInt}, {"-2147483648"}},
    {"JustAboveSaturates", "2147483648", {kInt}, {"2147483647"}},
    {"WrapsToTwelveSaturates", "4294967308", {kInt}, {"2147483647"}},
    {"JustBelowSaturates", "-2147483649", {kInt}, {"-2147483648"}},
    {"HugeDigitsSaturate",
     "99999999999999999999999999999 7",
     {kInt, kInt},
     {"2147483647", "7"},
     kScanWrapsBeyond64Bits},
    {"HugeNegativeSaturates",
     "-99999999999999999999999999",
     {kInt},
     {"-2147483648"},
     kScanWrapsBeyond64Bits},
    {"HugeHexSaturates", "0x80000000", {kInt}, {"2147483647"}},
    {"StringInPieces",
     "abcdefgh\n",
     {Str(5), Str(5), Str(5)},
     {"abcd", "efgh", "\n"}},
    {"LastLineWithoutLineFeed", "last", {Str(80)}, {"last"}},
    {"StringStopsAfterLineFeed",
     "one\ntwo\n",
     {Str(80), Str(80)},
     {"one\n", "two\n"}},
    // The C standard has fgets store only the NUL here.
    {"SizeOneStoresOnlyNul",
     "abc",
     {Str(1), Str(80)},
     {"", "abc"},
     kFgetsSizeOneStoresNothing},
};

INSTANTIATE_TEST_SUITE_P(Console, ReadTest, ::testing::ValuesIn(kReads),
                         CaseName());

// A number of 2^63 or more in magnitude, as read where the C library
// saturates at the 64-bit bounds, and where it reads modulo 2^64 up to a
// magnitude of 2^64 - 1, and as -1 beyond (kScanWrapsBeyond64Bits): the
// boundary that the documentation states, pinned on every platform.
struct BeyondCase {
  const char *name;
  const char *input;
  std::int32_t saturated;
  std::int32_t wrapped;
};

void PrintTo(const BeyondCase &c, std::ostream *os) { *os << c.name; }

class BeyondTest : public Streams,
                   public ::testing::WithParamInterface<BeyondCase> {};

TEST_P(BeyondTest, ReadsAsTheCLibraryDoes) {
  const BeyondCase &c = GetParam();
  Feed(c.input);
  EXPECT_EQ(ReadInt(),
            kScanWrapsBeyond64Bits == nullptr ? c.saturated : c.wrapped);
}

const BeyondCase kBeyond64Bits[] = {
    {"TwoTo63MinusOne", "9223372036854775807", INT_MAX, INT_MAX},
    {"TwoTo63", "9223372036854775808", INT_MAX, INT_MIN},
    {"HexTwoTo63", "0x8000000000000000", INT_MAX, INT_MIN},
    {"TwoTo64MinusOne", "18446744073709551615", INT_MAX, -1},
    {"TwoTo64", "18446744073709551616", INT_MAX, -1},
    {"MinusTwoTo63", "-9223372036854775808", INT_MIN, INT_MIN},
    {"MinusTwoTo63MinusOne", "-9223372036854775809", INT_MIN, INT_MAX},
    {"MinusTwoTo64PlusTwelve", "-18446744073709551604", INT_MIN, 12},
    {"MinusTwoTo64", "-18446744073709551616", INT_MIN, -1},
};

INSTANTIATE_TEST_SUITE_P(Console, BeyondTest,
                         ::testing::ValuesIn(kBeyond64Bits), CaseName());

TEST_P(WriteTest, WritesExactly) {
  const WriteCase &c = GetParam();
  EXPECT_EQ(Capture(c.write), c.expected);
}

const WriteCase kWrites[] = {
    {"Zero", [] { PrintInt(0); }, "0"},
    {"Negative", [] { PrintInt(-17); }, "-17"},
    {"Largest", [] { PrintInt(INT32_MAX); }, "2147483647"},
    {"Smallest", [] { PrintInt(INT32_MIN); }, "-2147483648"},
    {"LineFeed", [] { PrintString("\n"); }, "\n"},
    {"Empty", [] { PrintString(""); }, ""},
    {"PercentIsText", [] { PrintString("%s%d%n"); }, "%s%d%n"},
    {"InCallOrder",
     [] {
       PrintInt(1);
       PrintString("\n");
       PrintInt(2);
     },
     "1\n2"},
};

INSTANTIATE_TEST_SUITE_P(Console, WriteTest, ::testing::ValuesIn(kWrites),
                         CaseName());

} // namespace
