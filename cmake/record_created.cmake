# Run at install time, before anything is installed: writes down which of
# the folders in DIVISORS_INSTALL_DIRS, and of the folders above them up to
# the install root ($DESTDIR and the prefix), do not exist yet, into
# DIVISORS_CREATED_RECORD: the root on the first line, a folder a line.
# Another install to the same root keeps what the first one recorded.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(created "")
if(EXISTS "${DIVISORS_CREATED_RECORD}")
  file(STRINGS "${DIVISORS_CREATED_RECORD}" earlier)
  list(POP_FRONT earlier earlier_root)
  if(earlier_root STREQUAL root)
    set(created ${earlier})
  endif()
endif()
foreach(dir IN LISTS DIVISORS_INSTALL_DIRS)
  set(path "${root}/${dir}")
  while(NOT EXISTS "${path}" AND NOT path STREQUAL root)
    list(APPEND created "${path}")
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES created)
list(PREPEND created "${root}")
list(JOIN created "\n" text)
file(WRITE "${DIVISORS_CREATED_RECORD}" "${text}\n")
