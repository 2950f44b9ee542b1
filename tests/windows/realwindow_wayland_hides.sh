#!/usr/bin/env bash
# Every kind of window the program hides on Wayland, opened and closed ROUNDS
# times with real keys (wayland_hides.py): the context menus of a list and
# of the field, the notice box and the help window, on a weston that shows
# as a window of a private X server. With a Qt older than 6.4.3, which may
# abort then, no window may go while a frame it asked for is unanswered,
# unless the program's wait for that answer ran out; the test says how many
# it excused so, and fails on more than a few (wayland_log.py). SIGTERM then
# ends the program with exit code 0.
# With RUNDAL_PROTOCOL_LOG set, the client's protocol log is kept there, for
# bench/wayland-hides.
# Usage: realwindow_wayland_hides.sh PROGRAM ROUNDS
set -euo pipefail
here=$(dirname "$0")
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM ROUNDS" >&2; exit 1; }
for tool in weston /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$here/realwindow_common.sh"

keep_protocol_log() {
    [ -z "${RUNDAL_PROTOCOL_LOG:-}" ] || cp "$WORK/program.err" "$RUNDAL_PROTOCOL_LOG"
}

start_x_server
start_weston_on_x_server
export QT_QPA_PLATFORM=wayland
# A runtime folder, as a desktop gives its programs (Qt warns without one).
export XDG_RUNTIME_DIR="$WORK/runtime"
WAYLAND_DEBUG=client QT_LOGGING_RULES="rundal.lastframe.info=true" start_program env -u DISPLAY "$1"
/usr/bin/python3 -B "$here/wayland_hides.py" "$2" "$(basename "$1")" "$WORK/program.err" ||
    { keep_protocol_log; tail -n 20 "$WORK/program.err" >&2; fail "opening and closing the windows"; }
kill -TERM "$PROGRAM_PID"
expect_exit_code 0
keep_protocol_log
/usr/bin/python3 -B "$here/atspi_wayland_session.py" --frames "$WORK/program.err" ||
    fail "a window went while its last frame was unanswered"
echo "PASS"
