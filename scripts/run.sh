#!/usr/bin/env bash
# Sets up what playing needs, builds only the game (the play preset: no tests) and runs it in a
# window. Extra arguments go to the game (try --help). On a machine without a display the game
# plays itself headless instead and leaves a small sample of the run: about one frame a second
# of game time as PNG files and one contact sheet of them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
"$here/setup.sh" play
build="$top/build/play"
game="$build/platform/desktop/twirlgala"
no_window=3 # the game's exit code when no window opens

for arg in "$@"; do
  case "$arg" in
    --headless | --help | -h | --version) exec "$game" "$@" ;;
  esac
done

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  status=0
  "$game" "$@" || status=$?
  [[ $status -ne $no_window ]] && exit "$status"
  echo "run.sh: the window did not open."
fi

frames="$top/build/run-frames"
rm -rf "$frames"
echo "run.sh: no window here, so the game runs headless and plays itself (the autoplay)."
"$game" --headless --autoplay --record "$frames" --record-every 30
python=$(grep -m1 '^TG_ASSET_PYTHON:' "$build/CMakeCache.txt" | cut -d= -f2-)
"$python" "$top/assets/tools/compose_sheet.py" --run "$frames" "$frames/contact-sheet.png"
count=$(find "$frames" -name 'frame-*.png' | wc -l)
echo "run.sh: $count frames (one a second) and their contact sheet are in $frames ($(du -sh "$frames" | cut -f1))"
echo "run.sh: to play in a window, run scripts/run.sh in a desktop session (DISPLAY or WAYLAND_DISPLAY set)."
if (($#)); then
  echo "run.sh: the options you gave ($*) were for the window; add --headless to use them without one."
fi
