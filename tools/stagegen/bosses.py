"""The boss stages: one set piece per block, laid out by hand.

Each boss is a large multi-cell Boss enemy at the top of a taller field, with escorts and fixtures
arranged round it; later bosses add layers, armour, shields and moving guards. Functions are named
boss_<chapter>_<block> and return (memo, ceiling, additional seconds, pieces).
"""

import pieces as P
from layout import cell, enemy

A = P.Armour


def boss_enemy(x, y, cells, label="boss"):
    """cells: (shape, armour, dx, dy, scale) relative to the boss centre."""
    p = P.Piece(label)
    records = []
    for shape, armour, dx, dy, scale in cells:
        records.append(cell(shape, P.cell_parts(shape, armour, 90.0), dx, dy, scale=scale))
        p.soft.append((x + dx, y + dy, P.cell_radius(shape, armour, scale)))
        p.cores.append((x + dx, y + dy))
        p.hits += armour.hits()
        p.kinds |= P.part_kinds(armour) | {"shape:" + shape}
    p.enemies.append(enemy("Boss", x, y, records))
    p.kinds.add("enemy:Boss")
    return p


def mirrored(make, x, *args, **kwargs):
    return [make(-x, *args, **kwargs), make(x, *args, **kwargs)]


# ----------------------------------------------------------------------------------------- chapter 1

def boss_1_0():
    top = 18.0
    return ("Boss: the great octagon between two bumpers", top, 30.0, [
        boss_enemy(0.0, 10.5, [("Octagon", A(2, True), 0.0, 0.0, 1.4), ("Triangle", A(1), -3.9, 1.6, 0.9),
                               ("Triangle", A(1), 3.9, 1.6, 0.9)]),
        *mirrored(P.bumper, 3.6, 3.0, 1.2),
        P.bar(-3.4, 6.8, 2.4, 60.0), P.bar(3.4, 6.8, 2.4, 120.0),
    ])


def boss_1_1():
    top = 20.0
    return ("Boss: twin hexagons watched by an orbit", top, 35.0, [
        boss_enemy(0.0, 13.0, [("Hexagon", A(1, True), -2.2, 0.0, 1.2), ("Hexagon", A(1, True), 2.2, 0.0, 1.2)]),
        P.orbit_enemy(0.0, 6.0, 2, 3.0, A(1)),
        *mirrored(P.bumper, 4.0, 3.5, 1.2),
        P.fan(-5.7, -3.5, 0.0, 55.0),
    ])


def boss_1_2():
    top = 22.0
    return ("Boss: triangle crown with a half shield below", top, 40.0, [
        boss_enemy(0.0, 16.0, [("Triangle", A(1, True), 0.0, 1.2, 1.2), ("Triangle", A(1), -2.6, -0.8, 1.0),
                               ("Triangle", A(1), 2.6, -0.8, 1.0)]),
        P.shield_enemy("Shield_Half", 0.0, 8.5, A(1), 4.0),
        *mirrored(P.bumper, 4.6, 4.0, 1.25),
        P.swing_cannon(4.6, -2.0, 60.0, 120.0, 2.0),
    ])


# ----------------------------------------------------------------------------------------- chapter 2

def boss_2_0():
    top = 20.0
    return ("Boss: the square fortress and its patrol", top, 35.0, [
        boss_enemy(0.0, 14.0, [("Square", A(2, True), 0.0, 0.0, 1.4)]),
        P.line_follow_enemy([(-4.5, 8.0), (4.5, 8.0)], 2, 3.2, A(1), False),
        P.wall_rect(-4.0, 4.6, 2.2, 0.6, 20.0), P.wall_rect(4.0, 4.6, 2.2, 0.6, -20.0),
        *mirrored(P.bumper, 2.8, 2.0, 1.2),
    ])


