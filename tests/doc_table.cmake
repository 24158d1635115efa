# Reads a table of a Markdown file for the docs checks: its lines, from
# the one that starts with the given header to the first blank line, into
# the list named out. A semicolon within the table becomes a comma, which
# CMake would otherwise take for a list's separator.
function(doc_table_lines file header out)
  file(READ "${file}" doc)
  string(FIND "${doc}" "${header}" start)
  if(start LESS 0)
    message(FATAL_ERROR "${file}: no table headed '${header}'")
  endif()
  string(SUBSTRING "${doc}" ${start} -1 doc)
  string(FIND "${doc}" "\n\n" end)
  string(SUBSTRING "${doc}" 0 ${end} doc)
  string(REPLACE ";" "," doc "${doc}")
  string(REPLACE "\n" ";" lines "${doc}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()
