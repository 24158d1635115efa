# What every cross toolchain file shares: Debian's cross compilers for the
# triplet DIVISORS_CROSS_TRIPLET (with the suffix
# DIVISORS_CROSS_COMPILER_SUFFIX, if any), and their sysroot, searched for
# libraries, headers and packages but never for programs. Each toolchain
# file sets CMAKE_SYSTEM_NAME, CMAKE_SYSTEM_PROCESSOR and the triplet, and
# then includes this file; the presets name the emulator for the tests.
set(CMAKE_C_COMPILER ${DIVISORS_CROSS_TRIPLET}-gcc${DIVISORS_CROSS_COMPILER_SUFFIX})
set(CMAKE_CXX_COMPILER ${DIVISORS_CROSS_TRIPLET}-g++${DIVISORS_CROSS_COMPILER_SUFFIX})
set(CMAKE_FIND_ROOT_PATH /usr/${DIVISORS_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
