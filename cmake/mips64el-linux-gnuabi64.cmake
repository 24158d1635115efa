# Cross build for 64-bit little-endian MIPS (Debian mips64el);
# its tests run under qemu-user, as its preset says.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(DIVISORS_CROSS_TRIPLET mips64el-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
