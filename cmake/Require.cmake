# What a toolchain or a build needs of the system, found or named: a missing
# program or file stops the configure with the Debian package that brings
# it, and nothing of the failed search is cached, so that once the package
# is installed the same command works.

# divisors_require_program(<var> <package> <name>...): sets <var> to the
# first of the names found on the PATH.
function(divisors_require_program var package)
  find_program(found NAMES ${ARGN} NO_CACHE)
  if(NOT found)
    list(JOIN ARGN " or " names)
    message(FATAL_ERROR "${names} not found: apt-get install ${package}, "
      "then run the same command again")
  endif()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# divisors_require_file(<package> <file>): stops unless <file> exists.
function(divisors_require_file package file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} not found: apt-get install ${package}, "
      "then run the same command again")
  endif()
endfunction()
