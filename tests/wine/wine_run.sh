#!/usr/bin/env bash
# Runs a Windows program under Wine in a Wine prefix of its own, which is gone
# again, with every Wine process in it, when the program has ended; the exit
# code is the program's. CMake's emulator for the Windows build.
#   wine_run.sh PROGRAM.exe [ARGUMENTS...]
# Needs RUNDAL_WINE_TEMPLATE (the build's prefix to copy) and
# RUNDAL_WINE_DLL_PATH (where Qt's DLLs and the MinGW runtime are).
set -uo pipefail
source "$(dirname "$0")/wine_prefix.sh"
wine_environment
wine_template_prefix "${RUNDAL_WINE_TEMPLATE:?}" || exit 1

WINEPREFIX=$(mktemp -d "${RUNDAL_WINE_TEMPLATE%/*}/prefix.XXXXXX")
export WINEPREFIX
rmdir "$WINEPREFIX"
wine_private_prefix "$RUNDAL_WINE_TEMPLATE" "$WINEPREFIX"
end() {
    wine_end_prefix "$WINEPREFIX"
    rm -rf "$WINEPREFIX"
}
trap end EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

wine "$@"
