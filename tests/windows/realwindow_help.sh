#!/usr/bin/env bash
# The real help window under its own X server: the help button opens it at
# the place its layout gives, "Schließen" closes it, the program runs on;
# then the door button ends it with exit code 0.
# Usage: realwindow_help.sh PROGRAM
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 1 ] || fail "usage: $0 PROGRAM"

start_x_server
start_program "$1"
main=$(wait_for_window "Modulo-Potenz-Zyklen")

click_control "$main" Form1.BtnHelp
help=$(wait_for_window "Hilfe zu Rundal")
[ "$(window_property_text "$help" WM_NAME)" = "Hilfe zu Rundal" ] ||
    fail "WM_NAME is \"$(window_property_text "$help" WM_NAME)\""
# Where its layout puts it, and with no transient hint, so that window
# managers keep its minimise and maximise boxes.
[ "$(window_origin "$help")" = "351 108" ] || fail "the help window opened at $(window_origin "$help")"
xprop -id "$help" WM_TRANSIENT_FOR | grep -q "not found" ||
    fail "the help window carries $(xprop -id "$help" WM_TRANSIENT_FOR)"
if [ -n "${RUNDAL_SCREENSHOT_DIR:-}" ]; then
    read -r hx hy < <(window_origin "$help")
    wait_until 10 "the help text is not painted" region_darker_than "300x100+$((hx + 20))+$((hy + 20))" 0.01
    import -silent -window "$help" "$RUNDAL_SCREENSHOT_DIR/help-window.png"
fi

# "Schließen": 200, 8 in the bottom strip of 50 pixels, 145 × 33.
click_control "$help" Form2.BtnClose
wait_for_window_gone "Hilfe zu Rundal"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "closing the help window ended the program"

# The help button works again, and the main window still takes clicks.
click_control "$main" Form1.BtnHelp
help=$(wait_for_window "Hilfe zu Rundal")
click_control "$help" Form2.BtnClose
wait_for_window_gone "Hilfe zu Rundal"

click_control "$main" Form1.BtnClose
expect_exit_code 0
echo "PASS"
