# The Windows zip, the static program's tarball and the web site's zip, of
# the installed files, made with CPack. Debian's package is built from
# packaging/debian by debhelper instead.
if(WASI)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME divisors-${PROJECT_VERSION}-web)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME divisors-${PROJECT_VERSION}-win64)
elseif(DIVISORS_STATIC)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_PACKAGE_FILE_NAME
    divisors-${PROJECT_VERSION}-${CMAKE_SYSTEM_PROCESSOR}-linux)
else()
  return()
endif()
set(CPACK_PACKAGE_NAME divisors)
set(CPACK_PACKAGE_VENDOR "The divisors developers")
set(CPACK_STRIP_FILES ON)
# Two builds with one SOURCE_DATE_EPOCH give the same archive: the files
# installed so far, all of them, take that time, whatever the dates of
# their sources and builds.
install(CODE "
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch -h -d @\$ENV{SOURCE_DATE_EPOCH}
      \${CMAKE_INSTALL_MANIFEST_FILES} COMMAND_ERROR_IS_FATAL ANY)
  endif()")
# In the order of their names, whatever the file system lists first.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sorted_archive.cmake)
include(CPack)
