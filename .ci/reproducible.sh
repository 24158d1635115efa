#!/usr/bin/env bash
# Reproducible packages: a clone of what is committed, at another path and
# on another file system, builds the Debian package and the Windows zip
# again, the static program's tarballs and the web site's zip, and each
# must be byte for byte what this tree built. The tests ran
# in this tree's build, and nocheck changes nothing in the package.
#
# File systems list a folder's entries in orders of their own, which a
# build must not pass on: the clone lies on a fresh tmpfs, mounted where
# only this script sees it, when this tree lies on another kind of file
# system; on a tmpfs tree, it goes under /var/tmp instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DIVISORS_OWN_MOUNTS:-}" ] && [ "$(id -u)" -eq 0 ] &&
  unshare --mount true 2>/dev/null; then
  DIVISORS_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi
here=$(stat -f -c %T .)
if [ "$here" = tmpfs ]; then
  clone=$(mktemp -d -p /var/tmp)
else
  clone=$(mktemp -d)
  if [ -n "${DIVISORS_OWN_MOUNTS:-}" ]; then
    mount -t tmpfs tmpfs "$clone"
  fi
fi
trap 'umount "$clone" 2>/dev/null || true; rm -rf "$clone"' EXIT
there=$(stat -f -c %T "$clone")
echo "this tree on $here, the clone on $there"
if [ "$here" = "$there" ]; then
  echo "both on one kind of file system: an order that one of them gives" \
    "would not show (run as root to mount a tmpfs)"
fi
git clone -q "$PWD" "$clone/divisors"
(cd "$clone/divisors" && DEB_BUILD_OPTIONS=nocheck packaging/build-deb.sh >/dev/null)
for built in build/deb/*.deb; do
  cmp "$built" "$clone/divisors/$built"
done
echo "the .deb and its dbgsym are identical"
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
# The Windows zip's and the tarballs' builds, without their tests, which
# ran in this tree.
for preset in windows static static-aarch64; do
  for tree in . "$clone/divisors"; do
    (cd "$tree" && cmake --preset "$preset" >/dev/null &&
      cmake --build --preset "$preset" --target divisors >/dev/null && cpack --preset "$preset" >/dev/null)
  done
  # The clone's folder holds the package alone; this tree's may hold it
  # unpacked too, as the README unpacks the tarball where it lies.
  for built in "$clone/divisors/build/$preset/packages"/divisors-*; do
    cmp "build/$preset/packages/${built##*/}" "$built"
  done
done
echo "the two Windows zips and the two pairs of tarballs are identical"
# The web site's zip, from the wasm builds of the site alone: its modules
# and its page, without the tests, which ran in this tree.
for tree in . "$clone/divisors"; do
  (cd "$tree" && cmake --preset wasm >/dev/null &&
    cmake --build --preset wasm --target divisors_site >/dev/null && cpack --preset wasm >/dev/null)
done
cmp build/wasm/packages/divisors-*-web.zip "$clone"/divisors/build/wasm/packages/divisors-*-web.zip
echo "the two web zips are identical"
