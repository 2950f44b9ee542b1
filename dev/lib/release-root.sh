# Minimal roots of a Debian release, as a new user's machine of that release
# starts: debootstrap's minbase from the archive this machine uses, with the
# release's updates and security fixes. Sourced by dev/test-release and the
# package test; needs root rights, and a mount namespace of the caller's own
# (unshare --mount), so that the mounts go with it whatever happens.
#   release_root_make RELEASE TARGET   a copy of the release's base in TARGET
#   release_root_mount TARGET          /proc, /sys, /dev, /run and the apt cache
#   release_root_remove TARGET         ends what runs inside, unmounts, removes
#   release_root_apt TARGET COMMAND…   runs apt inside, in turn with the other roots
# The base system is kept in /var/cache/rundal/roots/<release> (about 200 MB),
# so that only the first root of a release downloads it; the packages apt
# installs inside are kept in /var/cache/rundal/apt/<release>.

release_root_cache=/var/cache/rundal
release_root_mounts=()

# The archive this machine uses: the first URIs (or deb line) for its main
# suite and for its security suite, else Debian's own addresses.
release_root_archive() { # $1: "main" or "security"
    local files=(/etc/apt/sources.list.d/*.sources) found
    found=$(awk -v want="$1" '
        BEGIN { RS = ""; FS = "\n" }
        {
            uris = ""; suites = ""; types = ""
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^URIs:/) { uris = $i; sub(/^URIs:[ \t]*/, "", uris) }
                if ($i ~ /^Suites:/) { suites = $i; sub(/^Suites:[ \t]*/, "", suites) }
                if ($i ~ /^Types:/) { types = $i }
            }
            if (types !~ /deb( |$)/ || uris == "") next
            security = (suites ~ /-security/)
            if ((want == "security") == security) { split(uris, u, " "); print u[1]; exit }
        }' "${files[@]}" 2>/dev/null | head -n 1)
    if [ -z "$found" ]; then
        if [ "$1" = security ]; then
            found=$(awk '$1 == "deb" && $0 ~ /security/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
        else
            found=$(awk '$1 == "deb" && $0 !~ /security/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
        fi
    fi
    if [ -z "$found" ]; then
        [ "$1" = security ] && found=http://deb.debian.org/debian-security || found=http://deb.debian.org/debian
    fi
    echo "$found"
}

release_root_make() { # RELEASE TARGET
    local release=$1 target=$2 mirror security base
    mirror=$(release_root_archive main)
    security=$(release_root_archive security)
    base=$release_root_cache/roots/$release
    mkdir -p "$release_root_cache/roots" "$release_root_cache/apt/$release"
    command -v debootstrap >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap >/dev/null
    if [ ! -x "$base/bin/sh" ]; then
        echo "making the base system of $release from $mirror (once; kept in $base)"
        rm -rf "$base.partial"
        nice -n 10 debootstrap --variant=minbase "$release" "$base.partial" "$mirror" \
            >"$release_root_cache/roots/$release.log" 2>&1 || {
            tail -n 20 "$release_root_cache/roots/$release.log" >&2
            echo "debootstrap failed" >&2
            return 1
        }
        mv "$base.partial" "$base"
    fi
    cp -a "$base/." "$target/"
    cat >"$target/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    rm -f "$target/etc/apt/sources.list"
    cp /etc/resolv.conf "$target/etc/resolv.conf"
    # Services that packages install are not started inside the root.
    printf '#!/bin/sh\nexit 101\n' >"$target/usr/sbin/policy-rc.d"
    chmod 755 "$target/usr/sbin/policy-rc.d"
}

release_root_mount_one() { # TYPE SOURCE TARGET [OPTIONS]
    mount -t "$1" ${4:+-o "$4"} "$2" "$3"
    release_root_mounts+=("$3")
}

release_root_mount() { # TARGET
    local target=$1 release
    release=$(. "$target/etc/os-release" && echo "$VERSION_CODENAME")
    release_root_mount_one proc proc "$target/proc"
    release_root_mount_one sysfs sysfs "$target/sys"
    release_root_mount_one devtmpfs udev "$target/dev" 2>/dev/null || {
        mount --bind /dev "$target/dev"
        release_root_mounts+=("$target/dev")
    }
    mkdir -p "$target/dev/pts" "$target/dev/shm"
    release_root_mount_one devpts devpts "$target/dev/pts" newinstance,ptmxmode=0666,mode=620,gid=5
    mount --bind "$target/dev/pts/ptmx" "$target/dev/ptmx"
    release_root_mounts+=("$target/dev/ptmx")
    release_root_mount_one tmpfs tmpfs "$target/dev/shm" mode=1777
    release_root_mount_one tmpfs tmpfs "$target/run" mode=755
    mkdir -p "$release_root_cache/apt/$release"
    mount --bind "$release_root_cache/apt/$release" "$target/var/cache/apt/archives"
    release_root_mounts+=("$target/var/cache/apt/archives")
    mkdir -p "$target/var/cache/apt/archives/partial"
}

# Roots of one release share its package cache, and apt gives up at once
# when another apt holds that cache's lock; so the roots' installs take turns
# (nested roots see the same cache folder, and so the same turn).
release_root_apt() { # TARGET COMMAND…
    local target=$1 release
    shift
    release=$(. "$target/etc/os-release" && echo "$VERSION_CODENAME")
    flock --wait 1200 "$release_root_cache/apt/$release.turn" chroot "$target" "$@"
}

release_root_remove() { # TARGET [keep]
    local target=$1 pid i
    # Whatever still runs inside the root ends with it.
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$target" ] && kill -KILL "$pid" 2>/dev/null
    done
    for ((i = ${#release_root_mounts[@]} - 1; i >= 0; i--)); do
        umount "${release_root_mounts[$i]}" 2>/dev/null || umount -l "${release_root_mounts[$i]}"
    done
    release_root_mounts=()
    [ "${2:-}" = keep ] || rm -rf --one-file-system "$target"
}
