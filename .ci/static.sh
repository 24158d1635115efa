#!/usr/bin/env bash
# The checks that build nothing: formatting, the manual page, cppcheck,
# and that the generated cross presets are what their table gives.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
warnings=$(groff -man -ww -z doc/divisors.1 2>&1)
if [ -n "$warnings" ]; then echo "$warnings"; exit 1; fi
cppcheck -q --enable=warning,performance,portability,style --std=c++17 \
  --library=googletest --error-exitcode=1 --suppress=missingIncludeSystem \
  --suppress=toomanyconfigs --inline-suppr \
  -I runtime -I program -I program/scan -I tests runtime program tests bench
cmake -DCHECK=ON -P cmake/presets/generate.cmake
