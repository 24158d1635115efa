#!/usr/bin/env bash
# The static program's tarballs, x86-64 and aarch64, from the static
# workflows: what each holds, in the order of their names; its program
# hardened as the package's is, and run as a user would, unpacked anywhere
# (aarch64 under qemu-user without a sysroot); its manual page read with
# man -l. hardening-check reads only dynamic programs: the static one is
# read here with readelf, for the protections that show in the file.
set -euo pipefail
cd "$(dirname "$0")/.."
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
for build in static static-aarch64; do
  tarball=$(ls build/$build/packages/divisors-*-linux.tar.gz)
  folder=$(basename "$tarball" .tar.gz)
  [ "$(tar -tzf "$tarball" | tr '\n' ' ')" = \
    "$folder/LICENSE $folder/README $folder/divisors $folder/divisors.1 " ]
  tar -xzf "$tarball" -C "$unpacked"
  program=$unpacked/$folder/divisors
  .ci/same-program.sh "build/$build" "build/$build/divisors" "$program"
  # Position-independent, with no loader; read-only relocations, bound at
  # start; fortified calls, and the stack protector's, which the symbols
  # of the build's program, before the package stripped it, show.
  headers=$(readelf -hlW "$program")
  grep -q 'Type: *DYN' <<<"$headers"
  if grep -q INTERP <<<"$headers"; then exit 1; fi
  grep -q GNU_RELRO <<<"$headers"
  grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -dW "$program")"
  symbols=$(readelf -sW "build/$build/divisors")
  grep -q ' __printf_chk$' <<<"$symbols"
  grep -q ' __stack_chk_fail$' <<<"$symbols"
  case $build in
  static) run=() ;;
  static-aarch64) run=(qemu-aarch64) ;;
  esac
  [ "$(echo 12 | "${run[@]}" "$program" | tr '\n' ' ')" = "1 2 3 4 6 " ]
  man -l "$unpacked/$folder/divisors.1" 2>/dev/null | grep -q 'proper divisor'
  echo "$tarball: its four files, its program hardened and running, its manual page"
done
