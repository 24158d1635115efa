# Install rules for the program, in the GNU layout; doc/ installs the
# documentation.
include(GNUInstallDirs)
if(WIN32)
  # A Windows user unpacks the program beside its licence and README.
  install(TARGETS divisors RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION .)
  return()
endif()
install(TARGETS divisors RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (cmake --install --strip, and the package) also drops
# the compilers' version notes in .comment, as Debian's own packages do.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/divisors\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
