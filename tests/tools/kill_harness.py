#!/usr/bin/env python3
"""Kills the game at random moments while the bot plays, and checks that nothing is torn or lost.

The real game runs headless (`autoplay`, the bot playing chapter runs into one data directory) and gets SIGKILL
after a random time. After each kill every save must load (`save check` exits 0, no file kept aside as damaged,
no temporary file left once the next start has tidied up), and the running totals the saves keep (plays, score,
bosses) must not fall below what the last check saw: what was saved before the kill is never lost.

  kill_harness.py QUORVEL [--kills N] [--seed S] [--max-seconds T]
CTest runs a few kills; run it by hand with --kills 300 for the long form.
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def totals(exe, data, env):
    result = subprocess.run([exe, "save", "check", data], env=env, capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        return None, f"save check exits {result.returncode}: {result.stderr.strip()[-400:]}"
    found = {}
    for line in result.stdout.splitlines():
        name, _, document = line.partition(": ")
        if name == "cumulative.sav" and document.startswith("{"):
            record = json.loads(document)
            found = {key: record.get(key, 0) for key in ("CumulativeScore", "CumBossClear", "CumPlayCount")}
    return found, None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("exe")
    parser.add_argument("--kills", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--max-seconds", type=float, default=6.0)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    failures = []
    checked_files = 0
    with tempfile.TemporaryDirectory(prefix="quorvel-kill-") as data:
        previous = {}
        for kill in range(args.kills):
            game = subprocess.Popen([args.exe, "autoplay", "--chapter", "1", "--runs", "100000", "--seed",
                                     str(args.seed + kill), "--data-dir", data],
                                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(rng.uniform(0.5, args.max_seconds))
            game.send_signal(signal.SIGKILL)
            game.wait()
            names = os.listdir(data)
            damaged = [n for n in names if ".damaged" in n]
            if damaged:
                failures.append(f"kill {kill}: files kept aside as damaged: {damaged}")
            checked_files += sum(1 for n in names if n.endswith(".sav") or n == "settings.json")
            now, error = totals(args.exe, data, env)
            if error:
                failures.append(f"kill {kill}: {error}")
                continue
            for key, value in previous.items():
                if now.get(key, 0) < value:
                    failures.append(f"kill {kill}: {key} fell from {value} to {now.get(key, 0)}")
            previous = now or previous
        # The next start removes what interrupted writes left behind.
        subprocess.run([args.exe, "play", "--headless", "--frames", "2", "--data-dir", data], env=env,
                       capture_output=True, timeout=300)
        leftovers = [n for n in os.listdir(data) if ".tmp" in n]
        if leftovers:
            failures.append(f"temporary files left after a start: {leftovers}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"kill harness: {args.kills} kills, {checked_files} files checked, {len(failures)} torn or lost")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
