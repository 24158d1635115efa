# What both cross toolchain files, linux-cross.cmake and the Windows one,
# share: Debian's cross compilers for the triplet DIVISORS_CROSS_TRIPLET
# (with the suffix DIVISORS_CROSS_COMPILER_SUFFIX, if any), and their
# sysroot, searched for libraries, headers and packages but never for
# programs. The presets name the emulator for the tests.
set(CMAKE_C_COMPILER ${DIVISORS_CROSS_TRIPLET}-gcc${DIVISORS_CROSS_COMPILER_SUFFIX})
set(CMAKE_CXX_COMPILER ${DIVISORS_CROSS_TRIPLET}-g++${DIVISORS_CROSS_COMPILER_SUFFIX})
set(CMAKE_FIND_ROOT_PATH /usr/${DIVISORS_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
