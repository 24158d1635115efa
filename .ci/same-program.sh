#!/usr/bin/env bash
# Shows that a release file's program is the one that ran the suite: the
# program in the build tree whose tests ran, stripped with that tree's own
# strip, as the package step strips it, must be the released file, byte for
# byte.
# Usage: .ci/same-program.sh <build tree> <program in the tree> <released file>
set -euo pipefail
tree=$1 tested=$2 released=$3
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$tree/CMakeCache.txt")
case $tested in
*.wasm) strip=$(command -v wasm-strip) ;;
esac
[ -n "$strip" ] || { echo "same-program.sh: $tree names no strip" >&2; exit 1; }
copy=$(mktemp)
trap 'rm -f "$copy"' EXIT
cp "$tested" "$copy"
# strip stamps a Windows program's header with the time of the strip, or
# with SOURCE_DATE_EPOCH: the released file's stamp, so that all the rest
# is compared.
if [ "$(head -c 2 "$released" | tr -d '\0')" = MZ ]; then
  header=$(od -An -t u4 -j 60 -N 4 "$released" | tr -d ' ')
  SOURCE_DATE_EPOCH=$(od -An -t u4 -j $((header + 8)) -N 4 "$released" | tr -d ' ')
  export SOURCE_DATE_EPOCH
fi
"$strip" "$copy"
if ! cmp "$copy" "$released"; then
  echo "same-program.sh: $released is not $tested, the program that ran the suite, stripped" >&2
  exit 1
fi
echo "$released: the program that ran the suite in $tree, $tested, stripped, byte for byte"
