#!/usr/bin/env bash
# Runs a command with DISPLAY naming an X server of its own (Xvfb, 1024 x 768
# in 24 bits), started on a free display number and serving clients before
# the command starts: runs at once on one machine never share one display or
# take it from each other, as two `xvfb-run -a` started together may.
#
#   with_xvfb.sh COMMAND [ARGUMENT...]
#
# Exits with the command's status, or 77 (ctest's skip) when Xvfb is not
# installed.
set -euo pipefail

if ! command -v Xvfb > /dev/null; then
  echo "Xvfb is not installed: skipping"
  exit 77
fi
work="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2> /dev/null || true
    wait "$server" 2> /dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of its own, drawn at random from a wide range, so that a
# number a server has just let go of is not taken again at once: a server
# that is stopping may still remove its socket's name after a new one of the
# same number made it. A number in use makes the server stop; another is
# tried.
display=""
for _ in $(seq 1 20); do
  number=$((200 + RANDOM % 800))
  Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp 2> "$work/server.log" &
  server=$!
  for _ in $(seq 1 200); do
    if ! kill -0 "$server" 2> /dev/null; then
      server=""
      break
    fi
    if DISPLAY=":$number" xdotool getdisplaygeometry > /dev/null 2>&1; then
      display=":$number"
      break
    fi
    sleep 0.05
  done
  [ -n "$display" ] && break
  if [ -n "$server" ]; then
    kill "$server" 2> /dev/null || true
    wait "$server" 2> /dev/null || true
    server=""
  fi
done
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
set +e
DISPLAY="$display" "$@"
status=$?
set -e
exit "$status"
