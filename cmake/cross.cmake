# What both cross toolchain files, linux-cross.cmake and the Windows one,
# share: Debian's cross compilers for the triplet DIVISORS_CROSS_TRIPLET
# (with the suffix DIVISORS_CROSS_COMPILER_SUFFIX, if any, from the package
# DIVISORS_CROSS_PACKAGE), and their sysroot, searched for libraries,
# headers and packages but never for programs. The presets name the
# emulator for the tests.
include(${CMAKE_CURRENT_LIST_DIR}/Require.cmake)
if(NOT DIVISORS_CROSS_PACKAGE)
  set(DIVISORS_CROSS_PACKAGE g++-${DIVISORS_CROSS_TRIPLET})
endif()
divisors_require_program(CMAKE_C_COMPILER ${DIVISORS_CROSS_PACKAGE}
  ${DIVISORS_CROSS_TRIPLET}-gcc${DIVISORS_CROSS_COMPILER_SUFFIX})
divisors_require_program(CMAKE_CXX_COMPILER ${DIVISORS_CROSS_PACKAGE}
  ${DIVISORS_CROSS_TRIPLET}-g++${DIVISORS_CROSS_COMPILER_SUFFIX})
set(CMAKE_FIND_ROOT_PATH /usr/${DIVISORS_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
