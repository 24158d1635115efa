# Cross build for WebAssembly with Debian's WASI toolchain: clang for
# wasm32-wasi, wasm-ld, LLVM's archiver (GNU ar's archives lack the index
# that wasm-ld reads), and wasi-libc with libc++ under /usr, its sysroot.
# Each is found here, under its plain or its versioned name, or named with
# its package. The presets name the runner, Node with its WASI, for the
# tests.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Require.cmake)
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
divisors_require_program(CMAKE_C_COMPILER clang clang clang-14)
divisors_require_program(CMAKE_CXX_COMPILER clang clang++ clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
divisors_require_program(CMAKE_AR llvm-14 llvm-ar llvm-ar-14)
divisors_require_program(CMAKE_RANLIB llvm-14 llvm-ranlib llvm-ranlib-14)
divisors_require_program(wasm_ld lld-14 wasm-ld wasm-ld-14)
divisors_require_file(wasi-libc /usr/lib/wasm32-wasi/libc.a)
divisors_require_file(libc++-14-dev-wasm32 /usr/lib/wasm32-wasi/libc++.a)
divisors_require_file(libc++abi-14-dev-wasm32 /usr/lib/wasm32-wasi/libc++abi.a)
file(GLOB wasi_builtins /usr/lib/llvm-*/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a)
if(NOT wasi_builtins)
  divisors_require_file(libclang-rt-14-dev-wasm32
    /usr/lib/llvm-14/lib/clang/14/lib/wasi/libclang_rt.builtins-wasm32.a)
endif()
set(CMAKE_SYSROOT /usr)
# Debian's libc++ for WASI is built without exceptions, and clang would
# still let its headers throw.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
divisors_require_program(CMAKE_OBJDUMP wabt wasm-objdump)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
