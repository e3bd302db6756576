#!/usr/bin/env bash
# Builds the game for the web and writes a static site to OUT/site (page, script, module,
# data). Installs what is missing (apt); the libraries are built once from Debian's
# sources and kept in ~/.cache/mewdrift-web (MEWDRIFT_WEB_CACHE), keyed on their versions.
#   tools/build-web.sh [--check] OUT
# --check also runs every tests/play script on the WebAssembly build under node, against
# the native build (the same trace, paths aside), and compares every scene's screenshot
# with the native one. It ends with "web: N passed, M failed".
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

check=0
out=""
for a in "$@"; do
  case "$a" in
    --check) check=1 ;;
    -*) echo "usage: tools/build-web.sh [--check] OUT" >&2; exit 2 ;;
    *) out="$a" ;;
  esac
done
[ -n "$out" ] || { echo "usage: tools/build-web.sh [--check] OUT" >&2; exit 2; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cache="${MEWDRIFT_WEB_CACHE:-$HOME/.cache/mewdrift-web}"
jobs="$(nproc)"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
need=(emscripten cmake make dpkg-dev python3-fonttools fonts-noto-cjk fontconfig gzip)
[ $check -eq 1 ] && need+=(imagemagick)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The libraries' sources come from the same suites and mirror as the machine's packages.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  echo "web: enabling Debian's source packages (deb-src) for the suites already in use"
  tmp="$(mktemp -d)"
  # deb822 stanzas of Debian's own archive, and one-line "deb" entries, as deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$(basename "$f")" != mewdrift-deb-src.sources ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb([ \n]|$)/ && /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
      "$f" >>"$tmp/mewdrift-deb-src.sources"
  done
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
    sed -n 's/^deb \([^#]*debian.*\)/deb-src \1/p' >"$tmp/mewdrift-deb-src.list" || true
  for f in "$tmp"/*; do
    if [ -s "$f" ]; then $sudo install -m 644 "$f" /etc/apt/sources.list.d/; fi
  done
  rm -rf "$tmp"
  $sudo apt-get update -qq
fi

export NODE_PATH=/usr/share/nodejs  # emcc's JS tools are Debian's node packages
prefix="$(web/libs.sh "$cache" | tail -1)"

echo "web: building the game"
build="$root/build/web"
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DMEWDRIFT_BENCH=OFF \
  -DMEWDRIFT_WEB_PREFIX="$prefix" >"$out/configure.log" 2>&1 || { tail -30 "$out/configure.log" >&2; exit 1; }
cmake --build "$build" -j"$jobs" --target mewdrift >"$out/build.log" 2>&1 || { grep -E "error|Error" "$out/build.log" | head -30 >&2; exit 1; }

site="$out/site"
rm -rf "$site"
mkdir -p "$site"
cp "$build/mewdrift.js" "$build/mewdrift.wasm" "$build/mewdrift.data" "$site/"
wasm_size=$(stat -c %s "$site/mewdrift.wasm")
data_size=$(stat -c %s "$site/mewdrift.data")
sed -e "s/@WASM_SIZE@/$wasm_size/" -e "s/@DATA_SIZE@/$data_size/" web/page/index.html >"$site/index.html"
total=0
packed=0
for f in "$site"/*; do
  total=$((total + $(stat -c %s "$f")))
  packed=$((packed + $(gzip -9 -c "$f" | wc -c)))
done
echo "web: site in $site: $((total / 1024)) KiB, $((packed / 1024)) KiB compressed (gzip -9)"

[ $check -eq 1 ] || exit 0

# ---------------------------------------------------------------------------------------
# The check: every acceptance script and every scene's picture, WebAssembly against native.
echo "web: building the native game to compare with"
cmake --preset release >/dev/null
cmake --build build/release -j"$jobs" --target mewdrift >"$out/native-build.log" 2>&1 ||
  { tail -30 "$out/native-build.log" >&2; exit 1; }

work="$out/check"
rm -rf "$work"
mkdir -p "$work/native" "$work/web" "$work/home"
node_run=(node --no-experimental-fetch "$root/web/node/run.js" "$site/mewdrift.js")
# Both sides see the same clean environment: no settings file, English, no display.
native_env=(env -i PATH="$PATH" HOME="$work/home" LANG=C.UTF-8 MEWDRIFT_ASSETS="$root/assets"
            SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
run_one() {  # script: runs it on both, writes the two traces and exit codes
  local s="$1" n
  n="$(basename "$s" .play)"
  "${native_env[@]}" "$root/build/release/mewdrift" play "$s" >"$work/native/$n.trace" 2>"$work/native/$n.err"
  echo $? >"$work/native/$n.rc"
  (cd "$root" && "${node_run[@]}" play "$s") >"$work/web/$n.trace" 2>"$work/web/$n.err"
  echo $? >"$work/web/$n.rc"
}
scripts=(tests/play/*.play)
pids=()
for s in "${scripts[@]}"; do
  run_one "$s" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
# Every scene drawn by both, and all scripts once more in one process (class-wide state).
("${native_env[@]}" "$root/build/release/mewdrift" shots "$work/native/shots" >/dev/null 2>"$work/native/shots.err") &
# Once more with a cache of its own: how far the native pictures differ between two runs.
(mkdir -p "$work/home2" && "${native_env[@]/#HOME=*/HOME=$work/home2}" "$root/build/release/mewdrift" shots \
   "$work/native/shots2" >/dev/null 2>&1) &
