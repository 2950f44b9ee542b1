# A machine that builds something else: a busy loop on every core, at the
# lowest priority, so that what runs beside it meets a load of one more than
# the cores on top of its own. Sourced, not run; the loops end with the
# sourcing shell (an EXIT trap of its own).
BUSY_PIDS=()
stop_busy_cores() {
    [ ${#BUSY_PIDS[@]} -eq 0 ] || kill "${BUSY_PIDS[@]}" 2>/dev/null || true
    BUSY_PIDS=()
}
start_busy_cores() {
    local _
    trap stop_busy_cores EXIT
    for _ in $(seq "$(nproc)"); do
        nice -n 19 bash -c 'while :; do :; done' &
        BUSY_PIDS+=($!)
    done
}
