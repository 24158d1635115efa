# The test program's tests as ctest tests: labelled where they are too slow
# for an emulator or Wine, and in shards under one. Included by
# tests/CMakeLists.txt, in its scope, once divisors_tests is defined.

# A cross-built program runs under the same emulator as the tests that
# start it; the child runner puts it in front of every program it runs.
# On Windows the children run under the same Wine as the tests, unprefixed.
set(emulator_environment "")
set(test_environment "")
# The emulator's CPU gets the widest variant (the test variant.<family>
# checks it), which the choice test is told, since /proc under it is the host's.
if(CMAKE_CROSSCOMPILING_EMULATOR AND NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
  list(GET scan_variants 0 widest)
  set(emulator_environment "DIVISORS_TEST_EMULATOR=${emulator}"
    "DIVISORS_EXPECTED_VARIANT=${widest}")
  set(test_environment ENVIRONMENT "${emulator_environment}")
endif()
# The tests too slow to run under an emulator or under Wine: the largest
# numbers, random numbers across the range, the generated differential
# test, and the brute-force sweep, which starts the program 2006 times.
# Each is marked where it is written, beside its case table or its test,
# by a line "// slow under emulation: <gtest patterns>" (or "under Wine"),
# read from every test source here, and discovered with a ctest label that
# says so, which the presets for those runs exclude: a test too slow under
# Wine is slower still under emulation, and the cross presets exclude both
# labels. The emulated x86-64 runs leave the same tests out. The test
# tests.slow_marks_name_tests fails if a pattern names no test, as when a
# marked case is renamed.
file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
set(slow_patterns "")
set(slow_under_wine "")
set(slow_under_emulation "")
foreach(source IN LISTS test_sources)
  file(STRINGS ${source} marks REGEX "^// slow under (emulation|Wine): ")
  foreach(mark IN LISTS marks)
    string(REGEX MATCH "^// slow under (emulation|Wine): (.*)$" _ "${mark}")
    set(where ${CMAKE_MATCH_1})
    separate_arguments(patterns UNIX_COMMAND "${CMAKE_MATCH_2}")
    list(APPEND slow_patterns ${patterns})
    if(where STREQUAL "Wine")
      list(APPEND slow_under_wine ${patterns})
    else()
      list(APPEND slow_under_emulation ${patterns})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES slow_patterns)
list(REMOVE_DUPLICATES slow_under_emulation)
list(JOIN slow_under_wine ":" slow_under_wine)
list(JOIN slow_under_emulation ":" slow_under_emulation)
set(slow_under_emulation "${slow_under_wine}:${slow_under_emulation}")
gtest_discover_tests(divisors_tests DISCOVERY_TIMEOUT 60
  TEST_FILTER "${slow_under_wine}"
  PROPERTIES LABELS slow-under-wine ${test_environment})
gtest_discover_tests(divisors_tests DISCOVERY_TIMEOUT 60
  TEST_FILTER "${slow_under_emulation}-${slow_under_wine}"
  PROPERTIES LABELS slow-under-emulation ${test_environment})
# The rest, natively, one ctest test each. Under an emulator, where every
# start of the test program costs about a fifth of a second, and under
# Wine, where it costs about a tenth, they run in a few shards instead,
# each one process running its share of them; a failing shard's output
# names the tests that failed.
set(DIVISORS_TEST_SHARDS 4 CACHE STRING
  "In how many processes a cross build's tests run under their emulator")
if(NOT CMAKE_CROSSCOMPILING)
  gtest_discover_tests(divisors_tests DISCOVERY_TIMEOUT 60
    TEST_FILTER "-${slow_under_emulation}"
    PROPERTIES ${test_environment})
else()
  foreach(shard RANGE 1 ${DIVISORS_TEST_SHARDS})
    set(name divisors_tests.shard.${shard}-of-${DIVISORS_TEST_SHARDS})
    math(EXPR index "${shard} - 1")
    add_test(NAME ${name}
      COMMAND divisors_tests "--gtest_filter=-${slow_under_emulation}")
    set_property(TEST ${name} PROPERTY ENVIRONMENT ${emulator_environment}
      GTEST_TOTAL_SHARDS=${DIVISORS_TEST_SHARDS} GTEST_SHARD_INDEX=${index})
  endforeach()
endif()
# Every slow mark names at least one test.
if(NOT CMAKE_CROSSCOMPILING)
  add_test(NAME tests.slow_marks_name_tests
    COMMAND ${CMAKE_COMMAND} -DTESTS=$<TARGET_FILE:divisors_tests>
            "-DPATTERNS=${slow_patterns}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/slow_marks.cmake)
endif()
