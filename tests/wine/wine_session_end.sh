#!/usr/bin/env bash
# The end of the Windows session while the notice box for the modulus 0 is
# open: every window of the program is asked WM_QUERYENDSESSION and agrees
# without a question, and after WM_ENDSESSION the program is gone. Two senders
# bring the messages:
# - wineboot: Wine's own log-off, `wineboot --end-session`. Like Windows, it
#   ends a program that still runs once all its windows have answered
#   WM_ENDSESSION (TerminateProcess, exit code 0), and the wineserver gives
#   the process a second to go before it sends SIGKILL: on a busy machine the
#   exit status is then 137. The program, ending at once by itself, is often
#   gone before wineboot looks; wineboot's trace tells which end came first,
#   and only where wineboot ended it is 137 taken.
# - messages: the same two messages from END_SESSION.exe
#   (EndSessionTool.cpp), which leaves the program to itself afterwards: it
#   ends on its own with exit code 0.
# Usage: wine_session_end.sh RUNDAL.exe END_SESSION.exe wineboot|messages
source "$(dirname "$0")/../windows/realwindow_common.sh"
source "$(dirname "$0")/wine_session.sh"
[ $# -eq 3 ] || fail "usage: $0 RUNDAL.exe END_SESSION.exe wineboot|messages"
program=$1 end_session=$2 sender=$3

start_rundal_under_wine "$program"
enter_first_modulus 0
wait_for_window "$(wine_program_text program-title "$(basename "$1")")" >/dev/null

# Each sender has a deadline of its own: a window that asked a question, or
# never answered, would hold it.
deadline=$(scaled_seconds 30)
case $sender in
wineboot)
    timeout "$deadline" env WINEDEBUG=trace+wineboot wine wineboot --end-session \
        >"$WORK/wineboot.log" 2>&1 ||
        fail "wineboot --end-session failed or took over $deadline s: $(grep -i endsession "$WORK/wineboot.log")"
    if grep -q 'send_end_session_messages terminating process' "$WORK/wineboot.log"; then
        expect_exit_code 0 137
    else
        expect_exit_code 0
    fi
    ;;
messages)
    timeout "$deadline" wine "$end_session" "$MAIN_TITLE" "$deadline" >"$WORK/sender.log" 2>&1 ||
        fail "the log-off messages: $(tr -d '\r' <"$WORK/sender.log")"
    expect_exit_code 0
    ;;
*) fail "unknown sender \"$sender\"" ;;
esac
echo "PASS"
