#!/bin/bash
# The start-up of gerolan-cli: the median wall time, from start to exit, of 20 runs of each
# kind of run on one core (taskset -c 0). The runs that write no STEP file, PDF or picture
# should take no more than 10 ms; the others are shown for comparison.
#   bash bench/cli-startup.sh [path/to/gerolan-cli]     (default: build/cli/gerolan-cli)
set -eu
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/cli/gerolan-cli}")
runs=20

# Every run on the same single core, the timing loop included.
if [ -z "${GEROLAN_BENCH_PINNED:-}" ]; then
  GEROLAN_BENCH_PINNED=1 exec taskset -c 0 bash "$0" "$cli"
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The median of `runs` wall times of one command, in milliseconds.
median_ms() {
  local times=() start end
  for _ in $(seq "$runs"); do
    start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    end=$EPOCHREALTIME
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) * 1000 }')")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}

measure() {
  local name=$1; shift
  printf '%-16s %8s ms\n' "$name" "$(median_ms "$cli" "$@")"
}

echo "gerolan-cli start to exit, median of $runs runs on one core:"
measure --help --help
measure --report --report
measure --data --data "$out/pair.dat"
measure --save-design --save-design "$out/pair.json"
measure --dxf --dxf "$out/pair.dxf"
echo "with the exports' libraries:"
measure --step --step "$out/pair.step"
measure --pdf --pdf "$out/pair.pdf"
measure --picture --picture "$out/pair.png"
