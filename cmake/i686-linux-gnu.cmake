# Cross build for 32-bit x86 (Debian i386);
# its tests run under qemu-user, as its preset says.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(DIVISORS_CROSS_TRIPLET i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
