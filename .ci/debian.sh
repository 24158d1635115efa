#!/usr/bin/env bash
# The Debian source and binary packages, built by debhelper with the tests
# (packaging/build-deb.sh), and their checks: what the .deb holds, lintian,
# hardening-check, the autopkgtest, and an install, run and purge that
# leaves nothing behind.
# Usage: .ci/debian.sh [--built]   (--built: check the packages that
# packaging/build-deb.sh left in build/deb, without building them again)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = --built ] || packaging/build-deb.sh
version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
arch=$(dpkg --print-architecture)
deb=build/deb/divisors_${version}_$arch.deb
for file in "build/deb/divisors_$version.dsc" "build/deb/divisors_${version%-*}.orig.tar.gz" "$deb"; do
  test -f "$file" || { echo "not built: $file"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for path in usr/bin/divisors usr/share/man/man1/divisors.1.gz \
  usr/share/doc/divisors/copyright usr/share/doc/divisors/changelog.gz \
  usr/share/doc/divisors/changelog.Debian.gz; do
  grep -q " ./$path\$" <<<"$contents" || { echo "not in the package: $path"; exit 1; }
done
if grep -q LICENSE <<<"$contents"; then echo "LICENSE in the package"; exit 1; fi
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
[ "$(echo 12 | "$unpacked/usr/bin/divisors")" = "$(printf '1\n2\n3\n4\n6')" ]
# The packaged program is the one that ran the suite in the package's build
# tree: dh_strip keeps the build ID, a hash of what the linker wrote, so
# the two IDs are one.
tree=$(ls -d build/deb/divisors-*/obj-*)
test -s "$tree/Testing/Temporary/LastTest.log" || { echo "no tests ran in $tree"; exit 1; }
build_id() { readelf -nW "$1" | sed -n 's/.*Build ID: *//p'; }
tested=$(build_id "$tree/divisors")
[ -n "$tested" ] && [ "$(build_id "$unpacked/usr/bin/divisors")" = "$tested" ] ||
  { echo "the .deb's program is not $tree/divisors, which ran the suite"; exit 1; }
echo "$deb: the program that ran the suite in $tree (build ID $tested)"


# lintian --pedantic: no tag but those overridden with their reasons.
# lintian leaves its databases in TMPDIR; a folder of its own goes after it.
lint_tmp=$(mktemp -d)
# (With --show-overrides, lintian would fail on the overridden tags too.)
TMPDIR=$lint_tmp lintian --allow-root --pedantic --display-info --display-experimental \
  --fail-on error,warning,info,pedantic,experimental \
  "build/deb/divisors_${version}_$arch.changes"
rm -rf "$lint_tmp"


# The hardening of the packaged program.
# hardening-check fails on its own for two checks that cannot pass here (see
# doc/packaging.md, under Hardening), so only the five below decide.
report=$(hardening-check "$unpacked/usr/bin/divisors" || true)
echo "$report"
for check in "Position Independent Executable" "Stack protected" \
  "Fortify Source functions" "Read-only relocations" "Immediate binding"; do
  grep -q "^ $check: yes" <<<"$report" || { echo "not hardened: $check"; exit 1; }
done
if readelf -S "$unpacked/usr/bin/divisors" | grep -q '\.comment'; then
  echo "the packaged binary keeps a .comment section"; exit 1
fi

# Both steps below install the package on this machine, so they run only
# where it is not installed yet, and leave it so.
if ! dpkg -s divisors >/dev/null 2>&1; then
  # The autopkgtest of the built package, on this machine.
  # apt reads the test packages as its own unprivileged user.
  autopkgtest_tmp=$(mktemp -d)
  chmod 755 "$autopkgtest_tmp"
  TMPDIR=$autopkgtest_tmp autopkgtest "$deb" "build/deb/divisors-${version%-*}" -- null
  rm -rf "$autopkgtest_tmp"
  dpkg --purge divisors >/dev/null 2>&1 || true


  # Install, run and purge the package, leaving nothing of it.
  dpkg -i "$deb"
  [ "$(echo 12 | /usr/bin/divisors | wc -l)" -eq 5 ]
  installed=$(dpkg -L divisors)
  dpkg --purge divisors
  while read -r path; do
    # dpkg lists the root as "/."; a folder that another package owns too
    # stays, as it should.
    [ "$path" = /. ] && continue
    if [ -e "$path" ] && { [ ! -d "$path" ] || ! dpkg -S "$path" >/dev/null 2>&1; }; then
      echo "the package left $path behind"; exit 1
    fi
  done <<<"$installed"
fi
