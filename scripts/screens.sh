#!/usr/bin/env bash
# A picture of every screen, to look at as a player would: the skilled autoplayer plays the
# first levels from a fresh start and a picture is taken of each screen it passes (privacy,
# menu, level map, loading, advert, counter, cream station, mixing, filling station, win, shop),
# a sloppy round gives the lost level, short scripts the pause panel, a customer leaving in a huff
# and one kept waiting with a red bar. Frame strips show what moves: mixing, the soft-serve pour,
# a delivery with its pay, and the win (the last customer eating as the panel comes in). Every
# picture comes at 1200x800 and scaled to 480x320, the phone size the art must stay readable at.
#
#   scripts/screens.sh [OUT]            (default OUT: build/screens; BUILD_DIR picks the build folder)
#   scripts/screens.sh --aspect [OUT]   (default OUT: build/screens-aspect)
#   scripts/screens.sh --languages [OUT]   (default OUT: build/screens-languages)
#
# OUT/1200x800/NAME.png, OUT/480x320/NAME.png, OUT/strip-mixing.png, OUT/strip-pouring.png,
# OUT/strip-delivery.png, OUT/strip-win.png (each strip a grid of its frames, left to right, top
# to bottom). With --aspect the same screens (no strips) come at each screen shape the game
# fills: OUT/2048x1536 (4:3), OUT/1200x800 (3:2), OUT/1920x1080 (16:9), OUT/2340x1080 (19.5:9)
# and OUT/2560x1080 (21:9), each also scaled to 720 pixels wide in OUT/small. The same build
# gives the same pictures: every run is headless with a fixed seed.
#
# --languages: the screens with the most words, in each of the game's languages: the privacy
# panel, the menu, the settings panel, the pause panel and the won level, as
# OUT/CODE/1200x800/NAME.png and OUT/CODE/480x320/NAME.png, and OUT/NAME.png with every
# language side by side at 480x320 (en de fr / es pt-BR it).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
aspect=false
languages=false
if [[ ${1:-} == --aspect ]]; then
  aspect=true
  shift
elif [[ ${1:-} == --languages ]]; then
  languages=true
  shift
fi
if $aspect; then
  out=${1:-$build_dir/screens-aspect}
elif $languages; then
  out=${1:-$build_dir/screens-languages}
else
  out=${1:-$build_dir/screens}
fi

./scripts/setup.sh
# ImageMagick scales the pictures and lays out the strips; only this script needs it, so the
# test machines do not install it.
if ! dpkg-query -W -f='${Status}' imagemagick 2>/dev/null | grep -q "install ok installed"; then
  echo "screens: installing imagemagick" >&2
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y imagemagick >/dev/null
  else
    sudo apt-get update >/dev/null && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y imagemagick >/dev/null
  fi
fi
cmake -S . -B "$build_dir" -G Ninja -DICECREAM_WERROR=ON >/dev/null
ninja -C "$build_dir" icecream >/dev/null
bin=$build_dir/icecream

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rm -rf "$out"
mkdir -p "$out"

# Exit 4 (the time bound) is the expected end of a round cut short; anything else but 0 is not.
play() {
  local code=0
  "$bin" --headless --quiet "$@" >"$tmp/play.log" 2>&1 || code=$?
  if [[ $code -ne 0 && $code -ne 4 ]]; then
    echo "screens: '$bin $*' ended with $code:" >&2
    tail -5 "$tmp/play.log" >&2
    exit 1
  fi
}

# A customer kept waiting at the counter, its countdown bar red and its face cross: the order of
# the customer beside the pick-up plate is made (any cream will do) and handed over, then left
# standing (the view stays at the plate until a delivery). Level 3's bar lasts 60 s.
impatient() {
  local file=$1 size=$2 run=$3 s=$3/impatient.txt
  {
    echo "wait 8"
    for x in -10 -5 0 5 10; do printf 'drag-world %s -2.2 %s -2.2 14\nwait 0.5\n' "$x" $((x - 5)); done
    printf 'wait 0.5\ntap Customer1_3\nwait 2\ntap Creamvanilla\nwait 3\ntap NextCreamSelectionScene\nwait 2\n'
    printf 'tap Jarchoc_chip\nwait 2.5\ntap NextCreamSelectionScene\nwait 2\ntap OnButton\nwait 12\n'
    printf 'tap OffButton\nwait 2\ntap NextCreamSelectionScene\nwait 2\ntap cone1\nwait 2\n'
    printf 'tap NextCreamSelectionScene\nwait 3\ntap FillButton\nwait 6.5\ntap Topping1\nwait 3\n'
    printf 'tap CompletionButton\nwait 10.5\nshot %s\nquit\n' "$file"
  } >"$s"
  (play --size "$size" --scene 2 --level 3 --data-dir "$run/impatient" --script "$s") ||
    echo "screens: no impatient customer at $size (the script no longer fits the level)" >&2
}

