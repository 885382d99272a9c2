#!/bin/sh
# Installs the packages Gerolan needs, then configures and builds one target (or all) in a build
# folder. Everything it says goes to stderr, so that the standard output stays the program's.
# Exit status 4: the packages could not be installed; 5: the configuration or the build failed.
# Usage: sh scripts/build.sh BUILD_DIR TARGET|all [CMAKE_OPTION...]
cd "$(dirname "$0")/.."
dir=$1 target=$2
shift 2
sh scripts/install-deps.sh >&2 || exit 4
cmake -S . -B "$dir" "$@" >&2 || exit 5
cmake --build "$dir" -j "$(nproc)" --target "$target" >&2 || exit 5
