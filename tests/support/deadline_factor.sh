# The one factor by which every deadline of the real-window tests grows on a
# busy machine. A deadline says how long the program may take, and on a loaded
# machine everything takes longer: a sanitizer build laying out a long box
# behind three other tests and a compiler needs several times what it needs
# alone. Sourced, not run.
#
# RUNDAL_DEADLINE_FACTOR, when set to a whole number of at least 1, is taken as
# it is (for a machine known to be slow); otherwise the factor is measured as
# the load per core of the last minute, rounded up, between 1 and 8.
deadline_factor() {
    local given=${RUNDAL_DEADLINE_FACTOR:-}
    if [[ $given =~ ^[1-9][0-9]*$ ]]; then
        echo "$given"
        return
    fi
    local load cores
    read -r load _ </proc/loadavg
    cores=$(nproc)
    awk -v load="$load" -v cores="$cores" 'BEGIN {
        factor = int(load / cores); if (factor < load / cores) factor++
        if (factor < 1) factor = 1; if (factor > 8) factor = 8
        print factor }'
}
