#!/usr/bin/env bash
# Sets up and builds the web build (the web preset: scripts/setup.sh web), then serves its site,
# build/web, on 127.0.0.1 and prints the address; Ctrl-C stops the server.
#   scripts/web.sh [PORT]      (default 8021; 0 picks a free one)
#   scripts/web.sh --build     only set up and build
# build/web is a static site: copy it to any web server to deploy it (docs/web.md).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
port=${1:-8021}

"$here/setup.sh" web
[[ "$port" == --build ]] && exit 0
exec python3 - "$top/build/web" "$port" <<'PY'
import functools, http.server, sys

class Site(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".mp3": "audio/mpeg"}

    def end_headers(self):
        # Always ask again (the service worker keeps the offline copy), so a rebuild shows at once.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])),
                                         functools.partial(Site, directory=sys.argv[1]))
print(f"Twirl Gala is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
