#!/usr/bin/env bash
# Keys under a window manager: Enter with Shift, Ctrl or Alt on a focused
# button presses nothing; Ctrl, Alt and Super chords type nothing in the
# modulus field, not even a digit or a sign, and Ctrl+H deletes like
# Backspace; the characters that AltGr types on a German keyboard meet the
# field's key filter, while the editing commands (Ctrl+A, Ctrl+C, Ctrl+V)
# still edit.
# Usage: realwindow_keys.sh PROGRAM
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 1 ] || fail "usage: $0 PROGRAM"
require_tools openbox xwininfo

start_program_under_window_manager "$1"
main=$MAIN_WINDOW

read -r wx wy < <(window_origin "$main")
cycle_list="480x320+$((wx + 10))+$((wy + 82))"
list_shot() {
    sleep 1
    import -window root "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "$cycle_list" +repage "$WORK/$1"
}
list_is_empty() {
    import -window root "$WORK/screen.png"
    awk -v d="$(dark_share "$WORK/screen.png" "$cycle_list")" 'BEGIN { exit !(d < 0.005) }'
}
no_window() {
    sleep 0.5
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}
modified_enters="shift+Return ctrl+Return alt+Return shift+KP_Enter ctrl+KP_Enter alt+KP_Enter"

# The focus starts in the cycle list; three Tabs reach "Zyklen erstellen".
xdotool key --delay 50 Tab Tab Tab
xdotool key --delay 100 $modified_enters
list_is_empty || fail "Enter with a modifier on \"Zyklen erstellen\" ran the command"
# The door button.
xdotool key Tab
xdotool key --delay 100 $modified_enters
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "Enter with a modifier on the door button ended the program"
# The help button.
xdotool key Tab
xdotool key --delay 100 $modified_enters
no_window "Hilfe zu Rundal" || fail "Enter with a modifier on the help button opened the help window"

# Back round to the modulus field: chords between the digits of 21.
xdotool key --delay 50 Tab Tab Tab ctrl+a
xdotool type --delay 50 2
# AltGr+Q, +E, +7 and +< of a German keyboard reach X11 programs as the
# characters alone, without a modifier that Qt reports; xdotool sends them so.
xdotool key --delay 100 super+a ctrl+alt+minus super+minus at EuroSign braceleft bar
# Digits and, at the start, signs held with Ctrl, Alt or Super.
xdotool key --delay 100 ctrl+1 ctrl+9 alt+5 super+5 Home ctrl+alt+minus super+minus alt+minus End
# Ctrl+H takes back the 5.
xdotool type --delay 50 5
xdotool key ctrl+h
xdotool type --delay 50 1
xdotool key Return
no_window "Fehler" || fail "the field took a chord or an AltGr character: error box"
no_window "rundal" || fail "the field took a chord or kept the 5 that Ctrl+H took back: notice box"
list_shot chords.png

# The same modulus typed plainly gives the same list.
xdotool key --delay 50 ctrl+a
xdotool type --delay 50 21
xdotool key Return
list_shot plain.png
# And once more through the clipboard: copied, cleared, pasted.
xdotool key --delay 100 ctrl+a ctrl+c BackSpace ctrl+v Return
no_window "Fehler" || fail "Ctrl+C, Ctrl+V did not give 21 back"
list_shot pasted.png

awk -v d="$(dark_share "$WORK/plain.png" "480x320+0+0")" 'BEGIN { exit !(d > 0.01) }' ||
    fail "the cycle list did not fill for 21"
for shot in chords pasted; do
    difference=$(compare -metric AE "$WORK/$shot.png" "$WORK/plain.png" null: 2>&1 || true)
    [ "$difference" = 0 ] || fail "the list after the $shot run differs from 21's ($difference pixels)"
done

# Plain Return on the focused door button still closes.
xdotool key --delay 50 Tab Tab Return
expect_exit_code 0
echo "PASS"
