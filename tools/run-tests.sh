#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: the release build, and
# a build with AddressSanitizer and UndefinedBehaviorSanitizer; then the Debian package on
# a fresh Debian root, and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh
jobs="$(nproc)"
for preset in release asan-ubsan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  # The sanitizer build lets the random player run longer: 50,000 events, and 1,000 in
  # every stage. Leaks are checked; only the system libraries' own are suppressed (full
  # stacks, so a leak reached through them from the game's code is still told apart).
  events=8000 stage_events=300
  [ "$preset" = asan-ubsan ] && events=50000 stage_events=1000
  MEWDRIFT_MONKEY_EVENTS=$events MEWDRIFT_MONKEY_STAGE_EVENTS=$stage_events \
  ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir "build/${preset/asan-ubsan/asan}" -j"$jobs" --output-on-failure
done
# The Debian package from the release build, installed into a fresh debootstrap root and
# played there (needs root: debootstrap, chroot and mounts; about a minute).
echo "== package"
tools/package.sh
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo tests/package/debian_install.sh build/release/package/mewdrift_*.deb
# The script parser, the store reader and the settings reader under libFuzzer, a minute each.
echo "== fuzz"
tests/fuzz/run.sh "${MEWDRIFT_FUZZ_SECONDS:-60}"
