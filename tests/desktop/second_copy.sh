#!/bin/sh
# A second window on a data folder another copy holds (the caller holds its lock): the game must
# show the player its message box, titled in the player's language, and end with status 0 once
# the player presses Return. Run under a virtual display.
#   second_copy.sh GAME DATA_DIR LANGUAGE TITLE
game=$1 dir=$2 language=$3 title=$4
. "$(dirname "$0")/game_window.sh"
"$game" --data-dir "$dir" --language "$language" 2>"$dir/log.txt" &
pid=$!
game_window "$title" "$pid"
xdotool key --window "$window" Return
wait "$pid"
rc=$?
cat "$dir/log.txt"
echo "status $rc"
exit "$rc"
