# Cross build for WebAssembly with Debian's WASI toolchain: clang for
# wasm32-wasi, wasm-ld, LLVM's archiver (GNU ar's archives lack the index
# that wasm-ld reads), and wasi-libc with libc++ under /usr, its sysroot.
# The compiler is clang++ (or the one that CMAKE_CXX_COMPILER names), and
# the rest are that clang's own: its LLVM's tools, under their plain names
# beside it or their versioned ones, and its compiler runtime, each named
# with the package of its version when missing, so that Debian 12's clang
# 14 and Debian 13's clang 19 each take their own. The presets name the
# runner, Node with its WASI, for the tests.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Require.cmake)
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER clang++)
endif()
divisors_require_program(CMAKE_CXX_COMPILER clang ${CMAKE_CXX_COMPILER})
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpversion
  OUTPUT_VARIABLE clang_version OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "^[0-9]+" clang_major "${clang_version}")
file(REAL_PATH ${CMAKE_CXX_COMPILER} clang_real)
get_filename_component(llvm_bin ${clang_real} DIRECTORY)
# The C compiler (GoogleTest's project enables C) is the clang beside it.
string(REGEX REPLACE "[+][+]([^/]*)$" "\\1" CMAKE_C_COMPILER ${CMAKE_CXX_COMPILER})
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# divisors_require_tool(<var> <package> <name>): <name> beside the clang,
# else <name>-<its major version> on the PATH.
function(divisors_require_tool var package name)
  find_program(found NAMES ${name} PATHS ${llvm_bin} NO_DEFAULT_PATH NO_CACHE)
  if(NOT found)
    divisors_require_program(found ${package} ${name}-${clang_major})
  endif()
  set(${var} ${found} PARENT_SCOPE)
endfunction()
divisors_require_tool(CMAKE_AR llvm-${clang_major} llvm-ar)
divisors_require_tool(CMAKE_RANLIB llvm-${clang_major} llvm-ranlib)
divisors_require_tool(wasm_ld lld-${clang_major} wasm-ld)
divisors_require_file(wasi-libc /usr/lib/wasm32-wasi/libc.a)
divisors_require_file(libc++-${clang_major}-dev-wasm32 /usr/lib/wasm32-wasi/libc++.a)
divisors_require_file(libc++abi-${clang_major}-dev-wasm32 /usr/lib/wasm32-wasi/libc++abi.a)
# The runtime where this clang looks for it (where it has none, clang 19
# names the first place that it would look).
execute_process(COMMAND ${CMAKE_CXX_COMPILER} --target=wasm32-wasi -rtlib=compiler-rt
  -print-libgcc-file-name OUTPUT_VARIABLE wasi_builtins OUTPUT_STRIP_TRAILING_WHITESPACE)
divisors_require_file(libclang-rt-${clang_major}-dev-wasm32 "${wasi_builtins}")
set(CMAKE_SYSROOT /usr)
# Debian's libc++ for WASI is built without exceptions, and clang would
# still let its headers throw.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
divisors_require_program(CMAKE_OBJDUMP wabt wasm-objdump)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The platform's settings (Platform/WASI.cmake), also after CMake's own
# file of that name where it has one (3.31 does), which wins over this
# folder's and would leave programs without the .wasm.
set(CMAKE_USER_MAKE_RULES_OVERRIDE ${CMAKE_CURRENT_LIST_DIR}/Platform/WASI.cmake)
