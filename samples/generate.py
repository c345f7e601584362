#!/usr/bin/env python3
"""Writes the sample models beside this script.

The functions are formulas chosen to look plausible, not the results of a simulation.
"""

from math import cos, exp, hypot, pi, sin, sqrt, tan
from pathlib import Path


def row(values, digits=4):
    # Adding zero turns a rounded -0.0 into 0.0, so that every platform writes the same bytes.
    return " ".join(f"{round(value, digits) + 0:g}" for value in values)


def write(name, lines):
    Path(__file__).with_name(name).write_bytes("".join(f"{line}\n" for line in lines).encode())


def mix(start, end, share):
    return start + (end - start) * share


def cross(a, b):
    return [a[i - 2] * b[i - 1] - a[i - 1] * b[i - 2] for i in range(3)]


def unit(vector):
    return [component / hypot(*vector) for component in vector]


def bend(along, offset, radius):
    """Lays a strip along a path that runs straight, turns left by a right angle and runs on.

    `along` counts from the start of the turn and `offset` towards its centre.
    """
    angle = min(max(along / radius, 0), pi / 2)
    straight = along - angle * radius
    return ((radius - offset) * sin(angle) + straight * cos(angle),
            radius - (radius - offset) * cos(angle) + straight * sin(angle))


# The knot: a closed tube of triangles around a trefoil.

KNOT_RINGS = 264
KNOT_SIDES = 22
KNOT_TUBE_RADIUS = 0.48


def trefoil(t):
    return sin(t) + 2 * sin(2 * t), 2 * cos(2 * t) - cos(t), 1.1 * sin(3 * t)


def knot_ring(t):
    tangent = unit([b - a for a, b in zip(trefoil(t - 1e-3), trefoil(t + 1e-3))])
    normal = unit(cross(tangent, (0, 0, 1)))
    binormal = cross(tangent, normal)
    for side in range(KNOT_SIDES):
        angle = 2 * pi * side / KNOT_SIDES
        yield [centre + KNOT_TUBE_RADIUS * (n * cos(angle) + b * sin(angle))
               for centre, n, b in zip(trefoil(t), normal, binormal)]


def knot_triangles():
    def vertex(ring, side):
        return ring % KNOT_RINGS * KNOT_SIDES + side % KNOT_SIDES

    for ring in range(KNOT_RINGS):
        for side in range(KNOT_SIDES):
            yield vertex(ring, side), vertex(ring, side + 1), vertex(ring + 1, side + 1)
            yield vertex(ring, side), vertex(ring + 1, side + 1), vertex(ring + 1, side)


def write_knot():
    points = [p for ring in range(KNOT_RINGS) for p in knot_ring(2 * pi * ring / KNOT_RINGS)]
    faces = [row((3, *triangle)) for triangle in knot_triangles()]
    write("knot.off", ["OFF", f"{len(points)} {len(faces)} 0", *map(row, points), *faces])


# The bracket: a flat blank of hexahedra with a bushed hole at each end, bent in the middle.
# In the blank u runs along the strip, v across it and w through it.

HALF_WIDTH = 20
HOLE_U = 44
HOLE_RADII = (7, 9, 11)
BEND_RADIUS = 14
BEND_HALF_LENGTH = BEND_RADIUS * pi / 4
CELLS_ACROSS = 14
PLATE_RINGS = 5
PLATE_LEVELS = (-3, -1, 1, 3)
BUSH_LEVELS = (-5, *PLATE_LEVELS, 5, 7)
FOOT, ELBOW, UPRIGHT, BUSH = 1, 2, 3, 4


def quads(rows):
    for near, far in zip(rows, rows[1:]):
        for i in range(len(near) - 1):
            yield near[i], far[i], far[i + 1], near[i + 1]


def spoke(end, index):
    """The points from the hole at `end` (-1 or 1) out to the round tip or the square shoulder."""
    angle = pi / 2 * index / CELLS_ACROSS - pi / 4
    du, dv = cos(angle), sin(angle)
    outline = HALF_WIDTH if du >= 0 else HALF_WIDTH / max(abs(du), abs(dv))
    plate = [mix(HOLE_RADII[-1], outline, (ring + 1) / PLATE_RINGS) for ring in range(PLATE_RINGS)]
    return [(end * (HOLE_U + r * du), end * r * dv) for r in (*HOLE_RADII, *plate)]


def middle_rows():
    shoulder = HOLE_U - HALF_WIDTH
    flat = [mix(BEND_HALF_LENGTH, shoulder, (i + 1) / 5) for i in range(5)]
    curved = [mix(-BEND_HALF_LENGTH, BEND_HALF_LENGTH, i / 12) for i in range(13)]
    across = [HALF_WIDTH * tan(pi / 2 * i / CELLS_ACROSS - pi / 4) for i in range(CELLS_ACROSS + 1)]
    return [[(u, v) for v in across] for u in sorted([-u for u in flat] + curved + flat)]


