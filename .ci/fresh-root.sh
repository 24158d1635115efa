#!/usr/bin/env bash
# The README, run as a new user runs it on a fresh Debian of the release
# named: a minbase root made by debootstrap from this machine's own Debian
# mirror (with the release's updates and security suites, where it has
# them), a clone of this tree in it, and the code
# blocks of README.md itself, section by section in the README's order, run
# in it as root, apt answering yes (and dpkg not syncing what it unpacks).
# Nothing else is installed in the root beforehand, and only one thing is
# taken from outside it: the extra CA certificates of this machine (the
# folder that update-ca-certificates reads), passed to Node by
# NODE_EXTRA_CA_CERTS for npm, where a proxy that checks TLS stands
# between this machine and the registry. "Get the source" is the one
# section not run: the clone stands in for it.
#
# Then, in Debian 13's root, with every section run, CI's checks of what
# the README built, in the root, on the trees whose suites ran there: so
# each release file is built once, and checked where it was made and
# tested. They need three tools that no block installs (unzip, lintian,
# autopkgtest), installed only now. The root and its mounts are removed
# however the run ends.
#
# Usage: .ci/fresh-root.sh <release> [section ...]
#   release: bookworm (Debian 12), trixie (Debian 13) or forky (testing);
#   sections: default every section below, then, for trixie, the checks
set -euo pipefail
cd "$(dirname "$0")/.."
. .ci/lib.sh

# Each release: its name, its suites beside the main one, and the Node
# that it has, which the WebAssembly section must run under. Testing's
# updates and security suites exist but stay empty, and its Release files
# outlive their Valid-Until (stale), which apt there is told to overlook.
release=${1:-}
stale=no
case $release in
bookworm) distro="Debian 12" updates=bookworm-updates security_suite=bookworm-security node=18 ;;
trixie) distro="Debian 13" updates=trixie-updates security_suite=trixie-security node=20 ;;
forky) distro="Debian testing (forky)" updates="" security_suite="" node=24 stale=yes ;;
*)
  echo "usage: .ci/fresh-root.sh bookworm|trixie|forky [section ...]" >&2
  exit 2
  ;;
esac
shift

