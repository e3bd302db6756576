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
"$bin" play --bogus >/dev/null 2>&1; [ $? -eq 2 ] || { echo "FAIL: an unknown option must exit 2"; fail=1; }
"$bin" frobnicate >/dev/null 2>&1; [ $? -eq 2 ] || { echo "FAIL: an unknown command must exit 2"; fail=1; }
"$bin" --help | grep -q "until CONDITION within SECONDS" || { echo "FAIL: --help documents the script lines"; fail=1; }
[ $fail -eq 0 ] && echo "script errors: all reported as they should be"
exit $fail
