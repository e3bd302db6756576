#!/usr/bin/env bash
# Script errors and failed expectations are reported with their line and exit code.
set -u
bin="$1"
dir="$(dirname "$0")/scripts"
fail=0
check() {  # script, expected exit code, expected message part
  local out code
  out="$("$bin" play --quiet "$dir/$1" 2>&1 >/dev/null)"
  code=$?
  if [ "$code" -ne "$2" ] || [[ "$out" != *"$3"* ]]; then
    echo "FAIL $1: exit $code, stderr: $out (wanted exit $2 and \"$3\")"
    fail=1
  fi
}
check passes.play 0 ""
check unknown_command.play 2 "unknown_command.play:3: unknown command \"frobnicate\""
check missing_target.play 2 "missing_target.play:4: no object named \"NoSuchThing\""
check until_missing_target.play 2 "until_missing_target.play:3: no object named \"NoSuchThing\""
check bad_condition.play 2 "bad_condition.play:1: expected: scene NAME"
check unterminated.play 2 "unterminated.play:1: unterminated string"
check failed_expectation.play 1 "failed_expectation.play:2: expected scene NoSuchScene, got scene FirstScene"
# Lines that once crashed or hung the runner: each is a line error with exit 2.
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
line_case() {  # printf format of the script, expected message part
  printf "$1" > "$tmp/case.play"
  local out code
  out="$(timeout 20 "$bin" play --quiet "$tmp/case.play" 2>&1 >/dev/null)"
  code=$?
  if [ "$code" -ne 2 ] || [[ "$out" != *"case.play:"*"$2"* ]]; then
    echo "FAIL line $(printf '%q' "$1"): exit $code, stderr: $out (wanted exit 2 and \"$2\")"
    fail=1
  fi
}
line_case 'load 2147483648\n' "no scene at build index 2147483648"
line_case 'load 99999999999999999999\n' "no scene at build index"
line_case 'expect trace "\\xZZ"\n' "two hex digits"
line_case 'expect trace "\\x4"\n' "two hex digits"
line_case 'wait\0\n' 'a control character in the line: wait\x00'
line_case 'wait \0\n' 'a control character'
line_case 'wait 1e400\n' "expected: wait SECONDS"
line_case 'wait 1e-400\n' "expected: wait SECONDS"
line_case 'wait 1e308\n' "expected: wait SECONDS"
line_case 'wait 1e9\n' "expected: wait SECONDS"
line_case 'wait inf\n' "expected: wait SECONDS"
line_case 'wait nan\n' "expected: wait SECONDS"
line_case 'wait -1\n' "expected: wait SECONDS"
line_case 'until scene FirstScene within 1e400\n' "expected: until CONDITION within SECONDS"
line_case 'until scene FirstScene within -5\n' "expected: until CONDITION within SECONDS"
line_case 'expect at Canvas 1e39 0\n' "expected: at TARGET X Y"
line_case 'fr\xffob\n' 'unknown command "fr\xffob"'
line_case 'tap 10 up\n' "expected: tap TARGET or tap X Y"
line_case 'press 1 2 3\n' "expected: press TARGET or press X Y"
line_case 'moveto 1e7 0\n' "expected: moveto TARGET or moveto X Y"
line_case 'seed -1\n' "expected: seed N"
line_case 'seed 2147483648\n' "expected: seed N"
line_case 'screen 0 1920\n' "expected: screen WIDTH HEIGHT"
line_case 'screen 1080 99999\n' "expected: screen WIDTH HEIGHT"
line_case 'screen 1080\n' "expected: screen WIDTH HEIGHT"
# On a wide screen the next room stands beside the frame, in the bars: not on screen.
line_case 'screen 1920 1080\nload Stage14\nwait 0.5\ntap RightRoom\n' "is outside the visible screen"
# A named display that is not there: said, and no window on the offscreen driver.
out="$(env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:987 "$bin" --frames 3 2>&1)"; code=$?
[ $code -eq 1 ] && [[ "$out" == *'cannot open the display ":987" (DISPLAY)'* ]] || { echo "FAIL: a display that cannot be opened: exit $code, $out"; fail=1; }
mkdir -p "$tmp/folder.play"
out="$("$bin" play --quiet "$tmp/folder.play" 2>&1 >/dev/null)"; code=$?
[ $code -eq 2 ] && [[ "$out" == *"is a folder"* ]] || { echo "FAIL: a folder as the script: exit $code, $out"; fail=1; }
"$bin" play --quiet --seed "" "$dir/passes.play" >/dev/null 2>&1; [ $? -eq 2 ] || { echo "FAIL: --seed \"\" must exit 2"; fail=1; }
touch "$tmp/file"
out="$("$bin" play --quiet --save-dir "$tmp/file/save" "$dir/passes.play" 2>&1 >/dev/null)"; code=$?
[ $code -eq 2 ] && [[ "$out" == *"cannot use the save folder"* ]] || { echo "FAIL: an unusable --save-dir: exit $code, $out"; fail=1; }
out="$(TMPDIR="$tmp/missing" "$bin" play --quiet "$dir/passes.play" 2>&1 >/dev/null)"; code=$?
[ $code -eq 2 ] && [[ "$out" == *"no temporary folder"* ]] || { echo "FAIL: a missing TMPDIR: exit $code, $out"; fail=1; }
out="$(TMPDIR="$tmp/missing" "$bin" inspect FirstScene 2>&1 >/dev/null)"; code=$?
[ $code -eq 2 ] && [[ "$out" == "mewdrift: "* ]] || { echo "FAIL: inspect with a missing TMPDIR: exit $code, $out"; fail=1; }
# A window whose video cannot start says so and ends cleanly (no thread outlives main).
for i in 1 2 3 4 5; do
  out="$(SDL_VIDEODRIVER=no-such-driver "$bin" 2>&1)"; code=$?
  if [ $code -ne 1 ] || [[ "$out" != *"no display available"* ]] || [[ "$out" == *Sanitizer* ]]; then
    echo "FAIL: a window without video: exit $code, $out"; fail=1; break
  fi
