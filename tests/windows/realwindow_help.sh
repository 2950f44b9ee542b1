#!/usr/bin/env bash
# The real help window under its own X server: the help button opens it at
# the place its layout gives, "Schließen" closes it, the program runs on;
# then the door button ends it with exit code 0.
# Usage: realwindow_help.sh PROGRAM
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 1 ] || fail "usage: $0 PROGRAM"

start_x_server
start_program "$1"
main=$(wait_for_window "$MAIN_TITLE")

click_control "$main" Form1.BtnHelp
help=$(wait_for_window "$HELP_TITLE")
[ "$(window_property_text "$help" WM_NAME)" = "$HELP_TITLE" ] ||
    fail "WM_NAME is \"$(window_property_text "$help" WM_NAME)\""
# Where its layout puts it, and with no transient hint, so that window
# managers keep its minimise and maximise boxes.
[ "$(window_origin "$help")" = "$(form_fact position Form2)" ] || fail "the help window opened at $(window_origin "$help")"
xprop -id "$help" WM_TRANSIENT_FOR | grep -q "not found" ||
    fail "the help window carries $(xprop -id "$help" WM_TRANSIENT_FOR)"
if [ -n "${RUNDAL_SCREENSHOT_DIR:-}" ]; then
    wait_until 10 "the help text is not painted" \
        region_darker_than "$(area_in_control "$help" Form2.Memo1 20 20 300 100)" 0.01
    import -silent -window "$help" "$RUNDAL_SCREENSHOT_DIR/help-window.png"
fi

click_control "$help" Form2.BtnClose
wait_for_window_gone "$HELP_TITLE"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "closing the help window ended the program"

# The help button works again, and the main window still takes clicks.
click_control "$main" Form1.BtnHelp
help=$(wait_for_window "$HELP_TITLE")
click_control "$help" Form2.BtnClose
wait_for_window_gone "$HELP_TITLE"

click_control "$main" Form1.BtnClose
expect_exit_code 0
echo "PASS"
