# Compile options that every target of the project takes, as one interface
# target rather than global flags.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

add_library(divisors_options INTERFACE)
target_compile_features(divisors_options INTERFACE cxx_std_17)
target_compile_options(divisors_options INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wconversion -Wshadow>
)
# 64-bit file offsets on 32-bit systems too: without them readdir() and
# stat() fail with EOVERFLOW on a large file system.
target_compile_definitions(divisors_options INTERFACE _FILE_OFFSET_BITS=64)
set_target_properties(divisors_options PROPERTIES CXX_EXTENSIONS OFF)

# Warnings are errors only where CI builds (.ci/run exports DIVISORS_STRICT=ON,
# which reaches every build it starts, the Debian package's too): a user's
# later compiler, with warnings that no compiler here knew, still builds.
if(DEFINED ENV{DIVISORS_STRICT})
  set(strict_default "$ENV{DIVISORS_STRICT}")
else()
  set(strict_default OFF)
endif()
set(DIVISORS_STRICT ${strict_default} CACHE BOOL
  "Treat compiler warnings as errors (default: the environment's DIVISORS_STRICT)")
if(DIVISORS_STRICT)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

# Sanitizers, named once for every build that wants them (the sanitize and
# fuzz presets), and the fuzzer's coverage instrumentation on top.
set(DIVISORS_SANITIZERS "" CACHE STRING
  "Sanitizers to build with, such as address;undefined")
option(DIVISORS_FUZZ "Build the libFuzzer targets (clang)" OFF)
if(DIVISORS_SANITIZERS)
  list(JOIN DIVISORS_SANITIZERS "," sanitizers)
  target_compile_options(divisors_options INTERFACE -fsanitize=${sanitizers}
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(divisors_options INTERFACE -fsanitize=${sanitizers})
endif()
if(DIVISORS_FUZZ)
  target_compile_options(divisors_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The tests check the built program under valgrind memcheck where valgrind
# is installed. The package build turns them off, so that what it runs does
# not depend on what the build machine happens to have.
option(DIVISORS_MEMCHECK "Test the program under valgrind memcheck, if installed" ON)
# valgrind 3.19 (Debian 12) cannot read the DWARF 5 that clang 14 writes by
# default ("unhandled DW_FORM"), and loses its reports' source lines; for
# it, clang's debugging information is DWARF 4. Builds without -g get none.
if(DIVISORS_MEMCHECK AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  target_compile_options(divisors_options INTERFACE -fdebug-default-version=4)
endif()

# A program that needs no file of the system's, not even the C library, for
# the release tarballs: every executable of the build, the tests' too, is
# linked statically, as a position-independent executable, so that the
# system's randomised addresses still apply.
option(DIVISORS_STATIC "Link every executable statically (static-pie)" OFF)
if(DIVISORS_STATIC)
  target_compile_options(divisors_options INTERFACE -fPIE)
  target_link_options(divisors_options INTERFACE -static-pie)
endif()

# Hardening, as Debian builds its packages with hardening=+all. Flags that
# a packager passes in CXXFLAGS and LDFLAGS apply as well. Builds with
# sanitizers leave it out: fortified library calls bypass the sanitizers'
# own checks.
option(DIVISORS_HARDENING "Build with the hardening flags" ON)
if(DIVISORS_HARDENING AND NOT DIVISORS_SANITIZERS)
  set(hardening_flags -fstack-protector-strong -fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    list(APPEND hardening_flags -fcf-protection)
  endif()
  # WebAssembly keeps return addresses and the call stack outside the
  # module's memory, where no overflow reaches them, and its engine checks
  # the stack's bounds; wasi-libc has no stack protector's runtime.
  if(WASI)
    set(hardening_flags "")
  endif()
  # Windows commits a thread's stack page by page behind a guard page, so
  # its compilers probe every frame larger than a page (___chkstk_ms), and
  # every variable-length one, already. GCC 12's own probes for its unwind
  # tables fail to compile some functions that end in a call to exit (an
  # internal compiler error in seh_emit_stackalloc).
  if(MINGW)
    list(REMOVE_ITEM hardening_flags -fstack-clash-protection)
  endif()
  # Not every target has every protection: a flag that the compiler
  # refuses, or takes and ignores (clang 19 for riscv64 says of
  # -fstack-clash-protection only "argument unused"), is left out rather
  # than failing the build.
  set(CMAKE_REQUIRED_FLAGS -Werror)
  foreach(flag IN LISTS hardening_flags)
    string(MAKE_C_IDENTIFIER "DIVISORS_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      target_compile_options(divisors_options INTERFACE ${flag})
    endif()
  endforeach()
  unset(CMAKE_REQUIRED_FLAGS)
  target_compile_options(divisors_options INTERFACE
    -Wformat -Werror=format-security)
  # Fortification needs the optimiser, which the Debug build has not.
  target_compile_definitions(divisors_options INTERFACE
    $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  # Read-only relocations and immediate binding exist only for ELF; a PE
  # executable gets ASLR, DEP and high-entropy addresses from the linker.
  if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    target_link_options(divisors_options INTERFACE LINKER:-z,relro,-z,now)
    # The static build is position-independent already; CMake's own link
    # flag for it, -pie, would make the program dynamic again.
    if(NOT DIVISORS_STATIC)
      check_pie_supported()
      set_target_properties(divisors_options PROPERTIES
        INTERFACE_POSITION_INDEPENDENT_CODE ON)
    endif()
  endif()
  # mingw-w64 has the stack protector's runtime in libssp, which only the
  # flag at link time brings in.
  if(MINGW AND DIVISORS_HAS_fstack_protector_strong)
    target_link_options(divisors_options INTERFACE -fstack-protector-strong)
  endif()
endif()

# The Windows x64 calling convention aligns the stack to 16 bytes only, so
# GCC's aligned moves of wider vectors to the stack can fault; unaligned
# moves cost nothing measurable in the scan.
if(MINGW AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(divisors_options INTERFACE -Wa,-muse-unaligned-vector-move)
endif()
