# Toolchain file for a cross build for Linux with Debian's cross compilers
# for the triplet DIVISORS_CROSS_TRIPLET, such as aarch64-linux-gnu, which
# each cross preset sets from cmake/architectures.tsv. The processor is the
# triplet's first field.
if(NOT DIVISORS_CROSS_TRIPLET)
  message(FATAL_ERROR "set DIVISORS_CROSS_TRIPLET, such as aarch64-linux-gnu")
endif()
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${DIVISORS_CROSS_TRIPLET}")
# The compiler checks build projects of their own, which read this file
# again.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DIVISORS_CROSS_TRIPLET
  DIVISORS_CROSS_COMPILER)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
