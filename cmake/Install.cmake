# Install rules for the program, in the GNU layout; doc/ installs the
# documentation.
include(GNUInstallDirs)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  # A Windows user unpacks the program beside its licence and README.
  install(TARGETS divisors RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION .)
  return()
endif()
install(TARGETS divisors RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
