#!/usr/bin/env bash
# The CMake install and its uninstall, as the README gives them, and a
# staged install.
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
xargs -d '\n' rm -f <build/release/install_manifest.txt
rmdir "$prefix/share/doc/divisors"
left=$(find "$prefix" -type f)
if [ -n "$left" ]; then echo "left after the uninstall: $left"; exit 1; fi
DESTDIR=$staging cmake --install build/release --prefix /usr/local
test -x "$staging/usr/local/bin/divisors"
test -f "$staging/usr/local/share/man/man1/divisors.1"
