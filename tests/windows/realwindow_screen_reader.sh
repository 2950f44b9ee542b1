#!/usr/bin/env bash
# A session with a real screen reader: Orca, under a window manager on the
# program's own X server, speaks through speech-dispatcher into a file, and
# the program is driven only by the keyboard, as a blind pupil drives it. What
# Orca says is checked for the start, the tab order, a run, the two lists, the
# notice and error boxes and the help window.
# With --late-bridge only the start is checked, with the program's bridge to
# the accessibility bus held back until its window is active, as it can come
# on a busy machine.
# Usage: realwindow_screen_reader.sh [--late-bridge] PROGRAM
if [ "${1:-}" = --late-bridge ]; then
    shift
    # The program's name as the system keeps it for the process (15 letters).
    RUNDAL_LATE_ACCESSIBILITY_BUS=$(basename "${1:-}" | cut -c 1-15)
    export RUNDAL_LATE_ACCESSIBILITY_BUS
fi
[ $# -eq 1 ] || { echo "usage: $0 [--late-bridge] PROGRAM" >&2; exit 1; }
here=$(dirname "$0")
for tool in orca speech-dispatcher dbus-run-session openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    { echo "SKIP: speech-dispatcher has no generic module"; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "SKIP: python3-gi with Atspi 2.0 is not installed"; exit 77; }

# A home and settings folders of its own, and a session bus of its own, so
# that neither a test running beside it nor the user's own Orca or speech
# settings take part.
if [ -z "${RUNDAL_OWN_SESSION_BUS:-}" ]; then
    RUNDAL_PRIVATE_HOME=$(mktemp -d)
    export RUNDAL_PRIVATE_HOME HOME=$RUNDAL_PRIVATE_HOME
    export XDG_CONFIG_HOME=$HOME/config XDG_DATA_HOME=$HOME/data XDG_CACHE_HOME=$HOME/cache
fi
source "$here/own_session_bus.sh"
source "$here/realwindow_common.sh"
trap 'cleanup; rm -rf "$RUNDAL_PRIVATE_HOME"' EXIT

program=$1
spoken=$WORK/spoken.txt
: >"$spoken"

# speech-dispatcher with one voice, its generic module, which writes each
# utterance as a line into the transcript, in UTF-8 for every language Orca
# may ask for; libao's null driver stands in for a sound card. Under C.UTF-8
# Orca asks for English with Python 3.11, which reads that locale as en_US,
# and for the locale's own name, "c", with Python 3.13.
start_speech_dispatcher() {
    local config=$WORK/speech socket=$WORK/speech/socket
    mkdir -p "$config/modules"
    cat >"$config/speechd.conf" <<EOF
AudioOutputMethod "libao"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
DefaultLanguage "de"
EOF
    cat >"$config/modules/transcript.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $spoken"
AddVoice "de" "MALE1" "transcript"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "c" "en" "utf-8"
EOF
    echo "default_driver=null" >"$HOME/.libao"
    speech-dispatcher --run-single --timeout 0 --config-dir "$config" \
        --communication-method unix_socket --socket-path "$socket" >"$WORK/speechd.log" 2>&1 &
    HELPER_PIDS+=($!)
    wait_until 30 "speech-dispatcher did not start" test -S "$socket"
    export SPEECHD_ADDRESS=unix_socket:$socket
}

# What has been spoken since the last phrase that `expect_spoken` found, the
# lines joined by spaces.
heard_from=0
heard_since() {
    tail -c "+$((heard_from + 1))" "$spoken" | tr '\n' ' '
}

# Waits up to $2 seconds on a quiet machine (scaled_seconds) until Orca says
# the phrase $1; the next search starts after it.
heard() {
    local phrase=$1 at=""
    for _ in $(seq $(($(scaled_seconds "$2") * 10))); do
        at=$(heard_since | grep -b -o -F -- "$phrase" | head -n 1 | cut -d: -f1 || true)
        [ -n "$at" ] && break
        sleep 0.1
    done
    [ -n "$at" ] || return 1
    heard_from=$((heard_from + at + $(printf '%s' "$phrase" | wc -c)))
}

# Waits up to 20 s on a quiet machine for each phrase, in this order.
expect_spoken() {
    local phrase
    for phrase in "$@"; do
        heard "$phrase" 20 && continue
        echo "Heard since the last match: $(heard_since)" >&2
        echo "Windows showing: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null |
            tr '\n' '|')" >&2
        fail "Orca did not say \"$phrase\" within $(scaled_seconds 20) s (20 s scaled by $DEADLINE_FACTOR)"
    done
}

# Waits up to 30 s on a quiet machine until Orca has said nothing new for
# 1.5 s: it has caught
# up with what went before. A key that opens a box comes only then: Orca
# stops all speech at each key it handles, and handling the key only after
# the box it opened has shown, it would cut the box's announcement short.
wait_until_quiet() {
    local size quiet=0
    size=$(stat -c %s "$spoken")
    for _ in $(seq $(($(scaled_seconds 30) * 10))); do
        sleep 0.1
        if [ "$(stat -c %s "$spoken")" = "$size" ]; then
            quiet=$((quiet + 1))
            [ $quiet -lt 15 ] || return 0
        else
            size=$(stat -c %s "$spoken") quiet=0
        fi
    done
    fail "Orca did not fall silent within $(scaled_seconds 30) s (30 s scaled by $DEADLINE_FACTOR): $(heard_since)"
}

