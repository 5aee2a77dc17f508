"""Normal stages composed from the building blocks by a difficulty between 0 (first block of chapter 1)
and 1 (last block of chapter 6).

A stage is asked for one featured enemy type and one featured gimmick type, so every type turns up in
every block's pool; the rest is drawn from weights that the difficulty moves.
"""

import math
import random

import fairness
import pieces as P

NORMAL_SHAPES = ["Triangle", "Square", "Hexagon", "Octagon"]
ENEMY_FEATURES = ["Normal", "LineFollow", "MoveRound", "Shield_Half", "Shield_Split", "Shield_CType",
                  "Shield_Double"]
# The difficulty from which each enemy type turns up: shields come in one kind at a time.
INTRODUCED = {"Normal": 0.0, "LineFollow": 0.0, "MoveRound": 0.0, "Shield_Half": 0.0, "Shield_Split": 0.1,
              "Shield_CType": 0.15, "Shield_Double": 0.2}
GIMMICK_FEATURES = ["Round", "Linear", "Fan", "WallRectangle", "Slope60", "Hole", "WallTriangle",
                    "SwingCannon", "WallArc", "SpinCannon"]
SCREEN = 14.8  # a ceiling one view tall


def enemy_features(t):
    """The enemy types a stage of difficulty t may feature."""
    return [kind for kind in ENEMY_FEATURES if INTRODUCED[kind] <= t + 1e-9]


class Knobs:
    """What the difficulty sets; each value is documented in the README."""

    def __init__(self, t):
        self.t = t
        self.enemies = 2.0 + 1.8 * t             # mean enemy count
        self.mover_cells = 1.0 + 1.3 * t         # mean cells per follower path or orbit
        self.second_layer = max(0.0, t - 0.25) * 0.7
        self.armor = 0.1 + 0.55 * t
        self.pod = 0.15 + 0.25 * t
        self.mover = 0.2 + 0.4 * t               # chance an extra enemy moves
        self.shield = 0.03 + 0.22 * t            # chance an extra enemy is shielded, when none is yet
        self.gimmicks = 1.0 + 2.5 * t            # mean extra gimmick count
        self.tall = min(0.8, 0.15 + 0.9 * t)     # chance of a stage taller than one view
        self.extra_height = 3.0 + 9.0 * t        # most height above one view
        self.speed = 2.4 + 2.2 * t               # movers' speed, units per second
        self.shield_cycle = 4.5 - 1.8 * t        # seconds per shield turn


