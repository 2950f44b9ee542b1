# Shared by the real-window tests: a private X server, waiting for windows,
# and clean-up of everything that a test started. Sourced, not run.
# What the tests find, click and read comes from the product: the windows'
# titles, the controls' names and places from the forms (ui_form.py), the
# boxes' captions and texts from the product's constants (program_text).
# What the kit computes on its own: where on the screen a layout place lies,
# and the areas that the tests choose inside a control.
set -euo pipefail

SKIP=77
for tool in Xvfb xdotool xprop import convert python3; do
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
# Further processes that a test starts beside the program, such as a sound
# server and its recorder; ended after the program.
HELPER_PIDS=()

# Ends the program, the window manager and the servers, in that order, and
# removes the work folder. It runs to the end whatever failed before: each
# process gets a few seconds to end on SIGTERM, then SIGKILL.
cleanup() {
    set +e
    local pid
    for pid in "$PROGRAM_PID" "${HELPER_PIDS[@]}" "$WM_PID" "$WESTON_PID" "$XVFB_PID"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
# A test stopped from outside (ctest's time limit) still cleans up.
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# Ends the test as failed; with RUNDAL_SCREENSHOT_DIR set, the screen as it
# was is kept there, named after the test.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${RUNDAL_SCREENSHOT_DIR:-}" ] && [ -n "${DISPLAY:-}" ]; then
        import -silent -window root "$RUNDAL_SCREENSHOT_DIR/failed-$(basename "$0" .sh).png" 2>/dev/null
    fi
    exit 1
}

# Deadlines grow with the machine's load by one factor for the whole test
# (tests/support/deadline_factor.sh; run_contained.sh fixes it).
DEADLINE_FACTOR=${RUNDAL_DEADLINE_FACTOR:-1}

# The deadline $1 seconds on a quiet machine, scaled by the factor.
scaled_seconds() {
    echo $(($1 * DEADLINE_FACTOR))
}

# Runs the command "$3 …" every tenth of a second until it succeeds, for at
# most $1 seconds on a quiet machine (scaled_seconds); then the test fails
# with the words $2, how long it waited, and what the last try printed.
wait_until() {
    local quiet=$1 what=$2 seconds output=""
    seconds=$(scaled_seconds "$quiet")
    shift 2
    local deadline=$((SECONDS + seconds))
    while true; do
        output=$("$@" 2>&1) && return 0
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.1
    done
    fail "$what: not within $seconds s ($quiet s scaled by $DEADLINE_FACTOR)${output:+; last seen: $output}"
}

# Checks the command "$3 …" every tenth of a second for $1 seconds, and fails
# with the words $2 as soon as it does not hold: for what must not happen,
# such as a click that a modal window blocks.
holds_for() {
    local seconds=$1 what=$2 output=""
    shift 2
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        output=$("$@" 2>&1) || fail "$what${output:+: $output}"
        sleep 0.1
    done
}

# Starts Xvfb on a free display number, which it picks itself, and exports
# DISPLAY. The screen is 1280 × 1024 unless $1 gives another "WxHxDEPTH".
# -noreset keeps the server as it is when its last client leaves: otherwise a
# client that connects just as a check such as xprop disconnects is refused.
start_x_server() {
    local display_file="$WORK/display" screen=${1:-1280x1024x24}
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
        3>"$display_file" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local deadline=$((SECONDS + $(scaled_seconds 10)))
    until [ -s "$display_file" ]; do
        kill -0 "$XVFB_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] ||
            fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
        sleep 0.1
    done
    export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
    export QT_QPA_PLATFORM=xcb
}

# Starts a headless weston with a runtime folder of its own and exports what
# Wayland clients need to find it.
# Qt's Wayland client starts EGL to learn whether it may draw window
# decorations, and Mesa's software driver keeps a block of its one-time
# set-up to the end; as eglTerminate unloads the driver before the leak
# check, the check finds the block with no module to name. Unwound in full,
# its stack reaches Mesa's EGL library, which lsan.supp names.
unwind_wayland_clients_in_full() {
    export ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0"
}

