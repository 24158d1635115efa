# Cross build for 32-bit little-endian MIPS (Debian mipsel);
# its tests run under qemu-user, as its preset says.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(DIVISORS_CROSS_TRIPLET mipsel-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
