#!/usr/bin/env bash
# The browser build's download sizes (raw and brotli, as a server would send them) and its time to
# the first drawn frame (web/test/load_bench.mjs). The figures go into docs/performance.md by hand.
# Further sites (an older build kept aside, say) are timed in the same run, alternating with the
# first, so that the comparison holds on a machine busy with other work.
#   bench.sh SITE_DIR [RUNS [OTHER_SITE_DIR...]]
set -euo pipefail
cd "$(dirname "$0")/../.."
site=$1
runs=${2:-5}
sites=("$@")
sites=("$site" "${sites[@]:2}")
./scripts/web/setup.sh
[ -d web/test/node_modules/puppeteer-core ] || (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
total=0
code=0
printf '%-22s %10s %10s\n' file raw brotli
for f in index.html page.js sw.js manifest.webmanifest icon.svg icecream.js icecream.wasm icecream.data; do
  raw=$(stat -c %s "$site/$f")
  br=$(brotli -c -q 11 "$site/$f" | wc -c)
  total=$((total + br))
  case $f in icecream.js | icecream.wasm) code=$((code + br)) ;; esac
  printf '%-22s %10d %10d\n' "$f" "$raw" "$br"
done
printf '%-22s %10s %10d\n' "first download" "" "$total"
printf '%-22s %10s %10d\n' "of which wasm + js" "" "$code"
servers=()
urls=()
trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT
for s in "${sites[@]}"; do
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 scripts/web/serve.py "$s" "$port" 127.0.0.1 --quiet >/dev/null 2>&1 &
  servers+=($!)
  urls+=("http://127.0.0.1:$port/")
  echo "site $s: ${urls[-1]}"
done
sleep 0.5
node web/test/load_bench.mjs "$runs" "${urls[@]}"
