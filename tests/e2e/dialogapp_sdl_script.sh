#!/usr/bin/env bash
# A script driving the real window: commands that queue no input (show,
# close) must still let the program act on them before the next command.
#
#   dialogapp_sdl_script.sh PROGRAM
#
# Exits 77 (ctest's skip) when Xvfb is not installed.
set -euo pipefail

program="$1"
if ! command -v Xvfb > /dev/null; then
  echo "Xvfb is not installed: skipping"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/script.txt" <<'SCRIPT'
show "Test Application" minimize
dump
close "Test Application"
SCRIPT
# The desktop's own libraries that SDL loads keep blocks to the end; the
# platform's leaks are checked with --check-leaks instead.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
set +e
SDL_RENDER_DRIVER=software bash "$(dirname "${BASH_SOURCE[0]}")/with_xvfb.sh" \
  "$program" --host=sdl --scale=1 --check-leaks --windir="$work/windir" --script="$work/script.txt" \
  > "$work/out.txt" 2> "$work/err.txt"
status=$?
set -e
if [ "$status" -ne 0 ]; then
  echo "FAIL: status $status instead of 0 (close must end the program)" >&2
  cat "$work/out.txt" "$work/err.txt" >&2
  exit 1
fi
if ! grep -q '"Test Application".* minimized' "$work/out.txt"; then
  echo "FAIL: the dump after show ... minimize shows no minimised dialog" >&2
  cat "$work/out.txt" >&2
  exit 1
fi
echo "the script minimised and closed dialogapp in a real window"
