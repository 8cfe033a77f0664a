#!/usr/bin/env bash
# Sets everything up and runs every test: the format check (clang-format 14), the check that the
# includes go one way (scripts/check-includes.py), the release build, the debug build with the
# address and undefined-behaviour sanitizers, a release build with clang (whose warnings differ),
# and the web build played in headless Chromium (tests/web, against the release build's frames).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
cd "$top"
for preset in release debug clang; do
  "$here/setup.sh" "$preset"
  # After the first set-up, which installs clang-format.
  if [[ $preset == release ]]; then
    "$here/check-format.sh"
    "$here/check-includes.py"
  fi
  echo "== tests ($preset)"
  ctest --preset "$preset"
done
"$here/setup.sh" web
echo "== tests (web)"
cd "$top/tests/web"
npm ci --no-audit --no-fund --loglevel=error
# A test file on each core: node's default leaves one core free, and the browser tests mostly
# wait on the page's clock, so on two cores that would leave one idle.
TG_NATIVE_GAME="$top/build/release/platform/desktop/twirlgala" node --test --test-concurrency="$(nproc)"
