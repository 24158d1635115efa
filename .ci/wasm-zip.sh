#!/usr/bin/env bash
# The web site's zip: what it holds, and the page, unzipped, served by a
# plain static server and tested in the three headless engines. Needs the wasm
# workflow's build tree, which made the zip, for the runner and the test's
# packages.
set -euo pipefail
cd "$(dirname "$0")/.."
zip=$(ls build/wasm/packages/divisors-*-web.zip)
top=$(basename "$zip" .zip)
# Its entries, in the order that the zip lists them: that of their names.
expected="LICENSE divisors-scalar.wasm divisors.js divisors.wasm favicon.svg index.html modules.js \
wasi/LICENSE-APACHE wasi/LICENSE-MIT wasi/debug.js wasi/fd.js wasi/fs_mem.js \
wasi/fs_opfs.js wasi/index.js wasi/strace.js wasi/wasi.js wasi/wasi_defs.js"
[ "$(unzip -Z1 "$zip" | sed "s|^$top/||" | tr '\n' ' ')" = "$expected " ]
unzipped=$(mktemp -d)
trap 'rm -rf "$unzipped"' EXIT
unzip -q "$zip" -d "$unzipped"
# Both modules are those that ran the suite in the wasm build.
for module in divisors.wasm divisors-scalar.wasm; do
  .ci/same-program.sh build/wasm "build/wasm/$module" "$unzipped/$top/$module"
done
NODE_PATH=build/wasm/web-parts/npm/node_modules \
  node tests/web/page_test.cjs "$unzipped/$top" build/wasm/divisors
