#!/usr/bin/env bash
# A program asked for a real window, where none can be opened, says so and
# ends with status 2: it never runs on with no window and no message.
#
#   no_window.sh PROGRAM
set -euo pipefail

program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A display number that no X server serves here.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done

failed=0
# expect STATUS TEXT ENVIRONMENT... -- ARGUMENTS...
expect() {
  local want="$1" text="$2"
  shift 2
  local environment=()
  while [ "$1" != "--" ]; do
    environment+=("$1")
    shift
  done
  shift
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${environment[@]}" \
    timeout 30 "$program" --windir="$work/windir" "$@" > "$work/out.txt" 2> "$work/err.txt"
  local status=$?
  set -e
  if [ "$status" -ne "$want" ] || ! grep -q -- "$text" "$work/err.txt"; then
    echo "FAIL: ${environment[*]} $*: status $status (124: it ran on), expected $want and '$text'" >&2
    cat "$work/err.txt" >&2
    failed=1
  fi
}

expect 2 "cannot open a window: .*DISPLAY=:$display" DISPLAY=":$display" --
expect 2 "cannot open a window: .*DISPLAY=:$display" DISPLAY=":$display" -- --host=sdl
expect 2 "cannot open a window: no display" --  --host=sdl
# Without a display, or with a script, the headless host serves as before.
echo dump > "$work/script.txt"
expect 3 "program still running" DISPLAY=":$display" -- --script="$work/script.txt"
expect 3 "running headless" --
[ "$failed" -eq 0 ] && echo "no window could be opened, and the program said so"
exit "$failed"
