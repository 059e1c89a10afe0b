#!/usr/bin/env bash
# Puts the site together: the page from web/, the game from the wasm build, icons drawn from
# web/icon.svg, the font licence, and a service worker that lists every file under a version made
# from their contents (so a new build replaces the offline copy whole).
#   site.sh GAME_BUILD_DIR SITE_DIR
set -euo pipefail
cd "$(dirname "$0")/../.."
game=$1
site=$2
rm -rf "$site"
mkdir -p "$site"
cp web/index.html web/page.js web/manifest.webmanifest web/icon.svg "$site/"
cp "$game"/icecream.js "$game"/icecream.wasm "$game"/icecream.data "$site/"
cp assets/fonts/OFL.txt "$site/fonts-licence.txt"
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" web/icon.svg -o "$site/icon-$size.png"
done
files=(./ index.html page.js manifest.webmanifest icon.svg icon-192.png icon-512.png
  icecream.js icecream.wasm icecream.data fonts-licence.txt)
version=$(cd "$site" && cat "${files[@]:1}" | sha256sum | cut -c1-16)
list=$(printf '"%s",' "${files[@]}")
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|[${list%,}]|" web/sw.js >"$site/sw.js"
# Brotli copies for serve.py (and any host that serves precompressed files).
for f in index.html page.js icecream.js icecream.wasm icecream.data; do
  brotli -q 11 -c "$site/$f" >"$site/$f.br"
done
echo "web: site version $version" >&2
