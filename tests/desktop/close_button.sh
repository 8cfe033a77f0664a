#!/bin/sh
# The window's close button, as a window manager reports it (WM_DELETE_WINDOW), under a virtual
# display, and the window's smallest size as the window manager is told it. Run under xvfb-run.
#   close_button.sh GAME DATA_DIR LOCK(true|false)
# Prints the window's size hints, then the game's output and "status N".
game=$1 dir=$2 lock=$3
here=$(dirname "$0")
. "$here/game_window.sh"
mkdir -p "$dir"
printf '{\n  "values": {\n    "exitLock": %s\n  },\n  "version": 1\n}\n' "$lock" >"$dir/settings.json"
# Long enough to outlast the close request, sent once the main menu is up (the launch scenes
# come first); its last step shows whether the question is up.
printf 'wait 16 s\ndump node grownUps visible\n' >"$dir/wait.script"
"$game" --data-dir "$dir" --script "$dir/wait.script" >"$dir/out.txt" 2>"$dir/log.txt" &
pid=$!
game_window "Twirl Gala" "$pid"
sleep "${CLOSE_AFTER:-10}"
# Read once the game plays: the window is listed from its making, before its renderer and hints.
xprop -id "$window" WM_NORMAL_HINTS
python3 "$here/close_request.py" "$window"
sleep 2
if kill -0 "$pid" 2>/dev/null; then echo "running after the close request"; fi
wait "$pid"
rc=$?
cat "$dir/out.txt" "$dir/log.txt"
echo "status $rc"
