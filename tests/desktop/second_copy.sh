#!/bin/sh
# A second window on a data folder another copy holds (the caller holds its lock): the game must
# show the player its message box, titled in the player's language, and end with status 0 once
# the player presses Return. Run under a virtual display.
#   second_copy.sh GAME DATA_DIR LANGUAGE TITLE
game=$1 dir=$2 language=$3 title=$4
"$game" --data-dir "$dir" --language "$language" 2>"$dir/log.txt" &
pid=$!
window=
for _ in $(seq 100); do
  window=$(xwininfo -root -tree | grep -F "\"$title\"" | awk '{print $1}' | head -1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "no window titled \"$title\""
  kill "$pid" 2>/dev/null
  cat "$dir/log.txt"
  exit 1
fi
xdotool key --window "$window" Return
wait "$pid"
rc=$?
cat "$dir/log.txt"
echo "status $rc"
exit "$rc"