done
# --until-fault stops at the first error the game logs, says at which line, and plays no
# further; without it the same script runs to its end.
check fault_logged.play 0 ""
out="$("$bin" play --until-fault "$dir/fault_logged.play" "$dir/passes.play" 2>"$tmp/err")"; code=$?
err="$(cat "$tmp/err")"
if [ $code -ne 1 ] || [ "$err" != "$dir/fault_logged.play:9: the first fault: 0.183 log error \"The ad failed to be shown.\"" ] ||
   [ "$(printf '%s\n' "$out" | tail -n 1)" != '0.183 log error "The ad failed to be shown."' ]; then
  echo "FAIL: --until-fault: exit $code, stderr: $err, last trace line: $(printf '%s\n' "$out" | tail -n 1)"; fail=1
fi
out="$("$bin" play --quiet --until-fault "$dir/failed_expectation.play" 2>&1 >/dev/null)"; code=$?
[ $code -eq 1 ] && [[ "$out" == *"failed_expectation.play:2: expected scene NoSuchScene"* ]] ||
  { echo "FAIL: --until-fault at a failed expectation: exit $code, $out"; fail=1; }
"$bin" play --bogus >/dev/null 2>&1; [ $? -eq 2 ] || { echo "FAIL: an unknown option must exit 2"; fail=1; }
"$bin" frobnicate >/dev/null 2>&1; [ $? -eq 2 ] || { echo "FAIL: an unknown command must exit 2"; fail=1; }
"$bin" --help | grep -q "until CONDITION within SECONDS" || { echo "FAIL: --help documents the script lines"; fail=1; }
"$bin" --help | grep -q "tap X Y | press X Y | moveto X Y" || { echo "FAIL: --help documents points"; fail=1; }
"$bin" --record "$tmp/no/such/folder/x.play" >/dev/null 2>&1; [ $? -eq 2 ] || { echo "FAIL: --record into a missing folder must exit 2"; fail=1; }
# No display: nothing was played, so no script is left behind.
SDL_VIDEODRIVER=no-such-driver "$bin" --record "$tmp/none.play" >/dev/null 2>&1
[ ! -e "$tmp/none.play" ] || { echo "FAIL: --record without a display left a script"; fail=1; }
[ $fail -eq 0 ] && echo "script errors: all reported as they should be"
exit $fail
