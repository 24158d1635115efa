// Thousands of generated inputs of every shape, each run through the driver
// on the real standard streams and compared with the oracle.
#include <random>
#include <string>

#include "driver.h"
#include "oracle.h"
#include "streams.h"

namespace {

constexpr std::uint32_t kSeed = 20261218;
constexpr int kInputs = 5000;

class Generator {
public:
  explicit Generator(std::uint32_t seed) : random_(seed) {}

  std::string input() {
    std::string text = pick_of(" \t\n\v\f\r", below(4));
    const bool negative = below(4) == 0;
    if (below(3) == 0) {
      text += negative ? "-" : "+";
    } else if (negative) {
      text += "-";
    }
    text += body(negative);
    // The last tail holds a NUL byte, which ends the number like any junk.
    const std::string tails[] = {"",     "\n", " 18\n",
                                 "junk", "9x", std::string("\0 5", 3)};
    text += tails[below(6)];
    return text;
  }

private:
  std::size_t below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
  }

  std::string pick_of(const std::string &alphabet, std::size_t count) {
    std::string chosen;
    for (std::size_t i = 0; i < count; ++i) {
      chosen += alphabet[below(alphabet.size())];
    }
    return chosen;
  }

  std::string body(bool negative) {
    switch (below(10)) {
    case 0:
    case 1:
      return "0" + pick_of("01234567", below(8));
    case 2:
    case 3:
      return (below(2) == 0 ? "0x" : "0X") +
             pick_of("0123456789abcdefABCDEF", below(6));
    case 4:
      // Far beyond 32 bits; mostly negative, as the largest positive
      // numbers are the slowest to list.
      if (!negative && below(50) != 0) {
        return "0";
      }
      return pick_of("123456789", 1) + pick_of("0123456789", 15 + below(30));
    case 5:
      return pick_of("xyz-+.", 1 + below(2));
    default:
      return pick_of("123456789", 1) + pick_of("0123456789", below(5));
    }
  }

  std::mt19937 random_;
};

std::string escaped(const std::string &text) {
  std::string out;
  for (const char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += c;
    } else {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x",
                    static_cast<unsigned char>(c));
      out += code;
    }
  }
  return out;
}

// slow under emulation: *Differential*
class Differential : public Streams {};

TEST_F(Differential, GeneratedInputsMatchOracle) {
  RecordProperty("seed", static_cast<int>(kSeed));
  Generator generator(kSeed);
  for (int i = 0; i < kInputs; ++i) {
    const std::string input = generator.input();
    Feed(input);
    const std::string got = Capture([] { func_main(); });
    ASSERT_EQ(got, oracle::listing(oracle::number(input)))
        << "seed " << kSeed << ", input " << i << ": \"" << escaped(input)
        << "\"";
  }
}

} // namespace
