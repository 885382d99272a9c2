#!/bin/sh
# The design map's peak memory at the most nodes and the threads it starts on one core and on all
# the cores the process may run on. Usage: bench/design-map-peak.sh [path/to/gerolan-cli]
set -e
cli=${1:-build/cli/gerolan-cli}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

echo "mapNodes=1001:"
/usr/bin/time -v "$cli" --set mapNodes=1001 --design-map "$folder/map.json" 2>&1 |
    grep -E "Elapsed|Maximum resident set size"
echo "  file: $(stat -c %s "$folder/map.json") bytes"

# strace -c counts the calls that create threads; a run that creates none prints no line for them.
threads() {
    "$@" strace -f -qq -c -e trace=clone,clone3 "$cli" --design-map "$folder/map.json" 2>&1 >/dev/null |
        awk '$NF == "clone" || $NF == "clone3" { n += $4 } END { print n + 0 }'
}
echo "threads started by the map of 201 x 201 nodes:"
echo "  under taskset -c 0: $(threads taskset -c 0)"
echo "  on all $(nproc) cores: $(threads env)"
