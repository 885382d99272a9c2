#!/bin/sh
# Builds Gerolan and runs every test. With --sanitize, builds with ASan and UBSan in build-sanitize.
set -e
cd "$(dirname "$0")/.."
build=build type=Release flags=""
if [ "${1:-}" = "--sanitize" ]; then build=build-sanitize type=Debug flags="-DGEROLAN_SANITIZE=ON -DGEROLAN_BENCH=OFF"; fi
sh scripts/build.sh "$build" all -DCMAKE_BUILD_TYPE=$type $flags || exit
# What OpenCASCADE never frees of its own is not reported as a leak of the program's.
LSAN_OPTIONS="suppressions=$(pwd)/tests/opencascade-leaks.supp:print_suppressions=0" \
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
