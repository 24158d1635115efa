# Reads the registry, variants.tsv, and the table of CPU features,
# features.tsv, checks every row of both, and sets, for this processor
# family (${family}): registry_rows, its rows in their order, and
# registry_twin, the twin that answers their features (empty for none),
# with registry_twin_features, the features that those rows need. Included
# by CMakeLists.txt, in its scope. An edit of either table reconfigures
# the next build. The test registry.checks runs it as a script, with
# -Dfamily= and -DREGISTRY_DIR= a folder of tables of its own.

set(registry_dir ${CMAKE_CURRENT_LIST_DIR})
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
  set(registry_dir ${REGISTRY_DIR})
else()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${registry_dir}/variants.tsv ${registry_dir}/features.tsv)
endif()

# divisors_registry_read(<file> <fields> <out>): the file's rows, less its
# comments, each checked for its number of fields. CMake would take a ;
# for a separator of its lists.
function(divisors_registry_read file fields out)
  file(STRINGS ${registry_dir}/${file} lines REGEX "^[^#]")
  file(STRINGS ${registry_dir}/${file} semicolons REGEX "^[^#].*;")
  if(semicolons)
    message(FATAL_ERROR "${file}: a row has a ;, which CMake cannot read: ${semicolons}")
  endif()
  foreach(line IN LISTS lines)
    string(REPLACE "\t" ";" row "${line}")
    list(LENGTH row count)
    if(NOT count EQUAL fields)
      message(FATAL_ERROR "${file}: '${line}' has ${count} fields, not ${fields}")
    endif()
  endforeach()
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The features: each once, each with what its twin needs to answer it.
divisors_registry_read(features.tsv 10 feature_rows)
set(known_features "")
foreach(line IN LISTS feature_rows)
  string(REPLACE "\t" ";" row "${line}")
  list(GET row 0 feature)
  list(GET row 1 twin)
  if(feature IN_LIST known_features)
    message(FATAL_ERROR "features.tsv: ${feature} has two rows")
  endif()
  list(APPEND known_features ${feature})
  set(feature_twin_${feature} ${twin})
  set(feature_row_${feature} "${row}")
  # The columns that the twin reads must be there; XCR0's state and
  # Windows's constant may be none.
  if(twin STREQUAL "cpu_x86")
    list(SUBLIST row 2 4 needed)
    list(GET row 2 cpuid)
    if(NOT cpuid MATCHES "^[0-9]+\\.[0-9]+\\.e[abcd]x\\.[0-9]+$")
      message(FATAL_ERROR "features.tsv: ${feature} has the cpuid bit '${cpuid}', "
        "not leaf.subleaf.register.bit")
    endif()
    list(REMOVE_AT needed 1)
  else()
    list(SUBLIST row 7 1 needed)
    list(GET row 7 hwcap)
    if(NOT hwcap MATCHES "^AT_HWCAP2?:[A-Za-z0-9_]+$")
      message(FATAL_ERROR "features.tsv: ${feature} has the hwcap '${hwcap}', "
        "not AT_HWCAP:<constant or bit> or AT_HWCAP2:<constant or bit>")
    endif()
  endif()
  if("-" IN_LIST needed)
    message(FATAL_ERROR "features.tsv: ${feature} lacks a column that ${twin} reads")
  endif()
endforeach()

# The variants: each family's rows in the order of preference. A row's
# features must be rows of features.tsv; a row that an earlier row of its
# family shadows (needs a subset of its features, so is chosen first on
# every CPU that could run it) must say that it is for the tests alone,
# and one that says so must be shadowed.
divisors_registry_read(variants.tsv 7 registry)
foreach(line IN LISTS registry)
  string(REPLACE "\t" ";" row "${line}")
  list(GET row 0 row_family)
  list(GET row 1 variant)
  list(GET row 4 needs)
  list(GET row 6 only)
  string(MAKE_C_IDENTIFIER "${row_family}" key)
  set(name "${row_family} ${variant}")
  if(needs STREQUAL "-")
    set(needs "")
  endif()
  string(REPLACE "," ";" needs "${needs}")
  foreach(feature IN LISTS needs)
    if(NOT feature IN_LIST known_features)
      message(FATAL_ERROR "variants.tsv: ${name} needs ${feature}, which no row "
        "of features.tsv names: add its row there")
    endif()
  endforeach()
  if(NOT only STREQUAL "-" AND NOT only MATCHES "^tests: .")
    message(FATAL_ERROR "variants.tsv: ${name} has '${only}' for only, "
      "not - or 'tests: ' and the reason")
  endif()
  set(shadow "")
  foreach(earlier IN LISTS family_${key})
    set(subset TRUE)
    foreach(feature IN LISTS needs_${key}_${earlier})
      if(NOT feature IN_LIST needs)
        set(subset FALSE)
      endif()
    endforeach()
    if(subset AND NOT shadow)
      set(shadow ${earlier})
    endif()
  endforeach()
  if(shadow AND only STREQUAL "-")
    message(FATAL_ERROR "variants.tsv: no CPU can get ${name}: ${row_family} "
      "${shadow}, before it, needs a subset of its features, so is chosen "
      "first wherever it could run. Put it before ${shadow}, or mark it "
      "'tests: ' and the reason in its last field.")
  elseif(NOT shadow AND NOT only STREQUAL "-")
    message(FATAL_ERROR "variants.tsv: ${name} says '${only}', but it is the "
      "first of its family that its features allow: CPUs can get it")
  endif()
  list(APPEND family_${key} ${variant})
  set(needs_${key}_${variant} "${needs}")
endforeach()

# This family's rows, or the rows for any other processor.
set(registry_rows "")
foreach(wanted IN ITEMS "${family}" "*")
  foreach(line IN LISTS registry)
    string(REPLACE "\t" ";" row "${line}")
    list(GET row 0 row_family)
    if(row_family STREQUAL wanted)
      list(APPEND registry_rows "${line}")
    endif()
  endforeach()
  if(registry_rows)
    break()
  endif()
endforeach()

# The twin of their features: one for the family, which may answer other
# families' features too; it is given only this family's.
set(registry_twin "")
set(family_needs "")
foreach(line IN LISTS registry_rows)
  string(REPLACE "\t" ";" row "${line}")
  list(GET row 1 variant)
  list(GET row 4 needs)
  string(REPLACE "," ";" needs "${needs}")
  list(REMOVE_ITEM needs "-")
  foreach(feature IN LISTS needs)
    set(twin ${feature_twin_${feature}})
    if(registry_twin AND NOT twin STREQUAL registry_twin)
      message(FATAL_ERROR "variants.tsv: ${family} ${variant} needs ${feature}, "
        "which ${twin} answers, where its family's others are ${registry_twin}'s")
    endif()
    set(registry_twin ${twin})
    list(APPEND family_needs ${feature})
  endforeach()
endforeach()
set(registry_twin_features "")
foreach(feature IN LISTS known_features)
  if(feature IN_LIST family_needs)
    list(APPEND registry_twin_features ${feature})
  endif()
endforeach()
