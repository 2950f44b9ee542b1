#!/usr/bin/env bash
# The program's accessibility tree under its own X server, read through the
# accessibility bus (AT-SPI) as a screen reader reads it; then the door button
# ends the program with exit code 0.
# Usage: realwindow_accessibility.sh PROGRAM
set -euo pipefail
here=$(dirname "$0")
[ $# -eq 1 ] || { echo "usage: $0 PROGRAM" >&2; exit 1; }
for tool in /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/own_session_bus.sh"
source "$here/realwindow_common.sh"

start_x_server
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$1"
window=$(wait_for_window "$MAIN_TITLE")
/usr/bin/python3 -B "$here/atspi_tree.py" "$(program_title "$1")" ||
    fail "the accessibility tree"

click_control "$window" Form1.BtnClose
expect_exit_code 0
echo "PASS"
