#!/usr/bin/env bash
# Runs one test command so that nothing it starts outlives it. Every process
# the test starts inherits a mark in its environment, whether it stays in the
# test's process group or not (buses, daemons). When the command has ended, or
# its time is up, any marked process still running is named, killed, and the
# test fails: a left-over server would otherwise hold CTest's output pipe and
# stall the whole run.
#   run_contained.sh SECONDS COMMAND [ARGUMENTS...]
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 SECONDS COMMAND [ARGUMENTS...]" >&2; exit 2; }
seconds=$1
shift
mark="RUNDAL_TEST_MARK=$$.$RANDOM$RANDOM"

source "$(dirname "$0")/processes.sh"

# The command's own process group ends on SIGTERM when the time is up, so that
# its clean-up traps run; SIGKILL follows ten seconds later.
# This shell itself does not carry the mark: only the command is started with it.
env "$mark" timeout --kill-after=10 "$seconds" "$@"
status=$?
[ "$status" -eq 124 ] && echo "FAIL: the test did not end within $seconds s" >&2

leftovers=$(processes_with_environment "$mark")
if [ -n "$leftovers" ]; then
    echo "FAIL: processes outlived the test:" >&2
    # shellcheck disable=SC2086
    ps -o pid=,args= -p "$(echo $leftovers | tr ' ' ',')" >&2
    # shellcheck disable=SC2086
    kill -KILL $leftovers 2>/dev/null
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] && status=1
fi
exit "$status"
