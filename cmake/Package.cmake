# A Debian package of the installed files, made with CPack; on Windows a
# zip of them instead.
set(CPACK_PACKAGE_NAME divisors)
set(CPACK_PACKAGE_VENDOR "The divisors developers")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME divisors-${PROJECT_VERSION}-win64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_STRIP_FILES ON)
  # Two builds with one SOURCE_DATE_EPOCH give the same zip: the files
  # installed so far, all of them, take that time, whatever the dates of
  # their sources and builds.
  install(CODE "
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
      execute_process(COMMAND touch -h -d @\$ENV{SOURCE_DATE_EPOCH}
        \${CMAKE_INSTALL_MANIFEST_FILES} COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  include(CPack)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The divisors developers <divisors@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "list the proper divisors of a whole number")
set(CPACK_PACKAGE_DESCRIPTION
  "divisors reads one whole number from standard input, in decimal, octal or
hexadecimal, and writes every proper divisor of it (each positive divisor
smaller than the number, 1 included) in ascending order, one per line. It
tests every candidate with a vectorised division-free recurrence, choosing
the widest instruction set that the processor has.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
