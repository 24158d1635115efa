# Cross build for 32-bit x86 (Debian i386);
# the tests run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(DIVISORS_CROSS_TRIPLET i686-linux-gnu)
set(DIVISORS_CROSS_QEMU i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
