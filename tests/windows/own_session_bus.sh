# Sourced first by the tests that read the program through the accessibility
# bus: runs the test anew on a session bus of its own, with a runtime folder of
# its own, where the accessibility bus puts its socket; so tests side by side
# never find each other's bus. Once the test has ended, the accessibility bus
# and its registry, which the session bus started, are waited for.
if [ -z "${RUNDAL_OWN_SESSION_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"
    runtime=$(mktemp -d)
    # A stop from outside reaches the whole test; this shell still tidies up.
    trap : TERM INT HUP
    XDG_RUNTIME_DIR=$runtime RUNDAL_OWN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
    status=$?
    deadline=$((SECONDS + 10))
    while [ -n "$(processes_with_environment "XDG_RUNTIME_DIR=$runtime")" ]; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAIL: the accessibility bus did not end with the session bus" >&2
            kill -KILL $(processes_with_environment "XDG_RUNTIME_DIR=$runtime") 2>/dev/null
            status=1
            break
        fi
        sleep 0.1
    done
    rm -rf "$runtime"
    exit "$status"
fi
