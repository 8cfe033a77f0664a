#!/usr/bin/env bash
# Sets everything up and runs every test: the format check (clang-format 14), the check that the
# includes go one way (scripts/check-includes.py), the release build, the debug build with the
# address and undefined-behaviour sanitizers, a release build with clang (whose warnings differ),
# and the web build played in headless Chromium (tests/web, against the release build's frames).
#
# The web build is made behind the native builds' tests, at the lowest priority: it takes only
# what they leave of the cores (their tests often wait), and its output is shown when it is
# waited for, before the browser tests.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
cd "$top"
web_log="$top/build/web-setup.log"
web=
# A step that fails ends the command: the web build behind it too (its own process group, in
# this session: a session of its own would be scheduled beside this one as an equal, whatever
# its niceness).
trap '[[ -n $web ]] && kill -TERM -- "-$web" 2>/dev/null' EXIT
for preset in release debug clang; do
  "$here/setup.sh" "$preset"
  # After the first set-up, which installs clang-format and made the asset tree every build
  # folder shares; the web build's packages are installed first, in the foreground, so that no
  # two installs run at once.
  if [[ $preset == release ]]; then
    "$here/setup.sh" --packages web
    set -m
    nice -n 19 "$here/setup.sh" web >"$web_log" 2>&1 &
    web=$!
    set +m
    "$here/check-format.sh"
    "$here/check-includes.py"
  fi
  echo "== tests ($preset)"
  ctest --preset "$preset"
done
echo "== web build"
web_ok=0
wait "$web" || web_ok=$?
web=
cat "$web_log"
if ((web_ok)); then
  echo "test.sh: the web build failed ($web_ok)" >&2
  exit "$web_ok"
fi
echo "== tests (web)"
cd "$top/tests/web"
npm ci --no-audit --no-fund --loglevel=error
TG_NATIVE_GAME="$top/build/release/platform/desktop/twirlgala" node --test
