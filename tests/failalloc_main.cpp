// The program with one calloc made to fail: the call numbered by the
// environment variable DIVISORS_TEST_FAIL_CALLOC. Built only for tests.
#include <cstdlib>

#include "calloc_hook.h"
#include "driver.h"
#include "failure.h"

int main() {
  const char *fail_at = std::getenv("DIVISORS_TEST_FAIL_CALLOC");
  calloc_hook_start(fail_at == nullptr ? 0 : std::atol(fail_at));
  return func_finish(func_main());
}
