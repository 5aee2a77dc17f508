#!/usr/bin/env bash
# Runs every test of a configured build directory, headless, then validates
# the shipped content with the game's own checker. TEST_JOBS sets how many tests run at once (default: every
# core).
set -euo pipefail
build_dir=${1:-build/ci}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$build_dir/quorvel" content check
ctest --test-dir "$build_dir" --output-on-failure -j "${TEST_JOBS:-$(nproc)}" --no-tests=error