def boss_2_1():
    top = 22.0
    return ("Boss: hexagon pair behind a patrol loop", top, 40.0, [
        boss_enemy(0.0, 16.5, [("Hexagon", A(1, True, True), -2.3, 0.0, 1.2),
                               ("Hexagon", A(1, True, True), 2.3, 0.0, 1.2)]),
        P.line_follow_enemy([(-3.4, 11.0), (3.4, 11.0), (3.4, 8.5), (-3.4, 8.5)], 2, 3.0, A(1), True),
        *mirrored(P.bumper, 4.2, 3.5, 1.25),
        P.slope("Slope60", -5.8, 0.5), P.slope("Slope60", 5.8, 0.5, mirrored=True),
    ])


def boss_2_2():
    top = 24.0
    return ("Boss: octagon gate with walls and two paths", top, 45.0, [
        boss_enemy(0.0, 18.5, [("Octagon", A(2, True), 0.0, 0.0, 1.3), ("Square", A(1, True), -3.6, -1.0, 0.9),
                               ("Square", A(1, True), 3.6, -1.0, 0.9)]),
        P.line_follow_enemy([(-4.8, 12.5), (-1.5, 13.5), (-4.8, 9.5)], 2, 3.4, A(1), True),
        P.line_follow_enemy([(4.8, 12.5), (1.5, 13.5), (4.8, 9.5)], 2, 3.4, A(1), True),
        P.wall_triangle(-2.6, 6.0, 180.0, 1.0), P.wall_triangle(2.6, 6.0, 180.0, 1.0),
        *mirrored(P.bumper, 4.3, 3.0, 1.25),
        P.swing_cannon(-4.6, -2.5, 60.0, 120.0, 1.8),
    ])


# ----------------------------------------------------------------------------------------- chapter 3

def boss_3_0():
    top = 22.0
    return ("Boss: the ringed octagon", top, 40.0, [
        boss_enemy(0.0, 15.0, [("Octagon", A(2, True), 0.0, 0.0, 1.1)]),
        P.orbit_enemy(0.0, 15.0, 3, 3.2, A(1), (1.5, 1.4)),
        P.orbit_enemy(0.0, 6.5, 2, 3.6, A(1), (1.2, 0.7), clockwise=False),
        *mirrored(P.bumper, 4.3, 2.0, 1.25),
    ])


def boss_3_1():
    top = 24.0
    return ("Boss: hexagon star with two orbits", top, 45.0, [
        boss_enemy(0.0, 18.0, [("Hexagon", A(1, True), 0.0, 0.0, 1.3), ("Triangle", A(1), -3.4, 1.0, 0.9),
                               ("Triangle", A(1), 3.4, 1.0, 0.9)]),
        P.orbit_enemy(-3.2, 9.5, 2, 3.6, A(1, True), (0.75, 0.9)),
        P.orbit_enemy(3.2, 9.5, 2, 3.6, A(1, True), (0.75, 0.9), clockwise=False),
        P.bar(0.0, 3.8, 3.2),
        P.wall_arc(-3.2, 20.0, 90.0), P.wall_arc(3.2, 20.0, 0.0),
    ])


def boss_3_2():
    top = 26.0
    return ("Boss: the orrery", top, 50.0, [
        boss_enemy(0.0, 19.0, [("Octagon", A(2, True, True), 0.0, 0.0, 1.2),
                               ("Hexagon", A(1, True), -4.6, 4.6, 0.85), ("Hexagon", A(1, True), 4.6, 4.6, 0.85)]),
        P.orbit_enemy(0.0, 19.0, 4, 3.6, A(1), (1.6, 1.5)),
        P.orbit_enemy(0.0, 9.0, 3, 4.0, A(1, True), (1.3, 0.8), clockwise=False),
        *mirrored(P.bumper, 4.7, 3.0, 1.3),
        P.hole_pair(-5.5, -3.4, 0.0, 5.4, 14.0, 180.0),
    ])


# ----------------------------------------------------------------------------------------- chapter 4

