#!/usr/bin/env bash
# Modality through the accessibility interface (AT-SPI), on a real X server:
# while the help window shows, pressing "Zyklen erstellen" and editing the
# modulus field change nothing in the main window; once the help window is
# closed, the same requests act.
# Usage: realwindow_modality.sh PROGRAM
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 1; }
# A session bus of its own, which starts the accessibility bus when asked and
# ends with the test; the accessibility bus puts its socket into a runtime
# folder of its own, so that tests running side by side do not share it.
if [ -z "${RUNDAL_OWN_SESSION_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    RUNDAL_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2>&1
fi
source "$(dirname "$0")/realwindow_common.sh"
trap 'cleanup; rm -rf "$XDG_RUNTIME_DIR"' EXIT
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

click_in_window "$main" 584 24
wait_for_window "Hilfe zu Rundal" >/dev/null
atspi "$main_title" press "Zyklen erstellen"
atspi "$main_title" set-text Modul 7
atspi "$main_title" insert-text Modul 0 1
sleep 1
field=$(atspi "$main_title" text Modul)
lines=$(atspi "$main_title" text "$cycle_list")
[ "$field" = 21 ] || fail "the field changed behind the help window: \"$field\""
[ -z "$lines" ] || fail "the lists filled behind the help window"
wait_for_window "Hilfe zu Rundal" >/dev/null # still showing

# The help window itself takes the request; then the main window takes them.
atspi "Hilfe zu Rundal" press "Schließen"
wait_for_window_gone "Hilfe zu Rundal"
atspi "$main_title" set-text Modul 12
atspi "$main_title" press "Zyklen erstellen"
sleep 1
[ "$(atspi "$main_title" text Modul)" = 12 ] || fail "the field takes no text once the help window is closed"
lines=$(atspi "$main_title" text "$cycle_list")
[ "$(echo "$lines" | wc -l)" -ge 11 ] || fail "the command did not run once the help window is closed"

click_in_window "$main" 624 24
expect_exit_code 0
echo "PASS"
