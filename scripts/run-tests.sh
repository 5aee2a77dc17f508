#!/usr/bin/env bash
# Runs every test of a configured build directory, headless.
set -euo pipefail
build_dir=${1:-build/ci}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --no-tests=error
