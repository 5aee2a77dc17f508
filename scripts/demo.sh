#!/usr/bin/env bash
# For machines without a display: plays headless and writes screenshots.
set -euo pipefail
bin=${1:-build/release/quorvel}
out=${2:-build/demo}
mkdir -p "$out"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$bin" play --headless --frames 360 --screenshot "$out/scene.png"
echo "demo: screenshots written to $out/"
