#!/usr/bin/env bash
# Builds the Debian package from the release build: build/release/package/mewdrift_*.deb.
# Prints the package's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target mewdrift mewdrift_data
rm -f build/release/package/mewdrift_*.deb
(cd build/release && cpack -G DEB >cpack.log 2>&1) || { cat build/release/cpack.log; exit 1; }
deb="$(ls build/release/package/mewdrift_*.deb)"
dpkg-deb --field "$deb" Package Version Installed-Size Depends
echo "$deb"
