# The cross presets, cmake/presets/cross.json, are written from the table
# cmake/architectures.tsv by cmake/presets/generate.cmake: a configure
# where they are not what the table gives fails, as .ci/static.sh does,
# and an edit of either configures the next build again. A tree without
# them (an unpacked source package, say) has nothing to check.
function(divisors_check_presets)
  set(table ${PROJECT_SOURCE_DIR}/cmake/architectures.tsv)
  set(presets ${PROJECT_SOURCE_DIR}/cmake/presets/cross.json)
  if(NOT EXISTS ${table} OR NOT EXISTS ${presets})
    return()
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
    CMAKE_CONFIGURE_DEPENDS ${table} ${presets})
  set(CHECK ON)
  include(${PROJECT_SOURCE_DIR}/cmake/presets/generate.cmake)
endfunction()
divisors_check_presets()
