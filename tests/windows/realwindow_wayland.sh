#!/usr/bin/env bash
# The real program on a Wayland desktop: a headless weston of its own, the
# program on Qt's wayland platform, driven through the accessibility bus.
# Moduli in and both lists read back, a notice box answered, the help window
# read and closed; the help window and the box name the main window as their
# parent; SIGTERM ends the program with exit code 0; with a Qt older than
# 6.4.3, which aborts then, no window goes while a frame it asked for is
# unanswered. A program whose start fails shows its
# failure box without a parent and ends with exit code 1.
# Usage: realwindow_wayland.sh PROGRAM FAILING_PROGRAM
set -euo pipefail
here=$(dirname "$0")
SKIP=77
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM FAILING_PROGRAM" >&2; exit 1; }
for tool in weston /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/own_session_bus.sh"
source "$here/realwindow_common.sh"

start_wayland_server
export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
WAYLAND_DEBUG=client QT_LOGGING_RULES="rundal.lastframe.info=true" start_program "$1"
/usr/bin/python3 -B "$here/atspi_wayland_session.py" "$(program_title "$1")" "$WORK/program.err" ||
    { tail -n 20 "$WORK/program.err" >&2; fail "the session through the accessibility bus"; }

kill -TERM "$PROGRAM_PID"
expect_exit_code 0
/usr/bin/python3 -B "$here/atspi_wayland_session.py" --frames "$WORK/program.err" ||
    fail "a window went while its last frame was unanswered"

WAYLAND_DEBUG=client start_program "$2"
/usr/bin/python3 -B "$here/atspi_wayland_session.py" --startup-failure "$(program_title "$2")" "$WORK/program.err" ||
    { tail -n 20 "$WORK/program.err" >&2; fail "the start-up failure box"; }
expect_exit_code 1
echo "PASS"
