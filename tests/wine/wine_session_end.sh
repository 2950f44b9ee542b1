#!/usr/bin/env bash
# The end of the Windows session while the notice box for the modulus 0 is
# open: Wine's wineboot --end-session sends every window WM_QUERYENDSESSION
# and WM_ENDSESSION, as Windows does at log-off, and the program ends at once,
# without a question, with exit code 0.
# Usage: wine_session_end.sh RUNDAL.exe
#
# Where Wine and Windows differ: Windows ends a program that still runs after
# WM_ENDSESSION itself; Wine leaves it running, so an exit code 0 here shows
# that the program ended on its own.
source "$(dirname "$0")/../windows/realwindow_common.sh"
source "$(dirname "$0")/wine_session.sh"
[ $# -eq 1 ] || fail "usage: $0 RUNDAL.exe"

start_rundal_under_wine "$1"
enter_first_modulus 0
wait_for_window "$(wine_program_text program-title "$(basename "$1")")" >/dev/null

wine wineboot --end-session >/dev/null 2>&1 || fail "wineboot --end-session failed"
expect_exit_code 0
echo "PASS"
