# Run by CPack after it makes an archive: makes it again with its entries in
# the order of their names, and no time or owner but the files' own dates.
# CPack adds the entries in the order that the staging folder's file system
# lists them, which differs between file systems, and gzip stamps the time
# of packing, so that two builds of the same sources would differ.
# An archive with a top-level folder holds the staging folder itself.
set(base ${CPACK_TEMPORARY_DIRECTORY})
if(CPACK_INCLUDE_TOPLEVEL_DIRECTORY)
  get_filename_component(base ${base} DIRECTORY)
endif()
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  file(GLOB_RECURSE entries LIST_DIRECTORIES false
    RELATIVE ${base} ${CPACK_TEMPORARY_DIRECTORY}/*)
  list(SORT entries)
  file(REMOVE ${archive})
  if(archive MATCHES "[.]zip$")
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${archive} --format=zip -- ${entries}
      WORKING_DIRECTORY ${base} COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(
      COMMAND tar --create --format=gnu --no-recursion --owner=0 --group=0
              --numeric-owner -- ${entries}
      COMMAND gzip -9 --no-name
      OUTPUT_FILE ${archive}
      WORKING_DIRECTORY ${base} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
