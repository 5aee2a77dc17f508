"""Building blocks of a stage: one enemy or one gimmick each, with the room it takes on the field.

A piece carries its layout records and a cover of circles (x, y, r) in field coordinates. Solid circles
stop the ball (walls, kickers, cannons); soft circles are enemies, shields' sweep and trigger zones, which
must not overlap anything either but let the ball through once broken. `cores` are the centres the ball
has to reach, `hits` counts the parts that must break before each core dies (for the time limit).
"""

import json
import math

from layout import cell, enemy, gimmick, num, part, transform

# Sizes of the cell shapes (the polygon's scale) and of the part kinds, as the enemy templates build them.
SHAPE_SIZE = {
    "Triangle": 1.15, "Square": 1.0, "Hexagon": 1.0, "Octagon": 1.05,
    "Follower": 0.8, "Shielder": 0.9, "Arounder": 0.75,
}
CORE_RADIUS, LAYER_RADIUS, ARMOR_RADIUS, ARMOR_HALF_WIDTH, POD_RADIUS = 0.5, 1.2, 1.5, 0.16, 0.34
ORBIT_RADIUS = 2.4
SHIELD_RADII = {
    "Shield_Half": [2.3], "Shield_Split": [2.3, 2.3], "Shield_CType": [2.3], "Shield_Double": [2.2, 2.8],
}
SHIELD_HALF_WIDTH = 0.12
SHIELD_NAMES = {"Shield_Half": "half shield", "Shield_Split": "split shield", "Shield_CType": "C shield",
                "Shield_Double": "double shield"}


class Piece:
    def __init__(self, label):
        self.label = label
        self.gimmicks = []
        self.enemies = []
        self.solid = []
        self.soft = []
        self.cores = []
        self.hits = 0
        self.kinds = set()

    def circles(self):
        return self.solid + self.soft


