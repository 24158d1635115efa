# The WebAssembly System Interface as a CMake platform: programs are
# modules, <name>.wasm, linked statically. CMake 3.25 does not know the
# platform and reads this file as its own; a later CMake may have a file
# of its own for it, which wins over this one (3.31's sets none of this),
# and reads this one after it (the toolchain file's
# CMAKE_USER_MAKE_RULES_OVERRIDE).
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
set(CMAKE_FIND_LIBRARY_PREFIXES lib)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
