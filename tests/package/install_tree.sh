#!/usr/bin/env bash
# `cmake --install` to a fresh prefix: the desktop entry and the AppStream file pass their
# validators, the entry's program and icon are in the tree, and the installed program
# plays from the art beside it (not from the source tree), unless MEWDRIFT_ASSETS says
# otherwise.
#   install_tree.sh CMAKE BUILD_DIR SOURCE_DIR APP_ID
set -u
cmake="$1" build="$2" src="$3" id="$4"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail=0
no() { echo "FAIL: $*"; fail=1; }

prefix="$tmp/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; no "cmake --install"; exit 1; }

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || no "$tool is missing (Debian desktop-file-utils, appstream: tools/setup-deps.sh)"
done
if command -v desktop-file-validate >/dev/null; then
  out="$(desktop-file-validate "$desktop" 2>&1)" || no "desktop-file-validate: $out"
  [ -z "$out" ] || no "desktop-file-validate has remarks: $out"
fi
if command -v appstreamcli >/dev/null; then
  out="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)" || no "appstreamcli validate: $out"
  [[ "$out" != *"P: "* && "$out" != *"I: "* ]] || no "appstreamcli validate has remarks: $out"
  # The AppStream file, its desktop entry and its icons as a software centre reads them.
  out="$(appstreamcli validate-tree --no-net "$prefix" 2>&1)" || no "appstreamcli validate-tree: $out"
fi

# The screenshots are docs/shots/ as published: each one named is there, at its size.
while read -r w h name; do
  [ "$(file -b "$src/docs/shots/$name" 2>/dev/null | cut -d, -f2)" = " $w x $h" ] ||
    no "screenshot $name ($w x $h) is not in docs/shots at that size"
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*|\1 \2 \3|p' "$metainfo")
grep -q '<image' "$metainfo" || no "the metainfo names no screenshot"

# What the menu shows: the program on the entry's Exec line and its icon in every size.
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -x "$prefix/bin/${exec_line%% *}" ] || no "Exec=$exec_line is not an installed program"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || no "no scalable icon $icon.svg"
for size in 16 22 24 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png"
  [ "$(file -b "$png" 2>/dev/null)" = "PNG image data, $size x $size, 8-bit/color RGBA, non-interlaced" ] ||
    no "icon $png: $(file -b "$png" 2>&1)"
done
gzip -t "$prefix/share/man/man6/mewdrift.6.gz" || no "the manual page is not gzip"

# The installed program reads the installed art: with the stage's pictures taken out of
# the tree it logs them missing, and MEWDRIFT_ASSETS pointing at the source tree brings
# them back.
bin="$prefix/bin/mewdrift"
script="$src/tests/play/stage01_clear.play"
run() { env -u MEWDRIFT_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$@" "$bin" play "$script" 2>&1; }
out="$(run)" || no "the installed program fails stage01_clear: $out"
[[ "$out" != *"log error"* ]] || no "errors playing from the installed tree: $(grep 'log error' <<<"$out")"
rm -r "$prefix/share/mewdrift/image/Stages/stage01"
out="$(run)"
[[ "$out" == *'log error "missing sprite'* ]] || no "the installed program did not read the installed art"
out="$(run MEWDRIFT_ASSETS="$src/assets")" || no "stage01_clear with MEWDRIFT_ASSETS: $out"
[[ "$out" != *"log error"* ]] || no "MEWDRIFT_ASSETS did not override the installed art: $(grep 'log error' <<<"$out")"

[ "$fail" -eq 0 ] && echo "the installed tree is complete and plays from its own art"
exit "$fail"
