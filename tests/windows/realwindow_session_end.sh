#!/usr/bin/env bash
# The end of the desktop session (SIGTERM, as the session sends it) while a
# modal window shows: the program ends at once, without a question, with exit
# code 0. The modal window is the help window, the notice box for the modulus
# 0, or the error box for the field text "-".
# Usage: realwindow_session_end.sh PROGRAM help|notice|error
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 2 ] || fail "usage: $0 PROGRAM help|notice|error"
program=$1 modal=$2

# Types `text` into the modulus field and presses Return there.
run_command_for() {
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key --delay 50 Tab Tab ctrl+a
    xdotool type --delay 50 "$1"
    xdotool key Return
}

start_x_server
start_program "$program"
main=$(wait_for_window "$MAIN_TITLE")
case $modal in
help)
    click_control "$main" Form1.BtnHelp
    wait_for_window "$HELP_TITLE" >/dev/null
    ;;
notice)
    run_command_for 0
    wait_for_window "$(program_title "$program")" >/dev/null
    ;;
error)
    run_command_for -
    wait_for_window "$(program_text error-caption)" >/dev/null
    ;;
*) fail "unknown modal window \"$modal\"" ;;
esac

kill -TERM "$PROGRAM_PID"
expect_exit_code 0
echo "PASS"
