#!/usr/bin/env bash
# The browser test of the web build that tools/build-web.sh wrote to OUT/site: headless
# Chromium (Debian's) at a phone viewport, driven by puppeteer-core (npm, kept in
# ~/.cache/mewdrift-web). Screenshots and the figures go to OUT/browser.
#   tools/test-web.sh OUT
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] && [ -f "$1/site/index.html" ] || { echo "usage: tools/test-web.sh OUT (after tools/build-web.sh OUT)" >&2; exit 2; }
out="$(cd "$1" && pwd)"
cache="${MEWDRIFT_WEB_CACHE:-$HOME/.cache/mewdrift-web}"
puppeteer=24.43.1  # the last line that runs on node 18 and 20

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
missing=()
for p in chromium nodejs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
modules="$cache/npm-puppeteer-core-$puppeteer"
if [ ! -f "$modules/.done" ]; then
  echo "web: installing puppeteer-core $puppeteer from npm"
  rm -rf "$modules"
  mkdir -p "$modules"
  npm install --prefix "$modules" --no-audit --no-fund --no-save --loglevel=error "puppeteer-core@$puppeteer" >/dev/null
  touch "$modules/.done"
fi

native=()
[ -x build/release/mewdrift ] && native=(--native build/release/mewdrift)
NODE_PATH="$modules/node_modules" node web/test/browser.js --site "$out/site" --out "$out/browser" "${native[@]}"
