#!/usr/bin/env bash
# The error box for a long pasted text under a window manager lies wholly on
# the screen, at most half the screen wide, and a click on its OK button
# closes it: a word of 401 characters (broken inside the word) and 60,000
# characters of short words (the field keeps 32,767; the box scrolls).
# Usage: realwindow_long_message_box.sh PROGRAM SCREEN SCALE
#   SCREEN as "WxHxDEPTH", SCALE the program's QT_SCALE_FACTOR.
source "$(dirname "$0")/realwindow_common.sh"
[ $# -eq 3 ] || fail "usage: $0 PROGRAM SCREEN SCALE"
require_tools openbox xwininfo xclip
program=$1 scale=$3
read -r screen_width screen_height _ < <(tr 'x' ' ' <<<"$2")

# Puts $1 on the clipboard and waits until the clipboard gives it back. The
# clipboard's owner (xclip) runs until the next text or the end of the test.
offer_on_clipboard() {
    local owner
    for owner in "${HELPER_PIDS[@]}"; do
        kill "$owner" 2>/dev/null || true
        wait "$owner" 2>/dev/null || true
    done
    printf '%s' "$1" >"$WORK/clipboard"
    xclip -quiet -selection clipboard -i "$WORK/clipboard" >/dev/null 2>&1 &
    HELPER_PIDS=($!)
    wait_until 20 "the clipboard does not hold the text" clipboard_holds "${#1}"
}
clipboard_holds() {
    [ "$(xclip -selection clipboard -o 2>/dev/null | wc -c)" -eq "$1" ]
}

export QT_SCALE_FACTOR=$scale
start_program_under_window_manager "$program" "$2"
main=$MAIN_WINDOW

for case in word text; do
    case $case in
        word) offer_on_clipboard "$(printf '9%.0s' $(seq 400))x" ;;
        text) offer_on_clipboard "$(printf 'ab %.0s' $(seq 20000))" ;;
    esac
    xdotool windowactivate --sync "$main"
    click_control "$main" Form1.IntEdit1
    xdotool key --delay 50 ctrl+a ctrl+v Return
    box=$(wait_for_window "$(program_text error-caption)")
    wait_for_frame "$box"
    read -r bx by bw bh < <(window_area "$box")
    IFS=', ' read -r left right top bottom < <(xprop -id "$box" _NET_FRAME_EXTENTS | sed 's/^[^=]*= //')
    echo "$case: box ${bw}x${bh} at $bx,$by, frame $left $right $top $bottom, screen ${screen_width}x${screen_height}"
    keep_screenshot "long-$case-box-$2-$scale.png"
    (( bx - left >= 0 && by - top >= 0 )) || fail "the $case box sticks out at the top left"
    (( bx + bw + right <= screen_width && by + bh + bottom <= screen_height )) ||
        fail "the $case box sticks out at the bottom right"
    (( bw <= screen_width / 2 )) || fail "the $case box is $bw pixels wide"
    # OK is the button in the box's bottom right corner, inside the layout's margin.
    click_in_window "$box" $((bw - 31 * scale)) $((bh - 21 * scale))
    wait_for_window_gone "$(program_text error-caption)"
done

xdotool windowactivate --sync "$main"
kill -TERM "$PROGRAM_PID"
expect_exit_code 0
echo "PASS"
