#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing, then configures and
# builds one preset (default: release). The play preset needs only the [play] packages and builds
# only the game; every other preset needs [test] too, and the web preset also [web] and its C
# libraries, built first (scripts/web-libs.sh). JOBS caps the parallel build (default: one per
# core). Used by run.sh, web.sh, test.sh and package.sh; safe to run again.
#   scripts/setup.sh [PRESET]             the packages, then configure and build PRESET
#   scripts/setup.sh --packages PART...   only install the missing packages of these parts
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
preset=${1:-release}

if [[ "$preset" == --packages ]]; then
  shift
  parts=" $* "
else
  parts=" play "
  # The test presets package their build too (the package test).
  [[ "$preset" != play ]] && parts+="test package "
  [[ "$preset" == web ]] && parts+="web "
fi
missing=()
part=
while read -r pkg; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  if [[ "$pkg" == \[*\] ]]; then
    part=${pkg//[\[\]]/}
    continue
  fi
  [[ "$parts" == *" $part "* ]] || continue
  # A Node.js from elsewhere brings its own npm.
  [[ "$pkg" == npm ]] && command -v npm >/dev/null && continue
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < "$here/packages.txt"

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || true
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
[[ "$preset" == --packages ]] && exit 0

cd "$top"
[[ "$preset" == web ]] && "$here/web-libs.sh"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-$(nproc)}"
