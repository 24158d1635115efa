# The test registry.checks: program/scan/registry.cmake, run on the real
# tables and on copies with one fault each, must pass the real ones and
# stop on each fault with a message that names the rows at fault. The
# copies are written under WORK, in the build tree, and removed after.
# Usage: cmake -DSOURCE=<program/scan> -DWORK=<folder> -P registry_checks.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE}/variants.tsv real_variants)
file(READ ${SOURCE}/features.tsv real_features)
set(tab "\t")

# Each case: its name, the family to read, what to write before a row
# (the row, then the text to add before it), in variants.tsv or
# features.tsv, and the message that the fault must give ("" for none).
set(x86_avx512 "x86_64${tab}avx512${tab}")
set(x86_avx2 "x86_64${tab}avx2${tab}")
set(feature_avx2 "avx2${tab}cpu_x86${tab}")
set(cases
  "real_x86_64|x86_64|variants|||"
  "real_aarch64|aarch64|variants|||"
  "real_riscv64|riscv64|variants|||"
  "unknown_feature|x86_64|variants|${x86_avx512}|x86_64${tab}vl${tab}x86_64_avx512.h${tab}-${tab}avx512f,avx512zz${tab}x86${tab}-\n|x86_64 vl needs avx512zz, which no row of.features.tsv names"
  "shadowed_row|x86_64|variants|${x86_avx2}|x86_64${tab}late${tab}x86_64_avx512.h${tab}-${tab}avx512f,avx2${tab}x86${tab}-\n|no CPU can get x86_64 late: x86_64 avx512, before it"
  "shadowed_by_none|x86_64|variants|${x86_avx512}|x86_64${tab}first${tab}x86_64_sse2.h${tab}-${tab}-${tab}x86${tab}-\n|no CPU can get x86_64 avx512: x86_64 first, before it"
  "tests_only_that_cpus_get|x86_64|variants|${x86_avx512}|x86_64${tab}mine${tab}x86_64_avx2.h${tab}-${tab}avx2,avx512f${tab}x86${tab}tests: no reason\n|x86_64 mine says 'tests: no reason', but it is the first"
  "only_without_reason|x86_64|variants|${x86_avx2}|x86_64${tab}late${tab}x86_64_avx512.h${tab}-${tab}avx512f,avx2${tab}x86${tab}tests:\n|x86_64 late has 'tests:' for only"
  "two_twins|x86_64|variants|${x86_avx2}|x86_64${tab}mixed${tab}x86_64_avx2.h${tab}-${tab}neon${tab}x86${tab}-\n|x86_64 mixed needs neon, which cpu_hwcap answers"
  "twice_a_feature|x86_64|features|${feature_avx2}|avx2${tab}cpu_x86${tab}7.0.ebx.5${tab}0x6${tab}AVX2${tab}avx2${tab}-${tab}-${tab}-${tab}-\n|features.tsv: avx2 has two rows"
  "no_cpuid_bit|x86_64|features|${feature_avx2}|avx9${tab}cpu_x86${tab}-${tab}-${tab}AVX9${tab}avx9${tab}-${tab}-${tab}-${tab}-\n|avx9 has the cpuid bit '-'"
  "no_hwcap|x86_64|features|${feature_avx2}|sme${tab}cpu_aarch64${tab}-${tab}-${tab}-${tab}-${tab}-${tab}-${tab}sme${tab}-\n|sme has the hwcap '-'"
)
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 family)
  list(GET fields 2 table)
  list(GET fields 3 before)
  list(GET fields 4 added)
  list(GET fields 5 expected)
  set(variants "${real_variants}")
  set(features "${real_features}")
  if(before)
    string(FIND "${${table}}" "\n${before}" at)
    if(at LESS 0)
      message(FATAL_ERROR "${name}: no row starts with '${before}' in ${table}.tsv")
    endif()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${${table}}" 0 ${at} head)
    string(SUBSTRING "${${table}}" ${at} -1 tail)
    set(${table} "${head}${added}${tail}")
  endif()
  set(dir ${WORK}/${name})
  file(WRITE ${dir}/variants.tsv "${variants}")
  file(WRITE ${dir}/features.tsv "${features}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -Dfamily=${family} -DREGISTRY_DIR=${dir}
            -P ${SOURCE}/registry.cmake
    RESULT_VARIABLE status ERROR_VARIABLE message)
  string(REGEX REPLACE "[ \n]+" " " message "${message}")
  if(expected STREQUAL "" AND NOT status EQUAL 0)
    message(SEND_ERROR "${name}: the tables were refused: ${message}")
  elseif(NOT expected STREQUAL "" AND status EQUAL 0)
    message(SEND_ERROR "${name}: the fault was not found")
  elseif(NOT expected STREQUAL "" AND NOT message MATCHES "${expected}")
    message(SEND_ERROR "${name}: the message does not say '${expected}': ${message}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
