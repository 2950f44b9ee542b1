# A machine that builds something else: busy loops on every core, so that
# what runs beside them meets a load of one more than the cores on top of
# its own. At the lowest priority unless a niceness is given; at 0, and
# several to a core, the loops take the compositor's share of the cores too,
# as a parallel build beside it does. Under taskset, "every core" is every
# core it leaves. Sourced, not run; the loops end with the sourcing shell
# (an EXIT trap of its own).
#   start_busy_cores [NICENESS [LOOPS_PER_CORE]]
BUSY_PIDS=()
stop_busy_cores() {
    [ ${#BUSY_PIDS[@]} -eq 0 ] || kill "${BUSY_PIDS[@]}" 2>/dev/null || true
    BUSY_PIDS=()
}
start_busy_cores() {
    local _ niceness=${1:-19} per_core=${2:-1}
    trap stop_busy_cores EXIT
    for _ in $(seq $((per_core * $(nproc)))); do
        nice -n "$niceness" bash -c 'while :; do :; done' &
        BUSY_PIDS+=($!)
    done
}