start_wayland_server() {
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export WAYLAND_DISPLAY=wayland-rundal
    unwind_wayland_clients_in_full
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
        --width=1280 --height=1024 >"$WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    local deadline=$((SECONDS + $(scaled_seconds 10)))
    until [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; do
        kill -0 "$WESTON_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] ||
            fail "weston did not start: $(tail -n 5 "$WORK/weston.log")"
        sleep 0.1
    done
}

# Starts weston as a window on the X server, so that real keys typed on
# that server reach the Wayland program, and gives it the X input focus.
# On Wayland the program repeats a key itself while the key is down, 400 ms
# after the press; a key that a test types is down for a few milliseconds,
# but on a busy machine its release can reach the program later than that,
# and a Tab typed once moves the focus on several times. So this weston,
# with settings of its own, tells its programs not to repeat keys.
start_weston_on_x_server() {
    mkdir -m 700 "$WORK/runtime"
    export WAYLAND_DISPLAY="$WORK/runtime/wayland-rundal"
    unwind_wayland_clients_in_full
    printf '[keyboard]\nrepeat-rate=0\n' >"$WORK/weston.ini"
    XDG_RUNTIME_DIR="$WORK/runtime" weston --config="$WORK/weston.ini" --backend=x11-backend.so --use-pixman \
        --socket=wayland-rundal --idle-time=0 --width=1280 --height=1000 >"$WORK/weston.log" 2>&1 &
    WESTON_PID=$!
    wait_until 20 "weston did not start" test -S "$WAYLAND_DISPLAY"
    wait_until 20 "weston shows no window" xdotool search --onlyvisible --class '^Weston Compositor$'
    local output
    output=$(xdotool search --onlyvisible --class '^Weston Compositor$' | head -n 1)
    xdotool mousemove --sync 640 500
    xdotool windowfocus --sync "$output" 2>/dev/null || true
}

# One of the texts the program shows, from its own constants:
#   program_text notice-not-positive
program_text() {
    "${RUNDAL_PROGRAM_TEXTS:?named by the test registration}" "$@"
}

# The title of the program $1, which captions its notice boxes and names it on
# the accessibility bus; the program takes it from its file name.
program_title() {
    program_text program-title "$(basename "$1")"
}

# A fact of the program's windows from their forms (ui_form.py):
#   form_fact title Form1
#   form_fact place Form1.BtnHelp
KIT_FOLDER=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
form_fact() {
    python3 -B "$KIT_FOLDER/ui_form.py" "$@"
}
# The titles of the main window and the help window.
MAIN_TITLE=$(form_fact title Form1) || fail "no title of the main window in its form"
HELP_TITLE=$(form_fact title Form2) || fail "no title of the help window in its form"

# Starts the program in the background with the given arguments.
start_program() {
    "$@" >"$WORK/program.out" 2>"$WORK/program.err" &
    PROGRAM_PID=$!
}

# Prints the id of the visible window whose title is exactly $1, waiting up
# to 30 s on a quiet machine.
wait_for_window() {
    local title=$1 id="" seconds
    seconds=$(scaled_seconds 30)
    local deadline=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$deadline" ]; do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        if [ -n "$PROGRAM_PID" ] && ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
            cat "$WORK/program.err" >&2
            fail "the program ended before the window \"$title\" showed"
        fi
        sleep 0.1
    done
    cat "$WORK/program.err" >&2
    fail "no window \"$title\" within $seconds s (30 s scaled by $DEADLINE_FACTOR)"
}

# Waits until no visible window has the exact title $1.
wait_for_window_gone() {
    wait_until 30 "the window \"$1\" is still showing" no_window_titled "$1"
}

# Succeeds while no visible window has the exact title $1.
no_window_titled() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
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

# The place of a control of the program's windows, named as the monkey names
# it (Form1.IntEdit1, Form2.BtnClose), in window $1 of the running program:
# "X Y WIDTH HEIGHT" from the window's top-left corner, its layout place
# scaled by $QT_SCALE_FACTOR. A place that the form counts from the bottom
# (the help window's strip of buttons) is counted from the window's bottom.
# Usage: control_in_window WINDOW CONTROL
control_in_window() {
    local place x y width height window_height
    place=$(form_fact place "$2") || fail "no control \"$2\" in the forms"
    read -r x y width height < <(awk -v s="${QT_SCALE_FACTOR:-1}" -v place="$place" 'BEGIN {
        split(place, p, " "); r = (p[2] < 0) ? -1 : 1
        printf "%d %d %d %d\n", p[1] * s + 0.5, r * int(r * p[2] * s + 0.5), p[3] * s + 0.5, p[4] * s + 0.5 }')
    if [ "$y" -lt 0 ]; then
        read -r _ _ _ window_height < <(window_area "$1")
        y=$((window_height + y))
    fi
    echo "$x $y $width $height"
}

# Clicks the middle of a control (control_in_window).
# Usage: click_control WINDOW CONTROL
click_control() {
    local place x y width height
    place=$(control_in_window "$1" "$2") || exit 1
    read -r x y width height <<<"$place"
    click_in_window "$1" $((x + width / 2)) $((y + height / 2))
}

# The screen area "WxH+X+Y" that a test chooses inside a control: WIDTH ×
# HEIGHT screen pixels, LEFT and TOP from the control's top-left corner.
# Usage: area_in_control WINDOW CONTROL LEFT TOP WIDTH HEIGHT
area_in_control() {
    local place wx wy x y
    place=$(control_in_window "$1" "$2") || exit 1
    read -r x y _ _ <<<"$place"
    read -r wx wy < <(window_origin "$1")
    echo "${5}x${6}+$((wx + x + $3))+$((wy + y + $4))"
}

# The exact title that the window system holds for window $1 under property $2.
window_property_text() {
    xprop -id "$1" "$2" | sed -n 's/^[^=]*= "\(.*\)"$/\1/p'
}

# Waits up to 20 s for the program to end and checks that its exit code is
# one of those given (usually one).
expect_exit_code() {
    local code="" expected
    wait_until 20 "the program did not end" program_ended
    set +e
    wait "$PROGRAM_PID"
    code=$?
    set -e
    PROGRAM_PID=""
    for expected in "$@"; do
        [ "$code" != "$expected" ] || return 0
    done
    cat "$WORK/program.err" >&2
    fail "exit code $code, expected ${*// / or }"
}

# Ends the program with SIGTERM, as a session does, and checks that it ended
# with exit code 0 and printed nothing on stderr on the way.
expect_quiet_end_on_sigterm() {
    kill -TERM "$PROGRAM_PID"
    expect_exit_code 0
    # Qt 6.8 warns when a client asks for an object that has just gone (Qt
    # 6.4 keeps the line to its debug output): a client that reads the
    # windows while a box closes meets that race, as the sessions' own
    # polling does now and then. It tells of the client's timing, not of
    # anything the program sent, and is the one line let through.
    local stale='^qt\.accessibility\.atspi: Could not find accessible on path: "/org/a11y/atspi/accessible/[0-9]+"$'
    if grep -qvE "$stale" "$WORK/program.err"; then
        cat "$WORK/program.err" >&2
        fail "the program printed on stderr"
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
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    WM_PID=$!
    local deadline=$((SECONDS + $(scaled_seconds 10)))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$WM_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ] ||
            fail "openbox did not start: $(cat "$WORK/openbox.log")"
        sleep 0.1
    done
}

