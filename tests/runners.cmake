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
# engines that a new prefix would otherwise offer to install. The tests'
# temporary files go where Windows' GetTempPath says, TMP or TEMP of Wine's
# own environment, which the prefix sets (C:\users\<user>\Temp under
# Wine 8, ...\AppData\Local\Temp under Wine 10), so into the prefix.
# Every test program of the build takes this emulator, through
# wine_start.sh, which runs a program once more only when Wine failed its
# start; the programs that the tests start run under the same Wine,
# unprefixed.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows" AND CMAKE_CROSSCOMPILING
   AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  divisors_require_program(WINE_EXECUTABLE wine wine)
  divisors_require_file(wine64 /usr/lib/wine/wine64)
  # Debian's Wine keeps its server's socket and lock in /run/user/<uid>
  # where that exists, else in a folder under TMPDIR, or /tmp, that it never
  # removes, named in the prefix's file "wineserver" (mode 0400; made with a
  # random name when missing). Wine 10 aborts at every start while TMPDIR is
  # set ("free(): invalid pointer": it frees the variable's own text), so
  # TMPDIR is unset for Wine, and that file names a folder in the build
  # tree, reached from /tmp, which Wine 8 and 10 read alike.
  set(prefix ${CMAKE_BINARY_DIR}/wineprefix)
  file(RELATIVE_PATH server_folder /tmp ${CMAKE_BINARY_DIR}/wine-tmp)
  set(named "")
  if(EXISTS ${prefix}/wineserver)
    file(READ ${prefix}/wineserver named)
  endif()
  if(NOT named STREQUAL server_folder)
    file(REMOVE ${prefix}/wineserver)
    file(WRITE ${prefix}/wineserver "${server_folder}")
    file(CHMOD ${prefix}/wineserver PERMISSIONS OWNER_READ)
  endif()
  set(wine /usr/bin/env -u TMPDIR
    WINEPREFIX=${prefix}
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
