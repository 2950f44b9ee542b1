#!/usr/bin/env bash
# The help button's picture on a scaled screen under its own X server: every
# picture pixel becomes a block of whole screen pixels, so the screenshot of
# the picture holds no colour but the picture's own and the button face's.
# A smoothed picture shows a hundred and more blended colours.
# Usage: realwindow_scaled_pictures.sh PROGRAM SCALE PICTURE.xpm
source "$(dirname "$0")/realwindow_common.sh"
[ $# -eq 3 ] || fail "usage: $0 PROGRAM SCALE PICTURE.xpm"
program=$1 scale=$2 picture=$3

# Room for the main window at its layout's place and size, both scaled.
start_x_server 2000x1200x24
export QT_SCALE_FACTOR=$scale
start_program "$program"
window=$(wait_for_window "$MAIN_TITLE")

# In screen pixels: the button at its place in the layout, the picture
# (square, as high as the file) centred on it, and a strip of the button face
# at the picture's height.
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
read -r button_x button_y button_width _ < <(form_fact place Form1.BtnHelp)
button_left=$(px "$button_x") button_top=$(px "$button_y") button_size=$(px "$button_width")
picture_size=$(px "$(identify -format %h "$picture")")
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