def boss_4_0():
    top = 22.0
    return ("Boss: octagon behind a split shield pair", top, 40.0, [
        boss_enemy(0.0, 16.5, [("Octagon", A(2, True), 0.0, 0.0, 1.3)]),
        P.shield_enemy("Shield_Split", -3.2, 9.0, A(1), 3.6),
        P.shield_enemy("Shield_Split", 3.2, 9.0, A(1), 3.6, clockwise=False),
        *mirrored(P.bumper, 4.4, 2.5, 1.25),
    ])


def boss_4_1():
    top = 24.0
    return ("Boss: the C-shielded trio", top, 45.0, [
        boss_enemy(0.0, 19.0, [("Hexagon", A(2, True), 0.0, 0.0, 1.2), ("Square", A(1, True), -3.6, -0.5, 1.0),
                               ("Square", A(1, True), 3.6, -0.5, 1.0)]),
        P.shield_enemy("Shield_CType", 0.0, 11.5, A(1, True), 3.4),
        P.shield_enemy("Shield_Half", -3.6, 5.5, A(1), 3.8),
        P.shield_enemy("Shield_Half", 3.6, 5.5, A(1), 3.8, clockwise=False),
        P.swing_cannon(0.0, 3.0, 60.0, 120.0, 1.8),
    ])


def boss_4_2():
    top = 26.0
    return ("Boss: double-shielded citadel", top, 50.0, [
        boss_enemy(0.0, 20.5, [("Octagon", A(2, True, True), 0.0, 0.0, 1.2),
                               ("Triangle", A(1, True), -3.9, -1.5, 0.9), ("Triangle", A(1, True), 3.9, -1.5, 0.9)]),
        P.shield_enemy("Shield_Double", 0.0, 12.5, A(2, True), 3.0),
        P.shield_enemy("Shield_Split", -3.5, 6.0, A(1), 3.4),
        P.shield_enemy("Shield_Split", 3.5, 6.0, A(1), 3.4, clockwise=False),
        P.wall_rect(-4.0, 16.0, 2.0, 0.6, -25.0), P.wall_rect(4.0, 16.0, 2.0, 0.6, 25.0),
        P.fan(5.7, -3.0, 0.0, 60.0),
    ])


# ----------------------------------------------------------------------------------------- chapter 5

def boss_5_0():
    top = 26.0
    return ("Boss: the tower, reached by hole and cannon", top, 45.0, [
        boss_enemy(0.0, 20.0, [("Square", A(2, True), 0.0, 1.2, 1.2), ("Square", A(1, True), 0.0, -1.8, 1.0)]),
        P.hole_pair(-5.5, -3.4, 0.0, 5.3, 23.0, 180.0),
        P.swing_cannon(4.6, -2.2, 60.0, 120.0, 1.8),
        P.line_follow_enemy([(-4.5, 11.0), (4.5, 11.0)], 2, 3.8, A(1, True), False),
        *mirrored(P.bumper, 4.2, 5.0, 1.3),
    ])


def boss_5_1():
    top = 28.0
    return ("Boss: the hanging hexagons", top, 50.0, [
        boss_enemy(0.0, 22.5, [("Hexagon", A(2, True), -2.5, 0.0, 1.15), ("Hexagon", A(2, True), 2.5, 0.0, 1.15),
                               ("Octagon", A(1, True, True), 0.0, -2.8, 0.9)]),
        P.orbit_enemy(0.0, 13.0, 3, 4.0, A(1, True), (1.3, 0.8)),
        P.shield_enemy("Shield_CType", 0.0, 6.0, A(1), 3.2),
        P.spin_cannon(-4.6, -2.2, False, 1.4),
        P.fan(5.7, -3.0, 0.0, 65.0),
        P.wall_arc(-3.2, 24.0, 90.0), P.wall_arc(3.2, 24.0, 0.0),
    ])


