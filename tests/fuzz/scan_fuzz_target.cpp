// Differential fuzz target for the candidate scan itself: each input picks
// one variant that this CPU runs (or the sixteen-lane layout built for any
// CPU) and one scan, a number n anywhere in the 32-bit range and a start,
// and checks the variant's answer against plain division over the same
// candidates.
//
// A scan costs as many candidates as it passes, so the inputs are decoded
// into scans that stop soon: a divisor placed a bounded distance after the
// start, or a start a bounded distance below n. Some shapes aim at the
// kernel's hard spots: a start around the point where the lanes take over,
// a divisor at the seam between the division before the lanes and them,
// a block, whole or short, whose proof holds with equality or fails by one
// in one lane, a divisor at the first or last step of a block, and the short
// last block and tail before n.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "block_edge.h"
#include "kernel/takeover.h"
#include "oracle.h"
#include "scan.h"
#include "scan_layout16.h"

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// Scans that would pass more candidates than this are not run.
constexpr std::int64_t kLimit = std::int64_t{1} << 16;

struct Variant {
  const char *name;
  scan_fn scan;
  std::int64_t lanes;       // lanes to a vector
  std::int64_t stride;      // lanes in all (scan_stride)
  std::int64_t block;       // steps to a block
  std::int64_t short_block; // steps to a short block, or 0
  // The largest quotient m for which a divisor near m * stride, just above
  // the takeover, keeps n = m * p within half the range.
  std::int64_t quotients;
};

// The variants under test that this CPU runs.
const std::vector<Variant> &variants() {
  static const std::vector<Variant> all = [] {
    std::vector<Variant> runnable;
    for (const scan_variant &v : scan_variants_under_test()) {
      if (v.supported()) {
        const std::int64_t stride = scan_stride(v.layout);
        std::int64_t m = 1;
        while ((m + 1) * (m + 1) * stride < kMax / 2) {
          ++m;
        }
        runnable.push_back({v.name, v.scan, std::int64_t{v.layout.lanes},
                            stride, std::int64_t{v.layout.block},
                            std::int64_t{v.layout.short_block}, m});
      }
    }
    return runnable;
  }();
  return all;
}

// The input read as a stream of numbers; past its end every read is 0.
class Bytes {
public:
  Bytes(const std::uint8_t *data, std::size_t size)
      : data_(data), size_(size) {}

  std::uint32_t byte() { return at_ < size_ ? data_[at_++] : 0U; }

  std::uint32_t word() {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
      w |= byte() << (8 * i);
    }
    return w;
  }

  // A number in [0, bound), for bound >= 1.
  std::int64_t below(std::int64_t bound) {
    return static_cast<std::int64_t>(word() %
                                     static_cast<std::uint64_t>(bound));
  }

  // A number in [0, bound) drawn on a log scale: as many below 16 as
  // between 16 and 256, and so on.
  std::int64_t scaled(std::int64_t bound) {
    int bits = 0;
    while ((bound >> bits) != 0) {
      ++bits;
    }
    const std::int64_t top = std::int64_t{1}
                             << (byte() % static_cast<std::uint32_t>(bits + 1));
    return below(std::min(bound, top));
  }

  // One of the given values, or for the last choice any in [0, bound) on
  // a log scale.
  std::int64_t pick(const std::vector<std::int64_t> &values,
                    std::int64_t bound) {
    const std::uint32_t which =
        byte() % static_cast<std::uint32_t>(values.size() + 1);
    return which < values.size() ? values[which] : scaled(bound);
  }

private:
  const std::uint8_t *data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

struct Scan {
  std::int64_t n;
  std::int64_t from;
};

// A start some way below n, or at or past it, for n anywhere in the range:
// the tail, the short last block, and n of 1 or less.
Scan near_the_end(Bytes &in, const Variant &v) {
  const auto n = static_cast<std::int32_t>(in.word());
  const std::int64_t back =
      in.pick({0, 1, v.stride - 1, v.stride, v.stride + 1, v.block * v.stride},
              3 * v.block * v.stride) -
      in.below(4);
  return {n, std::max<std::int64_t>(1, n - back)};
}

// A gap from the start to a divisor, often to a step's first or last lane
// at a block's first or last step.
std::int64_t gap(Bytes &in, const Variant &v) {
  if (in.byte() % 2 == 0) {
    return in.scaled(kLimit);
  }
  const std::int64_t step = in.pick(
      {0, 1, v.block - 1, v.block, v.block + 1, 2 * v.block - 1}, 2 * v.block);
  const std::int64_t lane = in.pick({0, v.stride - 1}, v.stride);
  return step * v.stride + lane;
}