# Starts an X server (screen "WxHxDEPTH" $2, if given) with openbox, then the
# program $1, and sets MAIN_WINDOW to its main window once that is active.
start_program_under_window_manager() {
    start_x_server "${2:-}"
    start_window_manager
    start_program "$1"
    MAIN_WINDOW=$(wait_for_window "$MAIN_TITLE")
    xdotool windowactivate --sync "$MAIN_WINDOW"
}

# The client area of window $1 on the screen, as "X Y WIDTH HEIGHT".
window_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                              /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# Waits until the window manager has framed window $1, and so placed it.
wait_for_frame() {
    wait_until 30 "window $1 got no frame" window_framed "$1"
}
window_framed() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}

# The ICCCM state of window $1: "Normal", "Iconic" or "Withdrawn".
window_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}

# Waits up to 10 s until window $1 is in the ICCCM state $2.
wait_for_window_state() {
    wait_until 30 "window $1 is not \"$2\"" window_in_state "$1" "$2"
}

window_in_state() {
    local state
    state=$(window_state "$1")
    [ "$state" = "$2" ] || { echo "\"$state\""; return 1; }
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
# $RUNDAL_SCREENSHOT_DIR, when that is set. Every screenshot is taken with
# -silent: ImageMagick's import rings the X bell otherwise, and tests count
# the bells.
keep_screenshot() {
    [ -n "${RUNDAL_SCREENSHOT_DIR:-}" ] && import -silent -window root "$RUNDAL_SCREENSHOT_DIR/$1" || true
}

# The share of dark pixels in the screen region $1 ("WxH+X+Y") just now.
screen_dark_share() {
    import -silent -window root "$WORK/screen.png"
    dark_share "$WORK/screen.png" "$1"
}

# Succeed when the screen region $1 is darker than the share $2, or lighter
# than it; otherwise print the share seen.
region_darker_than() {
    local seen
    seen=$(screen_dark_share "$1")
    awk -v d="$seen" -v t="$2" 'BEGIN { exit !(d > t) }' || { echo "dark share $seen"; return 1; }
}
region_lighter_than() {
    local seen
    seen=$(screen_dark_share "$1")
    awk -v d="$seen" -v t="$2" 'BEGIN { exit !(d < t) }' || { echo "dark share $seen"; return 1; }
}

# Succeeds while the program runs, or once it has ended.
program_runs() {
    kill -0 "$PROGRAM_PID" 2>/dev/null || { echo "the program ended"; return 1; }
}
program_ended() {
    ! kill -0 "$PROGRAM_PID" 2>/dev/null
}
