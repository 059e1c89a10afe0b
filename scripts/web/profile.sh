#!/usr/bin/env bash
# Serves a site built with --profiling-funcs (./scripts/web.sh profile) and prints where its first
# frame's time goes, by function, from Chromium's sampling profiler (web/test/profile_first_frame.mjs).
#   profile.sh SITE_DIR [ROWS]
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$1
[ -d web/test/node_modules/puppeteer-core ] || (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 scripts/web/serve.py "$site" "$port" 127.0.0.1 --quiet >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
sleep 0.5
node web/test/profile_first_frame.mjs "http://127.0.0.1:$port/" "${2:-40}"
