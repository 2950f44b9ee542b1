#!/usr/bin/env bash
# The message boxes on a screen 2,400 pixels wide under a window manager: the
# error box for a long pasted text of short words is half the screen wide and
# centred; every box is of fixed size with the close box only, while the help
# window keeps its minimise and maximise boxes.
# Usage: realwindow_message_box.sh PROGRAM
source "$(dirname "$0")/realwindow_common.sh"
[ $# -ge 1 ] || fail "usage: $0 PROGRAM"
require_tools openbox xwininfo

# Fails unless window $1 may be closed and moved, but not minimised by its
# own hints, nor maximised or resized.
expect_fixed_dialog() {
    local actions motif
    actions=$(allowed_actions "$1")
    grep -qx _NET_WM_ACTION_CLOSE <<<"$actions" || fail "$2 cannot be closed"
    for action in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
        ! grep -qx "$action" <<<"$actions" || fail "$2 allows $action"
    done
    # Functions and decorations that the program asks for: no minimise (8 and
    # 32), no maximise (16 and 64). Openbox keeps its own minimise box on every
    # dialog whatever the hints say.
    motif=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/^[^=]*= //')
    IFS=', ' read -r flags functions decorations _ <<<"$motif"
    (( (flags & 3) == 3 && (functions & 0x18) == 0 && (decorations & 0x60) == 0 )) ||
        fail "$2 asks for minimise or maximise: $motif"
}

start_program_under_window_manager "$1" 2400x1200x24
main=$MAIN_WINDOW

# A long text of short words, typed into the help text and copied from there.
click_control "$main" Form1.BtnHelp
help=$(wait_for_window "$HELP_TITLE")
grep -qx _NET_WM_ACTION_MINIMIZE < <(allowed_actions "$help") || fail "the help window lost its minimise box"
grep -qx _NET_WM_ACTION_MAXIMIZE_HORZ < <(allowed_actions "$help") || fail "the help window lost its maximise box"
click_control "$help" Form2.Memo1
xdotool key ctrl+a
xdotool type --delay 5 "ab cd ef gh ab cd ef gh ab cd ef gh ab cd ef gh ab cd ef gh "
xdotool key --delay 50 ctrl+a ctrl+c End ctrl+v ctrl+v ctrl+v ctrl+v ctrl+v ctrl+v ctrl+v ctrl+v ctrl+v ctrl+a ctrl+c
click_control "$help" Form2.BtnClose
wait_for_window_gone "$HELP_TITLE"

# Pasted into the modulus field and read: the error box.
click_control "$main" Form1.IntEdit1
xdotool key --delay 50 ctrl+a ctrl+v Return
box=$(wait_for_window "$(program_text error-caption)")
wait_for_frame "$box"
read -r bx _ bw bh < <(window_area "$box")
echo "error box: ${bw}x${bh} at x $bx"
keep_screenshot "wide-error-box.png"
(( bw <= 1200 && bw >= 1140 )) || fail "the error box is $bw pixels wide, not about 1200"
(( bh < 1200 )) || fail "the error box is taller than the screen"
(( ${bx} + bw / 2 >= 1195 && ${bx} + bw / 2 <= 1205 )) || fail "the error box is not centred: x $bx"
expect_fixed_dialog "$box" "the error box"
xdotool key Return
wait_for_window_gone "$(program_text error-caption)"

# A short message: the plain box is no wider than its text.
click_control "$main" Form1.IntEdit1
xdotool key --delay 50 ctrl+a 0 Return
box=$(wait_for_window "$(program_title "$1")")
wait_for_frame "$box"
read -r _ _ bw _ < <(window_area "$box")
(( bw < 400 )) || fail "the plain box for a short message is $bw pixels wide"
keep_screenshot "plain-box.png"
expect_fixed_dialog "$box" "the plain box"
xdotool key Return
wait_for_window_gone "$(program_title "$1")"

click_control "$main" Form1.BtnClose
expect_exit_code 0
echo "PASS"