def rotate(x, y, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return x * c - y * s, x * s + y * c


def polygon_cover(points, step=0.45, edge_radius=0.22):
    """Circles along a polygon's edges plus its incircle-sized centre, enough to keep pieces apart."""
    out = []
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        length = math.hypot(bx - ax, by - ay)
        count = max(1, int(length / step))
        for k in range(count + 1):
            f = k / count
            out.append((ax + (bx - ax) * f, ay + (by - ay) * f, edge_radius))
    cx = sum(p[0] for p in points) / n
    cy = sum(p[1] for p in points) / n
    inner = min(distance_to_segment(cx, cy, points[i], points[(i + 1) % n]) for i in range(n))
    out.append((cx, cy, inner))
    return out


def distance_to_segment(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    f = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - ax - dx * f, py - ay - dy * f)


def place_points(points, x, y, rot=0.0, sx=1.0, sy=1.0):
    out = []
    for px, py in points:
        qx, qy = rotate(px * sx, py * sy, rot)
        out.append((x + qx, y + qy))
    return out


def data_text(value):
    """A Data text as the layout files hold it: the JSON value itself (the reader embeds it)."""
    return json.loads(json.dumps(value))


# ----------------------------------------------------------------------------------------------- cells

class Armour:
    """How a cell is protected: layers (0..2), an armour band, a weakpoint pod."""

    def __init__(self, layers=1, armor=False, pod=False):
        self.layers = layers
        self.armor = armor
        self.pod = pod

    def hits(self):
        return 1 + self.layers + (1 if self.armor else 0)


def cell_parts(shape, armour, pod_angle=0.0):
    parts = [part("Core")]
    if armour.layers >= 1:
        parts.append(part("Layer"))
    if armour.layers >= 2:
        parts.append(part("Layer", scale=1.3))
    if armour.armor:
        parts.append(part("Armor", scale=1.0 if armour.layers < 2 else 1.15))
    if armour.pod:
        # The pod sits on the rim of the outer layer, where the ball meets it first.
        reach = LAYER_RADIUS * SHAPE_SIZE[shape] * (1.3 if armour.layers >= 2 else 1.0) * 0.85
        px, py = rotate(reach, 0.0, pod_angle)
        parts.append(part("Weakpoint", px, py, pod_angle))
    return parts


def cell_radius(shape, armour, scale=1.0):
    size = SHAPE_SIZE[shape] * scale
    r = CORE_RADIUS * size
    if armour.layers >= 1:
        r = LAYER_RADIUS * size
    if armour.layers >= 2:
        r = LAYER_RADIUS * 1.3 * size
    if armour.armor:
        band = 1.0 if armour.layers < 2 else 1.15
        r = max(r, (ARMOR_RADIUS * band + ARMOR_HALF_WIDTH) * size)
    if armour.pod:
        r = max(r, LAYER_RADIUS * size * 1.3 * 0.85 + POD_RADIUS * size)
    return r


def normal_enemy(shape, x, y, armour, scale=1.0, fixed=True, rot=0.0, pod_angle=90.0):
    p = Piece("%s %s" % (shape.lower(), "cell"))
    p.enemies.append(enemy("Normal", x, y, [cell(shape, cell_parts(shape, armour, pod_angle), scale=scale)],
                           rot=rot, fixed_rotation=fixed))
    p.soft.append((x, y, cell_radius(shape, armour, scale)))
    p.cores.append((x, y))
    p.hits = armour.hits()
    p.kinds |= {"enemy:Normal", "shape:" + shape}
    p.kinds |= part_kinds(armour)
    return p


def cluster_enemy(x, y, shapes, armour, spacing, rot=0.0):
    """Several cells of one Normal controller on a ring round its centre."""
    p = Piece("cluster of %d" % len(shapes))
    cells = []
    n = len(shapes)
    for i, shape in enumerate(shapes):
        cx, cy = rotate(spacing, 0.0, rot + 360.0 * i / n)
        cells.append(cell(shape, cell_parts(shape, armour, 90.0), cx, cy))
        p.cores.append((x + cx, y + cy))
        p.kinds.add("shape:" + shape)
        p.soft.append((x + cx, y + cy, cell_radius(shape, armour)))
    p.enemies.append(enemy("Normal", x, y, cells))
    p.hits = armour.hits() * n
    p.kinds.add("enemy:Normal")
    p.kinds |= part_kinds(armour)
    return p


def part_kinds(armour):
    kinds = {"part:Core"}
    if armour.layers:
        kinds.add("part:Layer")
    if armour.armor:
        kinds.add("part:Armor")
    if armour.pod:
        kinds.add("part:Weakpoint")
    return kinds


def line_follow_enemy(points, count, speed, armour, loop):
    """Follower cells spread along a path; an open path is travelled there and back."""
    p = Piece("follower on a path" if count == 1 else "%d followers on a path" % count)
    segments = len(points) if loop else 2 * (len(points) - 1)
    cx = sum(q[0] for q in points) / len(points)
    cy = sum(q[1] for q in points) / len(points)
    cells = [cell("Follower", cell_parts("Follower", armour, 90.0)) for _ in range(count)]
    followers = [{"Index": (i * segments) // count, "Speed": num(speed)} for i in range(count)]
    data = {"List": [{"x": num(q[0]), "y": num(q[1])} for q in points], "loop": loop, "Follower": followers}
    p.enemies.append(enemy("LineFollow", cx, cy, cells, data=data_text(data)))
    r = cell_radius("Follower", armour)
    path = list(points) + ([points[0]] if loop else [])
    for (ax, ay), (bx, by) in zip(path, path[1:]):
        length = math.hypot(bx - ax, by - ay)
        steps = max(1, int(length / 0.6))
        for k in range(steps + 1):
            f = k / steps
            p.soft.append((ax + (bx - ax) * f, ay + (by - ay) * f, r))
    # The ball meets a mover somewhere on its path; any point of it will do for reachability.
    p.cores.extend(points)
    p.hits = armour.hits() * count
    p.kinds |= {"enemy:LineFollow", "shape:Follower"}
    p.kinds |= part_kinds(armour)
    return p


def orbit_enemy(x, y, count, speed, armour, oval=(1.0, 1.0), clockwise=True, rot=0.0):
    p = Piece("orbiting cell" if count == 1 else "orbit of %d" % count)
    cells = [cell("Arounder", cell_parts("Arounder", armour, 90.0)) for _ in range(count)]
    data = {
        "Orbit": {"x": num(oval[0]), "y": num(oval[1]), "z": 1.0},
        "Angle": num(rot),
        "List": [{"Index": i, "Speed": num(speed), "Clockwise": clockwise} for i in range(count)],
    }
    p.enemies.append(enemy("MoveRound", x, y, cells, rot=rot, data=data_text(data)))
    # The cells sweep a ring: cover the ring, so something may stand inside the orbit.
    r = cell_radius("Arounder", armour)
    for k in range(20):
        ox, oy = rotate(ORBIT_RADIUS * oval[0] * math.cos(k * math.pi / 10),
                        ORBIT_RADIUS * oval[1] * math.sin(k * math.pi / 10), rot)
        p.soft.append((x + ox, y + oy, r))
    p.cores.append((x + ORBIT_RADIUS * oval[0], y))
    p.hits = armour.hits() * count
    p.kinds |= {"enemy:MoveRound", "shape:Arounder"}
    p.kinds |= part_kinds(armour)
    return p


def shield_enemy(kind, x, y, armour, duration, clockwise=True, start=0.0):
    p = Piece(SHIELD_NAMES[kind])
    # The rings of a double shield turn against each other, so their gaps line up now and then.
    counter = kind == "Shield_Double"
    shields = [{"Degree": num(start + 180.0 * i), "Duration": num(duration),
                "Clockwise": clockwise != (counter and i == 1)}
               for i in range(len(SHIELD_RADII[kind]))]
    p.enemies.append(enemy(kind, x, y, [cell("Shielder", cell_parts("Shielder", armour, 90.0))],
                           data=data_text(shields)))
    p.soft.append((x, y, max(SHIELD_RADII[kind]) + SHIELD_HALF_WIDTH + 0.1))
    p.cores.append((x, y))
    p.hits = armour.hits() + 1  # a shield costs about one wasted shot
    p.kinds |= {"enemy:" + kind, "shape:Shielder"}
    p.kinds |= part_kinds(armour)
    return p


# -------------------------------------------------------------------------------------------- gimmicks

SLOPE_OUTLINES = {
    "Slope45": [(-0.8, 1.6), (-0.8, -0.8), (1.6, -0.8)],
    "Slope60": [(-0.5, 1.733), (-0.5, -0.867), (1.0, -0.867)],
}
WALL_TRIANGLE = [(-1.0, -0.6), (1.0, -0.6), (0.0, 1.0)]


def slope(kind, x, y, mirrored=False, rot=0.0, bounciness=1.1):
    sx = -1.0 if mirrored else 1.0
    p = Piece("steep slope" if kind == "Slope60" else "slope")
    p.gimmicks.append(gimmick(kind, x, y, rot, sx, 1.0, bounciness))
    p.solid = polygon_cover(place_points(SLOPE_OUTLINES[kind], x, y, rot, sx))
    p.kinds.add("gimmick:" + kind)
    return p


def bumper(x, y, bounciness=1.2, scale=1.0):
    p = Piece("bumper")
    p.gimmicks.append(gimmick("Round", x, y, 0.0, scale, scale, bounciness))
    p.solid.append((x, y, 0.8 * scale))
    p.soft.append((x, y, 1.25 * scale))
    p.kinds.add("gimmick:Round")
    return p


def bar(x, y, length, rot=90.0, bounciness=1.0):
    """A kicker bar; rotation 90 lays it flat."""
    p = Piece("bar")
    p.gimmicks.append(gimmick("Linear", x, y, rot, 1.0, 1.0, bounciness, num(length)))
    steps = max(2, int(length / 0.5))
    for k in range(steps + 1):
        ox, oy = rotate(0.0, -length / 2 + length * k / steps, rot)
        p.solid.append((x + ox, y + oy, 0.4))
    p.kinds.add("gimmick:Linear")
    return p


def fan(x, y, rot, power=60.0, reach=5.0):
    """A fan blowing along its local +y; the wind zone is kept clear of the flippers."""
    p = Piece("fan")
    p.gimmicks.append(gimmick("Fan", x, y, rot, data=data_text({"x": num(power), "y": num(reach)})))
    p.solid.append((x, y, 0.65))
    for k in range(1, 6):
        ox, oy = rotate(0.0, 5.5 * k / 5.0, rot)
        p.soft.append((x + ox, y + oy, 0.5))
    p.kinds.add("gimmick:Fan")
    return p


def wall_rect(x, y, w, h, rot=0.0):
    p = Piece("wall")
    p.gimmicks.append(gimmick("WallRectangle", x, y, rot, data=data_text({"x": num(w), "y": num(h)})))
    corners = [(-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)]
    p.solid = polygon_cover(place_points(corners, x, y, rot), edge_radius=max(0.2, min(w, h) / 2))
    p.kinds.add("gimmick:WallRectangle")
    return p


def wall_triangle(x, y, rot=0.0, scale=1.0):
    p = Piece("wedge")
    p.gimmicks.append(gimmick("WallTriangle", x, y, rot, scale, scale))
    p.solid = polygon_cover(place_points(WALL_TRIANGLE, x, y, rot, scale, scale))
    p.kinds.add("gimmick:WallTriangle")
    return p


def wall_arc(x, y, rot=0.0, scale=1.0):
    """A quarter band round (x, y), from `rot` to `rot` + 90 degrees."""
    p = Piece("arc")
    p.gimmicks.append(gimmick("WallArc", x, y, rot, scale, scale))
    for k in range(7):
        ox, oy = rotate(2.0 * scale, 0.0, rot + 90.0 * k / 6)
        p.solid.append((x + ox, y + oy, 0.3 * scale))
    p.kinds.add("gimmick:WallArc")
    return p


def hole_pair(ax, ay, arot, bx, by, brot, power=240.0):
    """Two holes; each one shoots the ball out along its own +y (rotation 180 points down)."""
    p = Piece("holes")
    data = {
        "HoleA": transform(ax, ay, arot), "HoleB": transform(bx, by, brot),
        "Move": 1.2, "Delay": 0.3, "Power": num(power),
    }
    p.gimmicks.append(gimmick("Hole", 0.0, 0.0, data=data_text(data)))
    for hx, hy, hr in ((ax, ay, arot), (bx, by, brot)):
        p.soft.append((hx, hy, 0.75))
        fx, fy = rotate(0.0, 1.2, hr)
        p.soft.append((hx + fx, hy + fy, 0.55))
    p.kinds.add("gimmick:Hole")
    return p


def swing_cannon(x, y, low=45.0, high=135.0, cycle=2.0):
    p = Piece("swing cannon")
    p.gimmicks.append(gimmick("SwingCannon", x, y, (low + high) / 2,
                              data=data_text({"x": num(low), "y": num(high), "z": num(cycle)})))
    p.solid.append((x, y, 0.9))
    p.soft.append((x, y, 1.8))
    p.kinds.add("gimmick:SwingCannon")
    return p


def spin_cannon(x, y, clockwise=True, cycle=1.5):
    # Barrel up at rest, so a quick tap sends the ball up the field.
    p = Piece("spin cannon")
    p.gimmicks.append(gimmick("SpinCannon", x, y, 90.0,
                              data=data_text({"ClockWise": clockwise, "CycleDuration": num(cycle)})))
    p.solid.append((x, y, 0.9))
    p.soft.append((x, y, 1.8))
    p.kinds.add("gimmick:SpinCannon")
    return p


def slingshots():
    """The pair of slopes over the flipper guides that every stage keeps."""
    pair = [slope("Slope45", -5.6, -7.4), slope("Slope45", 5.6, -7.4, mirrored=True)]
    for p in pair:
        p.label = "slingshot"
    return pair
