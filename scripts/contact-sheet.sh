#!/usr/bin/env bash
# Renders every scene file of the generated asset tree headless with the game's engine, at rest
# and in the middle of each named animation, into one labelled PNG per file:
#
#   scripts/contact-sheet.sh [FILE.csb ...]     sheets in build/contact-sheets/<file>.png
#   scripts/contact-sheet.sh --languages        every picture with words, in every language, on
#                                               its screens (or on pages of its own where no
#                                               screen shows it): build/contact-sheets/<code>/
#                                               words.png (and a sheet per screen beside it)
#
# With file names (as the game asks for them, e.g. mainMenu.csb) only those are drawn.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
"$here/setup.sh" release
build="$top/build/release"
out="$top/build/contact-sheets"
python=$(grep -m1 '^TG_ASSET_PYTHON:' "$build/CMakeCache.txt" | cut -d= -f2-)
if [[ "${1:-}" == "--languages" ]]; then
  shift
  for code in en $(ls "$build/assets/languages"); do
    rm -rf "${out:?}/$code"
    "$build/asset-generator/contact-sheet" --assets "$build/assets" --out "$out/$code" --language "$code" --words "$@" >/dev/null
    "$python" "$top/assets/tools/compose_sheet.py" "$out/$code" | grep 'words.png$'
  done
  # The corner is built by the game's code, not from a scene file: its test draws it.
  TG_CORNER_PICTURES="$out" "$build/tests/corner_test" --gtest_filter='*DrawsInEveryLanguage' >/dev/null
  ls "$out"/*/corner.png
  exit 0
fi
mkdir -p "$out"
"$build/asset-generator/contact-sheet" --assets "$build/assets" --out "$out" "$@"
"$python" "$top/assets/tools/compose_sheet.py" "$out"
