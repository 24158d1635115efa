# Cross build for 32-bit little-endian MIPS (Debian mipsel);
# the tests run under qemu-mipsel.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(DIVISORS_CROSS_TRIPLET mipsel-linux-gnu)
set(DIVISORS_CROSS_QEMU mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
