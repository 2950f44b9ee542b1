#!/usr/bin/env bash
# Installs the package that package_test.sh built into a fresh minimal root of
# this machine's release, with its dependencies and nothing else, as
# `apt install ./rundal_….deb` does on a new user's machine; starts the
# installed program there on a private X server, shows the notice box, checks
# that no text of the program is set in a monospace face (fontconfig falls
# back to one for "sans-serif" when no sans-serif face is installed), closes
# it, and removes the package again, leaving none of its files behind.
# Needs root rights (debootstrap, chroot, mounts).
# Usage: installed_test.sh PACKAGE_FOLDER
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE_FOLDER" >&2; exit 1; }
# A mount namespace of its own, so that the root's mounts go with the test,
# and none of them reaches the system's. Inside a chroot, as under
# dev/test-release, "/" is no mount point to make private; the namespace
# that chroot runs in is private already.
if [ -z "${RUNDAL_INSTALLED_TEST_NAMESPACE:-}" ] && [ "$(id -u)" -eq 0 ]; then
    RUNDAL_INSTALLED_TEST_NAMESPACE=1 exec unshare --mount --propagation unchanged "$0" "$@"
fi
if [ -n "${RUNDAL_INSTALLED_TEST_NAMESPACE:-}" ] && mountpoint -q /; then
    mount --make-rprivate /
fi
source "$(dirname "$0")/../windows/realwindow_common.sh"
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing into a fresh root needs root rights"; exit $SKIP; }
for tool in unshare chroot fc-scan openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $SKIP; }
done
deb=$1/rundal_1.0.0_amd64.deb
[ -f "$deb" ] || fail "no package $deb (package.contents builds it)"
source "$SOURCE/dev/lib/release-root.sh"
release=$(. /etc/os-release && echo "$VERSION_CODENAME")

target=$(mktemp -d "/var/tmp/rundal-installed-$release.XXXX")
trap 'release_root_remove "$target"; cleanup' EXIT
release_root_make "$release" "$target" || fail "no base system of $release"
release_root_mount "$target"
# The program reaches the private X server through its socket.
mkdir -p "$target/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$target/tmp/.X11-unix"
release_root_mounts+=("$target/tmp/.X11-unix")

# The test's mark goes in with it, so that nothing started inside outlives it.
environment=(/usr/bin/env -i HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive
    RUNDAL_TEST_MARK="${RUNDAL_TEST_MARK:-}"
    PATH=/usr/sbin:/usr/bin:/sbin:/bin)
inside=(chroot "$target" "${environment[@]}")
cp "$deb" "$target/root/"
{
    "${inside[@]}" apt-get update -q -o DPkg::Lock::Timeout=600 &&
        release_root_apt "$target" "${environment[@]}" \
            apt-get install -y -q --no-install-recommends "/root/$(basename "$deb")"
} >"$WORK/install.log" 2>&1 || { tail -n 30 "$WORK/install.log"; fail "the package did not install"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$WORK/install.log"

start_x_server
start_window_manager
# chroot and env hand their process on to the program.
start_program "${inside[@]}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb /usr/bin/rundal
main=$(wait_for_window "$MAIN_TITLE")
click_control "$main" Form1.IntEdit1
xdotool key --delay 50 ctrl+a 0 Return
notice_caption=$(program_title /usr/bin/rundal)
box=$(wait_for_window "$notice_caption")

# The font files the program has open by now, the box's among them.
fonts=$(grep -oE '/[^ ]+\.(ttf|otf|ttc|pfb|pcf\.gz)$' "/proc/$PROGRAM_PID/maps" | sort -u)
[ -n "$fonts" ] || fail "the program has no font file open"
echo "Fonts in use:"
fc-scan --format '  %{family[0]} (%{file})\n' $fonts
monospace=$(fc-scan --format '%{spacing}\t%{family[0]}\n' $fonts | awk -F'\t' '$1 == 100 { print $2 }')
[ -z "$monospace" ] || fail "the program sets text in the monospace face $monospace"

xdotool key Return
wait_for_window_gone "$notice_caption"
click_control "$main" Form1.BtnClose
expect_exit_code 0

# Removed, the package leaves none of its files behind.
release_root_apt "$target" "${environment[@]}" apt-get purge -y -q rundal >"$WORK/remove.log" 2>&1 || { tail -n 20 "$WORK/remove.log"; fail "the package did not go"; }
left=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print substr($6, 2) }' |
    while read -r file; do [ ! -e "$target$file" ] || echo "$file"; done)
[ -z "$left" ] || fail "the removed package left files behind: $left"
echo "PASS"
