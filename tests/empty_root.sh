#!/bin/sh
# The static program needs no file of the system's: it runs in a root that
# holds nothing but itself, and writes 60's divisors. As root, in a chroot;
# otherwise in a user namespace of its own where the system allows one.
# Skips (status 77) where neither can be had.
# Usage: empty_root.sh <program>
set -eu
program=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp "$program" "$root/divisors"
if [ "$(id -u)" -eq 0 ]; then
  enter="chroot $root"
elif unshare --user --map-root-user true 2>/dev/null; then
  enter="unshare --user --map-root-user --root=$root"
else
  echo "empty_root.sh: neither root nor a user namespace: cannot enter a root"
  exit 77
fi
expected=$(printf '1\n2\n3\n4\n5\n6\n10\n12\n15\n20\n30')
actual=$(echo 60 | $enter /divisors)
if [ "$actual" != "$expected" ]; then
  printf 'empty_root.sh: in a root of its own, 60 gave:\n%s\n' "$actual"
  exit 1
fi
echo "60's divisors, from a root that holds the program alone"