# Every screen of the game into FRAMES at the screen size SIZE (headless picture pixels).
shoot_all() {
  local frames=$1 size=$2 run=$tmp/run-$2
  mkdir -p "$frames" "$run/sloppy-frames"
  # The skilled round: from the privacy question through the first levels, long enough to afford
  # a faster mixer in the shop.
  play --size "$size" --autoplay --data-dir "$run/skilled" --shots "$frames" --max-seconds 1500
  # A lost level and a customer kept waiting: the sloppy player is slow.
  play --size "$size" --autoplay=sloppy --scene 2 --level 6 --data-dir "$run/sloppy" \
    --shots "$run/sloppy-frames" --max-seconds 400
  cp "$run/sloppy-frames/lose.png" "$frames/lose.png" 2>/dev/null || echo "screens: the sloppy round at $size showed no lose" >&2
  impatient "$frames/impatient.png" "$size" "$run"
  # A customer who leaves in a huff: an order taken and left to run out at the stations.
  # The player looks at that customer first (two drags pan the view 10.8 to the left).
  printf 'wait 8\ndrag-world 0 -2.2 5.4 -2.2 14\nwait 0.5\ndrag-world 0 -2.2 5.4 -2.2 14\nwait 0.5\ntap Customer3_4\nwait 60.4\nshot %s\nquit\n' \
    "$frames/angry.png" >"$run/angry.txt"
  play --size "$size" --scene 2 --level 3 --data-dir "$run/angry" --script "$run/angry.txt"
  # The pause panel over a level in play.
  printf 'wait 6\nkey pause\nwait 1\nshot %s\nquit\n' "$frames/pause.png" >"$run/pause.txt"
  play --size "$size" --scene 2 --level 3 --data-dir "$run/pause" --script "$run/pause.txt"
}

wanted="privacy menu levels loading advert counter cream mixing filling topped win shop lose impatient angry pause"
report_missing() {
  for want in $wanted; do
    [[ -e $1/$want.png ]] || echo "screens: missing $1/$want" >&2
  done
}

# Each language from a fresh start: the privacy question, the menu and the settings panel; the
# pause panel over a level; the skilled player's first won level.
if $languages; then
  codes=(en de fr es pt-BR it)
  for code in "${codes[@]}"; do
    shots=$out/$code/1200x800
    mkdir -p "$shots" "$out/$code/480x320" "$tmp/$code"
    printf 'wait 1.5\nshot %s/privacy.png\ntap AcceptButton\nwait 1\nshot %s/menu.png\ntap SettingsButton\nwait 0.5\nshot %s/settings.png\nquit\n' \
      "$shots" "$shots" "$shots" >"$tmp/$code/menu.txt"
    play --language "$code" --data-dir "$tmp/$code/menu" --script "$tmp/$code/menu.txt"
    printf 'wait 6\nkey pause\nwait 1\nshot %s/pause.png\nquit\n' "$shots" >"$tmp/$code/pause.txt"
    play --language "$code" --scene 2 --level 3 --data-dir "$tmp/$code/pause" --script "$tmp/$code/pause.txt"
    play --language "$code" --autoplay --data-dir "$tmp/$code/won" --shots "$tmp/$code/frames" --max-seconds 140
    cp "$tmp/$code/frames/win.png" "$shots/won.png" 2>/dev/null || echo "screens: no won level in $code" >&2
    for f in "$shots"/*.png; do convert "$f" -resize 480x320 "$out/$code/480x320/$(basename "$f")"; done
  done
  for name in privacy menu settings pause won; do
    pictures=()
    for code in "${codes[@]}"; do
      if [[ -e $out/$code/480x320/$name.png ]]; then pictures+=("$out/$code/480x320/$name.png"); fi
    done
    if [[ ${#pictures[@]} -gt 0 ]]; then
      montage "${pictures[@]}" -tile 3x -geometry 480x320+4+4 -background '#4a2c2a' "$out/$name.png"
    fi
  done
  echo "screens: ${#codes[@]} languages in $out (side by side: $out/NAME.png)"
  exit 0
fi

if $aspect; then
  mkdir -p "$out/small"
  for size in 2048x1536 1200x800 1920x1080 2340x1080 2560x1080; do
    shoot_all "$out/$size" "$size"
    rm -f "$out/$size"/strip-*.png
    mkdir -p "$out/small/$size"
    for f in "$out/$size"/*.png; do convert "$f" -resize 720x "$out/small/$size/$(basename "$f")"; done
    report_missing "$out/$size"
  done
  echo "screens: every screen at five shapes in $out, scaled to 720 wide in $out/small"
  exit 0
fi

big=$out/1200x800
small=$out/480x320
mkdir -p "$big" "$small"
shoot_all "$tmp/frames" 1200x800
for f in "$tmp"/frames/*.png; do
  name=$(basename "$f")
  [[ $name == strip-* ]] && continue
  cp "$f" "$big/$name"
  convert "$f" -resize 480x320 "$small/$name"
done
for strip in mixing delivery pouring win; do
  frames=("$tmp"/frames/strip-"$strip"-*.png)
  if [[ ! -e ${frames[0]} ]]; then
    echo "screens: no $strip frames were taken" >&2
    continue
  fi
  montage "${frames[@]}" -tile 4x -geometry 480x320+4+4 -background '#4a2c2a' "$out/strip-$strip.png"
done

echo "screens: $(ls "$big" | wc -l) screens in $big and $small; strips in $out"
report_missing "$big"
