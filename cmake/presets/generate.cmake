# Writes cmake/presets/cross.json, the configure, build, test and workflow
# presets of each cross architecture, from cmake/architectures.tsv; with
# -DCHECK=ON it only fails if the file is not what the table gives.
# Usage: cmake [-DCHECK=ON] -P cmake/presets/generate.cmake
#
# Each architecture's tests run under its qemu-user. The emulator finds the
# cross C library through -L; LD_LIBRARY_PATH keeps the loader from taking
# a host library of the same name that ld.so.cache lists instead (the
# host's 32-bit glibc, for one, on which fork() hangs).
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
file(STRINGS "${root}/cmake/architectures.tsv" lines REGEX "^[^#]")
set(configure "")
set(build "")
set(test "")
set(workflow "")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 preset)
  list(GET fields 1 debian)
  list(GET fields 2 triplet)
  list(GET fields 3 qemu)
  list(GET fields 4 compiler)
  list(GET fields 5 cpus)
  # The first CPU is the emulator's own; the others go to the tests, which
  # rerun the suite under each (tests/emulated_cpus.cmake).
  set(cpu_option "")
  set(more_cpus "")
  if(NOT cpus STREQUAL "-")
    string(REPLACE " " ";" cpus "${cpus}")
    list(POP_FRONT cpus first)
    string(REGEX REPLACE "^[A-Za-z0-9_-]+:" "" first "${first}")
    string(REGEX REPLACE "=[a-z0-9]+$" "" first "${first}")
    set(cpu_option ";-cpu;${first}")
    set(more_cpus "${cpus}")
  endif()
  set(extra "")
  if(more_cpus)
    string(APPEND extra ",\n        \"DIVISORS_EMULATED_CPUS\": \"${more_cpus}\"")
  endif()
  if(NOT compiler STREQUAL "gcc")
    string(APPEND extra ",\n        \"DIVISORS_CROSS_COMPILER\": \"${compiler}\"")
  endif()
  set(title "Cross build for Debian ${debian} (${triplet}), tested under qemu-user")
  string(APPEND configure "    {
      \"name\": \"${preset}\",
      \"displayName\": \"${title}\",
      \"inherits\": \"cross\",
      \"toolchainFile\": \"\${sourceDir}/cmake/linux-cross.cmake\",
      \"cacheVariables\": {
        \"DIVISORS_CROSS_TRIPLET\": \"${triplet}\",
        \"CMAKE_CROSSCOMPILING_EMULATOR\": \"/usr/bin/qemu-${qemu};-L;/usr/${triplet};-E;LD_LIBRARY_PATH=/usr/${triplet}/lib${cpu_option}\"${extra}
      }
    },
")
  string(APPEND build "    {\"name\": \"${preset}\", \"configurePreset\": \"${preset}\"},\n")
  string(APPEND test "    {\"name\": \"${preset}\", \"inherits\": \"cross\", \"configurePreset\": \"${preset}\"},\n")
  string(APPEND workflow "    {
      \"name\": \"${preset}\",
      \"displayName\": \"${title}\",
      \"steps\": [
        {\"type\": \"configure\", \"name\": \"${preset}\"},
        {\"type\": \"build\", \"name\": \"${preset}\"},
        {\"type\": \"test\", \"name\": \"${preset}\"}
      ]
    },
")
endforeach()
foreach(part configure build test workflow)
  string(REGEX REPLACE ",\n$" "\n" ${part} "${${part}}")
endforeach()
set(json "{
  \"version\": 6,
  \"include\": [\"base.json\"],
  \"configurePresets\": [
${configure}  ],
  \"buildPresets\": [
${build}  ],
  \"testPresets\": [
${test}  ],
  \"workflowPresets\": [
${workflow}  ]
}
")
set(out "${root}/cmake/presets/cross.json")
if(CHECK)
  file(READ "${out}" current)
  if(NOT current STREQUAL json)
    message(FATAL_ERROR "cmake/presets/cross.json is not what "
      "cmake/architectures.tsv gives: run cmake -P cmake/presets/generate.cmake")
  endif()
else()
  file(WRITE "${out}" "${json}")
endif()
