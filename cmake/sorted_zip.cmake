# Run by CPack after it makes the zip: makes the zip again with its entries
# in the order of their names. CPack adds them in the order that the
# staging folder's file system lists them, which differs between file
# systems, so that two builds of the same sources would differ.
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(GLOB_RECURSE entries LIST_DIRECTORIES false
    RELATIVE ${CPACK_TEMPORARY_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
  list(SORT entries)
  file(REMOVE ${zip})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${entries}
    WORKING_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
