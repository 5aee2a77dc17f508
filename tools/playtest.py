#!/usr/bin/env python3
"""Play-tests stage layouts with the bot and writes a report.

Every layout listed by the chapter library (or those picked with --chapter or
--stage) is played by `quorvel autoplay --stage NAME --tries N --seed S`, in
parallel processes. Seeds are fixed, so the same build and content give the
same report. Writes tools/playtest-report.md and the raw JSON lines, one per
try, next to it (playtest-results.jsonl).

Build the game in release first, for example:
  cmake -S . -B build/playtest-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_BENCH=OFF
  ninja -C build/playtest-rel quorvel
  tools/playtest.py --exe build/playtest-rel/quorvel
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
from collections import OrderedDict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_EXE_CANDIDATES = [
    "build/playtest-rel/quorvel",
    "build/release/quorvel",
    "build/playtest/quorvel",
]
LOW_CLEAR_RATE = 0.5
TIMINGS_PATH = os.path.join(ROOT, "tools", "stagegen", "timings.py")
# A layout's clear time is measured once this many of its tries cleared; fewer say little about its pace.
MIN_TIMED_CLEARS = 3


class Layout:
    def __init__(self, name, chapter, block, boss):
        self.name = name
        self.chapter = chapter
        self.block = block
        self.boss = boss
        self.tries = []
        self.error = ""

    def clears(self):
        return [t for t in self.tries if t.get("cleared")]

    def clear_rate(self):
        return len(self.clears()) / len(self.tries) if self.tries else 0.0


def find_exe(given):
    if given:
        return os.path.abspath(given)
    for candidate in DEFAULT_EXE_CANDIDATES:
        path = os.path.join(ROOT, candidate)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    sys.exit("playtest: no quorvel executable found; build one (see --help) or pass --exe")


def list_layouts(exe):
    out = subprocess.run([exe, "autoplay", "--list-stages"], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit("playtest: `%s autoplay --list-stages` failed (exit %d):\n%s" % (exe, out.returncode, out.stderr))
    layouts = []
    for number, line in enumerate(out.stdout.splitlines(), 1):
        parts = line.split()
        if len(parts) != 4 or parts[3] not in ("normal", "boss"):
            sys.exit("playtest: line %d of the stage list is not 'name chapter block normal|boss': %r" % (number, line))
        layouts.append(Layout(parts[0], int(parts[1]), int(parts[2]), parts[3] == "boss"))
    return layouts


def model_options(args):
    """The autoplay options that choose the bot's model and its settings."""
    cmd = ["--model", args.model]
    for flag, value in (("--aim-error", args.aim_error), ("--reaction", args.reaction),
                        ("--missed-flips", args.missed_flips)):
        if value is not None:
            cmd += [flag, "%g" % value]
    return cmd


def play(exe, layout, tries, seed, timeout, model):
    """Runs the tries of one layout; fills layout.tries or layout.error."""
    cmd = [exe, "autoplay", "--stage", layout.name, "--tries", str(tries), "--seed", str(seed)] + model
    try:
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        layout.error = "no answer within %d s" % timeout
        return layout
    for line in out.stdout.splitlines():
        line = line.strip()
        if not line.startswith("{"):
            continue
        try:
            layout.tries.append(json.loads(line))
        except json.JSONDecodeError as e:
            layout.error = "unreadable result line %r (%s)" % (line[:80], e)
    if out.returncode != 0:
        tail = out.stderr.strip().splitlines()[-3:]
        layout.error = "exit %d: %s" % (out.returncode, " | ".join(tail))
    elif len(layout.tries) != tries:
        layout.error = "%d of %d tries reported" % (len(layout.tries), tries)
    return layout


def raw_path(report_path):
    """The raw results next to a report: playtest-results.jsonl for the default report, else <report>.jsonl."""
    directory, name = os.path.split(os.path.abspath(report_path))
    if name == "playtest-report.md":
        return os.path.join(directory, "playtest-results.jsonl")
    return os.path.join(directory, os.path.splitext(name)[0] + ".jsonl")


