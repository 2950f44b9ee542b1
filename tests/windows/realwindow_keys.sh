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

cycle_list=$(area_in_control "$main" Form1.Memo1 2 2 480 320)
# The field's text, where a run's last step selects it all; once the
# selection shows, the lists the run wrote are painted too.
field=$(area_in_control "$main" Form1.IntEdit1 3 5 12 11)
field_selected() { region_darker_than "$field" 0.4; }
field_unselected() { region_lighter_than "$field" 0.4; }
# Presses Return once the field shows the typed text, waits until the run is
# over and keeps the cycle list as the picture $1.
run_and_keep_list() {
    wait_until 30 "the typed text does not show" field_unselected
    xdotool key Return
    wait_until 60 "the run did not end with the field's text selected" field_selected
    import -silent -window root "$WORK/screen.png"
    convert "$WORK/screen.png" -crop "$cycle_list" +repage "$WORK/$1"
}
modified_enters="shift+Return ctrl+Return alt+Return shift+KP_Enter ctrl+KP_Enter alt+KP_Enter"

# The focus starts in the cycle list; three Tabs reach "Zyklen erstellen".
xdotool key --delay 50 Tab Tab Tab
xdotool key --delay 100 $modified_enters
holds_for 1 "Enter with a modifier on \"Zyklen erstellen\" ran the command" \
    region_lighter_than "$cycle_list" 0.005
# The door button.
xdotool key Tab
xdotool key --delay 100 $modified_enters
holds_for 1 "Enter with a modifier on the door button ended the program" program_runs
# The help button.
xdotool key Tab
xdotool key --delay 100 $modified_enters
holds_for 1 "Enter with a modifier on the help button opened the help window" \
    no_window_titled "$HELP_TITLE"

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
run_and_keep_list chords.png
no_window_titled "$(program_text error-caption)" || fail "the field took a chord or an AltGr character: error box"
no_window_titled "$(program_title "$1")" || fail "the field took a chord or kept the 5 that Ctrl+H took back: notice box"

# The same modulus typed plainly gives the same list.
xdotool key --delay 50 ctrl+a
xdotool type --delay 50 21
run_and_keep_list plain.png
# And once more through the clipboard: copied, cleared, pasted.
xdotool key --delay 100 ctrl+a ctrl+c BackSpace ctrl+v
run_and_keep_list pasted.png
no_window_titled "$(program_text error-caption)" || fail "Ctrl+C, Ctrl+V did not give 21 back"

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
