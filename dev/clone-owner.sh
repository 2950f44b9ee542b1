# Sourced by the commands that build (dev/run, dev/package), with $root set to
# the clone. Run as root in another user's clone, they install as root but
# build as the clone's owner: what they leave in the clone is that user's to
# change or remove, and git trusts the clone (it refuses one that another
# user owns: "detected dubious ownership").
clone_owner=$(stat -c %U "$root")
as_clone_owner() {
    if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u "$root")" -ne 0 ]; then
        runuser -u "$clone_owner" -- "$@"
    else
        "$@"
    fi
}
