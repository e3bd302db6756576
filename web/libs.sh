#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType, HarfBuzz, zlib and libpng for
# WebAssembly from Debian's own sources, once: the prefix is kept under the cache folder,
# keyed on the emscripten version, the source versions on offer and this file.
# Prints the prefix on its last line.
#   web/libs.sh CACHE_DIR
set -euo pipefail
cache="$1"
export NODE_PATH=/usr/share/nodejs  # emcc's own JS tools (acorn) are Debian's node packages

# libpng and zlib: the screenshots' PNG writer.
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz zlib libpng1.6)
# Every source version the machine's lists offer, newest first: the mirror may not have the
# newest yet (a security update), so the newest that downloads is built.
candidates() { apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -uVr; }
offered=""
for p in "${packages[@]}"; do
  v="$(candidates "$p" | tr '\n' ' ')"
  [ -n "$v" ] || { echo "web: no Debian source for $p (deb-src lines missing?)" >&2; exit 1; }
  offered+="$p: $v
"
done
emver="$(emcc --version | head -1)"
key="$(printf '%s\n%s\n' "$emver" "$offered" | cat - "$0" | sha256sum | cut -c1-16)"
prefix="$cache/libs-$key"
if [ -f "$prefix/.done" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
jobs="$(nproc)"
echo "web: building the libraries for WebAssembly into $prefix (logs: $work)" >&2
(
  cd "$work/src"
  for p in "${packages[@]}"; do
    got=""
    for v in $(candidates "$p"); do
      if apt-get source --download-only "$p=$v"; then got="$v"; break; fi
    done
    [ -n "$got" ] || { echo "web: no version of the $p source could be downloaded"; exit 1; }
    dpkg-source -x "${p}_${got#*:}.dsc" "$p"  # Debian's patches applied
    echo "$p $got" >>"$prefix/VERSIONS"
  done
) >"$work/sources.log" 2>&1 || { tail -20 "$work/sources.log" >&2; exit 1; }
src() { echo "$work/src/$1"; }

flags="-O2"
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$flags"
        -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
build() {  # name source-dir cmake-args...
  local name="$1" dir="$2"
  shift 2
  echo "web:   $name" >&2
  {
    emcmake cmake -S "$dir" -B "$work/build-$name" "${common[@]}" "$@" &&
      cmake --build "$work/build-$name" -j"$jobs" &&
      cmake --install "$work/build-$name"
  } >"$work/$name.log" 2>&1 || { echo "web: $name failed:" >&2; tail -30 "$work/$name.log" >&2; return 1; }
}
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")

# SDL2's configure checks are the slow part: zlib, libpng, FreeType (with that zlib, as
# Debian builds it: its own copy would clash) and HarfBuzz build meanwhile. No threads
# anywhere: the page has none.
build sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF &
sdl_job=$!
zlib=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
{
  # zlib's CMake file wants the Windows resource the Debian source leaves out: its own script.
  echo "web:   zlib" >&2
  (cd "$(src zlib)" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" &&
     emmake make -j"$jobs" libz.a && emmake make install) >"$work/zlib.log" 2>&1 ||
    { echo "web: zlib failed:" >&2; tail -30 "$work/zlib.log" >&2; false; } &&
  build libpng "$(src libpng1.6)" "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF &&
  build freetype "$(src freetype)" "${zlib[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &&
  build harfbuzz "$(src harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF \
    -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_TESTS=OFF \
    -DCMAKE_C_FLAGS="$flags -DHB_NO_MT" -DCMAKE_CXX_FLAGS="$flags -DHB_NO_MT"
} &
fonts_job=$!
wait "$sdl_job" || exit 1
# The SVG reader comes with SDL2_image's own sources; PNG (screenshots) through stb and miniz.
build sdl2_image "$(src libsdl2-image)" "${sdl[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF &
image_job=$!
# The game synthesizes its sound: no decoders.
build sdl2_mixer "$(src libsdl2-mixer)" "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON &
mixer_job=$!
wait "$fonts_job" || exit 1
build sdl2_ttf "$(src libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_SAMPLES=OFF || exit 1
wait "$image_job" || exit 1
wait "$mixer_job" || exit 1

touch "$prefix/.done"
rm -rf "$work"
echo "$prefix"
