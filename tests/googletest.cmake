# GoogleTest: built from the sources given (for cross builds), or the
# installed one. Included by tests/CMakeLists.txt, in its scope.
set(DIVISORS_GTEST_SOURCE_DIR "" CACHE PATH
  "Build GoogleTest from these sources (for cross builds) instead of the installed one")
if(DIVISORS_GTEST_SOURCE_DIR)
  include(${PROJECT_SOURCE_DIR}/cmake/Require.cmake)
  divisors_require_file(googletest ${DIVISORS_GTEST_SOURCE_DIR}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  # WASI has no threads.
  if(WASI)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  endif()
  # The sources define GTest::gtest and GTest::gtest_main themselves.
  add_subdirectory(${DIVISORS_GTEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)
  # WASI's C library has no descriptor copies, which GoogleTest's capture
  # of the standard streams needs, and its C++ library no exceptions.
  if(WASI)
    target_compile_definitions(gtest PUBLIC
      GTEST_HAS_STREAM_REDIRECTION=0 GTEST_HAS_EXCEPTIONS=0)
    set_property(TARGET gtest gtest_main APPEND_STRING PROPERTY
      COMPILE_FLAGS " -fno-exceptions")
    # wasi-libc's <signal.h> stops the compile unless signals are emulated,
    # and GoogleTest 1.16's gtest.cc includes it (1.12's does not): where
    # both hold, GoogleTest is built with the emulation, and linked to it.
    file(STRINGS ${DIVISORS_GTEST_SOURCE_DIR}/googletest/src/gtest.cc
      gtest_signal REGEX "^#include <(csignal|signal\\.h)>")
    if(gtest_signal)
      include(CheckIncludeFileCXX)
      check_include_file_cxx(csignal DIVISORS_HAS_CSIGNAL)
      if(NOT DIVISORS_HAS_CSIGNAL)
        target_compile_definitions(gtest PRIVATE _WASI_EMULATED_SIGNAL)
        target_link_libraries(gtest PUBLIC wasi-emulated-signal)
      endif()
    endif()
    # The C library's start calls main(argc, argv), __main_argc_argv to
    # clang; Debian 13's wasi-libc refers to it weakly, and a weak reference
    # takes nothing from an archive, so GoogleTest's main is asked for.
    target_link_options(gtest_main INTERFACE LINKER:--undefined=__main_argc_argv)
  endif()
else()
  find_package(GTest)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "GoogleTest not found: apt-get install libgtest-dev, "
      "then run the same command again")
  endif()
endif()
include(GoogleTest)
