#!/bin/sh
# Builds Gerolan and starts it.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
if [ -x build/app/gerolan ]; then exec build/app/gerolan "$@"; fi
exec build/cli/gerolan-cli --report "$@"
