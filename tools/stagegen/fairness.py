"""Rules every generated stage keeps, so the field stays fair and readable.

- inside the walls and below the ceiling;
- clear of the flippers, their guides and slingshots, the catch zone where the ball spawns and the lane
  it is launched up through;
- no two pieces overlapping;
- every core reachable by the ball from the launch, around the solid gimmicks;
- no pocket that holds a resting ball: nowhere the ball can get to may it lie in a dip of the free space,
  a place from which it cannot roll down to the flippers without climbing. A gap that is barely wider than
  the ball (narrower than its diameter and PASSAGE_MARGIN) counts as closed, since the ball wedges in it
  (and the covers only approximate the real shapes), so a piece is either well clear of a side wall or of
  its neighbour, or leaves no dip above the gap.
"""

import heapq
import math

INNER_HALF_WIDTH = 6.7     # inner faces of the side walls
BALL_RADIUS = 0.42
WALL_MARGIN = 0.15
FLOOR_Y = -5.0             # below this the flippers, guides and slingshots own the field
LANE_HALF_WIDTH = 1.4      # the launch lane above the catch zone
LANE_TOP = 1.0
PIECE_GAP = 0.35           # free space kept between neighbouring pieces
PASSAGE_MARGIN = 0.3       # a gap narrower than the ball's diameter plus this holds the ball
POCKET_DEPTH = 0.3         # a dip shallower than this (the scallops of a cover) lets the ball roll on


def out_of_bounds(circles, ceiling):
    """The first reason a cover leaves the free field, or None."""
    for x, y, r in circles:
        if abs(x) + r > INNER_HALF_WIDTH - WALL_MARGIN:
            return "touches a side wall at (%.1f, %.1f)" % (x, y)
        if y + r > ceiling - 0.3:
            return "reaches the ceiling at (%.1f, %.1f)" % (x, y)
        if y - r < FLOOR_Y:
            return "reaches down to the flippers at (%.1f, %.1f)" % (x, y)
        if y - r < LANE_TOP and abs(x) - r < LANE_HALF_WIDTH:
            return "stands in the launch lane at (%.1f, %.1f)" % (x, y)
    return None


def overlaps(circles, placed, gap=PIECE_GAP):
    for x, y, r in circles:
        for px, py, pr in placed:
            if math.hypot(x - px, y - py) < r + pr + gap:
                return True
    return False