def write_atomically(path, text):
    directory = os.path.dirname(os.path.abspath(path))
    fd, tmp = tempfile.mkstemp(dir=directory, prefix=".playtest-")
    try:
        with os.fdopen(fd, "w") as f:
            f.write(text)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        os.unlink(tmp)
        raise


def measured_clear(tries):
    """A layout's median clear time in seconds over its tries, or None when too few cleared to tell or half
    of them ran out of time. A try that ran out of time would have cleared later, if at all: it counts as
    slower than every clear. Balls lost say nothing about the pace and are left out."""
    clears = sorted(t["seconds_used"] for t in tries if t.get("cleared"))
    if len(clears) < MIN_TIMED_CLEARS:
        return None
    times = clears + [float("inf")] * sum(1 for t in tries if t.get("end") == "time_out")
    middle = len(times) // 2
    median = times[middle] if len(times) % 2 else (times[middle - 1] + times[middle]) / 2
    return None if median == float("inf") else median


def timings_text(layouts):
    """tools/stagegen/timings.py with the clear times of the layouts played: each normal layout's median clear
    time, keyed as the generator keys it (name, and redraw count once drawn again). Layouts not played keep
    their entries; a played one cleared too rarely, or timed out in half its tries, loses its entry."""
    sys.path.insert(0, os.path.join(ROOT, "tools", "stagegen"))
    sys.dont_write_bytecode = True
    from redraws import REDRAWS
    from timings import CLEAR_SECONDS
    with open(TIMINGS_PATH, encoding="utf-8") as f:
        head = f.read().split("CLEAR_SECONDS = ", 1)[0]
    measured = dict(CLEAR_SECONDS)
    for l in layouts:
        if l.boss:
            continue
        key = l.name + ("/redraw%d" % REDRAWS[l.name] if REDRAWS.get(l.name) else "")
        for old in [k for k in measured if k.split("/")[0] == l.name]:
            del measured[old]
        median = measured_clear(l.tries)
        if median is not None:
            measured[key] = median
    lines = [head + "CLEAR_SECONDS = {"]
    lines += ['    "%s": %.1f,' % (key, measured[key]) for key in sorted(measured)]
    lines.append("}")
    return "\n".join(lines) + "\n"


NOTES_HEADING = "## Notes"


def with_notes(text, path):
    """The report with the hand-written notes (from a `## Notes` heading on) of the report now at path kept
    at its end: the before-and-after figures and what the bot models outlive a fresh play-test."""
    try:
        with open(path, encoding="utf-8") as f:
            old = f.read()
    except OSError:
        return text
    at = old.find("\n" + NOTES_HEADING + "\n")
    return text if at < 0 else text.rstrip("\n") + "\n" + old[at:]


def seconds(value):
    return "%.1f" % value


def ends_text(layout):
    counts = OrderedDict()
    for t in layout.tries:
        counts[t.get("end", "?")] = counts.get(t.get("end", "?"), 0) + 1
    return ", ".join("%s %d" % (k, v) for k, v in counts.items())


def lodged_text(layout):
    """Where the ball lay still (for at least 10 s) when a try timed out."""
    spots = ["(%.1f, %.1f) %d s" % (t["ball_at"][0], t["ball_at"][1], t["ball_still_seconds"])
             for t in layout.tries
             if t.get("end") == "time_out" and t.get("ball_still_seconds", 0) >= 10 and "ball_at" in t]
    return "ball lodged at " + ", ".join(spots) if spots else ""


LODGE_SECONDS = 10.0
# The designed curve for the human model, per chapter: the share of one-ball first tries of normal layouts
# cleared, and the mean share of the time limit the clears take. Clear rates fall by six points a chapter from
# 95 % to 65 %; time used rises from a third to three quarters. The generator's per-chapter knobs and pace
# (tools/stagegen) are tuned until the measured curve follows it.
TARGETS = {1: (0.95, 0.33), 2: (0.89, 0.41), 3: (0.83, 0.50), 4: (0.77, 0.58), 5: (0.71, 0.67), 6: (0.65, 0.75)}


