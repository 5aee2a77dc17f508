#!/usr/bin/env bash
# For machines without a display: the bot plays the tutorial chapter headless
# (its summary is printed as JSON), then screenshots of the game are written.
set -euo pipefail
bin=${1:-build/release/quorvel}
out=${2:-build/demo}
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$bin" autoplay --chapter 0 --runs 1 --seed 1 2>/dev/null | tee "$out/autoplay.json"
# A first start: loading screen, then straight into the tutorial's first stage and its first guide.
"$bin" play --headless --frames 40 --data-dir "$data" --screenshot "$out/loading.png" 2>/dev/null
"$bin" play --headless --frames 700 --data-dir "$data" --screenshot "$out/tutorial.png" 2>/dev/null
# The bot at play: pictures every second and a half of a tutorial stage and of chapter 1's first stage.
rm -rf "$out/play"
for stage in ST_0_0_01 ST_1_0_01; do
  "$bin" autoplay --stage "$stage" --tries 1 --seed 1 --screenshots "$out/play" --screenshot-every 90 2>/dev/null \
    | tee -a "$out/autoplay.json"
done
"$bin" play --headless --frames 60 --showcase --screenshot "$out/showcase.png" 2>/dev/null
echo "demo: bot summary and screenshots written to $out/"
