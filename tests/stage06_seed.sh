#!/usr/bin/env bash
# Stage 6 draws its figures from the seeded random numbers: the same --seed gives the
# same figure every time (also for a second script in the same run, which is a fresh
# game), and other seeds give other figures.
set -u
bin="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
for k in 0 1 2 3 4 5 6; do
  cat > "$tmp/first$k.play" <<PLAY
lang en
pref STAGE 6
load Stage6
wait 0.5
tap @onTapButton
wait 3.2
expect active character[$k]
PLAY
done
first() {  # the figure of the first pop-up with seed $1
  local k
  for k in 0 1 2 3 4 5 6; do
    if "$bin" play --quiet --seed "$1" "$tmp/first$k.play" >/dev/null 2>&1; then echo "$k"; return; fi
  done
  echo none
}
fail=0
seen=""
for seed in 1 2 3 4 5; do
  a="$(first "$seed")"
  b="$(first "$seed")"
  if [ "$a" = none ] || [ "$a" != "$b" ]; then
    echo "FAIL: seed $seed gave first figure '$a', then '$b'"; fail=1
  fi
  "$bin" play --quiet --seed "$seed" "$tmp/first$a.play" "$tmp/first$a.play" >/dev/null 2>&1 ||
    { echo "FAIL: seed $seed is not reset for the second script of a run"; fail=1; }
  seen="$seen$a"
done
# A "seed" line does what --seed does, and wins over it: a recorded session carries its own.
for seed in 1 2 3; do
  a="$(first "$seed")"
  { echo "seed $seed"; cat "$tmp/first$a.play"; } > "$tmp/line$seed.play"
  "$bin" play --quiet "$tmp/line$seed.play" >/dev/null 2>&1 &&
    "$bin" play --quiet --seed 99 "$tmp/line$seed.play" >/dev/null 2>&1 ||
    { echo "FAIL: the line \"seed $seed\" does not give the figure --seed $seed gives"; fail=1; }
done
distinct="$(echo "$seen" | fold -w1 | sort -u | wc -l)"
[ "$distinct" -ge 2 ] || { echo "FAIL: seeds 1-5 all start with figure $seen"; fail=1; }
[ $fail -eq 0 ] && echo "stage 6 figures follow the seed ($seen)"
exit $fail
