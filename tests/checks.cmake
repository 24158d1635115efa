# The tests beside the suite: the docs' table of variants, the registry's
# checks, memcheck, the variant that an emulated CPU gets, the scalar
# WebAssembly module, the web page, the empty root. Included by
# tests/CMakeLists.txt, in its scope, after the rest.

# The table of variants in doc/platforms.md says what variants.tsv says.
add_test(NAME docs.variants_table
  COMMAND ${CMAKE_COMMAND} -DREGISTRY=${PROJECT_SOURCE_DIR}/program/scan/variants.tsv
          -DDOC=${PROJECT_SOURCE_DIR}/doc/platforms.md
          -P ${CMAKE_CURRENT_SOURCE_DIR}/variants_table.cmake)

# The registry's checks stop the configure on each kind of fault.
add_test(NAME registry.checks
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/program/scan
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/registry_checks
          -P ${CMAKE_CURRENT_SOURCE_DIR}/registry_checks.cmake)

# The real binary under valgrind memcheck: no invalid access, no leak.
# AddressSanitizer builds cannot run under valgrind, and need no second check.
if(DIVISORS_MEMCHECK AND NOT DIVISORS_SANITIZERS AND NOT DIVISORS_FUZZ
   AND NOT CMAKE_CROSSCOMPILING)
  find_program(VALGRIND_EXECUTABLE valgrind)
else()
  set(VALGRIND_EXECUTABLE "")
endif()
if(VALGRIND_EXECUTABLE)
  foreach(case "empty=" "junk=xyz\\n" "one=1\\n" "twelve=12\\n" "sixty=60\\n"
          "grows-twice=3072\\n" "composite=720720\\n" "negative=-12\\n")
    string(REPLACE "=" ";" parts "${case}")
    list(GET parts 0 name)
    list(LENGTH parts length)
    set(input "")
    if(length GREATER 1)
      list(GET parts 1 input)
    endif()
    add_test(NAME memcheck.${name}
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/memcheck.sh ${VALGRIND_EXECUTABLE}
              $<TARGET_FILE:divisors> "${input}")
  endforeach()
endif()

# Under emulation the CPU is the emulator's, which has every vector unit
# of its architecture: the first variant of the table is the one to
# choose. Under Wine, and natively, the CPU is the machine's own, and the
# scan tests check the choice against what it reports when they run.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  list(GET scan_variants 0 first)
  add_test(NAME variant.${scan_family} COMMAND divisors-variant)
  set_tests_properties(variant.${scan_family} PROPERTIES
    PASS_REGULAR_EXPRESSION "^${first}\n$")
endif()

# The end-to-end tests again with the scalar WebAssembly module, the one
# for engines without SIMD128.
if(WASI AND DIVISORS_SIMD128)
  add_test(NAME wasm.scalar_module.end_to_end
    COMMAND divisors_tests "--gtest_filter=Cli*:-*AgreesWithBruteForce*")
  set_tests_properties(wasm.scalar_module.end_to_end PROPERTIES
    ENVIRONMENT DIVISORS_WASM_MODULE=${PROJECT_BINARY_DIR}/divisors-scalar.wasm)
endif()

# The web page in headless Chromium, Firefox and WebKit, served from the
# build's site.
if(WASI)
  add_test(NAME web.page
    COMMAND ${NODE_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web/page_test.cjs
            ${PROJECT_BINARY_DIR}/web ${PROJECT_BINARY_DIR}/divisors)
  set_tests_properties(web.page PROPERTIES
    ENVIRONMENT NODE_PATH=${DIVISORS_NPM_DIR}/node_modules
    LABELS browser)
endif()

# The static program runs in a root that holds it alone.
if(DIVISORS_STATIC AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME program.runs_in_an_empty_root
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/empty_root.sh $<TARGET_FILE:divisors>)
  set_tests_properties(program.runs_in_an_empty_root PROPERTIES SKIP_RETURN_CODE 77)
endif()
