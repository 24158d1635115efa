#!/usr/bin/env bash
# Builds the Debian source and binary packages from what is committed at
# HEAD: the orig tarball from git archive, unpacked under build/deb, with
# its packaging/debian copied in as the debian/ folder, then
# dpkg-buildpackage. Changes not yet committed are not in the packages.
# Everything it writes stays under build/deb: the .dsc, the orig tarball,
# the .debian.tar.xz, the .deb and its dbgsym, .changes and .buildinfo.
#
# Usage: packaging/build-deb.sh [dpkg-buildpackage options]
#   DEB_BUILD_OPTIONS=nocheck packaging/build-deb.sh   skips the tests
# Needs a git checkout, and: apt-get install git devscripts debhelper (and
# what debian/control names in Build-Depends).
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in git dpkg-buildpackage dpkg-parsechangelog dh; do
  command -v "$tool" >/dev/null ||
    { echo "build-deb.sh: needs $tool: apt-get install git devscripts debhelper" >&2; exit 1; }
done

out=build/deb
rm -rf "$out"
mkdir -p "$out"
# The committed changelog names the package and its version.
git show HEAD:packaging/debian/changelog >"$out/changelog"
name=$(dpkg-parsechangelog -l "$out/changelog" -S Source)
version=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
upstream=${version%-*}
rm "$out/changelog"

# Only what is committed goes into the tarball, and the packaging comes
# from the same commit.
orig=$out/${name}_$upstream.orig.tar.gz
git archive --format=tar --prefix="$name-$upstream/" HEAD |
  gzip -9n >"$orig"
tar -xzf "$orig" -C "$out"
cp -a "$out/$name-$upstream/packaging/debian" "$out/$name-$upstream/debian"

(cd "$out/$name-$upstream" && dpkg-buildpackage -us -uc -Jauto "$@")
echo "build-deb.sh: packages in $out:"
ls -1 "$out" | grep -v "^$name-$upstream$"
