#!/usr/bin/env bash
# Sets everything up, builds the game and runs it. Extra arguments go to the game
# (try --help). Without a display the game runs headless and says where its frames went.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
"$here/setup.sh" release
exec "$top/build/release/platform/desktop/twirlgala" "$@"
