#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: the release build, and
# a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-deps.sh
jobs="$(nproc)"
for preset in release asan-ubsan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  # Leaks are checked; only the system libraries' own are suppressed (full stacks, so a
  # leak reached through them from the game's code is still told apart).
  ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    ctest --test-dir "build/${preset/asan-ubsan/asan}" -j"$jobs" --output-on-failure
done
