# Cross build for 64-bit Windows with Debian's mingw-w64 GCC; the tests run
# under Wine. The posix thread model gives the C++ runtime the std::mutex
# that GoogleTest needs, and static linking spares the .exe the compiler's
# DLLs, which Windows would not find.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Wine with a prefix of its own inside the build tree, its debugging
# channels quiet, and without the .NET and HTML engines that a new prefix
# would otherwise offer to install. Its server's folder, which it makes in
# TMPDIR and never removes, goes inside the build tree too.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/wine-tmp)
set(CMAKE_CROSSCOMPILING_EMULATOR
  /usr/bin/env
  WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix
  TMPDIR=${CMAKE_BINARY_DIR}/wine-tmp
  WINEDEBUG=-all
  WINEDLLOVERRIDES=mscoree,mshtml=
  wine)
