# The checks that read the built program rather than run it: its proven
# steps as emitted, its cpuid, its segments. Included by
# tests/CMakeLists.txt, in its scope.

# The codegen check: each variant's proven step, as the compiler emitted
# it, against the ideal for its layout. It reads the objects, not the
# clock, so it holds for a cross build as for a native one. The
# instrumentation of the sanitizers and the fuzzer, and a build without
# the optimiser, add to every loop: those builds have no such check.
# The instruction set comes from the family's rows of variants.tsv, "-"
# for none; one that proven_step.awk has no classes for fails the check.
get_target_property(codegen_isa divisors_scan DIVISORS_SCAN_ISA)
if(codegen_isa STREQUAL "-")
  set(codegen_isa "")
endif()
set(codegen_objdump "${CMAKE_OBJDUMP}")
if(codegen_isa STREQUAL "riscv" AND NOT DIVISORS_SANITIZERS AND NOT DIVISORS_FUZZ)
  # GNU objdump 2.40 prints clang's RISC-V vector code as .4byte; LLVM's
  # reads it, and GCC's scalar code as well.
  divisors_require_program(llvm_objdump llvm llvm-objdump-14 llvm-objdump)
  set(codegen_objdump "${llvm_objdump} --mattr=+v")
endif()
# A compiler that compilers.tsv does not list for this family has not been
# measured: a looser step skips the check rather than fail it, so that a
# later compiler never stops a user's tests, unless DIVISORS_STRICT.
# An edit of the table configures again.
string(REGEX MATCH "^[0-9]+" codegen_major "${CMAKE_CXX_COMPILER_VERSION}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/compilers.tsv)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/compilers.tsv codegen_measured
  REGEX "^${scan_family}\t${CMAKE_CXX_COMPILER_ID}\t${codegen_major}$")
set(codegen_unmeasured "")
if(NOT codegen_measured AND NOT DIVISORS_STRICT)
  set(codegen_unmeasured --unmeasured "${CMAKE_CXX_COMPILER_ID} ${codegen_major}")
endif()
if(codegen_isa AND codegen_objdump AND NOT DIVISORS_SANITIZERS AND NOT DIVISORS_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_test(NAME codegen.proven_step
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/check.sh ${codegen_unmeasured} "${codegen_objdump}"
            ${codegen_isa} ${scan_variant_list} $<TARGET_OBJECTS:divisors_scan>
    COMMAND_EXPAND_LISTS)
  set_tests_properties(codegen.proven_step PROPERTIES LABELS codegen
    SKIP_RETURN_CODE 77)
endif()

# The codegen table of doc/performance.md says what compilers.tsv says,
# and has a row for every variant whose step the check reads.
add_test(NAME docs.codegen_compilers
  COMMAND ${CMAKE_COMMAND} -DMEASURED=${CMAKE_CURRENT_LIST_DIR}/compilers.tsv
          -DREGISTRY=${PROJECT_SOURCE_DIR}/program/scan/variants.tsv
          -DDOC=${PROJECT_SOURCE_DIR}/doc/performance.md
          -P ${CMAKE_CURRENT_LIST_DIR}/compilers_table.cmake)

# The WebAssembly modules' proven steps again, as V8 compiles them for
# this host: the engine's register allocation can spill where the module
# has none. V8 prints its code in its x86-64 form here.
if(codegen_isa STREQUAL "wasm" AND CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64"
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(wasm_modules $<TARGET_FILE:divisors>)
  if(DIVISORS_SIMD128)
    list(APPEND wasm_modules ${PROJECT_BINARY_DIR}/divisors-scalar.wasm)
  endif()
  add_test(NAME codegen.v8_proven_step
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/v8_check.sh ${NODE_EXECUTABLE}
            ${PROJECT_BINARY_DIR}/divisors ${wasm_modules})
  set_tests_properties(codegen.v8_proven_step PROPERTIES LABELS codegen)
endif()

# Where the system says what the processor has, the program asks the
# processor nothing: its disassembly holds no cpuid. The sanitizers'
# runtimes, and a static program's C library, ask it themselves.
if(codegen_isa STREQUAL "x86" AND CMAKE_OBJDUMP AND NOT DIVISORS_SANITIZERS
   AND NOT DIVISORS_FUZZ AND NOT DIVISORS_STATIC
   AND (WIN32 OR DIVISORS_HAS_X86_PLATFORM_H))
  add_test(NAME codegen.no_cpuid
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/no_cpuid.sh ${CMAKE_OBJDUMP}
            $<TARGET_FILE:divisors>)
  set_tests_properties(codegen.no_cpuid PROPERTIES LABELS codegen)
endif()

# The program's two loadable segments, neither both writable and executable.
if(DIVISORS_LINKS_NOSEPARATE_CODE AND CMAKE_READELF)
  add_test(NAME codegen.segments
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/segments.sh ${CMAKE_READELF}
            $<TARGET_FILE:divisors> 2)
  set_tests_properties(codegen.segments PROPERTIES LABELS codegen)
endif()
