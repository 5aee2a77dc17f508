"""Records of the chapter and stage-layout files, in the field order the game writes them.

Every number of a layout is written as a float (1.0, -7.4), block indexes and stage counts as ints, and
files are written through a temporary file and a rename so an interrupted run never leaves half a file.
"""

import json
import os
import tempfile


def num(value):
    """A float rounded to three decimals, with -0.0 written as 0.0."""
    v = round(float(value), 3)
    return 0.0 if v == 0 else v


def vec2(x, y):
    return {"x": num(x), "y": num(y)}


def vec3(x, y, z):
    return {"x": num(x), "y": num(y), "z": num(z)}


def transform(x=0.0, y=0.0, rot=0.0, sx=1.0, sy=1.0):
    return {
        "LocalPosition": vec2(x, y),
        "LocalRotation": vec3(0.0, 0.0, rot),
        "LocalScale": vec2(sx, sy),
    }


def gimmick(kind, x, y, rot=0.0, sx=1.0, sy=1.0, bounciness=1.0, data=""):
    return {
        "GimmickType": kind,
        "GimmickTransform": transform(x, y, rot, sx, sy),
        "Bounciness": num(bounciness),
        "Data": data,
    }


def part(kind, x=0.0, y=0.0, rot=0.0, scale=1.0):
    return {"EnemyPart": kind, "EnemyPartTransform": transform(x, y, rot, scale, scale)}


def cell(shape, parts, x=0.0, y=0.0, rot=0.0, scale=1.0):
    return {
        "EnemyShape": shape,
        "EnemyCellTransform": transform(x, y, rot, scale, scale),
        "ListEnemyParts": parts,
    }


def enemy(kind, x, y, cells, rot=0.0, fixed_rotation=True, data=""):
    return {
        "EnemyType": kind,
        "EnemyControllorTransform": transform(x, y, rot),
        "ListEnemyCells": cells,
        "FixedRotation": fixed_rotation,
        "Data": data,
    }


def stage(chapter, number, memo, additional_seconds, ceiling, gimmicks, enemies):
    return {
        "Chapter": "Chapter%d" % chapter,
        "StageNumber": number,
        "Memo": memo,
        "AdditionalSeconds": num(additional_seconds),
        "CeilingHeight": num(ceiling),
        "TutorialBack": [],
        "ListGimmickSetups": gimmicks,
        "ListEnemySetups": enemies,
    }


def block(index, normal_count, stages, boss, shuffle=True):
    return {
        "BlockIndex": index,
        "NormalStageCount": normal_count,
        "Stages": stages,
        "BossStage": boss,
        "ShuffleStages": shuffle,
    }


def chapter(number, base_seconds, blocks, next_chapter, first, last, memo):
    return {
        "Chapter": "Chapter%d" % number,
        "BaseTimeLimitSeconds": num(base_seconds),
        "StageBlocks": blocks,
        "NextChapter": next_chapter,
        "FirstStageNumber": first,
        "LastStageNumber": last,
        "MemoArea": memo,
    }


def text(record):
    """The file text of a record: four-space indentation and a final newline, as the game writes them."""
    return json.dumps(record, indent=4, ensure_ascii=False) + "\n"


def write_file(path, content):
    """Writes `content` to `path` atomically; returns True when the file changed."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return False
    except OSError:
        pass
    directory = os.path.dirname(path) or "."
    fd, tmp = tempfile.mkstemp(prefix=".stagegen-", dir=directory)
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(content)
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise
    return True
