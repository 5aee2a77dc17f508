#!/usr/bin/env bash
# Runs every benchmark program of a release build and prints its figures.
set -euo pipefail
build_dir=${1:-build/release}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
found=0
for b in "$build_dir"/bench/*/bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  "$b" --benchmark_counters_tabular=true
done
[ "$found" = 1 ] || { echo "no benchmark programs found in $build_dir/bench"; exit 1; }
