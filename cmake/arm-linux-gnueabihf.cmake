# Cross build for 32-bit hard-float Arm (Debian armhf);
# the tests run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(DIVISORS_CROSS_TRIPLET arm-linux-gnueabihf)
set(DIVISORS_CROSS_QEMU arm)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
