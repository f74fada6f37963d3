#!/usr/bin/env bash
# The ./sixteen script on a machine where things go wrong, with stand-ins for
# apt-get, dpkg-query, cmake and ctest:
#   - another program holds apt's locks for a while: the script waits;
#   - a configure was interrupted, leaving a cache without build files: the
#     next run configures again;
#   - two runs at once in one build directory: they take turns.
#
#   sixteen_script.sh PATH/TO/sixteen
set -euo pipefail

sixteen="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

fake() {
  cat > "$work/bin/$1"
  chmod +x "$work/bin/$1"
}
# xdotool is missing, everything else is installed.
fake dpkg-query <<'FAKE'
#!/usr/bin/env bash
[[ "$*" == *xdotool* ]] && exit 1
echo "install ok installed"
FAKE
# The lists' lock is held while "$WORK/lists-held" counts down; dpkg's lock
# is held while "$WORK/dpkg-held" exists, which apt waits out when given a
# timeout.
fake apt-get <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >> "$WORK/apt.log"
if [[ "$*" == *update* ]] && [ -f "$WORK/lists-held" ]; then
  left=$(($(cat "$WORK/lists-held") - 1))
  if [ "$left" -le 0 ]; then rm "$WORK/lists-held"; else echo "$left" > "$WORK/lists-held"; fi
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
if [[ "$*" == *install* ]] && [ -f "$WORK/dpkg-held" ] && [[ "$*" != *DPkg::Lock::Timeout=* ]]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
exit 0
FAKE
# Configure and build take a moment, and notice when two overlap. A
# configure stopped half way ("$WORK/interrupt") leaves only the cache.
fake cmake <<'FAKE'
#!/usr/bin/env bash
echo "cmake $*" >> "$WORK/cmake.log"
build="${SIXTEEN_BUILD_DIR:?}"
step=build
[ "$1" = -S ] && step=configure
if ! mkdir "$WORK/$step-running" 2> /dev/null; then
  echo "two runs of $step at once" >> "$WORK/overlaps"
fi
/bin/sleep 0.3
rmdir "$WORK/$step-running" 2> /dev/null || true
if [ "$step" = configure ]; then
  mkdir -p "$build"
  touch "$build/CMakeCache.txt"
  if [ -f "$WORK/interrupt" ]; then
    rm "$WORK/interrupt"
    exit 130
  fi
  touch "$build/Makefile"
  exit 0
fi
[ -f "$build/Makefile" ] || { echo "make: *** No targets specified and no makefile found." >&2; exit 2; }
FAKE
fake ctest <<'FAKE'
#!/usr/bin/env bash
exit 0
FAKE
fake sudo <<'FAKE'
#!/usr/bin/env bash
exec "$@"
FAKE
fake sleep <<'FAKE'
#!/usr/bin/env bash
exit 0
FAKE

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}
# sixteen_test NAME [OUTPUT]: ./sixteen test with the stand-ins, in
# build-NAME, its output in OUTPUT.out (default NAME.out).
sixteen_test() {
  env -u SIXTEEN_CMAKE_ARGS -u SIXTEEN_EXTRA_PACKAGES PATH="$work/bin:$PATH" WORK="$work" \
    SIXTEEN_BUILD_DIR="$work/build-$1" "$sixteen" test > "$work/${2:-$1}.out" 2>&1
}

echo 3 > "$work/lists-held"
touch "$work/dpkg-held"
sixteen_test locked || fail "with apt's locks held for a while: $(cat "$work/locked.out")"
grep -q "waiting for it" "$work/locked.out" || fail "no word of the wait for apt's lock: $(cat "$work/locked.out")"
grep -q "DPkg::Lock::Timeout=[0-9]* install" "$work/apt.log" || fail "apt-get install does not wait for dpkg's lock"
rm -f "$work/dpkg-held"

touch "$work/interrupt"
if sixteen_test interrupted; then
  fail "the interrupted configure was reported as a success"
fi
sixteen_test interrupted || fail "the run after an interrupted configure: $(cat "$work/interrupted.out")"
[ "$(grep -c -- "-B $work/build-interrupted" "$work/cmake.log")" -eq 2 ] || fail "the second run did not configure again"

sixteen_test twice first & first=$!
sixteen_test twice second & second=$!
wait "$first" || fail "the first of two runs at once: $(cat "$work/first.out")"
wait "$second" || fail "the second of two runs at once: $(cat "$work/second.out")"
[ ! -f "$work/overlaps" ] || fail "$(sort -u "$work/overlaps")"

[ "$failed" -eq 0 ] && echo "./sixteen waited for apt's locks, configured again and took turns"
exit "$failed"
