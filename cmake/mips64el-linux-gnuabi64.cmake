# Cross build for 64-bit little-endian MIPS (Debian mips64el);
# the tests run under qemu-mips64el.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(DIVISORS_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(DIVISORS_CROSS_QEMU mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
