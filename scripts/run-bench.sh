#!/usr/bin/env bash
# Runs every benchmark program of a release build and prints its figures.
# Each benchmark is repeated (BENCH_REPETITIONS, default 3) and reported as
# median, mean and spread, since the machine may be busy with other work;
# read the medians. Figures carry their goal beside them (*_goal counters).
set -euo pipefail
build_dir=${1:-build/release}
repetitions=${BENCH_REPETITIONS:-3}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
found=0
for b in "$build_dir"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  "$b" --benchmark_counters_tabular=true --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true
done
[ "$found" = 1 ] || { echo "no benchmark programs found in $build_dir/bench"; exit 1; }
