# Sourced by the window checks (POSIX sh): game_window TITLE PID waits up to 10 s for the window
# of that title and sets $window to its id; with none (or the game gone first) it says so, stops
# the game, prints its log ($dir/log.txt) and ends the check with status 1.
game_window() {
  window=
  for _ in $(seq 100); do
    window=$(xwininfo -root -tree | grep -F "\"$1\"" | awk '{print $1}' | head -1)
    [ -n "$window" ] && return 0
    kill -0 "$2" 2>/dev/null || break
    sleep 0.1
  done
  echo "no window titled \"$1\""
  kill "$2" 2>/dev/null
  cat "$dir/log.txt"
  exit 1
}
