#!/usr/bin/env bash
# The CMake install and its uninstall target, as the README gives them,
# into a prefix that holds nothing yet, and a staged install.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset release
prefix=$(mktemp -d)
staging=$(mktemp -d)
trap 'rm -rf "$prefix" "$staging"' EXIT
cmake --install build/release --prefix "$prefix"
test -x "$prefix/bin/divisors"
test -f "$prefix/share/man/man1/divisors.1"
test -f "$prefix/share/doc/divisors/LICENSE"
test -f "$prefix/share/doc/divisors/changelog"
[ "$(echo 60 | "$prefix/bin/divisors" | wc -l)" -eq 11 ]
cmake --build build/release --target uninstall
# The prefix had no share/ before: the uninstall leaves it as it found it,
# folders included.
left=$(find "$prefix" -mindepth 1)
if [ -n "$left" ]; then echo "left after the uninstall: $left"; exit 1; fi
DESTDIR=$staging cmake --install build/release --prefix /usr/local
test -x "$staging/usr/local/bin/divisors"
test -f "$staging/usr/local/share/man/man1/divisors.1"
