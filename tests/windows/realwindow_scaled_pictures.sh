#!/usr/bin/env bash
# The help button's picture on a scaled screen under its own X server: every
# picture pixel becomes a block of whole screen pixels, so the screenshot of
# the picture holds no colour but the picture's own and the button face's.
# A smoothed picture shows a hundred and more blended colours.
# Usage: realwindow_scaled_pictures.sh PROGRAM SCALE PICTURE.xpm
source "$(dirname "$0")/realwindow_common.sh"
[ $# -eq 3 ] || fail "usage: $0 PROGRAM SCALE PICTURE.xpm"
program=$1 scale=$2 picture=$3

# Room for the main window at 276,108 with its 651 × 445 pixels, all scaled.
start_x_server 2000x1200x24
export QT_SCALE_FACTOR=$scale
start_program "$program"
window=$(wait_for_window "Modulo-Potenz-Zyklen")

# In screen pixels: the button at 568,8 of 33 × 33, the picture of 16 × 16
# centred on it, and a strip of the button face at the picture's height.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
button_left=$(px 568) button_top=$(px 8) button_size=$(px 33) picture_size=$(px 16)
picture_left=$((button_left + (button_size - picture_size) / 2))
picture_top=$((button_top + (button_size - picture_size) / 2))
picture_area="${picture_size}x${picture_size}+${picture_left}+${picture_top}"
face_area="$(px 4)x${picture_size}+$((button_left + $(px 4)))+${picture_top}"

colours() {
    convert "$@" +repage -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}' | sort -u
}
# The enabled image is the left half of the two-image picture.
colours "$picture" -crop 50%x100%+0+0 >"$WORK/own"

# Screenshots until the picture shows, for the window may still be painting:
# for 10 s on a quiet machine, then the colours seen are judged as they are.
for _ in $(seq $(($(scaled_seconds 10) * 5))); do
    import -silent -window "$window" "$WORK/window.png"
    colours "$WORK/window.png" -crop "$picture_area" >"$WORK/shown"
    colours "$WORK/window.png" -crop "$face_area" >"$WORK/face"
    comm -23 "$WORK/shown" "$WORK/face" >"$WORK/drawn"
    [ "$(wc -l <"$WORK/drawn")" -ge 3 ] && break
    sleep 0.2
done
if [ -n "${RUNDAL_SCREENSHOT_DIR:-}" ]; then
    cp "$WORK/window.png" "$RUNDAL_SCREENSHOT_DIR/main-window-$scale.png"
fi
comm -23 "$WORK/drawn" "$WORK/own" >"$WORK/strange"
echo "scale $scale: $(wc -l <"$WORK/shown") colours in the picture's area," \
     "$(wc -l <"$WORK/drawn") of them not the button face's, the picture has $(wc -l <"$WORK/own")"
[ ! -s "$WORK/strange" ] || fail "$(wc -l <"$WORK/strange") colours that the picture does not" \
    "have, among them $(head -n 6 "$WORK/strange" | tr '\n' ' ')"
# The picture itself shows, not only the face.
[ "$(wc -l <"$WORK/drawn")" -ge 3 ] || fail "the picture does not show at $picture_area"

click_control "$window" Form1.BtnClose
expect_exit_code 0
echo "PASS"