def boss_5_2():
    top = 30.0
    return ("Boss: the spire", top, 55.0, [
        boss_enemy(0.0, 24.5, [("Octagon", A(2, True, True), 0.0, 0.0, 1.3), ("Triangle", A(1, True), -3.8, 1.0, 0.9),
                               ("Triangle", A(1, True), 3.8, 1.0, 0.9)]),
        P.shield_enemy("Shield_Double", 0.0, 16.0, A(1, True), 3.0),
        P.line_follow_enemy([(-4.5, 9.5), (0.0, 11.0), (4.5, 9.5)], 3, 4.0, A(1, True), False),
        P.hole_pair(5.5, -3.4, 0.0, -5.3, 21.0, 180.0),
        P.swing_cannon(-4.6, -2.2, 60.0, 120.0, 1.6),
        *mirrored(P.bumper, 4.5, 4.5, 1.3),
    ])


# ----------------------------------------------------------------------------------------- chapter 6

def boss_6_0():
    top = 28.0
    return ("Boss: the twin wardens", top, 50.0, [
        boss_enemy(0.0, 22.0, [("Octagon", A(2, True), -2.6, 0.0, 1.15), ("Octagon", A(2, True), 2.6, 0.0, 1.15)]),
        P.shield_enemy("Shield_Split", -3.4, 13.5, A(1, True), 3.0),
        P.shield_enemy("Shield_Split", 3.4, 13.5, A(1, True), 3.0, clockwise=False),
        P.orbit_enemy(0.0, 6.5, 3, 4.2, A(1), (1.3, 0.7)),
        P.spin_cannon(4.6, -2.2, True, 1.4),
        P.fan(-5.7, -3.0, 0.0, 65.0),
    ])


def boss_6_1():
    top = 30.0
    return ("Boss: the throne of shields", top, 55.0, [
        boss_enemy(0.0, 24.5, [("Hexagon", A(2, True, True), 0.0, 0.0, 1.3), ("Square", A(1, True), -3.9, -1.0, 0.9),
                               ("Square", A(1, True), 3.9, -1.0, 0.9)]),
        P.shield_enemy("Shield_Double", 0.0, 16.0, A(2, True), 2.8),
        P.shield_enemy("Shield_CType", -3.6, 8.0, A(1, True), 3.0),
        P.shield_enemy("Shield_CType", 3.6, 8.0, A(1, True), 3.0, clockwise=False),
        P.hole_pair(-5.5, -3.4, 0.0, 5.3, 20.5, 180.0),
        P.wall_triangle(0.0, 3.2, 180.0, 1.1),
        P.wall_arc(-3.2, 26.5, 90.0), P.wall_arc(3.2, 26.5, 0.0),
    ])


def boss_6_2():
    top = 32.0
    return ("Boss: the last core", top, 60.0, [
        boss_enemy(0.0, 24.0, [("Octagon", A(2, True, True), 0.0, 0.0, 1.2), ("Hexagon", A(1, True), -4.6, 4.6, 0.85),
                               ("Hexagon", A(1, True), 4.6, 4.6, 0.85)]),
        P.orbit_enemy(0.0, 24.0, 4, 3.8, A(1), (1.6, 1.5)),
        P.shield_enemy("Shield_Double", 0.0, 15.5, A(2, True), 2.8),
        P.line_follow_enemy([(-4.6, 10.5), (4.6, 10.5), (4.6, 8.0), (-4.6, 8.0)], 3, 4.2, A(1, True), True),
        P.hole_pair(5.5, -3.4, 0.0, -5.3, 21.5, 180.0),
        P.swing_cannon(-4.6, -2.2, 60.0, 120.0, 1.6),
        *mirrored(P.bumper, 4.6, 4.0, 1.3),
    ])


BOSSES = {
    (1, 0): boss_1_0, (1, 1): boss_1_1, (1, 2): boss_1_2,
    (2, 0): boss_2_0, (2, 1): boss_2_1, (2, 2): boss_2_2,
    (3, 0): boss_3_0, (3, 1): boss_3_1, (3, 2): boss_3_2,
    (4, 0): boss_4_0, (4, 1): boss_4_1, (4, 2): boss_4_2,
    (5, 0): boss_5_0, (5, 1): boss_5_1, (5, 2): boss_5_2,
    (6, 0): boss_6_0, (6, 1): boss_6_1, (6, 2): boss_6_2,
}
