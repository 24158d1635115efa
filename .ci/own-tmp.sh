#!/usr/bin/env bash
# Runs a command with a /tmp of its own, a fresh tmpfs that no other
# program on the machine sees, and TMPDIR there; fails if the command
# leaves anything in it. Every temporary file of the tests goes under
# TMPDIR and is removed, so nothing may be left. Without the rights to
# mount (not root), or where the tree itself lies under /tmp, a fresh
# TMPDIR of its own stands in for it.
# Usage: .ci/own-tmp.sh <command> [args]
set -euo pipefail
check_empty() { # check_empty <folder>
  local left
  left=$(ls -A "$1")
  if [ -n "$left" ]; then
    printf 'left in %s:\n%s\n' "$1" "$left"
    return 1
  fi
}
# A tree that lies under /tmp would vanish under the new tmpfs.
case $(pwd -P)/ in
/tmp/*) inside_tmp=true ;;
*) inside_tmp=false ;;
esac
if ! $inside_tmp && [ "$(id -u)" -eq 0 ] && unshare --mount true 2>/dev/null; then
  export -f check_empty
  exec unshare --mount --propagation private bash -c '
    set -euo pipefail
    mount -t tmpfs -o mode=1777 tmpfs /tmp
    TMPDIR=/tmp "$@"
    check_empty /tmp' own-tmp "$@"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch "$@"
check_empty "$scratch"
