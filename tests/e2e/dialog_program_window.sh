#!/usr/bin/env bash
# End-to-end test of a dialog-based program's real window: the program on
# the SDL host under Xvfb, driven with xdotool.
#
#   dialog_program_window.sh PROGRAM XWD_PIXELS
#
# The main dialog appears with its caption where the same program puts it
# headless, takes the keyboard after a click on its caption, and Escape
# ends the program with status 0.
#
# Exits 77 (ctest's skip) when Xvfb is not installed.
set -euo pipefail

program="$1"
pixels="$2"
source "$(dirname "${BASH_SOURCE[0]}")/under_xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/dialog_window.sh"

start_program
find_caption
echo "host window at $X,$Y size ${WIDTH}x$HEIGHT; dialog caption at $caption_x,$caption_y"
[ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ] || fail "the window is ${WIDTH}x$HEIGHT, not the 800x600 screen"

# The caption lies in the top rows of the main dialog as the headless dump
# gives it: the first top-level window of the dump.
echo dump > "$work/dump.txt"
"$program" --host=headless --windir="$work/windir" --script="$work/dump.txt" > "$work/dump.out" 2> /dev/null || true
rectangle="$(grep -m 1 '^0 ' "$work/dump.out" | grep -o '([0-9-]*,[0-9-]*,[0-9-]*,[0-9-]*)' || true)"
[ -n "$rectangle" ] || fail "the headless dump shows no dialog: $(cat "$work/dump.out")"
IFS=',' read -r left top right bottom <<< "${rectangle//[()]/}"
inside_x=$((caption_x - X))
inside_y=$((caption_y - Y))
if [ "$inside_x" -lt "$left" ] || [ "$inside_x" -ge "$right" ] || [ "$inside_y" -lt "$top" ] ||
  [ "$inside_y" -ge $((top + 30)) ]; then
  fail "the caption at $inside_x,$inside_y is not at the top of the dialog at $rectangle"
fi

xdotool mousemove "$caption_x" "$caption_y"
xdotool click 1
sleep 0.2
xdotool key Escape
wait_for_end 10
[ -n "$status" ] || fail "the program did not end after Escape"
[ "$status" -eq 0 ] || fail "the program ended with status $status instead of 0"
echo "$window_name ended with status 0 after Escape"
