#!/usr/bin/env bash
# Sets everything up, builds the game and runs it in a window. Extra arguments go to the game
# (try --help). On a machine without a display the game runs headless for a fixed time instead,
# records its frames as PNG files and says where they are.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
"$here/setup.sh" release
game="$top/build/release/platform/desktop/twirlgala"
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
"$game" --headless --autoplay --record "$frames" --record-every 3
count=$(find "$frames" -name 'frame-*.png' | wc -l)
echo "run.sh: $count frames (every 3rd) are in $frames"
echo "run.sh: to play in a window, run scripts/run.sh in a desktop session (DISPLAY or WAYLAND_DISPLAY set)."
if (($#)); then
  echo "run.sh: the options you gave ($*) were for the window; add --headless to use them without one."
fi