def lodged(t):
    """A try in which the ball lay still in play for LODGE_SECONDS or more."""
    return max(t.get("longest_still_seconds", 0.0), t.get("ball_still_seconds", 0.0)) >= LODGE_SECONDS


def curve_rows(layouts):
    """Per chapter, over its normal layouts: first-try clear rate, share of the limit used by the clears,
    balls lost (tries ended by a fall), lodges, and the ball search's nudges and charges."""
    rows = []
    chapters = OrderedDict()
    for l in layouts:
        if not l.boss:
            chapters.setdefault(l.chapter, []).append(l)
    for chapter, members in chapters.items():
        tries = [t for l in members for t in l.tries]
        if not tries:
            continue
        clears = [t for t in tries if t.get("cleared")]
        used = [t["seconds_used"] / t["time_limit"] for t in clears if t.get("time_limit")]
        target = TARGETS.get(chapter)
        rows.append("| %d | %d | %d %% | %s | %d %% | %s | %d | %d | %d | %d | %d |" % (
            chapter, len(tries), round(100 * len(clears) / len(tries)),
            "%d %%" % round(100 * target[0]) if target else "–",
            round(100 * sum(used) / len(used)) if used else 0,
            "%d %%" % round(100 * target[1]) if target else "–",
            sum(1 for t in tries if t.get("end") == "game_over"),
            sum(1 for t in tries if t.get("end") == "time_out"),
            sum(1 for t in tries if lodged(t)),
            sum(t.get("nudges", 0) for t in tries), sum(t.get("rescue_charges", 0) for t in tries)))
    return rows


def layout_row(layout):
    limit = max((t.get("time_limit", 0.0) for t in layout.tries), default=0.0)
    clears = layout.clears()
    if clears:
        used = [t["seconds_used"] for t in clears]
        mean, worst = sum(used) / len(used), max(used)
        timing = "%s | %s | %d%%" % (seconds(mean), seconds(worst), round(100 * worst / limit) if limit else 0)
    else:
        timing = "– | – | –"
    name = layout.name + (" (boss)" if layout.boss else "")
    rate = "%d/%d" % (len(clears), len(layout.tries))
    if layout.error:
        rate += " ⚠"
    return "| %s | %s | %s | %s | %s |" % (name, rate, timing, seconds(limit), ends_text(layout))


