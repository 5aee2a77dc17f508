#!/usr/bin/env python3
"""Writes the stage layouts and chapter files of chapters 1 to 6.

    python3 tools/stagegen/stagegen.py              # regenerate content/ in place
    python3 tools/stagegen/stagegen.py --check      # exit 1 if content/ differs from what would be written
    python3 tools/stagegen/stagegen.py --out DIR    # write a content tree elsewhere (chapters/, stages/)

The same seed and options always give byte-identical files.
"""

import argparse
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bosses  # noqa: E402
import compose  # noqa: E402
import fairness  # noqa: E402
import layout  # noqa: E402
import pieces as pieces_module  # noqa: E402
from redraws import REDRAWS  # noqa: E402
from timings import CLEAR_SECONDS  # noqa: E402

CHAPTERS = range(1, 7)
BLOCKS = range(3)
POOL_SIZE = 12
NORMAL_STAGE_COUNT = 9
DEFAULT_SEED = "quorvel"

# The time estimate's seconds for a chapter's stage before its own addition.
BASE_SECONDS = {1: 45.0, 2: 50.0, 3: 50.0, 4: 55.0, 5: 55.0, 6: 60.0}
# The share of the estimate a normal stage's limit gets while the layout has no measured clear time. Boss
# stages keep the whole estimate.
PACE = {1: 0.35, 2: 0.30, 3: 0.30, 4: 0.27, 5: 0.25, 6: 0.25}
# A measured layout's limit as a multiple of its median clear on the human model (timings.py): the chapter's
# place on the difficulty curve. Loose early, so a slow first try still clears; tight late, where the clock
# is part of the challenge. Tuned on the play-test (tools/playtest-report.md).
LIMIT_OVER_CLEAR = {1: 2.4, 2: 2.2, 3: 2.3, 4: 1.6, 5: 1.4, 6: 1.15}
SECONDS_PER_HIT = 4.0       # a part to break, on average, for the time estimate
SECONDS_PER_HEIGHT = 2.5    # each unit of field above one view

ENEMY_TYPES = ["Normal", "Boss", "LineFollow", "MoveRound", "Shield_Half", "Shield_Split", "Shield_CType",
               "Shield_Double"]
SHAPES = ["Triangle", "Square", "Hexagon", "Octagon", "Follower", "Shielder", "Arounder"]
GIMMICK_TYPES = ["Slope45", "Slope60", "Round", "Linear", "SwingCannon", "SpinCannon", "Fan", "WallRectangle",
                 "WallTriangle", "WallArc", "Hole"]
PARTS = ["Core", "Layer", "Armor", "Weakpoint"]


def difficulty(chapter, block):
    """0 for the first block of chapter 1, 1 for the last block of chapter 6."""
    return ((chapter - 1) * len(BLOCKS) + block) / (len(CHAPTERS) * len(BLOCKS) - 1)


def stage_name(chapter, block, index):
    return "ST_%d_%d_%s" % (chapter, block, "B" if index is None else "%02d" % (index + 1))


def chapter_base(chapter):
    """The limit every stage of a chapter gets before its own addition: the paced base, in steps of 5 s."""
    return float(5 * round(BASE_SECONDS[chapter] * PACE[chapter] / 5))


