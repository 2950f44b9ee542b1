# Sourced first by the tests that read the program through the accessibility
# bus: runs the test anew on a session bus of its own, with a runtime folder of
# its own, where the accessibility bus puts its socket; so tests side by side
# never find each other's bus. The accessibility bus is started before the
# test goes on, as a desktop session starts it; once the test has ended, it
# and its registry, which the session bus started, are waited for.
if [ -z "${RUNDAL_OWN_SESSION_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    source "$(dirname "${BASH_SOURCE[0]}")/../support/processes.sh"
    runtime=$(mktemp -d)
    # A stop from outside reaches the whole test; this shell still tidies up.
    trap : TERM INT HUP
    # The buses' chatter (activations, an fd limit root may not raise) goes to
    # a log, shown only when the test fails; the test keeps its own stderr.
    bus_log=$(mktemp)
    status=0
    XDG_RUNTIME_DIR=$runtime RUNDAL_OWN_SESSION_BUS=1 dbus-run-session -- \
        bash -c 'exec 2>&3 3>&-; exec bash "$@"' bash "$0" "$@" 3>&2 2>"$bus_log" || status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq 77 ] || { echo "the session bus said:" >&2; cat "$bus_log" >&2; }
    deadline=$((SECONDS + 10 * ${RUNDAL_DEADLINE_FACTOR:-1}))
    while [ -n "$(processes_with_environment "XDG_RUNTIME_DIR=$runtime")" ]; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAIL: the accessibility bus did not end with the session bus within" \
                 "$((10 * ${RUNDAL_DEADLINE_FACTOR:-1})) s (10 s scaled by ${RUNDAL_DEADLINE_FACTOR:-1})" >&2
            kill -KILL $(processes_with_environment "XDG_RUNTIME_DIR=$runtime") 2>/dev/null
            status=1
            break
        fi
        sleep 0.1
    done
    rm -rf "$runtime" "$bus_log"
    exit "$status"
fi

# A test of a bridge that starts late names the program whose question for
# the accessibility bus's address is held (RUNDAL_LATE_ACCESSIBILITY_BUS),
# until the file $XDG_RUNTIME_DIR/accessibility-bus-released exists; a stand-in
# for the bus launcher then answers for the bus (late_accessibility_bus.py).
if [ -n "${RUNDAL_LATE_ACCESSIBILITY_BUS:-}" ]; then
    /usr/bin/python3 -B "$(dirname "${BASH_SOURCE[0]}")/late_accessibility_bus.py" \
        "$RUNDAL_LATE_ACCESSIBILITY_BUS" "$XDG_RUNTIME_DIR/accessibility-bus-released" &
    a11y_deadline=$((SECONDS + 20 * ${RUNDAL_DEADLINE_FACTOR:-1}))
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
        [ "$SECONDS" -lt "$a11y_deadline" ] || {
            echo "FAIL: the stand-in for the accessibility bus did not start within" \
                 "$((20 * ${RUNDAL_DEADLINE_FACTOR:-1})) s (20 s scaled by ${RUNDAL_DEADLINE_FACTOR:-1})" >&2
            exit 1
        }
        sleep 0.1
    done
    unset a11y_deadline
fi

# A desktop session has the accessibility bus up before any program starts.
# Left to the first client that asks for it, the bus launcher may take its
# name just while a starting Qt 6.8 program asks who owns it: Qt then gets
# the owner in its answer and, after it, the news of the name's change from
# no owner, and warns on stderr ("name 'org.a11y.Bus' had owner '' but we
# thought it was …"). So the session starts the bus first; the call is
# answered once the launcher owns the name and its bus runs.
a11y_seconds=$((20 * ${RUNDAL_DEADLINE_FACTOR:-1}))
if ! a11y_said=$(dbus-send --session --print-reply --reply-timeout=$((a11y_seconds * 1000)) \
        --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>&1); then
    case $a11y_said in
        *org.freedesktop.DBus.Error.ServiceUnknown*)
            echo "SKIP: the accessibility bus (at-spi2-core) is not installed"; exit 77 ;;
    esac
    echo "FAIL: the accessibility bus did not start within $a11y_seconds s" \
         "(20 s scaled by ${RUNDAL_DEADLINE_FACTOR:-1}): $a11y_said" >&2
    exit 1
fi
unset a11y_seconds a11y_said
