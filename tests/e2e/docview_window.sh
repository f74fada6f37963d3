#!/usr/bin/env bash
# End-to-end test of a document/view program's real window: the program on
# the SDL host under Xvfb, driven with xdotool through its menu bar.
#
#   docview_window.sh PROGRAM XWD_PIXELS
#
# The frame appears with its caption; Alt+H, A opens the about box, which is
# modal: File > Exit typed while it is up does not end the program; Enter
# closes the box, and then File > Exit ends the program with status 0.
#
# Exits 77 (ctest's skip) when Xvfb is not installed.
set -euo pipefail

program="$1"
pixels="$2"
source "$(dirname "${BASH_SOURCE[0]}")/under_xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/dialog_window.sh"

start_program
find_caption
echo "host window at $X,$Y size ${WIDTH}x$HEIGHT; frame caption at $caption_x,$caption_y"
[ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ] || fail "the window is ${WIDTH}x$HEIGHT, not the 800x600 screen"

# A click on the caption activates the frame without moving it.
xdotool mousemove "$caption_x" "$caption_y"
xdotool click 1
sleep 0.2

# The active caption's row: the frame's, or a box's over it. Each step waits
# for the row to change, so a busy machine delays the test but never
# reorders it.
caption_row() {
  local at
  at="$(screen_caption || true)"
  echo "${at#* }"
}
wait_for_caption() { # wait_for_caption at|not ROW
  for _ in $(seq 1 100); do
    row="$(caption_row)"
    if { [ "$1" = at ] && [ "$row" = "$2" ]; } || { [ "$1" = not ] && [ -n "$row" ] && [ "$row" != "$2" ]; }; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

xdotool key alt+h
sleep 0.2
xdotool key a
wait_for_caption not "$caption_y" || fail "Help > About opened no box over the frame"
xdotool key alt+f
sleep 0.2
xdotool key x
wait_for_end 1
[ -z "$status" ] || fail "File > Exit reached the frame while its about box was up (status $status)"
echo "the about box holds the keys while it is up"

xdotool key Return
wait_for_caption at "$caption_y" || fail "Enter did not close the about box"
xdotool key alt+f
sleep 0.2
xdotool key x
wait_for_end 10
[ -n "$status" ] || fail "the program did not end after File > Exit"
[ "$status" -eq 0 ] || fail "the program ended with status $status instead of 0"
echo "$window_name ended with status 0 after File > Exit"
