# What the end-to-end tests of a program's real window share, sourced by
# them once they run under their own X server: starting the program on the
# SDL host, finding its window and the caption of its top window in an xwd
# shot of the screen, and waiting for the program to end.
#
# Before sourcing, set `program` (the executable) and `pixels` (xwd_pixels).
# The host window is titled with the program's name.
window_name="$(basename "$program")"

# The dialog's caption bar: the window manager's active caption colour.
caption_rgb=(${SIXTEEN_CAPTION_RGB:-0 0 128})

for tool in xdotool xwd; do
  if ! command -v "$tool" > /dev/null; then
    echo "$tool is not installed" >&2
    exit 1
  fi
done

work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2> /dev/null; then
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work/program.log" ]; then
    echo "--- program output" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

# start_program [ARGUMENT...]: the program in the real window, at scale 1.
start_program() {
  # In a sanitizer build, the desktop's own libraries that SDL loads (D-Bus,
  # the X and GL drivers) keep blocks to the end; the leak checker would
  # count them against the program. The platform's leaks are checked
  # in-process.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  # SDL's software renderer keeps the test independent of the GL drivers.
  SDL_RENDER_DRIVER=software "$program" --host=sdl --scale=1 --windir="$work/windir" "$@" \
    > "$work/program.log" 2>&1 &
  pid=$!
}

# find_caption: waits for the window and the caption bar in it; sets window,
# X, Y, WIDTH, HEIGHT (the host window) and caption_x, caption_y (a point on
# the caption's top row, on the X screen).
find_caption() {
  local caption="" geometry=""
  window=""
  # SDL may replace its first window while it sets up the renderer, so the
  # window is looked up again until the dialog is drawn in a live one.
  for _ in $(seq 1 150); do
    kill -0 "$pid" 2> /dev/null || fail "the program ended before its dialog appeared"
    window="$(xdotool search --onlyvisible --name "^$window_name\$" 2> /dev/null | tail -n 1 || true)"
    if [ -n "$window" ]; then
      caption="$(screen_caption || true)"
      geometry="$(xdotool getwindowgeometry --shell "$window" 2> /dev/null || true)"
      [ -n "$caption" ] && [ -n "$geometry" ] && break
    fi
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled $window_name appeared"
  [ -n "$caption" ] || fail "no caption bar of colour ${caption_rgb[*]} on the screen"
  [ -n "$geometry" ] || fail "the window went away"
  read -r caption_x caption_y <<< "$caption"
  eval "$geometry"
}

# screen_caption: "X Y" of the caption's top row in a fresh shot of the screen.
screen_caption() {
  xwd -root -silent -out "$work/screen.xwd"
  "$pixels" "$work/screen.xwd" find "${caption_rgb[@]}" 100
}

# wait_for_end SECONDS: sets status to the program's exit status, or to ""
# when it still runs after that long.
wait_for_end() {
  status=""
  for _ in $(seq 1 $(($1 * 10))); do
    if ! kill -0 "$pid" 2> /dev/null; then
      set +e
      wait "$pid"
      status=$?
      set -e
      pid=""
      return
    fi
    sleep 0.1
  done
}
