#!/usr/bin/env bash
# Installs, with apt-get, every Debian package that CI needs and the
# machine lacks: each is named beside a command or file that it provides.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
need() { # need <package> <command or file that it provides>
  if ! command -v "$2" >/dev/null 2>&1 && [ ! -e "$2" ]; then
    missing+=("$1")
  fi
}
need cmake cmake
need ninja-build ninja
need g++ g++
need clang clang++
need libgtest-dev /usr/include/gtest/gtest.h
need libbenchmark-dev /usr/include/benchmark/benchmark.h
# The fuzzers' runtime, wherever this clang keeps it.
if command -v clang++ >/dev/null; then
  need libclang-rt-dev "$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a"
else
  missing+=(libclang-rt-dev)
fi
need valgrind valgrind
need clang-format clang-format
need clang-tidy clang-tidy
need cppcheck cppcheck
need groff-base groff
need dpkg-dev dpkg-shlibdeps
need debhelper dh
need autopkgtest autopkgtest
need file file
need man-db man
need lintian lintian
need devscripts hardening-check
need binutils readelf
need unzip unzip
need hyperfine hyperfine
need gnuplot-nox gnuplot
need jq jq
need librsvg2-bin rsvg-convert
need googletest /usr/src/googletest/CMakeLists.txt
# Debian's cross compiler for each architecture in the table (whose
# libraries a clang that the table names builds against too), and
# qemu-user to run what they build; LLVM's objdump for the codegen check
# of RISC-V code.
while IFS=$'\t' read -r _ _ triplet _ compiler _; do
  need "g++-$triplet" "$triplet-g++"
  case $compiler in
  clang-*) need "$compiler" "clang++-${compiler#clang-}" ;;
  esac
done < <(grep -v '^#' cmake/architectures.tsv)
need qemu-user qemu-aarch64
need llvm-14 llvm-objdump-14
# Google Benchmark for i386, whose benchmarks run natively on x86-64, from
# Debian's i386 packages.
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  need libbenchmark-dev:i386 /usr/lib/i386-linux-gnu/cmake/benchmark/benchmarkConfig.cmake
fi
# mingw-w64 for the Windows build, and Wine to run it: the wine package
# brings the wine command, wine64 the 64-bit loader.
need g++-mingw-w64-x86-64 x86_64-w64-mingw32-g++-posix
need wine wine
need wine64 /usr/lib/wine/wine64
# The WebAssembly build: clang's WASI target with its C and C++ libraries,
# wasm-ld and wabt; Node to run it, npm for the page's packages, and
# Chromium, Firefox and WebKitGTK (on Xvfb's display) for the page's
# tests.
# The unversioned packages follow the release's own clang, as the
# README's do; libc++'s brings libc++abi.
need wasi-libc /usr/lib/wasm32-wasi/libc.a
need libc++-dev-wasm32 /usr/lib/wasm32-wasi/libc++.a
need libc++-dev-wasm32 /usr/lib/wasm32-wasi/libc++abi.a
# The runtime where this clang looks for it, and its LLVM's archiver.
if command -v clang++ >/dev/null; then
  need libclang-rt-dev-wasm32 \
    "$(clang++ --target=wasm32-wasi -rtlib=compiler-rt -print-libgcc-file-name)"
  need llvm "$(dirname "$(readlink -f "$(command -v clang++)")")/llvm-ar"
else
  missing+=(libclang-rt-dev-wasm32 llvm)
fi
need lld wasm-ld
need wabt wasm-objdump
need nodejs node
need npm npm
need chromium chromium
need firefox-esr firefox-esr
need webkit2gtk-driver WebKitWebDriver
need xvfb Xvfb
# The README's commands run in fresh Debian roots (12, 13 and testing)
# that debootstrap makes.
need debootstrap debootstrap
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "nothing to install"
fi
