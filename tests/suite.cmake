# The test program, divisors_tests: its files, how they are compiled, and
# what the build tells them (the programs to start, the variants and their
# features). Included by tests/CMakeLists.txt, in its scope.

# The scan's tests take the longest to compile, several times as long as
# any other file: listed first, they start first in a native build, and do
# not hold up the end of the build.
add_executable(divisors_tests
  scan_test.cpp
  console_float_test.cpp
  console_test.cpp
  factor_test.cpp
  cli_test.cpp
  differential_test.cpp
  fault_test.cpp
)
target_link_libraries(divisors_tests PRIVATE divisors_program
  divisors_scan_layout16 divisors_test_support GTest::gtest_main divisors_options)
# GoogleTest's header takes most of the time that a small test file takes
# to compile; it is compiled once, as a precompiled header. A cross build
# goes further and compiles the test files as one unit, since most of what
# is left is the same GoogleTest and standard library templates,
# instantiated in every file: the whole armhf build with g++ 12, on a Zen
# 1, takes 99 cpu-s rather than 150; clang, whose precompiled header does
# more, gains little. So two test files cannot each define a helper of the
# same name, even in an unnamed namespace: the cross builds fail if they
# do. A native build, where the tests are edited one file at a time and
# clang-tidy reads each, keeps a unit for each file.
if(CMAKE_CROSSCOMPILING)
  set_target_properties(divisors_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
else()
  target_precompile_headers(divisors_tests PRIVATE <gtest/gtest.h>)
endif()
# The tests' own code (and GoogleTest's, which a cross build compiles) is
# compiled without optimisation in every build, which runs no slower,
# since the time goes into the program's code that the tests call, and
# compiles faster: scan_test.cpp with g++ 12 in 12 s rather than 17, under
# the sanitizers in 18 rather than 62, cross-built for armhf (without
# debug information) in 11 rather than 85. The program, its scan
# and the kernel that scan_layout16.cpp instantiates keep the build's
# flags, so what the tests check does not change. A cross build, whose
# tests run under an emulator or Wine, leaves out their debug information
# too; a native one keeps it, for a failing test's backtrace.
foreach(target IN ITEMS divisors_tests divisors_test_support gtest gtest_main)
  if(TARGET ${target})
    target_compile_options(${target} PRIVATE -O0
      $<$<BOOL:${CMAKE_CROSSCOMPILING}>:-g0>)
  endif()
endforeach()
target_link_options(divisors_tests PRIVATE -Wl,--wrap=calloc)
# GNU ld's RISC-V relaxation takes over a minute on the test program's
# unoptimised code, against two seconds without it; the tests need none.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR MATCHES "^riscv")
  target_link_options(divisors_tests PRIVATE -Wl,--no-relax)
endif()
target_compile_definitions(divisors_tests PRIVATE
  DIVISORS_BINARY="$<TARGET_FILE:divisors>"
  DIVISORS_FAILALLOC_BINARY="$<TARGET_FILE:divisors-failalloc>"
)
# What the variant table must hold here, in the registry's order.
get_target_property(scan_variants divisors_scan DIVISORS_SCAN_VARIANTS)
get_target_property(scan_family divisors_scan DIVISORS_SCAN_FAMILY)
list(JOIN scan_variants "," scan_variant_list)
# And the features that each needs of the CPU, + between them, empty for
# none, in the same order, for the choice test to ask its own report of.
get_target_property(scan_feature_list divisors_scan DIVISORS_SCAN_FEATURES)
target_compile_definitions(divisors_tests PRIVATE
  DIVISORS_SCAN_EXPECTED="${scan_variant_list}"
  DIVISORS_SCAN_FEATURES="${scan_feature_list}")
# AddressSanitizer's allocator answers for a block's size, and its shadow
# memory rules out an address-space limit.
if("address" IN_LIST DIVISORS_SANITIZERS)
  target_compile_definitions(divisors_tests PRIVATE DIVISORS_ADDRESS_SANITIZER=1)
endif()
# The programs that the tests start are needed when the tests link, not
# before their files compile, which would wait for GoogleTest's own build.
set_property(TARGET divisors_tests APPEND PROPERTY LINK_DEPENDS
  $<TARGET_FILE:divisors> $<TARGET_FILE:divisors-failalloc>)
# Empty where the launcher is not built; the tests that need it skip then.
set(close_fails_binary "")
if(TARGET divisors-close-fails)
  set(close_fails_binary "$<TARGET_FILE:divisors-close-fails>")
  set_property(TARGET divisors_tests APPEND PROPERTY LINK_DEPENDS
    $<TARGET_FILE:divisors-close-fails>)
endif()
target_compile_definitions(divisors_tests PRIVATE
  DIVISORS_CLOSE_FAILS_BINARY="${close_fails_binary}")
