#!/usr/bin/env bash
# The model-checked monkey on a real X server under a window manager: one
# seed's actions, key strokes through XTest, window activation by openbox.
# Usage: realwindow_monkey.sh MONKEY SEED ACTIONS
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 3 ] || fail "usage: $0 MONKEY SEED ACTIONS"
require_tools openbox

start_x_server
start_window_manager
start_program "$1" --x11 --seed "$2" "$3"
# The run ends by itself; the deadline stays below the test's time-out.
wait_until 240 "the monkey did not finish" program_ended
set +e
wait "$PROGRAM_PID"
code=$?
set -e
PROGRAM_PID=""
grep -v -e '^QStandardPaths: XDG_RUNTIME_DIR' "$WORK/program.out" "$WORK/program.err" || true
[ "$code" = 0 ] || fail "the monkey reported a finding or ended with $code"
grep -qE '^seed [0-9]+: [0-9]+ actions' "$WORK/program.out" || fail "the monkey printed no figures"
echo "PASS"