def report(layouts, args, command):
    lines = ["# Play-test report", ""]
    if args.model == "human":
        hand = ("The bot plays on its human model: it sees the ball a reaction time late (%s s) and leads it from "
                "there, aims with a spread of a few degrees (standard deviation %s°), misses a share of the flips it "
                "should make (%s), drags at a person's speed and works the flippers whenever the ball comes down "
                "outside the catch zone. It does not model fatigue, learning a layout, nerves, a finger hiding the "
                "ball, or a person's better sense of what a bounce will do; its shot choice (a clear straight line, "
                "or one bank off a side wall) is simpler than a good player's."
                % (args.reaction if args.reaction is not None else 0.25,
                   args.aim_error if args.aim_error is not None else 3,
                   args.missed_flips if args.missed_flips is not None else 0.1))
    else:
        hand = ("The bot plays on its exact model: it sees the ball as it is, acts on the frame it decides and aims "
                "within ±%s°. That is a very skilled player's hand, so its clear rates are an upper bound for "
                "people." % (args.aim_error if args.aim_error is not None else 1.5))
    lines.append("The bot plays each layout %d times, each try a fresh game with a fresh save (one ball, no item, "
                 "abilities at level 0), seeds %d to %d. A try ends at the stage's first end: cleared (the last core "
                 "died in time), game_over (the ball fell), time_out, or max_frames. Times are stage-clock seconds; "
                 "mean and worst are over the cleared tries, and the percentage is the worst clear against the limit. "
                 % (args.tries, args.seed, args.seed + args.tries - 1) + hand)
    lines += ["", "Reproduce: `%s`" % command, ""]
    lines += ["## Difficulty curve", "",
              "Normal layouts only. Clear rate: tries cleared in time; time used: the mean share of the limit the "
              "clears took; balls lost: tries that ended with a fall; lodged: tries in which the ball lay still in "
              "play for %d s or more; nudges and charges: the ball search's rescues." % LODGE_SECONDS, "",
              "| chapter | tries | clear rate | target | time used | target | balls lost | time-outs | lodged | nudges "
              "| charges |",
              "|---|---|---|---|---|---|---|---|---|---|---|"]
    lines += curve_rows(layouts)
    lines.append("")

    chapters = OrderedDict()
    for layout in layouts:
        chapters.setdefault(layout.chapter, OrderedDict()).setdefault(layout.block, []).append(layout)

    total_tries = sum(len(l.tries) for l in layouts)
    total_clears = sum(len(l.clears()) for l in layouts)
    lines += ["## Totals", "", "| chapter | layouts | tries | clears | clear rate | layouts below 50 % |",
              "|---|---|---|---|---|---|"]
    for chapter, blocks in chapters.items():
        members = [l for ls in blocks.values() for l in ls]
        tries = sum(len(l.tries) for l in members)
        clears = sum(len(l.clears()) for l in members)
        low = sum(1 for l in members if l.clear_rate() < LOW_CLEAR_RATE)
        lines.append("| %d | %d | %d | %d | %d %% | %d |" % (chapter, len(members), tries, clears,
                                                               round(100 * clears / tries) if tries else 0, low))
    lines.append("| all | %d | %d | %d | %d %% | %d |" % (
        len(layouts), total_tries, total_clears, round(100 * total_clears / total_tries) if total_tries else 0,
        sum(1 for l in layouts if l.clear_rate() < LOW_CLEAR_RATE)))
    lines.append("")

    for chapter, blocks in chapters.items():
        lines += ["## Chapter %d" % chapter, ""]
        for block, members in blocks.items():
            tries = sum(len(l.tries) for l in members)
            clears = sum(len(l.clears()) for l in members)
            lines += ["### Block %d — %d of %d tries cleared" % (block, clears, tries), "",
                      "| layout | cleared | mean s | worst s | worst/limit | limit s | ends |",
                      "|---|---|---|---|---|---|---|"]
            lines += [layout_row(l) for l in members]
            lines.append("")

    low = [l for l in layouts if l.clear_rate() < LOW_CLEAR_RATE]
    lines += ["## Below a 50 % clear rate", ""]
    if low:
        lines += ["- %s (chapter %d, block %d%s): %d/%d cleared; %s%s%s" % (
            l.name, l.chapter, l.block, ", boss" if l.boss else "", len(l.clears()), len(l.tries), ends_text(l),
            "; " + lodged_text(l) if lodged_text(l) else "", "; " + l.error if l.error else "") for l in low]
    else:
        lines.append("None.")
    lodged = [l for l in layouts if l.clear_rate() >= LOW_CLEAR_RATE and lodged_text(l)]
    if lodged:
        lines += ["", "## Other layouts where the ball lodged", "",
                  "Tries that timed out with the ball lying still in play (world units: x runs from about -6.7 at "
                  "the left wall to 6.7 at the right, y = 0 is the centre of the first view):", ""]
        lines += ["- %s: %s" % (l.name, lodged_text(l)) for l in lodged]
    errors = [l for l in layouts if l.error]
    if errors:
        lines += ["", "## Runs that went wrong", ""]
        lines += ["- %s: %s" % (l.name, l.error) for l in errors]
    lines.append("")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", help="the quorvel executable (default: a release build under build/)")
    parser.add_argument("--chapter", type=int, action="append", help="only layouts of this chapter (repeatable)")
    parser.add_argument("--stage", action="append", help="only this layout (repeatable)")
    parser.add_argument("--tries", type=int, default=4, help="tries per layout (default 4)")
    parser.add_argument("--seed", type=int, default=1, help="seed of each layout's first try (default 1)")
    parser.add_argument("--model", choices=("human", "exact"), default="human",
                        help="the bot's model: human (a person's reaction, aim and misses; the default) or exact")
    parser.add_argument("--aim-error", type=float, default=None,
                        help="error of the bot's aimed shots in degrees (default: the model's own)")
    parser.add_argument("--reaction", type=float, default=None,
                        help="the bot's reaction delay in seconds (default: the model's own)")
    parser.add_argument("--missed-flips", type=float, default=None,
                        help="share of due flips the bot misses (default: the model's own)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="parallel processes (default: CPUs)")
    parser.add_argument("--timeout", type=int, default=1800, help="seconds one layout's tries may take")
    parser.add_argument("--from-results", metavar="JSONL",
                        help="write the report from earlier raw results instead of playing")
    parser.add_argument("--write-timings", action="store_true",
                        help="also write the layouts' median clear times to tools/stagegen/timings.py (their time "
                             "limits follow them on the next regeneration)")
    parser.add_argument("--out", default=os.path.join(ROOT, "tools", "playtest-report.md"),
                        help="report path; the raw JSON lines go next to it (playtest-results.jsonl for the "
                             "default report, else the report's name with .jsonl)")
    args = parser.parse_args()
    if args.tries < 1 or args.jobs < 1:
        sys.exit("playtest: --tries and --jobs must be at least 1")

    exe = find_exe(args.exe)
    layouts = list_layouts(exe)
    if args.chapter:
        layouts = [l for l in layouts if l.chapter in args.chapter]
    if args.stage:
        known = {l.name for l in layouts}
        missing = [s for s in args.stage if s not in known]
        if missing:
            sys.exit("playtest: not listed by the chapter library: %s" % ", ".join(missing))
        layouts = [l for l in layouts if l.name in args.stage]
    if not layouts:
        sys.exit("playtest: no layout to play")

    if args.from_results:
        by_name = {l.name: l for l in layouts}
        with open(args.from_results) as f:
            for number, line in enumerate(f, 1):
                try:
                    t = json.loads(line)
                except json.JSONDecodeError as e:
                    sys.exit("playtest: %s line %d is not JSON: %s" % (args.from_results, number, e))
                if t.get("stage") in by_name:
                    by_name[t["stage"]].tries.append(t)
        layouts = [l for l in layouts if l.tries]
        write_atomically(args.out, with_notes(report(layouts, args, "tools/playtest.py --tries %d --seed %d %s" % (
            args.tries, args.seed, " ".join(model_options(args)))), args.out))
        print("playtest: wrote %s from %s" % (args.out, args.from_results), file=sys.stderr)
        if args.write_timings:
            write_atomically(TIMINGS_PATH, timings_text(layouts))
            print("playtest: wrote %s" % TIMINGS_PATH, file=sys.stderr)
        return 0

    print("playtest: %d layouts x %d tries with %d jobs (%s)" % (len(layouts), args.tries, args.jobs, exe),
          file=sys.stderr)
    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        model = model_options(args)
        futures = [pool.submit(play, exe, l, args.tries, args.seed, args.timeout, model) for l in layouts]
        for future in concurrent.futures.as_completed(futures):
            layout = future.result()
            done += 1
            print("playtest: [%d/%d] %s %d/%d cleared%s" % (done, len(layouts), layout.name, len(layout.clears()),
                                                          len(layout.tries), " (" + layout.error + ")"
                                                          if layout.error else ""), file=sys.stderr)

    command = "tools/playtest.py --tries %d --seed %d " % (args.tries, args.seed) + " ".join(model_options(args))
    command += "".join(" --chapter %d" % c for c in args.chapter or [])
    command += "".join(" --stage %s" % s for s in args.stage or [])
    write_atomically(args.out, with_notes(report(layouts, args, command), args.out))
    raw = raw_path(args.out)
    write_atomically(raw, "".join(json.dumps(t, sort_keys=True) + "\n" for l in layouts for t in l.tries))
    print("playtest: wrote %s and %s" % (args.out, raw), file=sys.stderr)
    if args.write_timings:
        write_atomically(TIMINGS_PATH, timings_text(layouts))
        print("playtest: wrote %s" % TIMINGS_PATH, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
