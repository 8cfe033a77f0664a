#!/usr/bin/env bash
# Sets everything up and runs every test: the release build, the debug build with the address
# and undefined-behaviour sanitizers, and a release build with clang (whose warnings differ).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
cd "$top"
for preset in release debug clang; do
  "$here/setup.sh" "$preset"
  echo "== tests ($preset)"
  ctest --preset "$preset"
done
