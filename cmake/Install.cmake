# Install rules for the program and its documentation, in the GNU layout,
# and an uninstall target that takes back what the last install from this
# build tree put in place.
include(GNUInstallDirs)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  # A Windows user unpacks the program beside its licence and a read-me of
  # its own, in CR LF line ends, as Windows editors expect.
  configure_file(${PROJECT_SOURCE_DIR}/doc/README-windows.txt
    ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
  install(TARGETS divisors RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
    ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
  return()
endif()
if(WASI)
  # The WebAssembly build installs its web site, as the zip holds it: any
  # static server serves the folder as it is.
  install(DIRECTORY ${PROJECT_BINARY_DIR}/web/ DESTINATION .)
  return()
endif()
if(DIVISORS_STATIC)
  # The static program's tarball holds one folder, for unpacking anywhere:
  # the program, its manual page, the licence and a read-me.
  configure_file(${PROJECT_SOURCE_DIR}/doc/README-linux.txt
    ${CMAKE_CURRENT_BINARY_DIR}/README @ONLY)
  install(TARGETS divisors RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/doc/divisors.1 ${PROJECT_SOURCE_DIR}/LICENSE
    ${CMAKE_CURRENT_BINARY_DIR}/README DESTINATION .)
  return()
endif()

# Where each part goes. Before anything is installed, the folders among
# these, and above them, that do not exist yet are written down, so that
# the uninstall removes them again once they are empty and leaves every
# other folder as it found it.
set(bin_dir ${CMAKE_INSTALL_BINDIR})
set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
set(doc_dir ${CMAKE_INSTALL_DOCDIR})
set(created_record ${CMAKE_BINARY_DIR}/install_created_folders.txt)
install(CODE "set(DIVISORS_INSTALL_DIRS \"${bin_dir};${man_dir};${doc_dir}\")
  set(DIVISORS_CREATED_RECORD \"${created_record}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/record_created.cmake)

install(TARGETS divisors RUNTIME DESTINATION ${bin_dir})
# A distribution's packaging compresses the documentation as it wants.
install(FILES ${PROJECT_SOURCE_DIR}/doc/divisors.1 DESTINATION ${man_dir})
install(FILES ${PROJECT_SOURCE_DIR}/doc/changelog ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${doc_dir})

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND}
          -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -DCREATED=${created_record}
          -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing what the last install from this tree put in place"
  VERBATIM)
