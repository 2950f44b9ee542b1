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

program=$(basename "$1")
atspi() { "$python" "$(dirname "$0")/realwindow_atspi.py" "$program" "$@"; }
main_title="Modulo-Potenz-Zyklen"
cycle_list="Zyklen der Modulo-Potenzen"

start_x_server
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$1"
main=$(wait_for_window "$main_title")
[ "$(atspi "$main_title" text Modul)" = 21 ] || fail "the field does not read 21 at the start"

click_control "$main" Form1.BtnHelp
wait_for_window "Hilfe zu Rundal" >/dev/null
atspi "$main_title" press "Zyklen erstellen"
atspi "$main_title" set-text Modul 7
atspi "$main_title" insert-text Modul 0 1
main_window_unchanged() {
    local field lines
    field=$(atspi "$main_title" text Modul)
    lines=$(atspi "$main_title" text "$cycle_list")
    [ "$field" = 21 ] || { echo "the field reads \"$field\""; return 1; }
    [ -z "$lines" ] || { echo "the lists filled"; return 1; }
}
holds_for 2 "the main window changed behind the help window" main_window_unchanged
wait_for_window "Hilfe zu Rundal" >/dev/null # still showing

# The help window itself takes the request; then the main window takes them.
atspi "Hilfe zu Rundal" press "Schließen"
wait_for_window_gone "Hilfe zu Rundal"
atspi "$main_title" set-text Modul 12
atspi "$main_title" press "Zyklen erstellen"
command_ran_for_12() {
    local field lines
    field=$(atspi "$main_title" text Modul)
    lines=$(atspi "$main_title" text "$cycle_list" | wc -l)
    [ "$field" = 12 ] && [ "$lines" -ge 11 ] || { echo "field \"$field\", $lines lines"; return 1; }
}
wait_until 20 "the main window took no requests once the help window was closed" command_ran_for_12

click_control "$main" Form1.BtnClose
expect_exit_code 0
echo "PASS"
