#!/usr/bin/env bash
# Under a window manager, minimising the main window minimises the whole
# program: the modal help window, and a message box, go with it and come back
# with it, on top and still modal.
# Usage: realwindow_minimise.sh PROGRAM
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 1 ] || fail "usage: $0 PROGRAM"
require_tools openbox xwininfo

start_program_under_window_manager "$1"
main=$MAIN_WINDOW
cycle_list=$(area_in_control "$main" Form1.Memo1 2 2 480 320)

# Succeeds when window $1 is stacked topmost and is the active window.
on_top_and_active() {
    local top active
    top=$(topmost_window)
    active=$(xdotool getactivewindow)
    [ "$top" = "$1" ] && [ "$active" = "$1" ] || { echo "topmost $top, active $active"; return 1; }
}

# Minimises the main window, checks that $1 went with it, restores the main
# window and checks that $1 came back on top, active and where it was.
minimise_and_restore() {
    local modal=$1 name=$2 before
    # Where the window manager placed it, once it has framed it.
    wait_for_frame "$modal"
    before=$(window_area "$modal")
    xdotool windowminimize "$main"
    wait_for_window_state "$main" Iconic
    wait_for_window_state "$modal" Iconic
    keep_screenshot "minimised-with-$name.png"
    xdotool windowactivate "$main"
    wait_for_window_state "$main" Normal
    wait_for_window_state "$modal" Normal
    wait_until 30 "the $name is not on top and active after restoring" on_top_and_active "$modal"
    # Openbox draws the restoring as a window growing out of the task bar,
    # so the window reaches its place a moment after it is shown again.
    wait_until 30 "the $name did not come back to $before" at_area "$modal" "$before"
    keep_screenshot "restored-with-$name.png"
}

# Succeeds when window $1 covers exactly the area $2 ("x y width height").
at_area() {
    local now
    now=$(window_area "$1")
    [ "$now" = "$2" ] || { echo "at $now"; return 1; }
}

# The help window.
click_control "$main" Form1.BtnHelp
help=$(wait_for_window "$HELP_TITLE")
minimise_and_restore "$help" help-window
# Still modal: a click on "Zyklen erstellen" does nothing, now or later.
click_control "$main" Form1.BtnCreateCycls
xdotool windowactivate --sync "$help"
click_control "$help" Form2.BtnClose
wait_for_window_gone "$HELP_TITLE"
holds_for 1 "the main window ran a click that came while the help window showed" \
    region_lighter_than "$cycle_list" 0.005

# A message box: the modulus 0 is refused in a plain box.
click_control "$main" Form1.IntEdit1
xdotool key --delay 50 ctrl+a 0 Return
notice_caption=$(program_title "$1")
box=$(wait_for_window "$notice_caption")
minimise_and_restore "$box" message-box
xdotool key Return
wait_for_window_gone "$notice_caption"

# The main window takes input again and ends the program.
click_control "$main" Form1.BtnClose
expect_exit_code 0
echo "PASS"
