#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target mewdrift
exec build/release/mewdrift "$@"
