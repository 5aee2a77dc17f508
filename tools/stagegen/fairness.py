"""Rules every generated stage keeps, so the field stays fair and readable.

- inside the walls and below the ceiling;
- clear of the flippers, their guides and slingshots, the catch zone where the ball spawns and the lane
  it is launched up through;
- no two pieces overlapping;
- every core reachable by the ball from the launch, around the solid gimmicks.
"""

import math

INNER_HALF_WIDTH = 6.7     # inner faces of the side walls
BALL_RADIUS = 0.42
WALL_MARGIN = 0.15
FLOOR_Y = -5.0             # below this the flippers, guides and slingshots own the field
LANE_HALF_WIDTH = 1.4      # the launch lane above the catch zone
LANE_TOP = 1.0
PIECE_GAP = 0.35           # free space kept between neighbouring pieces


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

    def __init__(self, solids, ceiling):
        self.ceiling = ceiling
        self.nx = int(2 * INNER_HALF_WIDTH / self.STEP) + 1
        self.ny = int((ceiling - (-9.0)) / self.STEP) + 1
        blocked = [[False] * self.nx for _ in range(self.ny)]
        for j in range(self.ny):
            y = -9.0 + j * self.STEP
            for i in range(self.nx):
                x = -INNER_HALF_WIDTH + i * self.STEP
                if abs(x) > INNER_HALF_WIDTH - BALL_RADIUS or y > ceiling - BALL_RADIUS:
                    blocked[j][i] = True
        for sx, sy, sr in solids:
            reach = sr + BALL_RADIUS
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
    return problems
