#!/usr/bin/env bash
# clang-tidy over the twins of the platform files that the native tidy
# build never compiles. The Windows ones, from the mingw-w64 build's
# compile database: clang parses them for the mingw-w64 target with GCC's
# C++ headers and the mingw-w64 headers, and its own compiler headers. The
# child runner for other systems and the x86 processor query for systems
# without glibc's, from the native tidy build's database, which lends each
# the flags of its Linux twin. The WASI ones, from the wasm build's, which
# names clang's WASI target and sysroot.
# Usage: .ci/tidy-twins.sh [Windows build tree, default build/windows]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}
[ -f "$build/compile_commands.json" ] ||
  { echo "tidy-twins.sh: no $build/compile_commands.json; run the windows workflow" >&2; exit 1; }
# GCC 12 needs no -std for C++17 and CMake gives none; clang 14 does.
args=(--quiet --extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-std=c++17
  --extra-arg=-Wno-unused-command-line-argument)
# GCC's search list, less its own compiler headers (include, include-fixed),
# which only GCC understands.
while read -r dir; do
  case $dir in
  */include | */include-fixed) [[ $dir == *mingw32/include ]] || continue ;;
  esac
  args+=("--extra-arg=-isystem$dir")
done < <(x86_64-w64-mingw32-g++-posix -xc++ -E -v - </dev/null 2>&1 |
  sed -n '/#include <...> search starts here:/,/End of search list./s/^ //p')
# One clang-tidy for each file, side by side.
printf '%s\0' tests/*_windows.cpp program/*_windows.cpp program/scan/*_windows.cpp |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$build" "${args[@]}"
clang-tidy --quiet -p build/tidy tests/child_none.cpp program/scan/cpu_x86_cpuid.cpp
[ -f build/wasm/compile_commands.json ] ||
  { echo "tidy-twins.sh: no build/wasm/compile_commands.json; run the wasm workflow" >&2; exit 1; }
clang-tidy --quiet -p build/wasm tests/*_wasi.cpp tests/cpu_report_given.cpp
