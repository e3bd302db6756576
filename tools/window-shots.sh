#!/usr/bin/env bash
# Writes the pictures of every screen shape (docs/shots/window-*.png): the shape test draws
# them as it checks that every button is on screen, clear of the banners, and every caption
# inside its button.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)" --target mewdrift_tests
MEWDRIFT_SHOTS_DIR="$PWD/docs/shots" MEWDRIFT_ASSETS="$PWD/assets" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  build/release/tests/mewdrift_tests --gtest_filter='WindowShapesTest.ScenesOnEveryShape*'
