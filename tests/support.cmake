# The tests' own support code: each platform's twins of it, the temporary
# files, the AVX-512 layout built for any CPU, and the choice test's report
# of the CPU. Included by tests/CMakeLists.txt, in its scope.

# Each platform's own code sits in a twin of the file, chosen here: the
# child runner is Linux's, Windows's or the WASI test host's, the temporary
# files POSIX's, WASI's or Windows's (in POSIX's folder but on Windows),
# the moves between descriptors WASI's or everyone else's. Elsewhere (GNU
# Hurd, say) the tests that start the program skip, with the reason, and
# the others run.
set(descriptors descriptors_posix.cpp)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(child_runner child_windows.cpp)
  set(temp_files temp_file_windows.cpp)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(child_runner child_linux.cpp)
  set(temp_files temp_folder_posix.cpp temp_file_posix.cpp)
elseif(WASI)
  set(child_runner child_wasi.cpp)
  set(temp_files temp_folder_posix.cpp temp_file_wasi.cpp)
  set(descriptors descriptors_wasi.cpp)
else()
  message(STATUS "No child runner for ${CMAKE_SYSTEM_NAME}: "
    "the tests that start the program skip")
  set(child_runner child_none.cpp)
  set(temp_files temp_folder_posix.cpp temp_file_posix.cpp)
endif()

# Nameless temporary files, for the tests and the fuzz targets.
add_library(divisors_temp STATIC temp_file.cpp ${temp_files} ${descriptors})
target_include_directories(divisors_temp PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(divisors_temp PRIVATE divisors_options)

# The AVX-512 variant's sixteen-lane layout built for any CPU, for the scan
# tests and the scan's fuzz target. The kernel passes its vectors by value
# between functions of an unnamed namespace, which never cross this one
# file, so no calling convention is at stake; yet GCC 12 ("AVX512F vector
# return without AVX512F enabled changes the ABI") and clang 14 ("AVX
# vector argument ... without 'avx512f' enabled changes the ABI") warn at
# each such function, whatever its linkage. The switch stays rather than
# the kernel taking its vectors by reference and returning them through
# arguments, which every variant's proven step would then depend on the
# optimiser to undo.
add_library(divisors_scan_layout16 STATIC scan_layout16.cpp)
target_include_directories(divisors_scan_layout16 PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(divisors_scan_layout16 PUBLIC divisors_scan PRIVATE divisors_options)
target_compile_options(divisors_scan_layout16 PRIVATE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wno-psabi>)

add_library(divisors_test_support STATIC
  ${child_runner} streams.cpp calloc_hook.cpp)
target_include_directories(divisors_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(divisors_test_support PUBLIC GTest::gtest divisors_temp divisors_options)

# The choice test's own report of the CPU: the twin named for the program's
# twin of the family's features, cpu_<name>.cpp, by the longest part of
# the name that has one, tests/cpu_report_<part>.cpp (cpu_x86_glibc.cpp
# gets cpu_report_x86.cpp); cpu_report_given.cpp where the family has no
# twin (see cpu_report.h). It goes into the support library, which has no
# precompiled header that clang-tidy, reading a Windows twin, would have
# to take from GCC.
get_target_property(scan_detect divisors_scan DIVISORS_SCAN_DETECT)
set(cpu_report cpu_report_given.cpp)
if(scan_detect)
  string(REGEX REPLACE "^cpu_(.*)\\.cpp$" "\\1" part "${scan_detect}")
  while(part AND NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/cpu_report_${part}.cpp)
    string(FIND "${part}" "_" at REVERSE)
    string(SUBSTRING "${part}" 0 ${at} part)
  endwhile()
  if(NOT part)
    message(FATAL_ERROR "No tests/cpu_report_*.cpp for ${scan_detect}: the "
      "choice test has no report of the CPU to hold the table against")
  endif()
  set(cpu_report cpu_report_${part}.cpp)
endif()
target_sources(divisors_test_support PRIVATE cpu_report.cpp ${cpu_report})
target_link_libraries(divisors_test_support PRIVATE divisors_scan)
