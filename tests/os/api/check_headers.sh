#!/usr/bin/env bash
# The platform's public headers stand alone outside the os layer, and its
# private ones refuse to be included there: what the class library and the
# programs see of the platform is platform/os/windows.h and its topic headers.
#
#   check_headers.sh COMPILER SOURCE_DIR
set -u
compiler="$1"
root="$2"
status=0

compile() { # compile HEADER: syntax-check a file that includes only it, as a program would
  printf '#include "%s"\n' "$1" | "$compiler" -std=c++20 -fsyntax-only -x c++ -I "$root" - 2>&1
}

for header in platform/os/windows.h platform/os/types.h "$root"/platform/os/api/*.h; do
  header="${header#"$root"/}"
  if ! output="$(compile "$header")"; then
    echo "public header $header does not compile on its own outside the os layer:"
    echo "$output" | head -n 20
    status=1
  fi
done

for header in platform/os/kernel/internal.h platform/os/gdi/internal.h platform/os/user/internal.h \
  platform/os/user/window/Window.h platform/os/gdi/dc/DeviceContext.h; do
  if [ ! -f "$root/$header" ]; then
    echo "private header $header is gone: update this check"
    status=1
  elif output="$(compile "$header")"; then
    echo "private header $header compiles outside the os layer; it must include platform/os/private.h"
    status=1
  elif ! grep -q 'internal to platform/os' <<< "$output"; then
    echo "private header $header fails outside the os layer, but not with the private-header guard:"
    echo "$output" | head -n 20
    status=1
  fi
done

exit "$status"
