# Finding processes by what their environment holds: a test's processes all
# inherit something of its own, even those that leave its process group.
# Sourced, not run.

# Prints the ids of the processes whose environment holds exactly the entry
# $1 ("NAME=value"), one a line.
processes_with_environment() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "$1" && echo "$pid"
    done
    return 0
}
