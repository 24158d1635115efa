# Cross build for 64-bit RISC-V (Debian riscv64);
# the tests run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(DIVISORS_CROSS_TRIPLET riscv64-linux-gnu)
set(DIVISORS_CROSS_QEMU riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