(cd "$root" && "${node_run[@]}" shots "$work/web/shots" >/dev/null 2>"$work/web/shots.err") &
(cd "$root" && "${node_run[@]}" play --quiet "${scripts[@]}" >"$work/web/all.out" 2>&1; echo $? >"$work/web/all.rc") &
wait

# Traces are equal but for temporary folders and where the host's files are seen.
paths_aside() { sed -E -e 's#/host/#/#g' -e 's#[^" ]*/mewdrift-[a-z]+-[A-Za-z0-9]{6}#<scratch>#g' "$1"; }
passed=0
failed=0
for s in "${scripts[@]}"; do
  n="$(basename "$s" .play)"
  why=""
  [ "$(cat "$work/web/$n.rc")" = 0 ] || why="exit $(cat "$work/web/$n.rc"): $(tail -2 "$work/web/$n.err" | tr '\n' ' ')"
  if [ -z "$why" ] && ! diff <(paths_aside "$work/native/$n.trace") <(paths_aside "$work/web/$n.trace") >"$work/$n.diff"; then
    why="the trace differs from native ($work/$n.diff)"
  fi
  if [ -z "$why" ]; then
    passed=$((passed + 1))
    rm -f "$work/$n.diff"
  else
    failed=$((failed + 1))
    echo "web: FAIL $s: $why"
  fi
done
if [ "$(cat "$work/web/all.rc")" = 0 ]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "web: FAIL every script in one process: $(tail -3 "$work/web/all.out" | tr '\n' ' ')"
fi

if [ -z "$(ls "$work/native/shots" 2>/dev/null)" ]; then
  failed=$((failed + 1))
  echo "web: FAIL the native build drew no pictures ($(tail -1 "$work/native/shots.err"))"
fi
# A picture matches when at most 0.1% of its pixels differ by more than 12% (edges that
# moved by a pixel: the two maths libraries round sines and powers apart). A scene whose
# native pictures already differ between two runs (a sprite the SVG reader draws a little
# differently each time it rasterizes it) is allowed 1%, and named.
differing() {
  local d
  d=$(compare -metric AE -fuzz 12% "$1" "$2" null: 2>&1 || true)
  d=${d%% *}
  echo "${d%%.*}"
}
shots=0
worst=0
for f in "$work/native/shots"/*.png; do
  b="$(basename "$f")"
  w="$work/web/shots/$b"
  if [ ! -f "$w" ]; then
    failed=$((failed + 1))
    echo "web: FAIL shot $b: missing from the web build ($(tail -1 "$work/web/shots.err"))"
    continue
  fi
  differ=$(differing "$f" "$w")
  itself=$(differing "$f" "$work/native/shots2/$b")
  [[ "$itself" =~ ^[0-9]+$ ]] || itself=0
  read -r width height < <(identify -format '%w %h\n' "$f")
  [[ "$differ" =~ ^[0-9]+$ ]] || { failed=$((failed + 1)); echo "web: FAIL shot $b: cannot compare ($differ)"; continue; }
  [ "$differ" -gt "$worst" ] && worst=$differ
  allowed=$((width * height / 1000))
  if [ "$itself" -gt 0 ]; then
    echo "web: $b differs between two native runs too ($itself pixels; the web build's: $differ)"
    allowed=$((width * height / 100))
  fi
  if [ "$differ" -le "$allowed" ]; then
    passed=$((passed + 1))
    shots=$((shots + 1))
  else
    failed=$((failed + 1))
    echo "web: FAIL shot $b: $differ pixels differ from native"
  fi
done
echo "web: ${#scripts[@]} scripts, one run of them all in one process, $shots matching pictures (at most $worst pixels differ)"
echo "web: $passed passed, $failed failed"
[ $failed -eq 0 ]
