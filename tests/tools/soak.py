#!/usr/bin/env python3
"""Bot runs back to back in one process, with the resident memory read at the start and at the end.

The game runs `autoplay` (a sanitizer build reports any fault and exits non-zero); its resident set is sampled
once the first run has begun and again before the last ends. Memory must stay flat: the end may exceed the start
by at most --growth-mb.

  soak.py QUORVEL [--runs N] [--chapter C] [--growth-mb M]
CTest runs a short soak; run it by hand with --runs 40 for the long form.
"""
import argparse
import os
import subprocess
import sys
import time


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024.0
    except OSError:
        return None
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--chapter", type=int, default=1)
    parser.add_argument("--growth-mb", type=float, default=64.0)
    args = parser.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    # The address sanitizer holds freed memory back in a quarantine that fills over the first runs; a small one
    # keeps what is measured the game's own memory.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS", ""), "quarantine_size_mb=4"]))
    game = subprocess.Popen([args.exe, "autoplay", "--chapter", str(args.chapter), "--runs", str(args.runs),
                             "--max-frames", "3600"], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)
    samples = []
    lines = []
    # The first summary line marks the end of the first run: memory is read from then on.
    for line in game.stdout:
        lines.append(line)
        sample = rss_mb(game.pid)
        if sample is not None:
            samples.append(sample)
    _, err = game.communicate()
    failures = []
    if game.returncode != 0:
        failures.append(f"autoplay exits {game.returncode}: {err.strip()[-600:]}")
    if "ERROR: AddressSanitizer" in err or "runtime error:" in err or "LeakSanitizer" in err:
        failures.append("a sanitizer report")
    if len(lines) != args.runs:
        failures.append(f"{len(lines)} run summaries for {args.runs} runs")
    start = samples[0] if samples else 0.0
    end = samples[-1] if samples else 0.0
    if samples and end - start > args.growth_mb:
        failures.append(f"memory grew from {start:.0f} MB to {end:.0f} MB")
    for failure in failures:
        print("FAIL:", failure)
    print(f"soak: {len(lines)} runs, {0 if not failures else len(failures)} reports, memory {start:.0f} MB after the "
          f"first run, {end:.0f} MB after the last")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
