#!/bin/bash
# What the game does before it plays, run as a player would start it:
#   - an asset folder that is not the game's ends the run with one line and status 3;
#   - a data folder another copy holds: a headless run ends with one line and status 2, a window
#     shows the player a message box in the player's language and ends with status 0 when it is
#     pressed away; a run on another folder plays; a killed holder's lock is gone at once;
#   - SIGTERM ends a run within a second, writing what a run writes at its end.
#   one_game_check.sh GAME WORK_DIR ASSET_DIR
set -u
game=$1 work=$2 assets=$3
rm -rf "$work" && mkdir -p "$work"
export TWIRLGALA_JAVA=off SDL_AUDIODRIVER=dummy
failed=0
fail() { echo "FAILED: $*"; failed=1; }
# The game's log lines (a sanitizer build adds its own report at the end).
lines() { grep -c '^\[' "$1"; }

# The asset folder.
mkdir -p "$work/empty"
TWIRLGALA_ASSETS="$work/empty" "$game" --headless --frames 1 2>"$work/assets.txt"
rc=$?
[[ $rc -eq 3 ]] || fail "an empty asset folder answered $rc, not 3"
[[ $(lines "$work/assets.txt") -eq 1 ]] || fail "an empty asset folder logged more than one line: $(cat "$work/assets.txt")"
grep -qF "$work/empty" "$work/assets.txt" || fail "the line does not name the folder: $(cat "$work/assets.txt")"

# A folder in use (flock holds the game's lock file as another copy would).
mkdir -p "$work/held" "$work/other"
flock "$work/held/twirlgala.lock" "$game" --headless --frames 1 --data-dir "$work/held" 2>"$work/held.txt"
rc=$?
[[ $rc -eq 2 ]] || fail "a headless run on a folder in use answered $rc, not 2"
[[ $(lines "$work/held.txt") -eq 1 ]] || fail "a folder in use logged more than one line: $(cat "$work/held.txt")"
flock "$work/held/twirlgala.lock" "$game" --headless --frames 1 --data-dir "$work/other" 2>/dev/null
rc=$?
[[ $rc -eq 0 ]] || fail "a run on another folder answered $rc"

# A killed holder lets go at once.
"$game" --headless --seconds 3600 --data-dir "$work/held" 2>/dev/null &
holder=$!
sleep 1
"$game" --headless --frames 1 --data-dir "$work/held" 2>/dev/null
[[ $? -eq 2 ]] || fail "a running copy did not hold its folder"
kill -KILL $holder
wait $holder 2>/dev/null
"$game" --headless --frames 1 --data-dir "$work/held" 2>/dev/null
rc=$?
[[ $rc -eq 0 ]] || fail "after the holder was killed the folder was still in use ($rc)"

# SIGTERM: the run ends within a second, as a normal quit does (the frame times are written).
"$game" --headless --seconds 3600 --data-dir "$work/held" --frame-times "$work/times.txt" 2>/dev/null &
run=$!
sleep 1
kill -TERM $run
start=$(date +%s%N)
wait $run
rc=$?
took=$((($(date +%s%N) - start) / 1000000))
[[ $rc -eq 0 ]] || fail "a run ended by SIGTERM answered $rc"
((took < 1000)) || fail "SIGTERM took $took ms to end the run"
[[ -s "$work/times.txt" ]] || fail "a run ended by SIGTERM wrote no frame times"

# The second window, in French.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null; then
  here=$(dirname "${BASH_SOURCE[0]}")
  title=$(head -1 "$assets/languages/fr/host/alreadyOpen.txt")
  [[ -n "$title" && "$title" != "Twirl Gala is already open" ]] || fail "no French title in the asset tree: '$title'"
  flock "$work/held/twirlgala.lock" timeout 60 xvfb-run -a "$here/second_copy.sh" "$game" "$work/held" fr "$title" >"$work/window.txt" 2>&1
  rc=$?
  [[ $rc -eq 0 ]] || fail "the second window answered $rc: $(cat "$work/window.txt")"
  grep -q "told the player" "$work/window.txt" || fail "the second window did not tell the player: $(cat "$work/window.txt")"
else
  echo "no xvfb-run, xdotool or xwininfo: the second window is not checked"
fi
exit $failed
