// The calloc wrapper behind the allocation tests.
#include "calloc_hook.h"

extern "C" void *__real_calloc(std::size_t count, std::size_t size);
extern "C" void *__wrap_calloc(std::size_t count, std::size_t size);

namespace {

// The hook is test-only state; the program itself keeps none.
bool recording = false;
long fail_at = 0;
std::vector<CallocCall> *calls = nullptr;

} // namespace

void calloc_hook_start(long fail) {
  calls = new std::vector<CallocCall>;
  fail_at = fail;
  recording = true;
}

std::vector<CallocCall> calloc_hook_stop() {
  recording = false;
  std::vector<CallocCall> made = *calls;
  delete calls;
  calls = nullptr;
  return made;
}

extern "C" void *__wrap_calloc(std::size_t count, std::size_t size) {
  if (recording) {
    calls->push_back({count, size});
    if (static_cast<long>(calls->size()) == fail_at) {
      return nullptr;
    }
  }
  return __real_calloc(count, size);
}