def plate_material(quad):
    u = sum(u for u, _ in quad) / 4
    return ELBOW if abs(u) < BEND_HALF_LENGTH else FOOT if u < 0 else UPRIGHT


def extrude(quad, levels, material):
    for pair in zip(levels, levels[1:]):
        yield [(u, v, w) for w in pair for u, v in quad], material


def blank_cells():
    plate = list(quads(middle_rows()))
    for end in (-1, 1):
        rings = list(zip(*(spoke(end, index) for index in range(4 * CELLS_ACROSS + 1))))
        plate += quads(rings[len(HOLE_RADII) - 1:])
        for quad in quads(rings[:len(HOLE_RADII)]):
            yield from extrude(quad, BUSH_LEVELS, BUSH)
    for quad in plate:
        yield from extrude(quad, PLATE_LEVELS, plate_material(quad))


def bracket_point(u, v, w):
    x, y = bend(u + BEND_HALF_LENGTH, w, BEND_RADIUS)
    return x, y, -v


def bracket_stress(u, v, w):
    """Highest on the faces of the elbow and at the flanks of the holes."""
    distance = hypot(abs(u) - HOLE_U, v)
    at_elbow = 150 * exp(-(u / 22) ** 2) * (0.4 + 0.6 * (w / 3) ** 2) * (1 - (v / 36) ** 2)
    at_hole = 130 * (v / distance) ** 2 * exp(-((distance - HOLE_RADII[0]) / 9) ** 2)
    return 10 + at_elbow + at_hole


def write_bracket():
    numbers = {}

    def number(corner):
        return numbers.setdefault(tuple(round(c, 6) for c in corner), len(numbers) + 1)

    cells = [row((*map(number, corners), material)) for corners, material in blank_cells()]
    points = [row((*bracket_point(*corner), 0), 3) for corner in numbers]
    write("bracket.mesh", ["MeshVersionFormatted 1", "Dimension 3",
                           "Vertices", len(points), *points,
                           "Hexahedra", len(cells), *cells, "End"])
    stresses = [row([bracket_stress(*corner)], 2) for corner in numbers]
    write("bracket.bb", [f"3 1 {len(stresses)} 2", *stresses])


# The duct: an inlet that narrows, an elbow and a diffuser, each an ordered zone.

DUCT_RADIUS = 2.2
DUCT_TURN = DUCT_RADIUS * pi / 2
DUCT_SIDE = 13
DUCT_ZONES = (("Inlet", -3.5, 0, 15),
              ("Elbow", 0, DUCT_TURN, 19),
              ("Diffuser", DUCT_TURN, DUCT_TURN + 4, 17))


def duct_half_width(along):
    beyond_elbow = max(-along / 3.5, (along - DUCT_TURN) / 4, 0)
    return 0.8 + (0.35 if along < 0 else 0.6) * sin(beyond_elbow * pi / 2) ** 2


def duct_values(along, a, b):
    """Position, pressure and speed at (a, b) of the cross-section, both from -1 to 1."""
    half_width = duct_half_width(along)
    inward = half_width * a * sqrt(1 - 0.3 * b * b)
    z = half_width * b * sqrt(1 - 0.3 * a * a)
    turning = exp(-((along - DUCT_TURN / 2) / 1.6) ** 2)
    core_speed = 8 / half_width ** 2 * (1 + 0.3 * turning * inward)
    pressure = 180 - 0.6 * core_speed ** 2 - 5 * along
    speed = core_speed * (1 - 0.55 * a * a) * (1 - 0.55 * b * b)
    return *bend(along, inward, DUCT_RADIUS), z, pressure, speed


def duct_zone(title, start, end, stations):
    yield f'ZONE T="{title}"'
    yield f"ZONETYPE=ORDERED, I={stations}, J={DUCT_SIDE}, K={DUCT_SIDE}, DATAPACKING=POINT"
    across = [mix(-1, 1, i / (DUCT_SIDE - 1)) for i in range(DUCT_SIDE)]
    for b in across:
        for a in across:
            for i in range(stations):
                yield row(duct_values(mix(start, end, i / (stations - 1)), a, b))


def write_duct():
    header = ['TITLE = "Duct"', 'VARIABLES = "X", "Y", "Z", "Pressure", "Speed"']
    write("duct.dat", header + [line for zone in DUCT_ZONES for line in duct_zone(*zone)])


if __name__ == "__main__":
    write_knot()
    write_bracket()
    write_duct()
