# The programs that the tests start beside the program itself. Included
# by tests/CMakeLists.txt, in its scope.

# The program with a calloc that the environment can make fail.
add_executable(divisors-failalloc failalloc_main.cpp)
target_link_libraries(divisors-failalloc PRIVATE
  divisors_program divisors_test_support divisors_options)
target_link_options(divisors-failalloc PRIVATE -Wl,--wrap=calloc)

# Which scan variant the CPU gets; the emulated-CPU tests ask it.
add_executable(divisors-variant variant_main.cpp)
target_link_libraries(divisors-variant PRIVATE divisors_program divisors_options)

# A launcher under which the close of standard output fails: a Linux
# seccomp filter, for the processors whose system calls it knows.
if(NOT CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|aarch64)$")
  add_executable(divisors-close-fails close_fails_main.cpp)
  target_link_libraries(divisors-close-fails PRIVATE divisors_options)
  # The filter matches the system calls of this architecture alone.
  string(TOUPPER "${CMAKE_SYSTEM_PROCESSOR}" audit_arch)
  target_compile_definitions(divisors-close-fails PRIVATE
    DIVISORS_AUDIT_ARCH=AUDIT_ARCH_${audit_arch})
endif()
