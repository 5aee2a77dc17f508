#!/usr/bin/env python3
"""Measures what a run pays: the bot plays runs and the saves are read back.

For every chapter asked for, the bot plays `--runs` runs one after another in
one save directory (a player who keeps playing), each run a separate
`quorvel autoplay --runs 1` with the next seed. Between runs the saves are
read with `quorvel save check` and the difference is the run's income: gold,
gems, rank score (the rank pass's points), items that arrived, and the
kills (rank score over the kill score). Chapters run in parallel processes.
Daily quests are not counted by the bot's runs (they wait for the trusted
day), so tools/economy.py derives quest pace from the kills.

Writes the income table as JSON (default tools/income.json, which
tools/economy.py reads) and prints it as a Markdown table.

    tools/income.py --exe build/dev/quorvel --chapters 1 2 3 --runs 8

The result-page advertisement (triple gold), chests and quest claims are not
played by the bot; tools/economy.py adds them from its model of a daily
player.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "tools", "income.json")


def load_kill_score():
    with open(os.path.join(ROOT, "content", "balance", "score.json"), encoding="utf-8") as f:
        return max(1, int(json.load(f)["EnemyKill"]))


def run_env():
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    env.setdefault("QUORVEL_CONTENT_DIR", os.path.join(ROOT, "content"))
    return env


def read_saves(exe, directory):
    """The save records of `directory` as {file: document}; a missing or unreadable file is left out."""
    proc = subprocess.run([exe, "save", "check", directory], capture_output=True, text=True, env=run_env())
    saves = {}
    for line in proc.stdout.splitlines():
        name, sep, doc = line.partition(": ")
        if not sep or not doc.startswith("{"):
            continue
        try:
            saves[name] = json.loads(doc)
        except json.JSONDecodeError:
            print(f"{directory}/{name}: not JSON in `save check` output, ignored", file=sys.stderr)
    return saves


def holdings(saves):
    """The figures a run can change, from one reading of the saves."""
    currency = saves.get("currency.sav", {})
    items = saves.get("items.sav", {})
    item_rows = items.get("ListItems", items.get("Items", [])) if isinstance(items, dict) else []
    copies = 0
    for row in item_rows:
        count = row.get("Count", 0)
        copies += count.get("Value", 0) if isinstance(count, dict) else int(count or 0)
        copies += max(0, int(row.get("Level", 0)))
    return {
        "gold": int(currency.get("Gold", 0)),
        "gems": int(currency.get("Gem", 0)),
        "rank_score": int(saves.get("rankpass.sav", {}).get("RankScore", 0)),
        "items": copies,
    }


def play_chapter(exe, chapter, runs, seed, model, max_frames):
    kill_score = load_kill_score()
    workdir = tempfile.mkdtemp(prefix=f"quorvel-income-{chapter}-")
    try:
        rows = []
        before = holdings(read_saves(exe, workdir))
        for i in range(runs):
            cmd = [exe, "autoplay", "--chapter", str(chapter), "--runs", "1", "--seed", str(seed + i),
                   "--model", model, "--data-dir", workdir]
            if max_frames:
                cmd += ["--max-frames", str(max_frames)]
            proc = subprocess.run(cmd, capture_output=True, text=True, env=run_env())
            summary = next((json.loads(l) for l in proc.stdout.splitlines() if l.startswith("{")), None)
            if proc.returncode != 0 or summary is None:
                tail = proc.stderr.strip().splitlines()[-3:]
                print(f"chapter {chapter} seed {seed + i}: autoplay failed (exit {proc.returncode}): "
                      + " | ".join(tail), file=sys.stderr)
                continue
            after = holdings(read_saves(exe, workdir))
            rows.append({
                "seed": seed + i,
                "stages_cleared": summary["stages_cleared"],
                "highest_stage": summary["highest_stage"],
                "score": summary["score"],
                "end": summary["end"],
                "gold": after["gold"] - before["gold"],
                "gems": after["gems"] - before["gems"],
                "rank_score": after["rank_score"] - before["rank_score"],
                "items": after["items"] - before["items"],
                "kills": (after["rank_score"] - before["rank_score"]) // kill_score,
            })
            before = after
        return chapter, rows
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def summarise(chapter, rows):
    if not rows:
        return {"chapter": chapter, "runs": 0}
    mean = lambda key: round(statistics.mean(r[key] for r in rows), 1)
    return {
        "chapter": chapter,
        "runs": len(rows),
        "gold": mean("gold"),
        "gold_min": min(r["gold"] for r in rows),
        "gold_max": max(r["gold"] for r in rows),
        "gems": mean("gems"),
        "rank_score": mean("rank_score"),
        "items": mean("items"),
        "stages_cleared": mean("stages_cleared"),
        "kills": mean("kills"),
        "ends": {e: sum(1 for r in rows if r["end"] == e) for e in sorted({r["end"] for r in rows})},
        "per_run": rows,
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--exe", default=os.path.join(ROOT, "build", "dev", "quorvel"), help="the game binary")
    ap.add_argument("--chapters", type=int, nargs="+", default=[1, 2, 3])
    ap.add_argument("--runs", type=int, default=8, help="runs per chapter")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--model", default="human", choices=["human", "exact"])
    ap.add_argument("--max-frames", type=int, default=0, help="frames after which a run is stopped (0: the bot's)")
    ap.add_argument("--jobs", type=int, default=3, help="chapters played at once")
    ap.add_argument("--out", default=DEFAULT_OUT, help="where the income table is written")
    args = ap.parse_args()
    if not os.access(args.exe, os.X_OK):
        sys.exit(f"{args.exe}: no game binary there (build it, or pass --exe)")

    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(play_chapter, args.exe, c, args.runs, args.seed, args.model, args.max_frames)
                   for c in args.chapters]
        for f in concurrent.futures.as_completed(futures):
            chapter, rows = f.result()
            results[chapter] = summarise(chapter, rows)

    table = {"model": args.model, "seed": args.seed, "runs_per_chapter": args.runs,
             "chapters": [results[c] for c in sorted(results)]}
    # Written beside the target and renamed over it, so an interrupted run leaves the old table whole.
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(table, f, indent=1)
        f.write("\n")
    os.replace(tmp, args.out)

    print(f"bot model {args.model}, {args.runs} runs a chapter from seed {args.seed}; written to {args.out}")
    print("| chapter | runs | stages cleared | gold (min-max) | gems | rank score | kills | items |")
    print("|---|---|---|---|---|---|---|---|")
    for c in table["chapters"]:
        if not c["runs"]:
            print(f"| {c['chapter']} | 0 | - | - | - | - | - | - |")
            continue
        print(f"| {c['chapter']} | {c['runs']} | {c['stages_cleared']} | {c['gold']:.0f} ({c['gold_min']}-{c['gold_max']})"
              f" | {c['gems']:.0f} | {c['rank_score']:.0f} | {c['kills']:.1f} | {c['items']:.1f} |")


if __name__ == "__main__":
    main()
