#!/usr/bin/env bash
# The browser build's touch test: serves the site on a free localhost port and plays it in headless
# Chromium through puppeteer-core (web/test, installed with npm ci from its lock file).
#   test.sh SITE_DIR SHOTS_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$1
shots=$2
[ -f "$site/index.html" ] || { echo "web test: no site in $site (./scripts/web.sh build)" >&2; exit 1; }
./scripts/web/setup.sh
if [ ! -d web/test/node_modules/puppeteer-core ]; then
  (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
fi
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 scripts/web/serve.py "$site" "$port" 127.0.0.1 --quiet >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
rm -rf "$shots"
node web/test/touch_test.mjs "http://127.0.0.1:$port/" "$shots"
