// Checked heap allocation for the factor block and the line-break texts.
#include "alloc.h"

#include "failure.h"

void *func_alloc(std::int32_t count, std::size_t size) {
  void *block = std::calloc(static_cast<std::size_t>(count), size);
  if (block == nullptr) {
    func_fail("memory exhausted");
  }
  return block;
}
