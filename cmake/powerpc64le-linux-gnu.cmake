# Cross build for 64-bit little-endian POWER (Debian ppc64el);
# the tests run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(DIVISORS_CROSS_TRIPLET powerpc64le-linux-gnu)
set(DIVISORS_CROSS_QEMU ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
