# shellcheck shell=bash
# Shared by the real-window tests under Wine, after realwindow_common.sh: a
# Wine prefix of the test's own in its work folder, an X server with openbox
# and a German keyboard, a count of the X bells, and at the end every Wine
# process of the prefix gone before the X server goes. Sourced, not run.
require_tools wine wineserver openbox xclip setxkbmap xwininfo python3
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

wine_environment
wine_template_prefix "${RUNDAL_WINE_TEMPLATE:?named by the test registration}" ||
    fail "no Wine prefix"
export WINEPREFIX="$WORK/prefix"
wine_private_prefix "$RUNDAL_WINE_TEMPLATE" "$WINEPREFIX"
trap 'wine_end_prefix "$WINEPREFIX"; cleanup' EXIT
[ -z "${RUNDAL_SCREENSHOT_DIR:-}" ] || mkdir -p "$RUNDAL_SCREENSHOT_DIR"

# Xvfb with openbox; the keyboard German, as xdotool would otherwise lose
# the umlauts on their way through Wine. XKB reports every bell rung.
start_wine_desktop() {
    start_x_server
    # The Windows Qt has a single platform of its own, "windows".
    unset QT_QPA_PLATFORM
    setxkbmap -layout de || fail "setxkbmap could not set the German keyboard"
    start_window_manager
    python3 "$(dirname "${BASH_SOURCE[0]}")/xkb_bells.py" >"$WORK/bells" 2>&1 &
    HELPER_PIDS+=($!)
    wait_until 10 "the bell counter did not start" grep -qx ready "$WORK/bells"
}

# Starts rundal.exe ($1) under Wine on a desktop of its own and sets
# MAIN_WINDOW to its main window, activated. Called directly, not in a command
# substitution: the program's id must reach the test's shell for the clean-up.
start_rundal_under_wine() {
    start_wine_desktop
    start_program wine "$1"
    MAIN_WINDOW=$(wait_for_window "$MAIN_TITLE")
    focus_window "$MAIN_WINDOW"
}

# Activates window $1 and waits until it has the X input focus, which Wine
# takes itself, some time after the window manager has activated the window
# (WM_TAKE_FOCUS): keys sent before then are lost, on a busy machine the
# notice box's Ctrl+C among them.
focus_window() {
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_until 30 "window $1 did not get the keyboard focus" window_has_focus "$1"
}
window_has_focus() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null || true)
    [ "$focus" = "$1" ] || { echo "the focus is on window $focus"; return 1; }
}

# Types the modulus $1 into the field and presses Return, from the first
# focus in the cycle list: two Tabs reach the field.
enter_first_modulus() {
    xdotool key --delay 50 Tab Tab ctrl+a
    xdotool type --delay 50 "$1"
    xdotool key Return
}

# How many bells have rung since start_wine_desktop.
bells_rung() {
    grep -cx bell "$WORK/bells" || true
}
bells_are() {
    local rung
    rung=$(bells_rung)
    [ "$rung" = "$1" ] || { echo "$rung bells"; return 1; }
}

# The text on the X clipboard, where Wine puts what a Windows program copies;
# Windows line ends become Linux ones. The tests never put a text there
# themselves: Wine takes a clipboard of another X client into Windows' own,
# and, late on a busy machine, would empty it again after the program's copy
# once that client has gone. The texts copied one after the other all differ,
# so an old one cannot pass for a new copy.
clipboard_text() {
    xclip -selection clipboard -o 2>/dev/null | tr -d '\r'
}
clipboard_is() {
    [ "$(clipboard_text)" = "$1" ] || { echo "clipboard: $(clipboard_text | head -c 200)"; return 1; }
}
clipboard_holds() {
    clipboard_text | grep -qF -- "$1" || { echo "clipboard: $(clipboard_text | head -c 200)"; return 1; }
}

# One of the program's texts, from the Windows build of rundal_program_texts,
# run in the test's prefix.
wine_program_text() {
    wine "${RUNDAL_PROGRAM_TEXTS:?named by the test registration}" "$@" | tr -d '\r'
}
