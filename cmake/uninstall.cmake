# Removes what the last install from a build tree put in place: the files
# in its manifest, then every folder that the install created and that is
# now empty, deepest first.
# Usage: cmake -DMANIFEST=<install_manifest.txt>
#              -DCREATED=<install_created_folders.txt> -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "no ${MANIFEST}: nothing was installed from this tree")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
if(EXISTS "${CREATED}")
  file(STRINGS "${CREATED}" folders)
  list(POP_FRONT folders root)
  # A folder sorts after the folders above it: reversed, deepest first.
  list(SORT folders)
  list(REVERSE folders)
  foreach(folder IN LISTS folders)
    file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(IS_DIRECTORY "${folder}" AND NOT entries)
      message(STATUS "Removing ${folder}/")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endforeach()
  file(REMOVE "${CREATED}")
endif()
