# A Debian package of the installed files, made with CPack.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME divisors)
set(CPACK_PACKAGE_VENDOR "The divisors developers")
set(CPACK_PACKAGE_CONTACT "The divisors developers <divisors@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "list the proper divisors of a whole number")
set(CPACK_PACKAGE_DESCRIPTION
  "divisors reads one whole number from standard input, in decimal, octal or
hexadecimal, and writes every proper divisor of it (each positive divisor
smaller than the number, 1 included) in ascending order, one per line. It
tests every candidate with a vectorised division-free recurrence, choosing
the widest instruction set that the processor has.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
