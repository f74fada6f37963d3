#!/usr/bin/env bash
# End-to-end tests of the real window: dialogapp on the SDL host under Xvfb,
# driven with xdotool and looked at with xwd.
#
#   dialogapp_window.sh ui   PROGRAM XWD_PIXELS   the dialog appears, keys and
#                                                 a click reach it, OK ends it
#   dialogapp_window.sh idle PROGRAM XWD_PIXELS   waiting for input costs no CPU
#   dialogapp_window.sh menu PROGRAM XWD_PIXELS   Alt, then Enter opens the
#                                                 system menu
#
# Exits 77 (ctest's skip) when Xvfb is not installed.
set -euo pipefail

mode="$1"
program="$2"
pixels="$3"
source "$(dirname "${BASH_SOURCE[0]}")/under_xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/dialog_window.sh"

start_program
find_caption
caption="$caption_x $caption_y"
echo "host window at $X,$Y size ${WIDTH}x$HEIGHT; dialog caption at $caption"
[ "$WIDTH" -eq 800 ] && [ "$HEIGHT" -eq 600 ] || fail "the window is ${WIDTH}x$HEIGHT, not the 800x600 screen"
# The caption lies where the same program puts its dialog headless: in the
# top rows of the dialog's rectangle as its window dump gives it.
echo dump > "$work/dump.txt"
"$program" --host=headless --windir="$work/windir" --script="$work/dump.txt" > "$work/dump.out" 2> /dev/null || true
rectangle="$(grep -m 1 '"Test Application"' "$work/dump.out" | grep -o '([0-9-]*,[0-9-]*,[0-9-]*,[0-9-]*)' || true)"
[ -n "$rectangle" ] || fail "the headless dump shows no dialog: $(cat "$work/dump.out")"
IFS=',' read -r left top right bottom <<< "${rectangle//[()]/}"
inside_x=$((caption_x - X))
inside_y=$((caption_y - Y))
echo "dialog at ($left,$top,$right,$bottom) on the screen; caption at $inside_x,$inside_y in the window"
if [ "$inside_x" -lt "$left" ] || [ "$inside_x" -ge "$right" ] || [ "$inside_y" -lt "$top" ] ||
  [ "$inside_y" -ge $((top + 30)) ]; then
  fail "the caption is not at the top of the dialog"
fi

if [ "$mode" = idle ]; then
  sleep 0.5
  ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
  before="$(ticks)"
  sleep 1
  after="$(ticks)"
  used=$((after - before))
  echo "CPU time used over one second of idling: $used ticks"
  [ "$used" -lt 5 ] || fail "an idle program used $used ticks of CPU in one second"
  exit 0
fi

# Click the caption (activates the dialog and moves nothing), then walk the
# focus away from OK and back, and press Enter on it.
xdotool mousemove "$caption_x" "$caption_y"
xdotool click 1
sleep 0.2
if [ "$mode" = menu ]; then
  # Alt alone selects the system-menu box, which shows inverted (the button
  # face's grey turned dark); Enter opens the menu and "a" its About item.
  # The About box then takes the first Enter, the dialog's OK the second.
  xdotool key alt
  sleep 0.3
  xwd -root -silent -out "$work/menu.xwd"
  "$pixels" "$work/menu.xwd" find 63 63 63 10 > /dev/null || fail "Alt did not select the system-menu box"
  xdotool key Return
  sleep 0.2
  xdotool key a
  sleep 0.3
  xdotool key Return
  sleep 0.3
  kill -0 "$pid" 2> /dev/null || fail "Enter after Alt did not open the system menu: the dialog took it"
  echo "Alt selected the system-menu box and Enter opened its menu"
else
  xdotool key Tab
  sleep 0.1
  xdotool key shift+Tab
  sleep 0.1
fi
xdotool key Return

wait_for_end 10
[ -n "$status" ] || fail "the program did not end after Enter on OK"
[ "$status" -eq 0 ] || fail "the program ended with status $status instead of 0"
echo "dialogapp ended with status 0 after OK"
