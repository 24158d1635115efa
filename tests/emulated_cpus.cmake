# The tests rerun under qemu as other CPUs, each with the scan variant it
# must get. Included by tests/CMakeLists.txt, in its scope, after the
# tests are discovered (discover.cmake says which are slow).

# The tests again under other emulated CPUs: each entry is a CPU model and
# the scan variant it must get, after the tests' name for that CPU and a
# colon where the model's name alone would not tell two entries apart.
# Natively on x86-64, the program runs under qemu-x86_64 as older CPUs,
# for the end-to-end tests and both fuzz corpora; features that qemu
# cannot emulate are turned off after the model's name, so that qemu adds
# no warnings to the program's standard error. These carry the label
# emulated, which the native test preset leaves out. A cross build reruns
# its whole suite, in shards, and both corpora, under its emulator as each
# CPU of its line of cmake/architectures.tsv, the choice test told the
# variant to expect. The tests too slow under emulation are left out.
set(DIVISORS_EMULATED_CPUS "" CACHE STRING
  "[name:]CPU=variant entries, such as Haswell=avx2, to rerun the tests under")
set(emulated_cpus "")
set(emulated_names "")
if(DIVISORS_EMULATED_CPUS AND NOT CMAKE_CROSSCOMPILING
   AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  find_program(QEMU_X86_64 qemu-x86_64)
  if(QEMU_X86_64)
    set(emulated_cpus ${DIVISORS_EMULATED_CPUS})
    set(emulator ${QEMU_X86_64})
  else()
    message(STATUS "qemu-x86_64 not found: no end-to-end tests as older CPUs")
  endif()
elseif(DIVISORS_EMULATED_CPUS AND CMAKE_CROSSCOMPILING_EMULATOR
       AND NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(emulated_cpus ${DIVISORS_EMULATED_CPUS})
  # The emulator less the CPU that it names for the rest of the tests.
  set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  list(FIND emulator "-cpu" at)
  if(at GREATER -1)
    math(EXPR next "${at} + 1")
    list(REMOVE_AT emulator ${at} ${next})
  endif()
endif()
foreach(entry IN LISTS emulated_cpus)
  # The CPU runs to the last =, which a model's options may have before it.
  if(NOT entry MATCHES "^(([A-Za-z0-9_-]+):)?(([A-Za-z0-9_-]+).*)=([a-z0-9]+)$")
    message(FATAL_ERROR "DIVISORS_EMULATED_CPUS: '${entry}' is not [name:]CPU=variant")
  endif()
  set(cpu ${CMAKE_MATCH_3})
  set(variant ${CMAKE_MATCH_5})
  # The name given, else the model's, without the features turned off.
  set(name ${CMAKE_MATCH_4})
  if(CMAKE_MATCH_2)
    set(name ${CMAKE_MATCH_2})
  endif()
  if(name IN_LIST emulated_names)
    message(FATAL_ERROR "DIVISORS_EMULATED_CPUS: two entries named ${name}")
  endif()
  if(NOT variant IN_LIST scan_variants)
    message(FATAL_ERROR "DIVISORS_EMULATED_CPUS: ${name} expects ${variant}, "
      "which is not among this build's variants (${scan_variant_list})")
  endif()
  list(APPEND emulated_names ${name})
  list(JOIN emulator " " emulator_line)
  set(under_cpu "DIVISORS_TEST_EMULATOR=${emulator_line} -cpu ${cpu}")
  add_test(NAME emulated.${name}.variant
    COMMAND ${emulator} -cpu ${cpu} $<TARGET_FILE:divisors-variant>)
  set_tests_properties(emulated.${name}.variant PROPERTIES
    PASS_REGULAR_EXPRESSION "^${variant}\n$" LABELS emulated)
  if(CMAKE_CROSSCOMPILING)
    foreach(shard RANGE 1 ${DIVISORS_TEST_SHARDS})
      set(shard_name emulated.${name}.shard.${shard}-of-${DIVISORS_TEST_SHARDS})
      math(EXPR index "${shard} - 1")
      add_test(NAME ${shard_name}
        COMMAND ${emulator} -cpu ${cpu} $<TARGET_FILE:divisors_tests>
                "--gtest_filter=-${slow_under_emulation}")
      set_tests_properties(${shard_name} PROPERTIES LABELS emulated
        ENVIRONMENT "${under_cpu};DIVISORS_EXPECTED_VARIANT=${variant};GTEST_TOTAL_SHARDS=${DIVISORS_TEST_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
  else()
    add_test(NAME emulated.${name}.end_to_end
      COMMAND divisors_tests "--gtest_filter=Cli*:Faults*:-${slow_under_emulation}")
    set_tests_properties(emulated.${name}.end_to_end PROPERTIES
      ENVIRONMENT "${under_cpu}" LABELS emulated)
  endif()
  # Both fuzz corpora, replayed on that CPU's choice of variants.
  foreach(replay IN ITEMS divisors_fuzz divisors_scan_fuzz)
    set(corpus corpus)
    if(replay STREQUAL "divisors_scan_fuzz")
      set(corpus scan_corpus)
    endif()
    add_test(NAME emulated.${name}.${replay}_corpus
      COMMAND ${emulator} -cpu ${cpu} $<TARGET_FILE:${replay}_replay>
              ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/${corpus})
    set_tests_properties(emulated.${name}.${replay}_corpus PROPERTIES
      LABELS emulated)
  endforeach()
endforeach()
