#!/usr/bin/env bash
# The monkey plays without a fault, and catches and shrinks one planted through --from.
set -u
bin="$1"
events="${2:-${MEWDRIFT_MONKEY_EVENTS:-8000}}"
here="$(cd "$(dirname "$0")" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail=0
out="$("$bin" monkey --quiet --events "$events" --jobs 4 --seed 1 --out "$tmp/clean" 2>&1)"; code=$?
echo "$out" | tail -3
if [ $code -ne 0 ] || [[ "$out" != *"0 faults"* ]]; then
  echo "FAIL: the monkey found a fault (exit $code)"; cat "$tmp"/clean/*.play 2>/dev/null; fail=1
fi
out="$("$bin" monkey --quiet --events 200 --seed 7 --from "$here/monkey/stage_out_of_range.play" --out "$tmp/planted" 2>&1)"; code=$?
script="$tmp/planted/monkey-seed7.play"
if [ $code -ne 1 ] || [ ! -f "$script" ] || ! grep -q '^pref STAGE 99$' "$script" || [ "$(grep -vc '^#' "$script")" -gt 3 ]; then
  echo "FAIL: the planted fault was not caught and shrunk (exit $code): $out"; cat "$script" 2>/dev/null; fail=1
fi
# Every stage of the build list, entered from a save that has reached it all.
per_stage="${3:-${MEWDRIFT_MONKEY_STAGE_EVENTS:-300}}"
for n in $(seq 1 30); do
  "$bin" inspect "Stage$n" >/dev/null 2>&1 || continue
  printf 'pref STAGESUM 30\npref STAGE %d\nload Stage%d\nwait 0.5\n' "$n" "$n" > "$tmp/from$n.play"
  out="$("$bin" monkey --quiet --events "$per_stage" --jobs 2 --seed "$n" --from "$tmp/from$n.play" --out "$tmp/stage$n" 2>&1)"
  code=$?
  if [ $code -ne 0 ]; then
    echo "FAIL: stage $n: $out"; cat "$tmp"/stage$n/*.play 2>/dev/null; fail=1
  fi
done
# The shrunk script replays through the script runner.
"$bin" play --quiet --seed 7 "$script" || { echo "FAIL: the fault's script does not replay"; fail=1; }
[ $fail -eq 0 ] && echo "monkey: clean run and planted fault as expected"
exit $fail
