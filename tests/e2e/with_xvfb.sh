#!/usr/bin/env bash
# Runs a command with DISPLAY naming an X server of its own (Xvfb, 1024 x 768
# in 24 bits), whose display number the server picks itself: runs at once on
# one machine never share one display or take it from each other, as two
# `xvfb-run -a` started together may.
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

# The server writes its display number to the descriptor once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/server.log" &
server=$!
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2> /dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb gave no display number within ten seconds" >&2
  exit 1
fi
set +e
DISPLAY=":$(head -n 1 "$work/display")" "$@"
status=$?
set -e
exit "$status"
