# Install rules: the program and its manual page, in the GNU layout.
include(GNUInstallDirs)
install(TARGETS divisors RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/doc/divisors.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
