# Cross build for 64-bit Windows with Debian's mingw-w64 GCC; the tests run
# under Wine, which tests/runners.cmake sets up. The posix thread model
# gives the C++ runtime the std::mutex that GoogleTest needs, and static
# linking spares the .exe the compiler's DLLs, which Windows would not find.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(DIVISORS_CROSS_TRIPLET x86_64-w64-mingw32)
set(DIVISORS_CROSS_COMPILER_SUFFIX -posix)
set(DIVISORS_CROSS_PACKAGE g++-mingw-w64-x86-64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
divisors_require_program(CMAKE_RC_COMPILER binutils-mingw-w64-x86-64
  x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
