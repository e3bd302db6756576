#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60) from its seed
# corpus. A crash, a sanitizer report or a broken promise of the target fails.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target fuzz_script fuzz_store fuzz_settings
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for t in script store settings; do
  mkdir -p "$work/$t" "$work/$t-crash"
  echo "== fuzz_$t for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 build/fuzz/tests/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$t-crash/" "$work/$t" "tests/fuzz/corpus/$t" 2>&1 | tail -4
done
