# What runs the test programs where they cannot run themselves: qemu-user
# for a cross build, Wine for Windows, Node for WebAssembly. Included by
# tests/CMakeLists.txt, in its scope.

# A cross build's emulator, qemu-user's for Linux, is the preset's.
if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "^/usr/bin/qemu-")
  list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 qemu)
  divisors_require_file(qemu-user ${qemu})
endif()

# Under Wine the test programs run with a prefix of Wine's own inside the
# build tree, its debugging channels quiet, and without the .NET and HTML
# engines that a new prefix would otherwise offer to install. Its server's
# folder, which it makes in TMPDIR and never removes, goes inside the build
# tree too. Every test program of the build takes this emulator, through
# wine_start.sh, which runs a program once more only when Wine failed its
# start; the programs that the tests start run under the same Wine,
# unprefixed.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND CMAKE_CROSSCOMPILING
   AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  divisors_require_program(WINE_EXECUTABLE wine wine)
  divisors_require_file(wine64 /usr/lib/wine/wine64)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/wine-tmp)
  set(wine /usr/bin/env
    WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix
    TMPDIR=${CMAKE_BINARY_DIR}/wine-tmp
    WINEDEBUG=-all
    WINEDLLOVERRIDES=mscoree,mshtml=
    ${WINE_EXECUTABLE})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/wine_start.sh ${wine})
  # The same Wine for a program run by hand: build/windows/wine prog.exe.
  set(wine_command "")
  foreach(word IN LISTS wine)
    string(APPEND wine_command " '${word}'")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/wine
    CONTENT "#!/bin/sh\n# Runs a program under the tests' Wine.\nexec${wine_command} \"$@\"\n")
  file(CHMOD ${CMAKE_BINARY_DIR}/wine
    PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                WORLD_READ WORLD_EXECUTE)
endif()

# A WebAssembly build's test programs run under Node's WASI, in the test
# host, which starts the program as a user would: through the Node runner
# at the top of the build tree.
if(WASI)
  divisors_require_program(NODE_EXECUTABLE nodejs node)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NODE_EXECUTABLE}
    ${CMAKE_CURRENT_SOURCE_DIR}/wasi_host.cjs ${PROJECT_BINARY_DIR}/divisors)
endif()
