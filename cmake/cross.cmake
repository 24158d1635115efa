# What both cross toolchain files, linux-cross.cmake and the Windows one,
# share: Debian's cross compilers for the triplet DIVISORS_CROSS_TRIPLET
# (with the suffix DIVISORS_CROSS_COMPILER_SUFFIX, if any, from the package
# DIVISORS_CROSS_PACKAGE), or clang-<N> for it where DIVISORS_CROSS_COMPILER
# says so, and their sysroot, searched for libraries,
# headers and packages but never for programs. The presets name the
# emulator for the tests.
include(${CMAKE_CURRENT_LIST_DIR}/Require.cmake)
if(NOT DIVISORS_CROSS_PACKAGE)
  set(DIVISORS_CROSS_PACKAGE g++-${DIVISORS_CROSS_TRIPLET})
endif()
if(DIVISORS_CROSS_COMPILER MATCHES "^clang-([0-9]+)$")
  # clang for the triplet, over the same cross libraries, which it finds
  # where Debian's cross compiler keeps them: that package too is needed.
  set(version ${CMAKE_MATCH_1})
  divisors_require_program(CMAKE_C_COMPILER clang-${version} clang-${version})
  divisors_require_program(CMAKE_CXX_COMPILER clang-${version} clang++-${version})
  divisors_require_file(${DIVISORS_CROSS_PACKAGE}
    /usr/${DIVISORS_CROSS_TRIPLET}/include/c++)
  set(CMAKE_C_COMPILER_TARGET ${DIVISORS_CROSS_TRIPLET})
  set(CMAKE_CXX_COMPILER_TARGET ${DIVISORS_CROSS_TRIPLET})
  divisors_require_program(CMAKE_AR binutils-${DIVISORS_CROSS_TRIPLET}
    ${DIVISORS_CROSS_TRIPLET}-ar)
  divisors_require_program(CMAKE_RANLIB binutils-${DIVISORS_CROSS_TRIPLET}
    ${DIVISORS_CROSS_TRIPLET}-ranlib)
elseif(DIVISORS_CROSS_COMPILER AND NOT DIVISORS_CROSS_COMPILER STREQUAL "gcc")
  message(FATAL_ERROR "DIVISORS_CROSS_COMPILER: '${DIVISORS_CROSS_COMPILER}' is neither gcc nor clang-<N>")
else()
  divisors_require_program(CMAKE_C_COMPILER ${DIVISORS_CROSS_PACKAGE}
    ${DIVISORS_CROSS_TRIPLET}-gcc${DIVISORS_CROSS_COMPILER_SUFFIX})
  divisors_require_program(CMAKE_CXX_COMPILER ${DIVISORS_CROSS_PACKAGE}
    ${DIVISORS_CROSS_TRIPLET}-g++${DIVISORS_CROSS_COMPILER_SUFFIX})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${DIVISORS_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
