# Cross build for IBM Z (Debian s390x);
# the tests run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(DIVISORS_CROSS_TRIPLET s390x-linux-gnu)
set(DIVISORS_CROSS_QEMU s390x)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
