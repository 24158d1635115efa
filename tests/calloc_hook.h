// A link-time wrapper round calloc (-Wl,--wrap=calloc) that records the
// program's allocations and can make one of them fail.
#ifndef DIVISORS_TESTS_CALLOC_HOOK_H
#define DIVISORS_TESTS_CALLOC_HOOK_H

#include <cstddef>
#include <vector>

struct CallocCall {
  std::size_t count;
  std::size_t size;
  bool operator==(const CallocCall &other) const {
    return count == other.count && size == other.size;
  }
};

// Starts recording; the call numbered fail_at (from 1) returns null, and
// none does when fail_at is 0.
void calloc_hook_start(long fail_at);

// Stops recording and returns the calls made since the start.
std::vector<CallocCall> calloc_hook_stop();

#endif
