# The version is written in project() and again at the head of each
# changelog, the upstream one and that of upstream's Debian packaging,
# which the packages take theirs from, and in the manual page's title line
# with the date of the upstream changelog's newest entry. A configure where
# they differ fails, naming the file, so that no build can carry two
# versions; an edit of any of them configures the next build again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/doc/divisors.1)
foreach(changelog doc/changelog packaging/debian/changelog)
  set(path ${PROJECT_SOURCE_DIR}/${changelog})
  if(NOT EXISTS ${path})
    continue()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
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

# The manual page's date is that of the newest entry, as YYYY-MM-DD.
file(STRINGS ${PROJECT_SOURCE_DIR}/doc/changelog trailers REGEX "^ -- ")
list(GET trailers 0 trailer)
if(NOT trailer MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "doc/changelog: no date in its newest entry: ${trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
foreach(part month day)
  if(${part} LESS 10)
    set(${part} 0${${part}})
  endif()
endforeach()
set(title ".TH DIVISORS 1 ${year}-${month}-${day} \"${PROJECT_NAME} ${PROJECT_VERSION}\" \"User Commands\"")
file(STRINGS ${PROJECT_SOURCE_DIR}/doc/divisors.1 titles REGEX "^\\.TH ")
list(GET titles 0 current)
if(NOT current STREQUAL title)
  message(FATAL_ERROR "doc/divisors.1: its title line is\n  ${current}\n"
    "where project() and doc/changelog give\n  ${title}")
endif()