class StagePlan:
    def __init__(self, rng, knobs, enemy_feature, gimmick_feature):
        self.rng = rng
        self.k = knobs
        self.enemy_feature = enemy_feature
        self.gimmick_feature = gimmick_feature
        self.ceiling = SCREEN
        if rng.random() < knobs.tall or gimmick_feature == "Hole" and knobs.t > 0.3:
            self.ceiling = round(SCREEN + rng.uniform(3.0, max(3.5, knobs.extra_height)), 1)
        self.pieces = P.slingshots()
        self.placed = []

    # -------------------------------------------------------------------- placement

    def fits(self, piece):
        circles = piece.circles()
        if fairness.out_of_bounds(circles, self.ceiling):
            return False
        return not fairness.overlaps(circles, self.placed)

    def add(self, piece):
        self.pieces.append(piece)
        self.placed.extend(piece.circles())

    def try_place(self, make, region, tries=80):
        """Calls make(x, y) at random points of region (x0, x1, y0, y1) until a piece fits."""
        x0, x1, y0, y1 = region
        for _ in range(tries):
            x = round(self.rng.uniform(x0, x1), 1)
            y = round(self.rng.uniform(y0, y1), 1)
            piece = make(x, y)
            if piece is not None and self.fits(piece):
                self.add(piece)
                return piece
        return None

    def enemy_region(self):
        return (-5.4, 5.4, 2.0, self.ceiling - 2.2)

    def mid_region(self):
        return (-5.6, 5.6, -3.8, self.ceiling - 2.5)

    # ---------------------------------------------------------------------- enemies

    def armour(self, big=False):
        r, k = self.rng, self.k
        layers = 1 if r.random() < 0.85 + 0.15 * k.t else 0
        if layers and r.random() < k.second_layer:
            layers = 2
        return P.Armour(layers, r.random() < k.armor * (1.2 if big else 1.0), r.random() < k.pod)

    def mover_count(self, most):
        return max(1, min(most, int(round(self.k.mover_cells + self.rng.uniform(-0.6, 0.6)))))

    def enemy(self, kind):
        r, k = self.rng, self.k
        if kind == "Normal":
            shape = r.choice(NORMAL_SHAPES)
            armour = self.armour()
            if r.random() < 0.25 + 0.3 * k.t:
                count = r.choice([2, 3])
                shapes = [shape] * count
                spacing = 1.6 + 0.9 * count * 0.5
                return self.try_place(lambda x, y: P.cluster_enemy(x, y, shapes, armour, spacing,
                                                                   rot=r.choice([0.0, 30.0, 90.0])),
                                      self.enemy_region())
            return self.try_place(lambda x, y: P.normal_enemy(shape, x, y, armour, fixed=False),
                                  self.enemy_region())
        if kind == "LineFollow":
            armour = self.armour()
            count = self.mover_count(3)
            loop = r.random() < 0.5
            speed = round(k.speed * r.uniform(0.85, 1.15), 1)

            def make(x, y):
                # As wide as the walls allow from where the path is centred.
                half_w = round(r.uniform(2.0, max(2.0, min(4.2, 5.2 - abs(x)))), 1)
                half_h = round(r.uniform(0.0, 1.8), 1)
                if loop:
                    pts = [(x - half_w, y + half_h), (x + half_w, y + half_h),
                           (x + half_w, y - half_h), (x - half_w, y - half_h)]
                    if half_h < 0.8:
                        return None
                else:
                    pts = [(x - half_w, y - half_h), (x, y + half_h), (x + half_w, y - half_h)]
                return P.line_follow_enemy(pts, count, speed, armour, loop)
            return self.try_place(make, (-2.5, 2.5, 3.0, self.ceiling - 3.5))
        if kind == "MoveRound":
            armour = self.armour()
            count = self.mover_count(4)
            oval = r.choice([(1.0, 1.0), (1.2, 0.8), (0.8, 1.1), (1.3, 0.7)])
            speed = round(k.speed * r.uniform(0.85, 1.15), 1)
            cw = r.random() < 0.5
            placed = self.try_place(lambda x, y: P.orbit_enemy(x, y, count, speed, armour, oval, cw),
                                    (-3.0, 3.0, 4.5, self.ceiling - 4.0))
            if placed is None:
                # A crowded field still takes a tighter orbit.
                placed = self.try_place(lambda x, y: P.orbit_enemy(x, y, count, speed, armour, (0.8, 0.8), cw),
                                        (-3.4, 3.4, 4.0, self.ceiling - 3.4))
            return placed
        armour = self.armour(big=True)
        cycle = round(k.shield_cycle * r.uniform(0.85, 1.2), 1)
        cw = r.random() < 0.5
        start = r.choice([0.0, 45.0, 90.0, 180.0, 270.0])
        return self.try_place(lambda x, y: P.shield_enemy(kind, x, y, armour, cycle, cw, start),
                              (-3.4, 3.4, 3.5, self.ceiling - 3.3))

    def extra_enemy_kind(self):
        r, k = self.rng, self.k
        roll = r.random()
        shielded = any(e["EnemyType"].startswith("Shield_") for p in self.pieces for e in p.enemies)
        if roll < k.shield and not shielded:
            return r.choice([kind for kind in enemy_features(k.t) if kind.startswith("Shield_")])
        if roll < k.shield + k.mover:
            return r.choice(["LineFollow", "MoveRound"])
        return "Normal"

    # --------------------------------------------------------------------- gimmicks

    def gimmick(self, kind):
        r = self.rng
        side = r.choice([-1.0, 1.0])
        if kind == "Round":
            return self.try_place(lambda x, y: P.bumper(x, y, round(r.uniform(1.1, 1.35), 2)), self.mid_region())
        if kind == "Linear":
            length = round(r.uniform(2.2, 3.8), 1)
            rot = r.choice([90.0, 60.0, 120.0])
            return self.try_place(lambda x, y: P.bar(x, y, length, rot), self.mid_region())
        if kind == "Fan":
            # Up along a side wall: the wind lifts the ball into the field.
            return self.try_place(lambda x, y: P.fan(side * 5.7, y, 0.0, round(r.uniform(50, 75)), 5.0),
                                  (0, 0, -3.5, max(-3.4, self.ceiling - 12.0)))
        if kind == "WallRectangle":
            w = round(r.uniform(1.6, 2.8), 1)
            rot = r.choice([0.0, 15.0, -15.0, 30.0, -30.0])
            return self.try_place(lambda x, y: P.wall_rect(x, y, w, 0.6, rot), self.mid_region())
        if kind == "WallTriangle":
            return self.try_place(lambda x, y: P.wall_triangle(x, y, r.choice([0.0, 180.0, 90.0, -90.0])),
                                  self.mid_region())
        if kind == "WallArc":
            # A quarter band in an upper corner turns the ball back into the field.
            if side < 0:
                return self.try_place(lambda x, y: P.wall_arc(x, y, 90.0), (-4.0, -3.6, 0.0, self.ceiling - 3.0))
            return self.try_place(lambda x, y: P.wall_arc(x, y, 0.0), (3.6, 4.0, 0.0, self.ceiling - 3.0))
        if kind == "Slope60":
            return self.try_place(lambda x, y: P.slope("Slope60", side * 5.8, y, mirrored=side > 0),
                                  (0, 0, -2.5, self.ceiling - 3.0))
        if kind == "Hole":
            # Entry low at one side, exit high at the other, shooting down into the enemies.
            def make(x, y):
                top = self.ceiling - 2.0
                return P.hole_pair(side * 5.5, -3.4, 0.0, -side * 5.4, min(top, y), 180.0)
            return self.try_place(make, (0, 0, self.ceiling * 0.5, self.ceiling - 2.0))
        if kind == "SwingCannon":
            return self.try_place(lambda x, y: P.swing_cannon(x, y, 60.0, 120.0, round(r.uniform(1.6, 2.4), 1)),
                                  (-5.0, 5.0, -3.0, 2.0))
        if kind == "SpinCannon":
            return self.try_place(lambda x, y: P.spin_cannon(x, y, r.random() < 0.5, round(r.uniform(1.3, 1.8), 1)),
                                  (-5.0, 5.0, -3.0, 2.0))
        raise ValueError("no building block for gimmick %s" % kind)

    def extra_gimmick_kind(self):
        return self.rng.choice(["Round", "Round", "Linear", "WallRectangle", "WallTriangle", "Slope60", "WallArc",
                                "Fan", "SwingCannon"])


def poisson_like(rng, mean):
    """A whole count near `mean`: its floor plus one with the fractional part as the chance."""
    base = int(math.floor(mean))
    return base + (1 if rng.random() < mean - base else 0)


def compose(seed, t, enemy_feature, gimmick_feature):
    """A fair stage for difficulty t; tries fresh draws until the fairness rules hold."""
    for attempt in range(200):
        rng = random.Random("%s/%d" % (seed, attempt))
        plan = StagePlan(rng, Knobs(t), enemy_feature, gimmick_feature)
        if plan.gimmick(gimmick_feature) is None or plan.enemy(enemy_feature) is None:
            continue
        for _ in range(max(0, poisson_like(rng, plan.k.enemies) - 1)):
            # Where a mover or shield finds no room, a plain cell may still fit.
            if plan.enemy(plan.extra_enemy_kind()) is None:
                plan.enemy("Normal")
        for _ in range(poisson_like(rng, plan.k.gimmicks)):
            plan.gimmick(plan.extra_gimmick_kind())
        if fairness.check_stage(plan.pieces, plan.ceiling):
            continue
        return plan
    raise RuntimeError("no fair stage for %s after 200 draws" % seed)
