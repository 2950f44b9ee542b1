#!/usr/bin/env bash
# Builds the Debian package with dev/package into a temporary folder and checks
# what it installs: exactly the expected files, no trace of the build folder,
# a valid desktop entry, AppStream data and icons under one name, a clean
# lintian report, and a program that starts from the unpacked package on X11,
# where closing it gives exit code 0, and on Wayland. The package stays in the
# folder given as the first argument, for the test of the installed package.
# Usage: package_test.sh OUTPUT_FOLDER
[ $# -eq 1 ] || { echo "usage: $0 OUTPUT_FOLDER" >&2; exit 1; }
source "$(dirname "$0")/../windows/realwindow_common.sh"
for tool in git dpkg-buildpackage dh lintian appstreamcli desktop-file-validate rsvg-convert identify weston; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $SKIP; }
done
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
APP_ID=de.rundal.Rundal

# The package builds, and the working tree stays as it was.
status_before=$(git -C "$SOURCE" status --porcelain)
out=$1
rm -rf "$out"
"$SOURCE/dev/package" "$out" >"$WORK/build.log" 2>&1 || { tail -n 40 "$WORK/build.log"; fail "the package did not build"; }
[ "$(git -C "$SOURCE" status --porcelain)" = "$status_before" ] || fail "building the package changed the working tree"
deb="$out/rundal_1.0.0_amd64.deb"
[ -f "$deb" ] || fail "no rundal_1.0.0_amd64.deb in: $(ls "$out")"

# Exactly these files, and nothing else.
expected_files="./usr/bin/rundal
./usr/share/applications/$APP_ID.desktop
./usr/share/doc/rundal/changelog.gz
./usr/share/doc/rundal/copyright
./usr/share/icons/hicolor/128x128/apps/$APP_ID.png
./usr/share/icons/hicolor/16x16/apps/$APP_ID.png
./usr/share/icons/hicolor/22x22/apps/$APP_ID.png
./usr/share/icons/hicolor/24x24/apps/$APP_ID.png
./usr/share/icons/hicolor/256x256/apps/$APP_ID.png
./usr/share/icons/hicolor/32x32/apps/$APP_ID.png
./usr/share/icons/hicolor/48x48/apps/$APP_ID.png
./usr/share/icons/hicolor/64x64/apps/$APP_ID.png
./usr/share/icons/hicolor/scalable/apps/$APP_ID.svg
./usr/share/man/de/man1/rundal.1.gz
./usr/share/man/man1/rundal.1.gz
./usr/share/metainfo/$APP_ID.metainfo.xml"
# Where the release's AppStream validator warns that the data names no
# homepage (AppStream 1.0), the package tells lintian why (debian/appstream-check).
homepage_warning=no
if [[ "$(appstreamcli validate --no-net "$SOURCE/app/$APP_ID.metainfo.xml" 2>&1 || true)" == *": url-homepage-missing"* ]]; then
    homepage_warning=yes
    expected_files+=$'\n./usr/share/lintian/overrides/rundal'
fi
actual_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
[ "$actual_files" = "$(LC_ALL=C sort <<<"$expected_files")" ] ||
    fail "the package holds other files than expected:
$(diff <(LC_ALL=C sort <<<"$expected_files") <(echo "$actual_files"))"

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
if grep -rlaF "$out" "$root"; then fail "the files above name the build folder"; fi

# The desktop entry, the AppStream component, the icon and the Wayland app id
# (checked below) are one name.
desktop_entry="$root/usr/share/applications/$APP_ID.desktop"
metainfo="$root/usr/share/metainfo/$APP_ID.metainfo.xml"
desktop-file-validate "$desktop_entry" || fail "desktop-file-validate finds faults"
# No error or warning but the missing homepage, and that one only where the
# package's lintian override says so.
appstream_report=$(appstreamcli validate-tree --no-net "$root" 2>&1) || true
echo "$appstream_report"
appstream_faults=$(grep -E '^ *[EW]: ' <<<"$appstream_report" | grep -v -E ': url-homepage-missing$' || true)
[ -z "$appstream_faults" ] || fail "appstreamcli validate-tree finds faults"
if [ $homepage_warning = yes ]; then
    grep -q -x 'rundal: appstream-metadata-validation-failed' "$root/usr/share/lintian/overrides/rundal" ||
        fail "the package does not tell lintian about the missing homepage"
fi
grep -qx "Icon=$APP_ID" "$desktop_entry" || fail "the desktop entry names another icon"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the component has another id"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
    fail "the component launches another desktop entry"

# Every icon has the size of its folder; the small ones are pixel art, with no
# half-covered pixel along their edges.
for size in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the $size px icon has another size"
    if [ "$size" -le 32 ]; then
        # Fully covered pixels go black: what stays above black is half-covered.
        partial=$(convert "$icon" -alpha extract -fill black -opaque white -format '%[fx:maxima]' info:)
        [ "$partial" = 0 ] || fail "the $size px icon has half-covered pixels"
    fi
done

# lintian: no error and no warning.
lintian --fail-on error,warning "$out/rundal_1.0.0_amd64.changes" || fail "lintian reports errors or warnings"

# On X11: the main window appears, its window class is the one the desktop
# entry names, and closing it ends the program with exit code 0.
start_x_server
start_program "$root/usr/bin/rundal"
window=$(wait_for_window "$MAIN_TITLE")
window_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
grep -qx "StartupWMClass=$window_class" "$desktop_entry" ||
    fail "the window class \"$window_class\" is not the desktop entry's StartupWMClass"
click_control "$window" Form1.BtnClose
expect_exit_code 0

# On Wayland (a headless weston): the program gives the desktop entry's name as
# its app id. How it ends there is the window tests' concern.
start_wayland_server
(unset DISPLAY; QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 exec "$root/usr/bin/rundal") \
    >"$WORK/program.out" 2>"$WORK/program.err" &
PROGRAM_PID=$!
wait_until 20 "the program gave no Wayland app id" grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id' "$WORK/program.err"
app_id=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\(.*\)").*/\1/p' "$WORK/program.err" | head -n 1)
[ "$app_id" = "$APP_ID" ] || fail "the Wayland app id is \"$app_id\", not $APP_ID"
echo "PASS"
