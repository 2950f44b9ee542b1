#!/usr/bin/env bash
# The installer under Wine: installs silently (/S) into Program Files with a
# Start-menu entry and an uninstall entry, the installed program starts on
# its own DLLs alone and ends by its door button, and the uninstaller (/S)
# takes every file, folder and registry entry away again.
# Usage: wine_installer.sh rundal-setup-VERSION.exe
#
# Where Wine and Windows differ: Wine asks for no administrator rights
# (Windows shows its UAC prompt, also for /S), and Wine's Start menu is a
# folder, which this test reads; Explorer's view of it is not shown.
source "$(dirname "$0")/../windows/realwindow_common.sh"
source "$(dirname "$0")/wine_session.sh"
[ $# -eq 1 ] || fail "usage: $0 rundal-setup-VERSION.exe"
setup=$1

drive_c=$WINEPREFIX/drive_c
installed="$drive_c/Program Files/Rundal"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Rundal.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rundal'
# Only the installed program's own DLLs count, not those of the build.
unset WINEPATH

start_wine_desktop
# Every file and folder of drive C:. The uninstaller runs from a copy of
# itself in a folder ~nsu<n>.tmp of the temporary folder, which it leaves
# empty, marked for removal when Windows next starts; this prefix never does.
prefix_files() {
    (cd "$drive_c" && find . -print | grep -v '^\./users/[^/]*/Temp/~nsu[^/]*\.tmp$' | sort)
}
prefix_files >"$WORK/files-before"

wine "$setup" /S || fail "the installer failed (exit code $?)"
[ -f "$installed/rundal.exe" ] || fail "no rundal.exe in Program Files"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu entry"
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry in the registry"

start_program wine "$installed/rundal.exe"
main=$(wait_for_window "$MAIN_TITLE")
# Once Wine has taken the focus, the window answers clicks too: a click
# before then was lost on a busy machine.
focus_window "$main"
keep_screenshot wine-installed-program.png
click_control "$main" Form1.BtnClose
expect_exit_code 0

# The uninstaller copies itself to the temporary folder and goes on from
# there: the test waits until the installation folder is gone.
wine "$installed/uninstall.exe" /S || fail "the uninstaller failed (exit code $?)"
wait_until 60 "the installation folder is still there" test ! -e "$installed"
# Every Wine process of the prefix ends once the copy has finished.
timeout "$(scaled_seconds 60)" wineserver --wait || fail "Wine's processes did not end after the uninstaller"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is still there"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is still in the registry"
prefix_files >"$WORK/files-after"
diff "$WORK/files-before" "$WORK/files-after" >"$WORK/files-diff" ||
    fail "the uninstaller left files behind or took others: $(head -n 20 "$WORK/files-diff")"
echo "PASS"