sections=("Build, run and test" "Usage" "Install" "In a browser")
# CI's checks of what the README built run in one root, Debian 13's: the
# stable release, where most new users are. Each reads the trees that the
# same root's suites built, and running them in a second root too would
# double their processor time (the suites as older CPUs, the second
# clone's builds of every package) to show again what Debian 12's blocks
# passing shows already there.
checks=(
  # The end-to-end tests as older CPUs, from the README's g++ build: its
  # configuration, again, finds the qemu-user that a later block installed.
  "cmake --workflow --preset emulated-x86"
  .ci/install-check.sh
  .ci/linux-tarballs.sh
  .ci/windows-zip.sh
  ".ci/debian.sh --built"
  .ci/reproducible.sh
)
if [ $# -gt 0 ] || [ "$release" != trixie ]; then
  checks=()
fi
if [ $# -gt 0 ]; then
  sections=("$@")
fi

# The mirror of the machine's own apt sources, deb822 or one-line.
sources=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
  /etc/apt/sources.list.d/*.list 2>/dev/null || true)
mirror=$(sed -nE 's|^URIs: *(\S+/debian)/?$|\1|p; s|^deb +(\[[^]]*\] +)?(\S+/debian)/? .*|\2|p' \
  <<<"$sources" | head -n 1)
security=$(sed -nE 's|^URIs: *(\S+/debian-security)/?$|\1|p; s|^deb +(\[[^]]*\] +)?(\S+/debian-security)/? .*|\2|p' \
  <<<"$sources" | head -n 1)
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}

timings=()
current="" current_start=0 current_cpu=0 # the step running, for cleanup
work=$(mktemp -d)
root=$work/root
cleanup() {
  local status=$?
  # A failed run's table too, to the step that failed.
  if [ "$status" -ne 0 ]; then
    [ -z "$current" ] || timings+=("$(time_row $((SECONDS - current_start)) \
      $(($(cpu_seconds) - current_cpu)) "$current (failed)")")
    printf '\n-- the README on a fresh %s: failed, status %d\n' "$distro" "$status"
    printf '%s\n' "${timings[@]}"
  fi
  # The mounts first, deepest first, so that removing the root cannot
  # reach through one into the machine's own /dev, /proc or /sys.
  if [ -d "$root" ]; then
    findmnt -rno TARGET | grep -F "$root/" | sort -r | xargs -r -n 1 umount -l
  fi
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

timed() { # timed <title> <command> [args]
  local title=$1 start=$SECONDS cpu
  cpu=$(cpu_seconds)
  current=$title current_start=$start current_cpu=$cpu
  shift
  printf '\n-- %s\n' "$title"
  "$@"
  timings+=("$(time_row $((SECONDS - start)) $(($(cpu_seconds) - cpu)) "$title")")
  current=""
}

make_root() {
  # An older debootstrap lacks the newest release's script; sid's serves.
  local script=/usr/share/debootstrap/scripts/$release
  [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
  debootstrap --variant=minbase "$release" "$root" "$mirror" "$script" \
    >"$work/debootstrap.log" 2>&1 ||
    { tail -n 20 "$work/debootstrap.log"; return 1; }
  {
    echo "deb $mirror $release main"
    [ -z "$updates" ] || echo "deb $mirror $updates main"
    [ -z "$security_suite" ] || echo "deb $security $security_suite main"
  } >"$root/etc/apt/sources.list"
  echo 'APT::Get::Assume-Yes "true";' >"$root/etc/apt/apt.conf.d/90assume-yes"
  [ "$stale" = no ] ||
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/90valid-until"
  # dpkg syncs every file that it unpacks; a root that is thrown away
  # afterwards needs none of that (Debian's container images do the same).
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/90unsafe-io"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    cat /usr/local/share/ca-certificates/*.crt >"$root/etc/host-extra-ca.pem"
  fi
  git clone -q "$PWD" "$root/root/divisors"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --make-rslave "$root/sys"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
}

# Writes the sh blocks of one section of README.md (its "## " heading)
# into $work/blocks/1.sh, 2.sh, ..., and prints how many there are.
blocks() {
  rm -rf "$work/blocks"
  mkdir -p "$work/blocks"
  awk -v section="$1" -v out="$work/blocks" '
    /^## / { here = (substr($0, 4) == section); next }
    here && /^```sh$/ { n++; inside = 1; next }
    inside && /^```$/ { inside = 0; next }
    inside { print > (out "/" n ".sh") }
    END { print n + 0 }' README.md
}

# Runs a script in the root, in the tree, as root, with a fresh environment.
in_root() { # in_root <script file>
  local extra=()
  [ ! -e "$root/etc/host-extra-ca.pem" ] || extra=(NODE_EXTRA_CA_CERTS=/etc/host-extra-ca.pem)
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive CTEST_PARALLEL_LEVEL="$(nproc)" \
    DIVISORS_STRICT="${DIVISORS_STRICT:-OFF}" "${extra[@]}" \
    bash -e -o pipefail -c "cd /root/divisors && set -x && $(cat "$1")"
}


# Runs a block, keeping its standard output in $work/out, and fails unless
# it printed 60's divisors, when asked to.
run_block() { # run_block <file> [60]
  in_root "$1" | tee "$work/out"
  if [ "${2:-}" = 60 ] && ! tr '\n' ' ' <"$work/out" | grep -qF ' 1 2 3 4 5 6 10 12 15 20 30 '; then
    echo "fresh-root.sh: $1 did not print the divisors of 60"
    return 1
  fi
}

# What the root holds, but for what changes by itself or by apt and the
# build: the folders that an install from the build must leave as it
# found them.
files() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./tmp \
    -o -path ./root -o -path ./var \) -prune -o -print | sort)
}

section() { # section <heading>
  local count file
  count=$(blocks "$1")
  [ "$count" -gt 0 ] || { echo "fresh-root.sh: README.md has no sh block under \"## $1\""; return 1; }
  for ((i = 1; i <= count; i++)); do
    file=$work/blocks/$i.sh
    case $1/$(head -n 1 "$file") in
    "Build, run and test"/*)
      timed "$1, block $i" run_block "$file" 60 ;;
    Install/"cmake --install"*)
      # The install, the program it installed on the PATH, then the
      # uninstall, which must leave the root's files as they were.
      files >"$work/before"
      grep -v uninstall "$file" >"$work/install.sh"
      grep uninstall "$file" >"$work/uninstall.sh"
      echo 'echo 60 | divisors' >>"$work/install.sh"
      timed "$1, block $i: the install from the build" run_block "$work/install.sh" 60
      timed "$1, block $i: its uninstall" run_block "$work/uninstall.sh"
      files >"$work/after"
      diff "$work/before" "$work/after" ||
        { echo "fresh-root.sh: the uninstall left the root changed"; return 1; }
      ;;
    "In a browser"/*)
      # Everything but the server, which would wait for a browser; the
      # runner must print 60's divisors under the release's own Node.
      grep -v 'http.server' "$file" >"$work/browser.sh"
      echo "node --version | grep -x 'v$node\..*'" >>"$work/browser.sh"
      timed "$1, block $i (without its server line)" run_block "$work/browser.sh" 60 ;;
    *)
      timed "$1, block $i" run_block "$file" ;;
    esac
  done
}

timed "a minbase $distro root from $mirror, and a clone of the tree in it" make_root
for heading in "${sections[@]}"; do
  section "$heading"
done
# The suites ran with the root's /tmp as theirs, and leave nothing in it
# but the folder of X's sockets, which Xvfb made and every X server shares,
# empty.
left=$(cd "$root/tmp" && find . -mindepth 1 ! -path ./.X11-unix)
if [ -n "$left" ]; then
  printf "fresh-root.sh: the README's blocks left files in the root's /tmp:\n%s\n" "$left"
  exit 1
fi

if [ ${#checks[@]} -gt 0 ]; then
  echo 'apt-get install unzip lintian autopkgtest' >"$work/tools.sh"
  timed "the checks' own tools" run_block "$work/tools.sh"
  for check in "${checks[@]}"; do
    echo "$check" >"$work/check.sh"
    timed "$check" run_block "$work/check.sh"
  done
fi

printf '\n-- the README on a fresh %s: every block passed%s\n' "$distro" \
  "$([ ${#checks[@]} -eq 0 ] || echo ', and every check')"
printf '%s\n' "${timings[@]}"
