# Writes the package's copyright file, in Debian's machine-readable format,
# from the LICENSE file at the top of the source tree: its copyright line
# becomes the Copyright field and the text after it the licence.
# Usage: cmake -DLICENSE=<LICENSE> -DOUTPUT=<copyright> -DNAME=<name>
#        -DSOURCE=<homepage> -P copyright.cmake
file(STRINGS "${LICENSE}" lines)
set(holder "")
set(body "")
set(in_body FALSE)
foreach(line IN LISTS lines)
  if(NOT holder AND line MATCHES "^Copyright \\(c\\) (.+)$")
    set(holder "${CMAKE_MATCH_1}")
    set(in_body TRUE)
  elseif(in_body)
    # Each line of a field's text is indented by one space; an empty line
    # is written as a lone full stop.
    if(line STREQUAL "")
      string(APPEND body " .\n")
    else()
      string(APPEND body " ${line}\n")
    endif()
  endif()
endforeach()
if(NOT holder)
  message(FATAL_ERROR "${LICENSE} has no line of the form 'Copyright (c) ...'")
endif()
# The text starts after the blank line that follows the copyright line.
string(REGEX REPLACE "^ \\.\n" "" body "${body}")
file(WRITE "${OUTPUT}"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${NAME}
Source: ${SOURCE}

Files: *
Copyright: ${holder}
License: Expat
${body}")
