#!/usr/bin/env bash
# Lays out the installed program from the Windows build folder (its install
# rules name every file), strips the DLLs and programs, and wraps the whole
# in the installer with NSIS.
#   make_installer.sh BUILD_DIR OUTPUT.exe ICON.ico VERSION
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 BUILD_DIR OUTPUT.exe ICON.ico VERSION" >&2; exit 2; }
build=$1 output=$2 icon=$3 version=$4
here=$(cd "$(dirname "$0")" && pwd)
staging=$build/installer/files
lists=$build/installer

rm -rf "$staging"
cmake --install "$build" --prefix "$staging" >/dev/null
# The MinGW runtime and Qt carry symbol tables that a program does not need:
# libstdc++ shrinks from 24 to 2 MB.
find "$staging" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Installed: every file, each folder entered once. Uninstalled: the same files,
# then the folders from the deepest up, so that only what was installed goes.
windows_path() { tr / '\\' <<<"$1"; }
{
    (cd "$staging" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
        folder=$(dirname "$file")
        if [ "$folder" != "${last:-}" ]; then
            if [ "$folder" = . ]; then echo 'SetOutPath "$INSTDIR"'
            else echo "SetOutPath \"\$INSTDIR\\$(windows_path "$folder")\""; fi
            last=$folder
        fi
        echo "File \"$staging/$file\""
    done
} >"$lists/install.nsh"
{
    (cd "$staging" && find . -type f | sed 's|^\./||' | sort) | while read -r file; do
        echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""
    done
    (cd "$staging" && find . -mindepth 1 -type d | sed 's|^\./||' | sort -r) | while read -r folder; do
        echo "RMDir \"\$INSTDIR\\$(windows_path "$folder")\""
    done
} >"$lists/uninstall.nsh"

makensis -V2 -NOCD -INPUTCHARSET UTF8 -DVERSION="$version" -DOUTFILE="$output" -DICON="$icon" \
    -DFILES_INSTALL="$lists/install.nsh" -DFILES_UNINSTALL="$lists/uninstall.nsh" \
    "$here/rundal.nsi"
