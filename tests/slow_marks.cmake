# Fails unless each gtest pattern of the slow marks (tests/discover.cmake)
# names at least one test of the test program: a marked case that was
# renamed would otherwise fall silently out of its label.
#   cmake -DTESTS=<divisors_tests> -DPATTERNS=<pattern;...> -P slow_marks.cmake
set(unmatched "")
foreach(pattern IN LISTS PATTERNS)
  execute_process(COMMAND ${TESTS} --gtest_list_tests --gtest_filter=${pattern}
    OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TESTS} --gtest_list_tests failed: ${status}")
  endif()
  # A test's line is indented below its suite's.
  if(NOT listed MATCHES "\n  [^ \n]")
    list(APPEND unmatched ${pattern})
  endif()
endforeach()
if(unmatched)
  message(FATAL_ERROR "slow marks that name no test: ${unmatched}")
endif()
list(LENGTH PATTERNS count)
message(STATUS "each of the ${count} slow marks names a test")