// A divisor p placed a bounded gap after a start anywhere, n = p * m.
Scan divisor_ahead(Bytes &in, const Variant &v) {
  const std::int64_t from = 1 + in.scaled(kMax);
  const std::int64_t p = std::min(kMax, from + gap(in, v));
  const std::int64_t m = 1 + in.scaled(kMax / p);
  return {p * m, from};
}

// A divisor p near the point where the lanes take over, with quotient m
// from 1 into the thousands, and a start around that point.
Scan around_takeover(Bytes &in, const Variant &v) {
  const std::int64_t m = 1 + in.scaled(v.quotients);
  const std::int64_t p = std::max<std::int64_t>(
      1, m * v.stride + in.below(4 * v.stride) - 2 * v.stride);
  const std::int64_t n = std::min(kMax, m * p);
  const std::int64_t from =
      lanes_take_over(n, v.stride) + in.below(4 * v.stride) - 3 * v.stride;
  return {n, std::clamp<std::int64_t>(from, 1, std::max<std::int64_t>(1, p))};
}

// A divisor p at the seam between the division and the lanes: the lanes'
// first candidate, or the last candidate divided, with quotient m and a
// start up to four vectors of lanes below p, so that p falls in any lane of
// a divided vector or in the divided tail.
Scan at_division_seam(Bytes &in, const Variant &v) {
  const std::int64_t m = 1 + in.scaled(v.quotients);
  const std::int64_t below = in.byte() % 2;
  const std::int64_t back = in.below(4 * v.lanes + 1);
  for (std::int64_t p = std::max<std::int64_t>(1, (m - 2) * v.stride);
       p <= (m + 2) * v.stride && m * p <= kMax; ++p) {
    if (lanes_take_over(m * p, v.stride) == p + below) {
      return {m * p, std::max<std::int64_t>(1, p - back)};
    }
  }
  return {m * v.stride, 1};
}

// n = q * c + offset, where c is in a lane and at a step at the edge of a
// block (block_edge.h) of a scan from a above the takeover, the block whole
// or short. With offset 0 the lane's remainder at the block's start
// is exactly the proof's bound; with -1 the proof fails by one there and
// the quotient drops at the last step.
Scan block_edge(Bytes &in, const Variant &v) {
  const std::int64_t span = v.block * v.stride;
  const std::int64_t a = v.stride + in.scaled(kMax / 2 - 3 * span);
  const std::int64_t q_max =
      std::max<std::int64_t>(1, std::min(a / v.stride, kMax / (a + 3 * span)));
  const std::int64_t q = 1 + in.scaled(q_max);
  const std::int64_t lane = in.pick(block_edge_lanes(v.stride), v.stride);
  const std::int64_t step =
      in.pick(block_edge_steps(v.block, v.short_block), 3 * v.block);
  // Off a multiple of c, the scan usually runs far to the next divisor
  // and is not run at all; so most cases stay on one.
  const std::int64_t offset = in.byte() % 4 != 0 ? 0 : in.below(5) - 2;
  const std::int64_t n = block_edge_number(a, q, lane, step, v.stride, offset);
  return {std::min(kMax, n), a};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  Bytes in(data, size);
  const std::vector<Variant> &all = variants();
  const Variant &v = all[in.byte() % all.size()];
  Scan s{};
  switch (in.byte() % 5) {
  case 0:
    s = near_the_end(in, v);
    break;
  case 1:
    s = divisor_ahead(in, v);
    break;
  case 2:
    s = around_takeover(in, v);
    break;
  case 3:
    s = block_edge(in, v);
    break;
  default:
    s = at_division_seam(in, v);
    break;
  }
  // Every shape keeps n within the range and the start at 1 or above; the
  // clamps only make that plain where a start is pushed past the top.
  const auto n = static_cast<std::int32_t>(s.n);
  const auto from =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(s.from, 1, kMax));
  const std::optional<std::int32_t> want =
      oracle::next_divisor(n, from, kLimit);
  if (!want) {
    return -1; // Too far to the next divisor: not worth keeping.
  }
  const std::int32_t got = v.scan(n, from);
  if (got != *want) {
    std::fprintf(stderr, "%s scan of n = %d from %d: got %d, want %d\n", v.name,
                 n, from, got, *want);
    std::abort();
  }
  return 0;
}