# Presses the keys, one after another, as xdotool names them.
press() {
    xdotool key --delay 100 "$@"
}

# Reads the text of a control through the accessibility bus.
text_of() {
    /usr/bin/python3 -B "$here/realwindow_atspi.py" "$(program_title "$program")" "$1" text "$2"
}

# The main window's tab order: object names, the names and roles Orca says.
objects=() names=() roles=()
while IFS=$'\t' read -r object name role; do
    objects+=("$object") names+=("$name") roles+=("$role")
done < <(/usr/bin/python3 -B "$here/ui_tab_order.py" Form1)
[ ${#objects[@]} -gt 1 ] || fail "no tab order in the main window's form"
# The help window's: its text, then its button.
help_text="" help_button=""
{ IFS=$'\t' read -r _ help_text _ && IFS=$'\t' read -r _ help_button _; } \
    < <(/usr/bin/python3 -B "$here/ui_tab_order.py" Form2)
# The words Orca says for a button's role.
button=$(/usr/bin/python3 -B "$here/ui_tab_order.py" --spoken-role TButton)
stop_of() {
    local i
    for i in "${!objects[@]}"; do
        [ "${objects[$i]}" = "$1" ] && { echo "$i"; return 0; }
    done
    fail "$1 is not in the tab order"
}
# Presses Tab until the focus is on the control $1 (the focus being on $2).
tab_from_to() {
    local from to
    from=$(stop_of "$2") to=$(stop_of "$1")
    for _ in $(seq $(((to - from + ${#objects[@]}) % ${#objects[@]}))); do press Tab; done
    expect_spoken "${names[$to]} ${roles[$to]}"
}

# Waits up to 20 s on a quiet machine until Orca says anything more, the
# phrase $1 (an echo) aside.
expect_answer() {
    local echo=${1:-} said
    for _ in $(seq $(($(scaled_seconds 20) * 10))); do
        said=$(heard_since)
        [ -z "$echo" ] || said=${said//"$echo"/}
        if [ -n "$(tr -d '[:space:]' <<<"$said")" ]; then
            heard_from=$(stat -c %s "$spoken")
            return 0
        fi
        sleep 0.1
    done
    fail "Orca said nothing within $(scaled_seconds 20) s (20 s scaled by $DEADLINE_FACTOR)"
}

# Back in the main window from a box or the help window, Orca says the
# focused control $1. Orca 43 names the window first ("… frame"); Orca 48
# names it with or without its role, or, when it comes to the closing key
# only then, has the key's echo cut the name short: what is always said is the
# focus.
expect_back_in_main_window() {
    expect_spoken "$1"
}

# Orca runs once per user: it refuses to start beside another Orca of the
# same user, whatever its session. The user's own screen reader is left
# alone and the test skipped; another run of this test is waited for.
start_orca() {
    local deadline=$((SECONDS + $(scaled_seconds 300))) other environment
    while [ $SECONDS -lt $deadline ]; do
        other=$(pgrep -u "$(id -u)" -x orca | head -n 1 || true)
        if [ -n "$other" ]; then
            # An Orca that has just ended shows no environment.
            environment=$(tr '\0' '\n' <"/proc/$other/environ" 2>/dev/null || true)
            if [ -n "$environment" ] && ! grep -q -x RUNDAL_OWN_SESSION_BUS=1 <<<"$environment"; then
                echo "SKIP: the user's own Orca is running"
                exit $SKIP
            fi
            sleep 0.5
            continue
        fi
        # Orca hears the keys through the accessibility bus, from the program,
        # before the program acts on them, as Orca 43 always did. Orca 48 on
        # X11 reads them from the X server instead, beside the program; when
        # it comes to Return only after the box that Return opened has shown,
        # as on a busy machine, it announces the box first and then cuts the
        # announcement short to echo the key ("return", then "OK button").
        ATSPI_USE_LEGACY_DEVICE=1 orca >"$WORK/orca.log" 2>&1 &
        ORCA_PID=$!
        HELPER_PIDS+=("$ORCA_PID")
        # Orca takes a few seconds to start, more on a busy machine.
        for _ in $(seq $(($(scaled_seconds 60) * 10))); do
            grep -q -F "Screen reader on." "$spoken" && return 0
            kill -0 "$ORCA_PID" 2>/dev/null || break
            sleep 0.1
        done
        grep -q "Another screen reader process" "$WORK/orca.log" ||
            fail "Orca did not start within $(scaled_seconds 60) s (60 s scaled by $DEADLINE_FACTOR): $(tail -n 5 "$WORK/orca.log")"
        wait "$ORCA_PID" || true
    done
    fail "another run of this test kept Orca for $(scaled_seconds 300) s (300 s scaled by $DEADLINE_FACTOR)"
}

start_x_server
start_window_manager
start_speech_dispatcher
# Orca as a new user meets it, its role names in English (the only locale
# that every system has); settings in memory, not in a dconf database.
export GSETTINGS_BACKEND=memory LANG=C.UTF-8
start_orca
expect_spoken "Screen reader on."

# The start: the window, then the focused cycle list.
start_program "$program"
main_window=$(wait_for_window "$MAIN_TITLE")
if [ -n "${RUNDAL_LATE_ACCESSIBILITY_BUS:-}" ]; then
    is_active() {
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$main_window" ]
    }
    wait_until 30 "the main window did not become active" is_active
    touch "$XDG_RUNTIME_DIR/accessibility-bus-released"
fi
expect_spoken "$MAIN_TITLE frame" "${names[0]} ${roles[0]}"
if [ -n "${RUNDAL_LATE_ACCESSIBILITY_BUS:-}" ]; then
    echo "PASS"
    exit 0
fi

# Tab once round the window.
for i in $(seq 1 ${#objects[@]}); do
    i=$((i % ${#objects[@]}))
    press Tab
    expect_spoken "${names[$i]} ${roles[$i]}"
done

# A run for 21. Orca does not read the lists, which fill while the focus
# stays in the field, so the pupil goes to them; the statistics list is
# filled last.
field="${names[$(stop_of IntEdit1)]} ${roles[$(stop_of IntEdit1)]}"
tab_from_to IntEdit1 Memo1
xdotool type --delay 100 21
press Return
statistics_filled() {
    [ -n "$(text_of "$MAIN_TITLE" "${names[$(stop_of Memo2)]}")" ]
}
wait_until 10 "the statistics list for 21" statistics_filled

# The first two lines of each list, read with the arrow keys from the top.
# Orca may still be working through the events of the run, among them the
# caret's moves in the filling list; meeting the list then, it takes it for
# the focus already announced and stays silent. The pupil moves away and back.
press shift+Tab shift+Tab
if ! heard "${names[0]} ${roles[0]}" 5; then
    press Tab
    expect_spoken "${names[1]} ${roles[1]}"
    press shift+Tab
    expect_spoken "${names[0]} ${roles[0]}"
fi
for list in Memo1 Memo2; do
    [ "$list" = Memo1 ] || tab_from_to Memo2 Memo1
    lines=$(text_of "$MAIN_TITLE" "${names[$(stop_of "$list")]}")
    [ "$(echo "$lines" | wc -l)" -ge 2 ] || fail "the list ${names[$(stop_of "$list")]} holds \"$lines\""
    # Orca answers Ctrl+Home with the first line or its first character; the
    # answer comes before the next key, which would otherwise be taken for
    # the cause of the caret's move. The echo of the Ctrl key that comes
    # first is no answer, and the answer may cut it short.
    press ctrl+Home
    expect_answer "left control"
    press Down
    expect_spoken "$(echo "$lines" | sed -n '2{s/^ *//;p}')"
    press Up
    expect_spoken "$(echo "$lines" | sed -n '1{s/^ *//;p}')"
done

# Modulus 0: the notice box, read whole. The boxes are closed with Space,
# which presses a button on the key's release: Qt's accessibility bridge holds
# a copy of each key event while it asks the screen reader about the key, and
# loses the copy when the key's window is gone by the time the answer comes,
# as a box closed by the press of Enter is at the release.
notice=$(program_text notice-not-positive)
tab_from_to IntEdit1 Memo2
xdotool type --delay 100 0
wait_until_quiet
press Return
expect_spoken "alert $(program_title "$program")" "$notice" "OK $button"
press space
expect_back_in_main_window "$field"

# A lone sign: the field's error box quotes the text; then the run goes on
# with the last valid value, 0, and the notice box follows.
press ctrl+a
xdotool type --delay 100 -- -
wait_until_quiet
press Return
expect_spoken "alert $(program_text error-caption)" "$(program_text invalid-integer -)" "OK $button"
wait_until_quiet
press space
expect_spoken "alert $(program_title "$program")" "$notice"
press space
expect_back_in_main_window "$field"

# The help window: opened by its button, its first line read, closed by
# "Schließen", which returns the focus to the help button.
tab_from_to BtnHelp IntEdit1
press Return
help_lines=$(text_of "$HELP_TITLE" "$help_text")
expect_spoken "$HELP_TITLE frame" "$help_text text" "$(echo "$help_lines" | sed -n '1{s/ *$//;p}')"
press Tab
expect_spoken "$help_button $button"
press Return
expect_back_in_main_window "${names[$(stop_of BtnHelp)]} $button"
wait_for_window_gone "$HELP_TITLE"

# The door button ends the program; Space, as for the boxes.
press shift+Tab
expect_spoken "${names[$(stop_of BtnClose)]} $button"
press space
expect_exit_code 0
echo "Spoken:"
cat "$spoken"
echo "PASS"
