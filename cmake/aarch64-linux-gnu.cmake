# Cross build for 64-bit Arm (Debian arm64);
# the tests run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(DIVISORS_CROSS_TRIPLET aarch64-linux-gnu)
set(DIVISORS_CROSS_QEMU aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
