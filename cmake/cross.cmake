# What every cross toolchain file shares: Debian's cross compiler for the
# triplet DIVISORS_CROSS_TRIPLET, its sysroot, and qemu-user as the emulator
# that runs the tests. Each toolchain file sets CMAKE_SYSTEM_PROCESSOR,
# DIVISORS_CROSS_TRIPLET and DIVISORS_CROSS_QEMU (the emulator's suffix)
# and then includes this file.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${DIVISORS_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${DIVISORS_CROSS_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${DIVISORS_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The emulator finds the cross C library through -L. LD_LIBRARY_PATH keeps
# the loader from taking a host library of the same name that ld.so.cache
# lists instead (the host's 32-bit glibc, for one, on which fork() hangs).
set(CMAKE_CROSSCOMPILING_EMULATOR
  /usr/bin/qemu-${DIVISORS_CROSS_QEMU}
  -L /usr/${DIVISORS_CROSS_TRIPLET}
  -E LD_LIBRARY_PATH=/usr/${DIVISORS_CROSS_TRIPLET}/lib)
