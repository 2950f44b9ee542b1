#!/usr/bin/env bash
# rundal.exe in real windows under Wine, on an X server of its own with
# openbox and a German keyboard, driven by xdotool: n = 21 fills both lists
# (read back through the clipboard), 0 brings the notice box, a letter is
# refused with one alert, the help window opens and closes, and the door
# button ends the program with exit code 0.
# Usage: wine_program.sh RUNDAL.exe
#
# Where Wine and Windows differ, and what this test therefore does not show:
# - The alert: on Windows MessageBeep(MB_OK) plays the sound scheme's
#   "Default Beep"; Wine rings the X server's bell instead, which XKB counts.
# - Windows, their frames and fonts: openbox frames them, not Windows; the
#   program brings its own font, but Wine renders it, not DirectWrite, and
#   always at 96 dpi.
# - The clipboard is Wine's bridge to the X clipboard.
# - Screen readers: Wine has no UI Automation clients.
source "$(dirname "$0")/../windows/realwindow_common.sh"
source "$(dirname "$0")/wine_session.sh"
[ $# -eq 1 ] || fail "usage: $0 RUNDAL.exe"

start_rundal_under_wine "$1"
main=$MAIN_WINDOW
[ "$(window_property_text "$main" _NET_WM_NAME)" = "$MAIN_TITLE" ] ||
    fail "_NET_WM_NAME is \"$(window_property_text "$main" _NET_WM_NAME)\""

enter_first_modulus 21
wait_until 30 "the cycle list did not fill after typing 21 and Return" \
    region_darker_than "$(area_in_control "$main" Form1.Memo1 2 2 480 320)" 0.01
keep_screenshot wine-main-window-21.png

# Both lists, word for word: Shift+Tab twice goes back to the cycle list,
# Tab from there to the statistics list.
xdotool key --delay 50 shift+Tab shift+Tab ctrl+a ctrl+c
wait_until 10 "the cycle list for 21" clipboard_is "$(wine_program_text cycle-list 21)"
clipboard_holds "(12, 18, 6, 9, 3, 15)" || fail "no cycle (12, 18, 6, 9, 3, 15) for 21"
xdotool key --delay 50 Tab ctrl+a ctrl+c
wait_until 10 "the statistics list for 21" clipboard_is "$(wine_program_text statistics-list 21)"

# A letter in the modulus field is refused with one alert, and no more.
xdotool key Tab End
bells_are 0 || fail "bells before the refused key: $(bells_rung)"
xdotool type --delay 50 x
wait_until 10 "the refused key gave no alert" bells_are 1
holds_for 1 "the refused key gave more than one alert" bells_are 1

# 0: the notice box, captioned with the program title from the file name.
xdotool key ctrl+a
xdotool type --delay 50 0
xdotool key Return
notice_caption=$(wine_program_text program-title "$(basename "$1")")
box=$(wait_for_window "$notice_caption")
focus_window "$box"
xdotool key ctrl+c
wait_until 10 "the notice box's text" clipboard_holds "$(wine_program_text notice-not-positive)"
keep_screenshot wine-notice-box.png
xdotool key Return
wait_for_window_gone "$notice_caption"

# The help window, and back.
click_control "$main" Form1.BtnHelp
help=$(wait_for_window "$HELP_TITLE")
wait_until 10 "the help text is not painted" \
    region_darker_than "$(area_in_control "$help" Form2.Memo1 20 20 300 100)" 0.01
keep_screenshot wine-help-window.png
click_control "$help" Form2.BtnClose
wait_for_window_gone "$HELP_TITLE"
program_runs || fail "closing the help window ended the program"

click_control "$main" Form1.BtnClose
expect_exit_code 0
echo "PASS"
