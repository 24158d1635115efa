#!/usr/bin/env bash
# Reproducible packages: a clone of what is committed, at another path,
# builds the Debian package and the Windows zip again, and each must be
# byte for byte what this tree built. The tests ran in this tree's build,
# and nocheck changes nothing in the package.
set -euo pipefail
cd "$(dirname "$0")/.."
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
git clone -q "$PWD" "$clone/divisors"
(cd "$clone/divisors" && DEB_BUILD_OPTIONS=nocheck packaging/build-deb.sh >/dev/null)
for built in build/deb/*.deb; do
  cmp "$built" "$clone/divisors/$built"
done
echo "the .deb and its dbgsym are identical"
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
cmake --workflow --preset windows-package >/dev/null
(cd "$clone/divisors" && cmake --workflow --preset windows-package >/dev/null)
cmp build/windows-release/packages/divisors-*-win64.zip \
  "$clone"/divisors/build/windows-release/packages/divisors-*-win64.zip
echo "the two zips are identical"
