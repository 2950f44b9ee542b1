# Shared by the real-window tests: a private X server, waiting for windows,
# and clean-up of everything that a test started. Sourced, not run.
set -euo pipefail

SKIP=77
for tool in Xvfb xdotool xprop import convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $SKIP; }
done

WORK=$(mktemp -d)
# No sound server unless a test starts its own: a refused key's alert sound
# then finds none, and no client starts one that would outlive the test.
export PULSE_SERVER="unix:$WORK/no-sound-server"
XVFB_PID=""
WESTON_PID=""
PROGRAM_PID=""
WM_PID=""

cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display number, which it picks itself, and exports
# DISPLAY. The screen is 1280 × 1024 unless $1 gives another "WxHxDEPTH".
# Under a parallel test run a server now and then names a display that no
# client can reach; it is then started anew, so that the test meets a server
# that answers.
start_x_server() {
    local attempt
    for attempt in 1 2 3; do
        launch_x_server "${1:-1280x1024x24}"
        xprop -root -len 0 >/dev/null 2>&1 && return 0
        echo "Xvfb on $DISPLAY does not answer (attempt $attempt): $(cat "$WORK/xvfb.log")" >&2
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    done
    fail "no Xvfb that answers"
}

launch_x_server() {
    local display_file="$WORK/display" screen=$1
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$display_file" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
    export QT_QPA_PLATFORM=xcb
}

# Starts a headless weston with a runtime folder of its own and exports what
# Wayland clients need to find it.
start_wayland_server() {
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=wayland-rundal
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        --width=1280 --height=1024 >"$WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && return 0
        kill -0 "$WESTON_PID" 2>/dev/null || break
        sleep 0.1
    done
    fail "weston did not start: $(tail -n 5 "$WORK/weston.log")"
}

# Starts the program in the background with the given arguments.
start_program() {
    "$@" >"$WORK/program.out" 2>"$WORK/program.err" &
    PROGRAM_PID=$!
}

# Prints the id of the visible window whose title is exactly $1, waiting up to 20 s.
wait_for_window() {
    local title=$1 id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        if [ -n "$PROGRAM_PID" ] && ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            cat "$WORK/program.err" >&2
            fail "the program ended before the window \"$title\" showed"
        fi
        sleep 0.1
    done
    cat "$WORK/program.err" >&2
    fail "no window \"$title\" within 20 s"
}

# Waits until no visible window has the exact title $1.
wait_for_window_gone() {
    local title=$1
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window \"$title\" is still showing"
}

# The window's top-left corner on the screen, as "X Y". From xwininfo, since
# xdotool counts a window manager's frame twice.
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}

# Clicks at the offset ($2, $3) from the top-left corner of window $1.
click_in_window() {
    local x y
    read -r x y < <(window_origin "$1")
    xdotool mousemove --sync $((x + $2)) $((y + $3)) click 1
}

# The exact title that the window system holds for window $1 under property $2.
window_property_text() {
    xprop -id "$1" "$2" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}

# Waits up to 15 s for the program to end and checks its exit code against $1.
expect_exit_code() {
    local expected=$1 code=""
    for _ in $(seq 150); do
        if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            set +e
            wait "$PROGRAM_PID"
            code=$?
            set -e
            PROGRAM_PID=""
            break
        fi
        sleep 0.1
    done
    [ -n "$code" ] || fail "the program did not end within 15 s"
    if [ "$code" != "$expected" ]; then
        cat "$WORK/program.err" >&2
        fail "exit code $code, expected $expected"
    fi
}

# The share of dark pixels in a region ("WxH+X+Y") of a screenshot, 0 … 1.
dark_share() {
    convert "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -negate -format '%[fx:mean]' info:
}

# Skips the test (77) when one of the named tools is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $SKIP; }
    done
}

# Starts openbox, with its default settings, on the X server and waits until
# it manages windows.
start_window_manager() {
    local attempt
    # Now and then openbox finds a newly started server not yet ready; it
    # gets another try.
    for attempt in 1 2 3; do
        openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
        WM_PID=$!
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
            kill -0 "$WM_PID" 2>/dev/null || break
            sleep 0.1
        done
        sleep 0.5
    done
    fail "openbox did not start: $(cat "$WORK/openbox.log")"
}

# Starts an X server (screen "WxHxDEPTH" $2, if given) with openbox, then the
# program $1, and sets MAIN_WINDOW to its main window once that is active.
start_program_under_window_manager() {
    start_x_server "${2:-}"
    start_window_manager
    start_program "$1"
    MAIN_WINDOW=$(wait_for_window "Modulo-Potenz-Zyklen")
    xdotool windowactivate --sync "$MAIN_WINDOW"
}

# The client area of window $1 on the screen, as "X Y WIDTH HEIGHT".
window_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                              /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# The ICCCM state of window $1: "Normal", "Iconic" or "Withdrawn".
window_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}

# Waits up to 10 s until window $1 is in the ICCCM state $2.
wait_for_window_state() {
    local id=$1 wanted=$2
    for _ in $(seq 100); do
        [ "$(window_state "$id")" = "$wanted" ] && return 0
        sleep 0.1
    done
    fail "window $id is \"$(window_state "$id")\", not \"$wanted\""
}

# The window that the window manager stacks topmost of all it manages.
topmost_window() {
    xprop -root _NET_CLIENT_LIST_STACKING | awk -F', ' '{print $NF}' | xargs printf '%d\n'
}

# The actions that the window manager allows on window $1, one a line.
allowed_actions() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n'
}

# Saves a screenshot of the whole screen as $1 (a file name) under
# $RUNDAL_SCREENSHOT_DIR, when that is set.
keep_screenshot() {
    [ -n "${RUNDAL_SCREENSHOT_DIR:-}" ] && import -window root "$RUNDAL_SCREENSHOT_DIR/$1" || true
}