def additional_seconds(chapter, pieces, ceiling, boss_extra=None, name=None):
    """Time on top of the chapter's base. A layout with a measured clear time gets the chapter's multiple of
    it, in whole seconds; one without, the work of the stage beyond what the base covers, at the chapter's
    pace, in steps of 5 s. A boss (`boss_extra`, its own addition to the estimate) keeps the unpaced
    estimate."""
    if boss_extra is not None:
        return boss_extra + BASE_SECONDS[chapter] - chapter_base(chapter)
    measured = CLEAR_SECONDS.get(timing_key(name)) if name else None
    if measured is not None:
        return float(max(0, math.ceil(measured * LIMIT_OVER_CLEAR[chapter] - 1e-9) - chapter_base(chapter)))
    hits = sum(p.hits for p in pieces)
    need = hits * SECONDS_PER_HIT + (ceiling - compose.SCREEN) * SECONDS_PER_HEIGHT
    extra = max(0.0, need - BASE_SECONDS[chapter] * 0.4) * PACE[chapter]
    return float(5 * int((extra + 4.999) // 5))


def timing_key(name):
    """A layout's key in timings.py: its name and, once drawn again, its redraw count, so that a redrawn
    layout never takes the clear time of the one it replaced."""
    return name + ("/redraw%d" % REDRAWS[name] if REDRAWS.get(name) else "")


def memo_of(pieces):
    """The enemies, then the gimmicks, each named once: "Octagon cell, half shield, bumper"."""
    names = []
    for p in sorted(pieces, key=lambda p: 0 if p.enemies else 1):
        if p.label != "slingshot" and p.label not in names:
            names.append(p.label)
    text = ", ".join(names)
    return text[:1].upper() + text[1:]


def stage_record(chapter, number, memo, seconds, ceiling, pieces):
    gimmicks = [g for p in pieces for g in p.gimmicks]
    enemies = [e for p in pieces for e in p.enemies]
    return layout.stage(chapter, number, memo, seconds, ceiling, gimmicks, enemies)


def build_block(seed, chapter, block):
    """The block's layouts as (name, record, kinds) and the boss's name."""
    t = difficulty(chapter, block)
    out = []
    first_number = block * (NORMAL_STAGE_COUNT + 1) + 1
    for index in range(POOL_SIZE):
        shift = chapter * 3 + block
        features = compose.enemy_features(t)
        enemy_feature = features[(index + shift) % len(features)]
        gimmick_feature = compose.GIMMICK_FEATURES[(index + shift) % len(compose.GIMMICK_FEATURES)]
        # A little spread inside the block so its pool is not all alike.
        local_t = min(1.0, max(0.0, t + (index % 4 - 1.5) * 0.02))
        name = stage_name(chapter, block, index)
        draw = "%s/%s" % (seed, name) + ("/redraw%d" % REDRAWS[name] if REDRAWS.get(name) else "")
        plan = compose.compose(draw, local_t, enemy_feature, gimmick_feature)
        memo = memo_of(plan.pieces)
        seconds = additional_seconds(chapter, plan.pieces, plan.ceiling, name=name)
        out.append((name, stage_record(chapter, first_number, memo, seconds, plan.ceiling, plan.pieces),
                    kinds_of(plan.pieces)))
    memo, ceiling, seconds, pieces = bosses.BOSSES[(chapter, block)]()
    pieces = fairness_pieces(pieces)
    problems = fairness.check_stage(pieces, ceiling)
    name = stage_name(chapter, block, None)
    if problems:
        raise RuntimeError("%s: %s" % (name, "; ".join(problems)))
    seconds = additional_seconds(chapter, pieces, ceiling, boss_extra=seconds)
    out.append((name, stage_record(chapter, first_number + NORMAL_STAGE_COUNT, memo, seconds, ceiling, pieces),
                kinds_of(pieces)))
    return out


def fairness_pieces(pieces):
    """A boss's pieces with the slingshots every stage keeps."""
    return pieces_module.slingshots() + list(pieces)


def kinds_of(pieces):
    kinds = set()
    for p in pieces:
        kinds |= p.kinds
    return kinds


def chapter_record(chapter, blocks):
    records = []
    for block, names in blocks:
        records.append(layout.block(block, NORMAL_STAGE_COUNT, names[:-1], names[-1]))
    next_chapter = "CH_%d" % (chapter + 1) if chapter + 1 in CHAPTERS else None
    last = len(BLOCKS) * (NORMAL_STAGE_COUNT + 1)
    return layout.chapter(chapter, chapter_base(chapter), records, next_chapter, 1, last, "")


def generate(seed):
    """Every file this tool owns as {relative path: text}, and the kinds of things the layouts use."""
    files = {}
    kinds = set()
    for chapter in CHAPTERS:
        blocks = []
        for block in BLOCKS:
            entries = build_block(seed, chapter, block)
            for name, record, used in entries:
                files[os.path.join("stages", name + ".asset")] = layout.text(record)
                kinds |= used
            blocks.append((block, [name for name, _, _ in entries]))
        files[os.path.join("chapters", "CH_%d.asset" % chapter)] = layout.text(chapter_record(chapter, blocks))
    library = {"ChapterStages": ["CH_0"] + ["CH_%d" % c for c in CHAPTERS]}
    files[os.path.join("chapters", "library.json")] = layout.text(library)
    return files, kinds


def report_pockets(seed):
    """Draws every layout, normal and boss, and lists each pocket where a resting ball would stay."""
    found = []
    draw = compose.compose

    def watched(name, t, enemy_feature, gimmick_feature):
        plan = draw(name, t, enemy_feature, gimmick_feature)
        found.extend((name, p) for p in fairness.pockets(fairness.holding_solids(plan.pieces), plan.ceiling))
        return plan

    compose.compose = watched
    try:
        files, _ = generate(seed)
    finally:
        compose.compose = draw
    for key, make in sorted(bosses.BOSSES.items()):
        _, ceiling, _, pieces = make()
        name = stage_name(key[0], key[1], None)
        found.extend((name, p) for p in fairness.pockets(fairness.holding_solids(fairness_pieces(pieces)), ceiling))
    for name, (x, y, depth) in found:
        print("stagegen: %s has a pocket at (%.1f, %.1f), %.1f deep, that holds a resting ball" % (name, x, y, depth),
              file=sys.stderr)
    if found:
        return 1
    print("stagegen: no pocket holds a resting ball in %d layouts" % sum(1 for f in files if f.startswith("stages")))
    return 0


def missing_kinds(kinds):
    wanted = (["enemy:" + k for k in ENEMY_TYPES] + ["shape:" + k for k in SHAPES] +
              ["gimmick:" + k for k in GIMMICK_TYPES] + ["part:" + k for k in PARTS])
    return [k for k in wanted if k not in kinds]


def owned_layouts(stages_dir):
    """Layout files of chapters 1 to 6 now on disk (the tutorial's are left alone)."""
    if not os.path.isdir(stages_dir):
        return []
    return sorted(f for f in os.listdir(stages_dir)
                  if f.endswith(".asset") and f.startswith("ST_") and not f.startswith("ST_0_"))


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seed", default=DEFAULT_SEED, help="seed of every random draw (default %(default)s)")
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "content")),
                        help="content directory to write (default: the repository's content/)")
    parser.add_argument("--check", action="store_true", help="compare with the files instead of writing them")
    parser.add_argument("--pockets", action="store_true",
                        help="only look for pockets that hold a resting ball in every layout drawn; exit 1 on any")
    args = parser.parse_args(argv)
    if args.pockets:
        return report_pockets(args.seed)

    files, kinds = generate(args.seed)
    missing = missing_kinds(kinds)
    if missing:
        print("stagegen: the layouts never use %s" % ", ".join(missing), file=sys.stderr)
        return 1

    stages_dir = os.path.join(args.out, "stages")
    stale = [f for f in owned_layouts(stages_dir) if os.path.join("stages", f) not in files]
    if args.check:
        differ = []
        for rel, content in sorted(files.items()):
            try:
                with open(os.path.join(args.out, rel), encoding="utf-8") as f:
                    same = f.read() == content
            except OSError:
                same = False
            if not same:
                differ.append(rel)
        differ.extend(os.path.join("stages", f) + " (not generated)" for f in stale)
        for rel in differ:
            print("stagegen: %s differs from the generated file" % rel, file=sys.stderr)
        if differ:
            print("stagegen: %d file(s) out of date; run python3 tools/stagegen/stagegen.py" % len(differ),
                  file=sys.stderr)
            return 1
        print("stagegen: %d files up to date" % len(files))
        return 0

    os.makedirs(stages_dir, exist_ok=True)
    os.makedirs(os.path.join(args.out, "chapters"), exist_ok=True)
    changed = sum(layout.write_file(os.path.join(args.out, rel), content) for rel, content in sorted(files.items()))
    for f in stale:
        os.unlink(os.path.join(stages_dir, f))
    print("stagegen: %d files written (%d changed, %d stale removed)" % (len(files), changed, len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
