#!/usr/bin/env bash
# Runs one test command so that nothing it starts outlives it. Every process
# the test starts inherits a mark in its environment, whether it stays in the
# test's process group or not (buses, daemons). When the command has ended, or
# its time is up, any marked process still running is named, killed, and the
# test fails: a left-over server would otherwise hold CTest's output pipe and
# stall the whole run. A process on its way out (a server the test's clean-up
# sent SIGTERM) is given a grace period first.
# It also fixes the deadline factor (deadline_factor.sh) for the whole test:
# the scripts, their helpers and the programs they start all read it from
# RUNDAL_DEADLINE_FACTOR.
#   run_contained.sh SECONDS COMMAND [ARGUMENTS...]
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: $0 SECONDS COMMAND [ARGUMENTS...]" >&2; exit 2; }
seconds=$1
shift
mark="RUNDAL_TEST_MARK=$$.$RANDOM$RANDOM"

source "$(dirname "$0")/processes.sh"
source "$(dirname "$0")/deadline_factor.sh"
RUNDAL_DEADLINE_FACTOR=$(deadline_factor)
export RUNDAL_DEADLINE_FACTOR

# The command's own process group ends on SIGTERM when the time is up, so that
# its clean-up traps run; SIGKILL follows ten seconds later.
# This shell itself does not carry the mark: only the command is started with it.
env "$mark" timeout --kill-after=10 "$seconds" "$@"
status=$?
[ "$status" -eq 124 ] && echo "FAIL: the test did not end within $seconds s" >&2

# Waits up to $1 seconds for the marked processes to end; prints those still
# running then, each with its command line as read at that moment.
still_running_after() {
    local deadline=$((SECONDS + $1)) pids pid args
    while pids=$(processes_with_environment "$mark"); [ -n "$pids" ] && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
    done
    for pid in $pids; do
        args=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
        [ -n "$args" ] && echo "$pid $args"
    done
    return 0
}

# Five seconds a step of the factor, but never more than 15 s: together with
# the ten seconds before SIGKILL, that stays within CTest's 30 s to spare.
grace=$((5 * RUNDAL_DEADLINE_FACTOR))
[ "$grace" -le 15 ] || grace=15
leftovers=$(still_running_after "$grace")
if [ -n "$leftovers" ]; then
    echo "FAIL: processes outlived the test by $grace s:" >&2
    echo "$leftovers" >&2
    # shellcheck disable=SC2046
    kill -KILL $(cut -d ' ' -f 1 <<<"$leftovers") 2>/dev/null
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] && status=1
fi
exit "$status"
