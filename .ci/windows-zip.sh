#!/usr/bin/env bash
# The Windows zip, made from the windows workflow's build tree, whose suite
# ran under Wine: what it holds, its program that tree's, and that program
# run under the tree's Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
cpack --preset windows
zip=$(ls build/windows/packages/divisors-*-win64.zip)
top=$(basename "$zip" .zip)
# Its entries, in the order that the zip lists them: that of their names,
# in one folder named as the zip is.
[ "$(unzip -Z1 "$zip" | tr '\n' ' ')" = "$top/LICENSE $top/README.txt $top/divisors.exe " ]
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip" -d "$scratch"
unzipped=$scratch/$top
.ci/same-program.sh build/windows build/windows/divisors.exe "$unzipped/divisors.exe"
# The read-me is for Windows users: every line ends in CR LF.
if grep -q $'[^\r]$' "$unzipped/README.txt" || grep -q '^$' "$unzipped/README.txt"; then
  echo "README.txt has a line without CR LF"; exit 1
fi
# Run under the Wine that the tests set up in build/windows.
[ "$(echo 12 | build/windows/wine "$unzipped/divisors.exe" 2>/dev/null |
  tr -d '\r')" = "$(printf '1\n2\n3\n4\n6')" ]
