#!/bin/sh
# Builds the desktop program and starts it. Without a display it says so before building;
# --xvfb starts the program on a virtual display, --cli builds and runs gerolan-cli instead.
set -e
cd "$(dirname "$0")/.."

mode=window
case "${1:-}" in
  --xvfb) mode=xvfb; shift ;;
  --cli) mode=cli; shift ;;
esac

if [ "$mode" = window ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
There is no display to show the desktop program on (DISPLAY and WAYLAND_DISPLAY are not set).
Either start it on a virtual display:
    sh scripts/run.sh --xvfb
or use the command-line program, which needs none:
    sh scripts/run.sh --cli --report
MSG
  exit 2
fi

# Installing and building talk on stderr; the standard output belongs to the program.
case "$mode" in
  cli)
    sh scripts/build.sh build gerolan-cli -DCMAKE_BUILD_TYPE=Release || exit
    exec build/cli/gerolan-cli "$@" ;;
  xvfb)
    sh scripts/build.sh build gerolan -DCMAKE_BUILD_TYPE=Release || exit
    exec xvfb-run -a -s "-screen 0 1280x1024x24" build/app/gerolan "$@" ;;
  *)
    sh scripts/build.sh build gerolan -DCMAKE_BUILD_TYPE=Release || exit
    exec build/app/gerolan "$@" ;;
esac
