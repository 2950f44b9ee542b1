#!/usr/bin/env bash
# A screen reader's session through the accessibility bus while the program
# refills its lists (atspi_refill_session.py), on X11 (Xvfb) or on a headless
# weston: the program prints nothing on stderr, no Qt warning among it, and
# SIGTERM ends it with exit code 0. One session a run; run it many times
# (dev/stress-windows, ctest --repeat) to meet the reads that a refill
# overtakes.
# Usage: realwindow_atspi_quiet.sh PROGRAM x11|wayland
set -euo pipefail
here=$(dirname "$0")
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM x11|wayland" >&2; exit 1; }
tools=(/usr/bin/python3)
[ "$2" = wayland ] && tools+=(weston)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$here/own_session_bus.sh"
source "$here/realwindow_common.sh"

case $2 in
    x11) start_x_server ;;
    wayland) start_wayland_server; export QT_QPA_PLATFORM=wayland ;;
    *) fail "no desktop \"$2\"" ;;
esac
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$1"
/usr/bin/python3 -B "$here/atspi_refill_session.py" "$(program_title "$1")" ||
    { cat "$WORK/program.err" >&2; fail "the session through the accessibility bus"; }

expect_quiet_end_on_sigterm
echo "PASS"
