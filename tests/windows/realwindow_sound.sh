#!/usr/bin/env bash
# What a pupil hears: real keys typed into the modulus field while a sound
# server of the test's own (PulseAudio with a null sink) plays, its output
# recorded. A refused key gives one burst of sound, an accepted key silence.
# The desktops:
#   x11            an X server whose bell nobody turns into sound (Xvfb)
#   x11-bell       an X server whose bell the sound server plays (module-x11-bell)
#   wayland        weston
#   wayland-off    weston, event sounds turned off in the desktop's settings:
#                  the refused key stays silent
#   wayland-none   weston without a sound server: the refused key is still
#                  refused
# In every case the program prints nothing on stderr.
# Usage: realwindow_sound.sh PROGRAM DESKTOP
set -euo pipefail
here=$(dirname "$0")
SKIP=77
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM x11|x11-bell|wayland|wayland-off|wayland-none" >&2; exit 1; }
desktop=$2
for tool in pulseaudio parec pactl dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $SKIP; }
done
[[ $desktop == x11* ]] || command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit $SKIP; }
[ "$desktop" != wayland-off ] || [ -e /usr/share/glib-2.0/schemas/org.gnome.desktop.sound.gschema.xml ] ||
    { echo "SKIP: the desktop's sound settings (gsettings-desktop-schemas) are not installed"; exit $SKIP; }

source "$here/own_session_bus.sh"
source "$here/realwindow_common.sh"

# Everything a sound client or the desktop's settings look at lives in WORK.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
export PULSE_RUNTIME_PATH="$WORK/pulse" PULSE_STATE_PATH="$WORK/pulse-state"
export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native" PULSE_CLIENTCONFIG="$WORK/pulse-client.conf"
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"
# The desktop's settings, read through GSettings from a key file.
export GSETTINGS_BACKEND=keyfile
if [ "$desktop" = wayland-off ]; then
    mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
    printf '[org/gnome/desktop/sound]\nevent-sounds=false\n' >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
fi

# Starts PulseAudio with a null sink, its monitor recorded into
# $WORK/recording.raw (s16le, mono, 16 kHz).
start_sound_server() {
    mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
    cat >"$WORK/pulse.pa" <<EOF
load-module module-null-sink sink_name=rundal_speaker
set-default-sink rundal_speaker
load-module module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1
EOF
    pulseaudio -n -F "$WORK/pulse.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --disable-shm=yes --log-target=file:"$WORK/pulse.log" 2>>"$WORK/pulse.log" &
    HELPER_PIDS+=($!)
    wait_until 20 "PulseAudio did not start" pactl info
    parec --raw --format=s16le --rate=16000 --channels=1 --latency-msec=20 \
        -d rundal_speaker.monitor >"$WORK/recording.raw" 2>"$WORK/parec.log" &
    HELPER_PIDS+=($!)
    wait_until 20 "nothing recorded from the sound server" test -s "$WORK/recording.raw"
}

# Turns the X server's bell into the theme's bell sound, as a desktop's
# sound server does.
play_x_bells() {
    pactl upload-sample /usr/share/sounds/freedesktop/stereo/bell.oga x11-bell ||
        fail "the bell sound could not be loaded"
    pactl load-module module-x11-bell "display=$DISPLAY" sample=x11-bell >/dev/null ||
        fail "module-x11-bell did not load"
}

start_x_server
recording=-
if [ "$desktop" != wayland-none ]; then
    start_sound_server
    recording="$WORK/recording.raw"
fi
[ "$desktop" = x11-bell ] && play_x_bells
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [[ $desktop == wayland* ]]; then
    start_weston_on_x_server
    export QT_QPA_PLATFORM=wayland
    start_program env -u DISPLAY "$1"
else
    start_program "$1"
    window=$(wait_for_window "$MAIN_TITLE")
    xdotool windowfocus --sync "$window" 2>/dev/null || true
fi

silent=()
[[ $desktop == wayland-off || $desktop == wayland-none ]] && silent=(--silent)
/usr/bin/python3 -B "$here/sound_session.py" "${silent[@]}" "$(program_title "$1")" "$recording" ||
    { tail -n 20 "$WORK/program.err" >&2; fail "what the keys sounded like"; }

expect_quiet_end_on_sigterm
echo "PASS"
