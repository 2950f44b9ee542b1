# shellcheck shell=bash
# Wine for the tests: a quiet Wine that never offers to download anything, and
# Wine prefixes (Wine's stand-in for a Windows installation) that each test
# has for itself. A fresh prefix takes Wine some 25 s and 700 MB, so one is
# made per build folder, once, and each test gets a copy of it made of hard
# links, its registry files copied for real. Sourced, not run.

# mscoree and mshtml off: no .NET or HTML engine, and no offer to download them.
wine_environment() {
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEDEBUG=-all
    export WINEARCH=win64
    # Folders separated by "|" (cmake/WindowsBuild.cmake).
    [ -z "${RUNDAL_WINE_DLL_PATH:-}" ] || export WINEPATH="${RUNDAL_WINE_DLL_PATH//|/;}"
}

# Makes the prefix $1 once, or again after Wine itself has changed; several
# tests may ask at the same time, so one makes it while the others wait.
wine_template_prefix() {
    local template=$1 version
    version=$(wine --version)
    mkdir -p "$(dirname "$template")"
    (
        flock 9
        [ "$(cat "$template/rundal-wine-version" 2>/dev/null)" = "$version" ] && exit 0
        rm -rf "$template"
        WINEPREFIX="$template" wine wineboot --init >/dev/null 2>&1 || exit 1
        # Its wineserver writes the registry on its way out.
        WINEPREFIX="$template" wineserver --wait
        echo "$version" >"$template/rundal-wine-version"
    ) 9>"$template.lock" || { echo "FAIL: no Wine prefix could be made in $template" >&2; return 1; }
}

# Copies the prefix $1 to the new folder $2. Wine replaces the registry files
# when it saves them, but a test could change one in place: those are copies.
wine_private_prefix() {
    local template=$1 prefix=$2 file
    cp -al "$template" "$prefix"
    for file in "$prefix"/*.reg; do
        cp --remove-destination "$template/$(basename "$file")" "$file"
    done
}

# Ends every Wine process of the prefix $1, and its wineserver, and waits
# until they are gone.
wine_end_prefix() {
    WINEPREFIX="$1" wineserver --kill 2>/dev/null || true
    WINEPREFIX="$1" wineserver --wait 2>/dev/null || true
}
