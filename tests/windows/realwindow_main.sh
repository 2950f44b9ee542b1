#!/usr/bin/env bash
# The real main window under its own X server: type a modulus, run the command
# with Return, check the title and the filled cycle list, close with the door
# button, and expect exit code 0. Arguments after the program go to it.
# Usage: realwindow_main.sh PROGRAM [ARGUMENTS...]
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 1 ] || fail "usage: $0 PROGRAM [ARGUMENTS...]"

start_x_server
start_program "$@"
window=$(wait_for_window "$MAIN_TITLE")

[ "$(window_property_text "$window" WM_NAME)" = "$MAIN_TITLE" ] ||
    fail "WM_NAME is \"$(window_property_text "$window" WM_NAME)\""
[ "$(window_property_text "$window" _NET_WM_NAME)" = "$MAIN_TITLE" ] ||
    fail "_NET_WM_NAME is \"$(window_property_text "$window" _NET_WM_NAME)\""

# The cycle list, inside its frame and scroll bars.
read -r wx wy < <(window_origin "$window")
cycle_list=$(area_in_control "$window" Form1.Memo1 2 2 480 320)

region_lighter_than "$cycle_list" 0.005 || fail "the cycle list is not empty at the start"

xdotool mousemove --sync $((wx + 300)) $((wy + 200))
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --delay 50 Tab Tab ctrl+a
xdotool type --delay 50 "21"
xdotool key Return
wait_until 20 "the cycle list did not fill after typing 21 and Return" \
    region_darker_than "$cycle_list" 0.01
if [ -n "${RUNDAL_SCREENSHOT_DIR:-}" ]; then
    import -silent -window "$window" "$RUNDAL_SCREENSHOT_DIR/main-window.png"
fi

# Still exactly one window with the exact title, and nothing appended to it.
[ "$(xdotool search --onlyvisible --name "^$MAIN_TITLE\$" | wc -l)" = 1 ] ||
    fail "not exactly one main window"
[ "$(window_property_text "$window" WM_NAME)" = "$MAIN_TITLE" ] || fail "title changed"

click_control "$window" Form1.BtnClose
expect_exit_code 0
echo "PASS"
