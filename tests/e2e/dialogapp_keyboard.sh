#!/usr/bin/env bash
# End-to-end tests of dialogapp's keyboard in the real window, under Xvfb,
# driven with xdotool and looked at with xwd:
#
#   dialogapp_keyboard.sh restore PROGRAM XWD_PIXELS
#       minimised by another program (the script's show), opened again by
#       Restore from its icon's menu, the dialog has its keys: Escape ends it
#   dialogapp_keyboard.sh move PROGRAM XWD_PIXELS
#       the system menu's Move: the mouse, wherever it was, goes to the
#       caption, so a motion of the mouse moves the window by just as much;
#       Enter leaves it there, and Escape then ends the program
#
# Exits 77 (ctest's skip) when Xvfb is not installed.
set -euo pipefail

mode="$1"
program="$2"
pixels="$3"
source "$(dirname "${BASH_SOURCE[0]}")/under_xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/dialog_window.sh"

if [ "$mode" = restore ]; then
  # The script minimises the dialog, then gives the real mouse and keyboard
  # a minute (the program ends long before, or the test fails).
  printf 'show "Test Application" minimize\nwait 60000\n' > "$work/script.txt"
  start_program --script="$work/script.txt"
  window=""
  for _ in $(seq 1 150); do
    kill -0 "$pid" 2> /dev/null || fail "the program ended before its window appeared"
    window="$(xdotool search --onlyvisible --name '^dialogapp$' 2> /dev/null | tail -n 1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled dialogapp appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The icon takes the first slot, 16 pixels in from the left and 60 up
  # from the bottom of the 800 x 600 screen; its own small caption, two
  # pixels in and four down, shows that it is drawn.
  icon_x=$((X + 16))
  icon_y=$((Y + 540))
  iconic=""
  for _ in $(seq 1 100); do
    xwd -root -silent -out "$work/icon.xwd"
    if [ "$("$pixels" "$work/icon.xwd" at $((icon_x + 2)) $((icon_y + 4)))" = "${caption_rgb[*]}" ] &&
      ! "$pixels" "$work/icon.xwd" find "${caption_rgb[@]}" 100 > /dev/null; then
      iconic=1
      break
    fi
    sleep 0.1
  done
  [ -n "$iconic" ] || fail "the dialog did not become an icon"
  # A click on the icon opens its menu, whose first item, Restore, Down
  # selects and Enter chooses.
  xdotool mousemove $((icon_x + 16)) $((icon_y + 16))
  xdotool click 1
  sleep 0.3
  xdotool key Down
  sleep 0.1
  xdotool key Return
  for _ in $(seq 1 100); do
    screen_caption > /dev/null && break
    sleep 0.1
  done
  screen_caption > /dev/null || fail "the dialog did not open from its icon"
  xdotool key Tab
  sleep 0.1
  xdotool key Escape
  wait_for_end 10
  [ -n "$status" ] || fail "the opened dialog did not take Tab and Escape: it has no focus"
  [ "$status" -eq 0 ] || fail "the program ended with status $status instead of 0"
  echo "dialogapp, opened from its icon, ended with status 0 on Escape"
  exit 0
fi

start_program
find_caption
echo "host window at $X,$Y; dialog caption at $caption_x,$caption_y"
X_host=$X Y_host=$Y
# The mouse waits in the screen's top left corner, far from the caption.
xdotool mousemove $((X + 5)) $((Y + 5))
sleep 0.2
xdotool key alt+space
sleep 0.2
xdotool key Down
sleep 0.1
xdotool key Return
# The move starts by putting the pointer on the caption; the mouse moves
# from there once it has. Each step waits for what it needs, so a busy
# machine delays the test but never reorders it.
for _ in $(seq 1 100); do
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" != $((X_host + 5)) ] || [ "$Y" != $((Y_host + 5)) ] && break
  sleep 0.1
done
xdotool mousemove_relative -- 30 20
sleep 0.3
xdotool key Return
moved_x=- moved_y=-
for _ in $(seq 1 50); do
  read -r moved_x moved_y <<< "$(screen_caption || echo "- -")"
  [ "$moved_x" = $((caption_x + 30)) ] && [ "$moved_y" = $((caption_y + 20)) ] && break
  sleep 0.1
done
echo "caption moved from $caption_x,$caption_y to $moved_x,$moved_y"
[ "$moved_x" = $((caption_x + 30)) ] && [ "$moved_y" = $((caption_y + 20)) ] ||
  fail "the mouse moved the window from $caption_x,$caption_y to $moved_x,$moved_y, not by 30,20"
xdotool key Escape
wait_for_end 10
[ -n "$status" ] || fail "the moved dialog did not take Escape"
[ "$status" -eq 0 ] || fail "the program ended with status $status instead of 0"
echo "the keyboard Move followed the mouse exactly, and Escape ended dialogapp"
