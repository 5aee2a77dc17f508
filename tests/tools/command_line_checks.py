#!/usr/bin/env python3
"""The command line refuses what cannot work before anything plays, and developer runs keep off the player's saves.

Usage: command_line_checks.py QUORVEL_EXECUTABLE CONTENT_DIR
"""
import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile


def run(exe, args, env):
    return subprocess.run([exe, *args], env=env, capture_output=True, text=True, timeout=600)


# Layouts at the edge of what the content check accepts: the most enemies, parts and gimmicks a stage may hold,
# and placements at the far ends of the playfield's world with the largest scale.
def hostile_layouts(stage):
    enemies = stage["ListEnemySetups"]
    crowded = copy.deepcopy(stage)
    crowded["ListEnemySetups"] = []
    cells = parts = 0
    while len(crowded["ListEnemySetups"]) < 24:
        enemy = copy.deepcopy(enemies[len(crowded["ListEnemySetups"]) % len(enemies)])
        enemy_cells = len(enemy.get("ListEnemyCells", []))
        enemy_parts = sum(len(c.get("ListEnemyParts", [])) for c in enemy.get("ListEnemyCells", []))
        if cells + enemy_cells > 96 or parts + enemy_parts > 320:
            break
        cells += enemy_cells
        parts += enemy_parts
        crowded["ListEnemySetups"].append(enemy)
    gimmicks = stage["ListGimmickSetups"] or [{"GimmickType": "Round"}]
    crowded["ListGimmickSetups"] = [copy.deepcopy(gimmicks[i % len(gimmicks)]) for i in range(48)]
    far = copy.deepcopy(stage)
    for i, enemy in enumerate(far["ListEnemySetups"]):
        enemy["EnemyControllorTransform"] = {"LocalPosition": {"x": 199.0 if i % 2 else -199.0, "y": 199.0},
                                             "LocalRotation": {"x": 0, "y": 0, "z": 3599.0},
                                             "LocalScale": {"x": 50.0, "y": 50.0}}
    for gimmick in far["ListGimmickSetups"]:
        gimmick["GimmickTransform"] = {"LocalPosition": {"x": -199.0, "y": -199.0},
                                       "LocalScale": {"x": 50.0, "y": 0.001}}
    return {"the most a stage may hold": crowded, "the far ends of the world at the largest scale": far}


def main():
    exe = sys.argv[1]
    content = sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory(prefix="quorvel-cli-") as root:
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
                   XDG_DATA_HOME=os.path.join(root, "home-data"), HOME=os.path.join(root, "home"))
        a_file = os.path.join(root, "a-file")
        with open(a_file, "w") as f:
            f.write("x")
        refused = [
            ("a data directory that is a file", ["play", "--headless", "--frames", "5", "--data-dir", a_file],
             "--data-dir"),
            ("a content directory that does not exist",
             ["play", "--headless", "--frames", "5", "--content", os.path.join(root, "nowhere")], "--content"),
            ("a content directory without the game's content", ["play", "--headless", "--frames", "5", "--content", root],
             "holds no"),
            ("no frames at all", ["play", "--headless", "--frames", "0"], "--frames"),
            ("a NaN aim error", ["autoplay", "--aim-error", "nan"], "finite"),
            ("an infinite reaction time", ["autoplay", "--reaction", "inf"], "finite"),
        ]
        for what, args, said in refused:
            result = run(exe, args, env)
            if result.returncode == 0:
                failures.append(f"{what}: exit 0")
            elif said not in result.stderr + result.stdout:
                failures.append(f"{what}: the message does not name {said!r}: {result.stderr.strip()[-300:]}")

        # An interrupted write's temporary file is removed at the next start; the player's saves stay.
        data = os.path.join(root, "data")
        os.makedirs(data)
        orphan = os.path.join(data, "currency.sav.tmp999999-0")
        with open(orphan, "w") as f:
            f.write("half a save")
        result = run(exe, ["play", "--headless", "--frames", "5", "--data-dir", data], env)
        if result.returncode != 0:
            failures.append(f"a plain headless start: exit {result.returncode}: {result.stderr.strip()[-300:]}")
        if os.path.exists(orphan):
            failures.append("the orphaned temporary file is still there")

        # A developer switch plays on a scratch directory: the default data directory gets no save.
        result = run(exe, ["play", "--headless", "--frames", "200", "--stage", "ST_1_0_03"], env)
        if result.returncode != 0:
            failures.append(f"play --stage: exit {result.returncode}: {result.stderr.strip()[-300:]}")
        written = []
        for folder, _, files in os.walk(env["XDG_DATA_HOME"]):
            written += [os.path.join(folder, name) for name in files if name.endswith(".sav")]
        if written:
            failures.append(f"play --stage wrote into the default data directory: {written}")

        # Hostile layouts the content check accepts play without crashing, aborting or stalling.
        for what, layout in hostile_layouts(json.load(open(os.path.join(content, "stages", "ST_1_0_03.asset")))).items():
            copied = os.path.join(root, "content")
            shutil.rmtree(copied, ignore_errors=True)
            shutil.copytree(content, copied)
            with open(os.path.join(copied, "stages", "ST_1_0_03.asset"), "w") as f:
                json.dump(layout, f)
            check = run(exe, ["content", "check", "--content", copied], env)
            if check.returncode != 0:
                failures.append(f"{what}: the content check refuses it: {check.stderr.strip()[-400:]}")
                continue
            result = run(exe, ["play", "--headless", "--frames", "240", "--content", copied, "--stage", "ST_1_0_03"],
                         env)
            if result.returncode != 0:
                failures.append(f"{what}: play exits {result.returncode}: {result.stderr.strip()[-400:]}")

    for failure in failures:
        print("FAIL:", failure)
    print("command line checks:", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