class Reach:
    """Flood fill of the places the ball's centre can get to from the launch, on a 0.2-unit grid."""

    STEP = 0.2

    def __init__(self, solids, ceiling, margin=0.0):
        self.ceiling = ceiling
        self.nx = int(2 * INNER_HALF_WIDTH / self.STEP) + 1
        self.ny = int((ceiling - (-9.0)) / self.STEP) + 1
        blocked = [[False] * self.nx for _ in range(self.ny)]
        for j in range(self.ny):
            y = -9.0 + j * self.STEP
            for i in range(self.nx):
                x = -INNER_HALF_WIDTH + i * self.STEP
                if abs(x) > INNER_HALF_WIDTH - BALL_RADIUS - margin or y > ceiling - BALL_RADIUS:
                    blocked[j][i] = True
        for sx, sy, sr in solids:
            reach = sr + BALL_RADIUS + margin
            i0 = max(0, int((sx - reach + INNER_HALF_WIDTH) / self.STEP))
            i1 = min(self.nx - 1, int((sx + reach + INNER_HALF_WIDTH) / self.STEP) + 1)
            j0 = max(0, int((sy - reach + 9.0) / self.STEP))
            j1 = min(self.ny - 1, int((sy + reach + 9.0) / self.STEP) + 1)
            for j in range(j0, j1 + 1):
                dy = -9.0 + j * self.STEP - sy
                row = blocked[j]
                for i in range(i0, i1 + 1):
                    dx = -INNER_HALF_WIDTH + i * self.STEP - sx
                    if dx * dx + dy * dy < reach * reach:
                        row[i] = True
        self.blocked = blocked
        self.seen = [[False] * self.nx for _ in range(self.ny)]
        start = (self.nx // 2, int(1.0 / self.STEP))
        stack = [start]
        while stack:
            i, j = stack.pop()
            if not (0 <= i < self.nx and 0 <= j < self.ny) or self.seen[j][i] or blocked[j][i]:
                continue
            self.seen[j][i] = True
            stack.extend(((i + 1, j), (i - 1, j), (i, j + 1), (i, j - 1)))

    def reaches(self, x, y, within):
        """True when the ball can get within `within` of (x, y)."""
        steps = int(within / self.STEP) + 1
        ci = int(round((x + INNER_HALF_WIDTH) / self.STEP))
        cj = int(round((y + 9.0) / self.STEP))
        for j in range(cj - steps, cj + steps + 1):
            for i in range(ci - steps, ci + steps + 1):
                if 0 <= i < self.nx and 0 <= j < self.ny and self.seen[j][i]:
                    if math.hypot(i - ci, j - cj) * self.STEP <= within:
                        return True
        return False


def pockets(solids, ceiling):
    """Where a ball comes to rest off the flippers' way: the deepest point of every dip the ball can get into,
    as (x, y, depth), deepest first.

    The free space is flooded upward from the field below FLOOR_Y: the level of a place is the lowest height
    the ball must climb to on its way from there down to the flippers. A place lower than its level by more
    than POCKET_DEPTH lies in a dip. Gaps narrower than the ball plus PASSAGE_MARGIN are closed for this."""
    narrow = Reach(solids, ceiling, margin=PASSAGE_MARGIN / 2)
    step = Reach.STEP
    level = [[None] * narrow.nx for _ in range(narrow.ny)]
    queue = []
    for j in range(narrow.ny):
        y = -9.0 + j * step
        if y >= FLOOR_Y:
            break
        for i in range(narrow.nx):
            if not narrow.blocked[j][i]:
                level[j][i] = y
                queue.append((y, i, j))
    heapq.heapify(queue)
    while queue:
        height, i, j = heapq.heappop(queue)
        if height > level[j][i]:
            continue
        for di in (-1, 0, 1):
            for dj in (-1, 0, 1):
                ni, nj = i + di, j + dj
                if not (0 <= ni < narrow.nx and 0 <= nj < narrow.ny) or narrow.blocked[nj][ni]:
                    continue
                rise = max(height, -9.0 + nj * step)
                if level[nj][ni] is None or rise < level[nj][ni]:
                    level[nj][ni] = rise
                    heapq.heappush(queue, (rise, ni, nj))
    # Where the ball goes with the gaps as they really are; a dip it cannot get into holds nothing.
    free = Reach(solids, ceiling)
    dips = {}
    for j in range(narrow.ny):
        y = -9.0 + j * step
        if y < FLOOR_Y:
            continue
        for i in range(narrow.nx):
            if narrow.blocked[j][i] or not free.seen[j][i]:
                continue
            depth = POCKET_DEPTH + 1.0 if level[j][i] is None else level[j][i] - y
            if depth > POCKET_DEPTH:
                # One entry per dip, at its deepest place: dips are told apart by their spill level.
                key = None if level[j][i] is None else round(level[j][i], 3)
                x = -INNER_HALF_WIDTH + i * step
                best = dips.get((key, round(x / 3.0)))
                if best is None or depth > best[2]:
                    dips[(key, round(x / 3.0))] = (x, y, depth)
    return sorted(dips.values(), key=lambda d: -d[2])


def holding_solids(pieces):
    """The solid covers a ball can lie against: every solid gimmick but the cannons, which catch the ball."""
    return [c for p in pieces if "cannon" not in p.label for c in p.solid]


def check_stage(pieces, ceiling):
    """Problems of a whole stage: pieces overlapping each other or leaving the field, unreachable cores."""
    problems = []
    placed = []
    for piece in pieces:
        if piece.label == "slingshot":
            continue
        reason = out_of_bounds(piece.circles(), ceiling)
        if reason:
            problems.append("%s %s" % (piece.label, reason))
        if overlaps(piece.circles(), placed, gap=0.0):
            problems.append("%s overlaps another piece" % piece.label)
        placed.extend(piece.circles())
    solids = [c for p in pieces for c in p.solid]
    reach = Reach(solids, ceiling)
    for piece in pieces:
        for x, y in piece.cores:
            if not reach.reaches(x, y, 2.0):
                problems.append("%s: core at (%.1f, %.1f) cannot be reached" % (piece.label, x, y))
    for x, y, depth in pockets(holding_solids(pieces), ceiling):
        problems.append("a pocket at (%.1f, %.1f) holds a resting ball (%.1f deep)" % (x, y, depth))
    return problems
