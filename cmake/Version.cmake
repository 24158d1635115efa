# The version is written in project() and again at the head of each
# changelog, the upstream one and that of upstream's Debian packaging,
# which the packages take theirs from. A configure where they differ
# fails, so that no build can carry two versions.
foreach(changelog doc/changelog packaging/debian/changelog)
  set(path ${PROJECT_SOURCE_DIR}/${changelog})
  if(NOT EXISTS ${path})
    continue()
  endif()
  file(STRINGS ${path} head LIMIT_COUNT 1)
  # "divisors (1.0.0-1) unstable; ...": the upstream version is what comes
  # before the Debian revision, if there is one.
  if(NOT head MATCHES "^${PROJECT_NAME} \\(([^)-]+)(-[^)]*)?\\)")
    message(FATAL_ERROR "${changelog}: no version in its first line: ${head}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${changelog} is at version ${CMAKE_MATCH_1}, "
      "project() at ${PROJECT_VERSION}: make them agree")
  endif()
endforeach()
