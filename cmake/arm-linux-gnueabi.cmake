# Cross build for 32-bit soft-float Arm (Debian armel);
# its tests run under qemu-user, as its preset says.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(DIVISORS_CROSS_TRIPLET arm-linux-gnueabi)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
