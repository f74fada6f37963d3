# Sourced first by an end-to-end test of the real window: exits 77 (ctest's
# skip) when Xvfb is not installed, and runs the calling script again, with
# its arguments, under an X server of its own (with_xvfb.sh) unless it
# already runs under one.
if ! command -v Xvfb > /dev/null; then
  echo "Xvfb is not installed: skipping"
  exit 77
fi
if [ -z "${SIXTEEN_E2E_DISPLAY:-}" ]; then
  export SIXTEEN_E2E_DISPLAY=1
  exec bash "$(dirname "${BASH_SOURCE[0]}")/with_xvfb.sh" bash "$0" "$@"
fi
