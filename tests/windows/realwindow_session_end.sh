#!/usr/bin/env bash
# The end of the desktop session (SIGTERM, as the session sends it) while the
# help window shows: the program ends at once, without a question, with exit
# code 0.
# Usage: realwindow_session_end.sh PROGRAM
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 1 ] || fail "usage: $0 PROGRAM"

start_x_server
start_program "$1"
main=$(wait_for_window "Modulo-Potenz-Zyklen")
click_in_window "$main" 584 24
wait_for_window "Hilfe zu Rundal" >/dev/null

kill -TERM "$PROGRAM_PID"
expect_exit_code 0
echo "PASS"
