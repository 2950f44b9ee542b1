#!/usr/bin/env bash
# Modality through the accessibility interface (AT-SPI), on a real X server:
# while the help window shows, pressing "Zyklen erstellen" and editing the
# modulus field change nothing in the main window; once the help window is
# closed, the same requests act.
# Usage: realwindow_modality.sh PROGRAM
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 1; }
source "$(dirname "$0")/own_session_bus.sh"
source "$(dirname "$0")/realwindow_common.sh"
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "SKIP: python3-gi with Atspi 2.0 is not installed"; exit $SKIP; }
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit $SKIP; }

program=$(program_title "$1")
atspi() { "$python" "$(dirname "$0")/realwindow_atspi.py" "$program" "$@"; }
field_name=$(form_fact name Form1.IntEdit1)
run_button=$(form_fact name Form1.BtnCreateCycls)
cycle_list=$(form_fact name Form1.Memo1)
help_close=$(form_fact name Form2.BtnClose)

start_x_server
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$1"
main=$(wait_for_window "$MAIN_TITLE")
[ "$(atspi "$MAIN_TITLE" text "$field_name")" = 21 ] || fail "the field does not read 21 at the start"

click_control "$main" Form1.BtnHelp
wait_for_window "$HELP_TITLE" >/dev/null
atspi "$MAIN_TITLE" press "$run_button"
atspi "$MAIN_TITLE" set-text "$field_name" 7
atspi "$MAIN_TITLE" insert-text "$field_name" 0 1
main_window_unchanged() {
    local field lines
    field=$(atspi "$MAIN_TITLE" text "$field_name")
    lines=$(atspi "$MAIN_TITLE" text "$cycle_list")
    [ "$field" = 21 ] || { echo "the field reads \"$field\""; return 1; }
    [ -z "$lines" ] || { echo "the lists filled"; return 1; }
}
holds_for 2 "the main window changed behind the help window" main_window_unchanged
wait_for_window "$HELP_TITLE" >/dev/null # still showing

# The help window itself takes the request; then the main window takes them.
atspi "$HELP_TITLE" press "$help_close"
wait_for_window_gone "$HELP_TITLE"
atspi "$MAIN_TITLE" set-text "$field_name" 12
atspi "$MAIN_TITLE" press "$run_button"
command_ran_for_12() {
    local field lines
    field=$(atspi "$MAIN_TITLE" text "$field_name")
    lines=$(atspi "$MAIN_TITLE" text "$cycle_list" | wc -l)
    [ "$field" = 12 ] && [ "$lines" -ge 11 ] || { echo "field \"$field\", $lines lines"; return 1; }
}
wait_until 20 "the main window took no requests once the help window was closed" command_ran_for_12

click_control "$main" Form1.BtnClose
expect_exit_code 0
echo "PASS"
