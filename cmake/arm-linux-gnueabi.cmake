# Cross build for 32-bit soft-float Arm (Debian armel);
# the tests run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(DIVISORS_CROSS_TRIPLET arm-linux-gnueabi)
set(DIVISORS_CROSS_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
