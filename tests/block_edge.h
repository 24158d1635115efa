// The numbers at the edges of a scan's blocks, for a layout of stride
// lanes (lanes times vectors) and blocks of block steps, short blocks of
// short_block (0 for none): one generator for the scan's tests, which take
// named cases from it, and for the scan's fuzz target, which picks among
// the same steps and lanes.
//
// A scan from a, far above the point where the lanes take over, puts
// candidate a + i in lane i, and block k starts at a + k * block * stride.
// Where a lane of quotient q has r = block * q * stride, the block is proven
// with nothing to spare, and the candidate that follows it in that lane
// divides n; one less and the proof fails, and the lane's quotient drops
// at the block's last step. Putting that lane last gives every other lane a
// larger remainder. The same holds for a short block: r = short_block * q *
// stride proves it with nothing to spare.
#ifndef DIVISORS_TESTS_BLOCK_EDGE_H
#define DIVISORS_TESTS_BLOCK_EDGE_H

#include <cstdint>
#include <vector>

// n = q * c + offset, where c is the candidate in the given lane at the
// given step of a scan from a.
inline std::int64_t block_edge_number(std::int64_t a, std::int64_t q,
                                      std::int64_t lane, std::int64_t step,
                                      std::int64_t stride,
                                      std::int64_t offset) {
  return q * (a + lane + step * stride) + offset;
}

// The lanes at the edges: the first and the last.
inline std::vector<std::int64_t> block_edge_lanes(std::int64_t stride) {
  return {0, stride - 1};
}

// The steps at the edges: the first of the first block; the last of a
// short block and the two after it (with no short blocks, short_block is 0
// and these are around the first step); the last of a whole block and the
// two after it; the first of the third block.
inline std::vector<std::int64_t> block_edge_steps(std::int64_t block,
                                                  std::int64_t short_block) {
  return {0,         short_block - 1, short_block, short_block + 1,
          block - 1, block,           block + 1,   2 * block};
}

#endif
