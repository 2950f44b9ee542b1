#!/usr/bin/env bash
# A start-up that fails shows the box "Anwendungsfehler"; after Return, or at
# once when the desktop session ends (SIGTERM) while the box shows, the
# program ends with exit code 1.
# Usage: realwindow_startup_failure.sh PROGRAM return|session-end
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 2 ] || fail "usage: $0 PROGRAM return|session-end"

start_x_server
start_program "$1"
caption=$(program_text startup-failure-caption)
box=$(wait_for_window "$caption")
[ "$(window_property_text "$box" WM_NAME)" = "$caption" ] ||
    fail "WM_NAME is \"$(window_property_text "$box" WM_NAME)\""
# The main window was built but never shown.
no_window_titled "$MAIN_TITLE" || fail "the main window showed despite the failed start-up"

case $2 in
return)
    xdotool windowfocus --sync "$box"
    xdotool key Return
    ;;
session-end)
    kill -TERM "$PROGRAM_PID"
    ;;
*) fail "unknown way \"$2\"" ;;
esac
expect_exit_code 1
echo "PASS"
