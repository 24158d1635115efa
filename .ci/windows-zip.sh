#!/usr/bin/env bash
# The Windows zip: what it holds, and its program run under Wine. Needs the
# windows workflow's build tree for Wine's prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset windows-package
zip=$(ls build/windows-release/packages/divisors-*-win64.zip)
top=$(basename "$zip" .zip)
# Its entries, in the order that the zip lists them: that of their names,
# in one folder named as the zip is.
[ "$(unzip -Z1 "$zip" | tr '\n' ' ')" = "$top/LICENSE $top/README.txt $top/divisors.exe " ]
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip" -d "$scratch"
unzipped=$scratch/$top
# The read-me is for Windows users: every line ends in CR LF.
if grep -q $'[^\r]$' "$unzipped/README.txt" || grep -q '^$' "$unzipped/README.txt"; then
  echo "README.txt has a line without CR LF"; exit 1
fi
# Run under the Wine that the tests set up in build/windows.
[ "$(echo 12 | build/windows/wine "$unzipped/divisors.exe" 2>/dev/null |
  tr -d '\r')" = "$(printf '1\n2\n3\n4\n6')" ]
