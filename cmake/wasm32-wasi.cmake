# Cross build for WebAssembly with Debian's WASI toolchain: clang for
# wasm32-wasi, wasm-ld, and wasi-libc with libc++ under /usr, its sysroot.
# The presets name the runner, Node with its WASI, for the tests.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# Debian's libc++ for WASI is built without exceptions, and clang would
# still let its headers throw.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
set(CMAKE_OBJDUMP wasm-objdump)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
