# Compile options that every target of the project takes, as one interface
# target rather than global flags.
add_library(divisors_options INTERFACE)
target_compile_features(divisors_options INTERFACE cxx_std_17)
target_compile_options(divisors_options INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wconversion -Wshadow>
)
# 64-bit file offsets on 32-bit systems too: without them readdir() and
# stat() fail with EOVERFLOW on a large file system.
target_compile_definitions(divisors_options INTERFACE _FILE_OFFSET_BITS=64)
set_target_properties(divisors_options PROPERTIES CXX_EXTENSIONS OFF)
