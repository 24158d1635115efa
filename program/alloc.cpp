// Checked heap allocation for the factor block and the line-break texts.
#include "alloc.h"

#include <cstring>

#include "failure.h"

void *func_alloc(std::int32_t count, std::size_t size) {
  void *block = std::calloc(static_cast<std::size_t>(count), size);
  if (block == nullptr) {
    func_fail("memory exhausted");
  }
  return block;
}

char *func_text(const char *literal) {
  const std::size_t length = std::strlen(literal) + 1;
  auto *text = static_cast<char *>(
      func_alloc(static_cast<std::int32_t>(length), sizeof(char)));
  std::strcpy(text, literal);
  return text;
}
