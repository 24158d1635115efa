// The sixteen-lane layout of the AVX-512 variant, built for any CPU.
#ifndef DIVISORS_TESTS_SCAN_LAYOUT16_H
#define DIVISORS_TESTS_SCAN_LAYOUT16_H

#include <cstdint>
#include <vector>

#include "scan.h"

// The program's variants, in their order of preference, followed by the
// AVX-512 variant's kernel compiled for the base instruction set, which
// runs on every CPU: what the tests and the fuzz target check.
std::vector<scan_variant> scan_variants_under_test();

#endif
