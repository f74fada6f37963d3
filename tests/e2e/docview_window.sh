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

xdotool key alt+h
sleep 0.2
xdotool key a
sleep 0.5
xdotool key alt+f
sleep 0.2
xdotool key x
wait_for_end 1
[ -z "$status" ] || fail "File > Exit reached the frame while its about box was up (status $status)"
echo "the about box holds the keys while it is up"

xdotool key Return
sleep 0.3
xdotool key alt+f
sleep 0.2
xdotool key x
wait_for_end 10
[ -n "$status" ] || fail "the program did not end after File > Exit"
[ "$status" -eq 0 ] || fail "the program ended with status $status instead of 0"
echo "$window_name ended with status 0 after File > Exit"
