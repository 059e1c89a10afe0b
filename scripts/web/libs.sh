#!/usr/bin/env bash
# Builds the libraries the game links (SDL2, Box2D, FreeType, SDL2_image, SDL2_ttf, SDL2_mixer) for
# WebAssembly into a prefix folder outside the checkout, from Debian's source packages: emscripten's
# own ports download from the internet, which a build machine here cannot reach.
# The prefix is reused while its stamp matches this recipe; delete it (or change the recipe) to rebuild.
#   ICECREAM_WEB_CACHE   folder for sources and the prefix (default ~/.cache/icecream-web)
#   ICECREAM_WEB_PREFIX  the prefix itself (default $ICECREAM_WEB_CACHE/prefix-RECIPE, RECIPE the
#                        first 12 digits of the stamp, as scripts/web.sh names it)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stamp_text() { cat "$here/libs.sh" "$here"/checks/*.cmake | sha256sum | cut -d' ' -f1; }
cache=${ICECREAM_WEB_CACHE:-$HOME/.cache/icecream-web}
prefix=${ICECREAM_WEB_PREFIX:-$cache/prefix-$(stamp_text | cut -c1-12)}
jobs=${JOBS:-$(nproc)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

if [ -f "$prefix/.recipe" ] && [ "$(cat "$prefix/.recipe")" = "$(stamp_text)" ]; then
  echo "web libs: reusing $prefix" >&2
  exit 0
fi

"$here/setup.sh"

# deb-src lines in a private apt configuration, so the system's own source lists stay as they are.
apt_dir=$cache/apt
src_dir=$cache/src
mkdir -p "$apt_dir/lists/partial" "$src_dir"
cat >"$apt_dir/sources.list" <<'LIST'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
LIST
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
mkdir -p "$apt_dir/cache/archives/partial"

# Debian package name and the folder its source unpacks into (found by glob after download).
packages=(libsdl2 box2d freetype libsdl2-image libsdl2-ttf libsdl2-mixer)
need_download=0
for p in "${packages[@]}"; do
  [ -f "$src_dir/.$p" ] || need_download=1
done
if [ $need_download -eq 1 ]; then
  apt-get "${apt_opts[@]}" update -qq
  (cd "$src_dir" && for p in "${packages[@]}"; do
    [ -f ".$p" ] && continue
    apt-get "${apt_opts[@]}" source -qq "$p" >/dev/null
    touch ".$p"
  done)
fi

source_of() { # the unpacked folder of a Debian source package, by its upstream name prefix
  local d
  d=$(find "$src_dir" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | sort | tail -1)
  [ -n "$d" ] || { echo "web libs: no source for $1 in $src_dir" >&2; exit 1; }
  echo "$d"
}

work=$prefix.work
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS=-Oz -DCMAKE_CXX_FLAGS=-Oz
  -Wno-dev)

build_one() { # name source-folder cmake-options...
  local name=$1 src=$2
  shift 2
  local t0=$SECONDS
  emcmake cmake -S "$src" -B "$work/$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
  local t1=$SECONDS
  { cmake --build "$work/$name" -j "$jobs" && cmake --install "$work/$name"; } >>"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; exit 1; }
  echo "web libs: $name configured in $((t1 - t0)) s, built in $((SECONDS - t1)) s" >&2
}

# SDL2's configure runs about 400 checks, each a full emcc link: its results for these exact versions
# are kept in checks/sdl2.cmake. Joystick, haptic, sensor, power and locale are not used by the game.
sdl_source=$(source_of libsdl2)
sdl_seed=()
if [ "$(basename "$sdl_source")" = "libsdl2-2.26.5+dfsg" ] && emcc --version | grep -q ' 3\.1\.6 '; then
  sdl_seed=(-C "$here/checks/sdl2.cmake")
fi
build_one sdl2 "$sdl_source" "${sdl_seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF -DSDL_LOCALE=OFF
build_one box2d "$(source_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build_one freetype "$(source_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# SDL2_image is built for speed (its later -DCMAKE_C_FLAGS wins): its SVG rasteriser draws every
# picture of the game at start and on each new size, and at -O2 the menu's first frame comes about a
# tenth of a second sooner, for 5 KB more download.
build_one sdl2_image "$(source_of libsdl2-image)" -DCMAKE_C_FLAGS=-O2 -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build_one sdl2_ttf "$(source_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build_one sdl2_mixer "$(source_of libsdl2-mixer)" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_SAMPLES=OFF

stamp_text >"$prefix/.recipe"
rm -rf "$work"
echo "web libs: ready in $prefix" >&2
