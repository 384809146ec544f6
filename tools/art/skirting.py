"""The house's skirting boards, read off its walls: a board along the foot of every
face of a wall that stands on a floor, inside the house. One object a room, in the
house's own coordinates (its origin the scene's): a room's boards are one mesh to draw,
and those of a room behind a wall are left undrawn with it. Made again whenever the walls
of scen/house.yaml move."""

import os
import sys
from collections import deque

import bmesh
import yaml

sys.path.insert(0, os.path.dirname(__file__) + "/lib")
import shapes  # noqa: E402
from shapes import game  # noqa: E402

HOUSE = os.path.join(os.path.dirname(__file__), "../../assets/scenes/scen/house.yaml")
HEIGHT, THICK = 0.16, 0.025
# The rooms are told apart on a grid of this many metres, a point this far out from a
# wall's face standing for the room the face looks into.
CELL, INTO_ROOM = 0.1, 0.3
# A board stops this short of its wall's end: ending flush with it, its end would lie in
# the plane of the door frame round the opening there and take turns with it at the pixels.
END_GAP = 0.005


def objects(tree):
    for obj in tree:
        yield obj
        yield from objects(obj.get("children", []))


def boxes(tree, wanted):
    """(position, scale) of the unrotated objects whose name `wanted` accepts."""
    for obj in objects(tree):
        if wanted(obj) and "rotation" not in obj:
            yield obj["position"], obj.get("scale", [1, 1, 1])


def is_wall(obj):
    return obj.get("name", "").startswith("Wall_")


def spans(a0, a1, across, floors, axis):
    """The stretches of [a0, a1] along `axis` (0 x, 2 z) that a floor lies under, at
    `across` on the other axis: no board runs over a stairwell."""
    other = 2 - axis
    for (p, s) in floors:
        lo, hi = p[axis] - s[axis] / 2, p[axis] + s[axis] / 2
        if abs(across - p[other]) <= s[other] / 2 and min(a1, hi) > max(a0, lo):
            yield max(a0, lo), min(a1, hi)


class Rooms:
    """The rooms of one storey: the places its walls (the lintels over the doors among
    them) close off from each other, each a number."""

    def __init__(self, walls):
        self.x0 = min(p[0] - s[0] / 2 for p, s in walls)
        self.z0 = min(p[2] - s[2] / 2 for p, s in walls)
        self.width = int((max(p[0] + s[0] / 2 for p, s in walls) - self.x0) / CELL) + 1
        self.depth = int((max(p[2] + s[2] / 2 for p, s in walls) - self.z0) / CELL) + 1
        self.room = [[None] * self.depth for _ in range(self.width)]
        for p, s in walls:
            for i in range(self.width):
                for k in range(self.depth):
                    x, z = self.x0 + (i + 0.5) * CELL, self.z0 + (k + 0.5) * CELL
                    if abs(x - p[0]) < s[0] / 2 and abs(z - p[2]) < s[2] / 2:
                        self.room[i][k] = -1
        self.count = 0
        for i in range(self.width):
            for k in range(self.depth):
                if self.room[i][k] is None:
                    self.fill(i, k)

    def fill(self, i, k):
        self.room[i][k] = self.count
        todo = deque([(i, k)])
        while todo:
            i, k = todo.popleft()
            for a, b in ((i + 1, k), (i - 1, k), (i, k + 1), (i, k - 1)):
                if 0 <= a < self.width and 0 <= b < self.depth and self.room[a][b] is None:
                    self.room[a][b] = self.count
                    todo.append((a, b))
        self.count += 1

    def at(self, x, z):
        """The room at a point, None inside a wall or outside the storey."""
        i, k = int((x - self.x0) / CELL), int((z - self.z0) / CELL)
        if 0 <= i < self.width and 0 <= k < self.depth and self.room[i][k] >= 0:
            return self.room[i][k]
        return None


def by_room(a0, a1, at):
    """[a0, a1] cut where the room `at(a)` changes, as (room, start, end): a board along
    a wall runs past the foot of the walls between the rooms it passes, and is cut in the
    middle of such a wall, where the cut is hidden."""
    steps = max(1, int((a1 - a0) / (CELL / 2)))
    samples = [(a0 + (a1 - a0) * (n + 0.5) / steps, at(a0 + (a1 - a0) * (n + 0.5) / steps))
               for n in range(steps)]
    known = [(a, room) for a, room in samples if room is not None]
    if not known:
        return
    start, room, last = a0, known[0][1], known[0][0]
    for a, r in known[1:]:
        if r != room:
            cut = (last + a) / 2
            yield room, start, cut
            start, room = cut, r
        last = a
    yield room, start, a1


def boards(house):
    """(storey, room, centre, size) of every board."""
    floors = list(boxes(house["objects"], lambda o: o.get("tag") == "Terrain"))
    walls = list(boxes(house["objects"], is_wall))
    # The outer walls bound the house; their outer faces get no board.
    low = [min(p[i] for p, _ in walls) for i in (0, 2)]
    high = [max(p[i] for p, _ in walls) for i in (0, 2)]
    for storey in next(o for o in house["objects"] if o.get("name") == "House")["children"]:
        own = list(boxes(storey.get("children", []), is_wall))
        if not own:
            continue
        rooms = Rooms(own)
        for pos, size in own:
            foot = pos[1] - size[1] / 2
            level = [(p, s) for p, s in floors if abs(p[1] + s[1] / 2 - foot) < 0.02]
            axis = 0 if size[0] > size[2] else 2
            other = 2 - axis
            for side in (-1, 1):
                face = pos[other] + side * (size[other] / 2 + THICK / 2)
                if not low[other // 2] <= face <= high[other // 2]:
                    continue

                def at(a):
                    point = [0.0, 0.0, 0.0]
                    point[axis], point[other] = a, face + side * INTO_ROOM
                    return rooms.at(point[0], point[2])

                half = size[axis] / 2
                for a0, a1 in spans(pos[axis] - half, pos[axis] + half, face, level, axis):
                    for room, b0, b1 in by_room(a0, a1, at):
                        b0 += END_GAP if b0 == pos[axis] - half else 0
                        b1 -= END_GAP if b1 == pos[axis] + half else 0
                        centre, extent = [0.0, foot + HEIGHT / 2, 0.0], [0.0, HEIGHT, 0.0]
                        centre[axis], extent[axis] = (b0 + b1) / 2, b1 - b0
                        centre[other], extent[other] = face, THICK
                        yield storey["name"], room, centre, extent


with open(HOUSE) as f:
    house = yaml.safe_load(f)
shapes.empty_scene()
paint = shapes.material("Skirting", (0.34, 0.29, 0.23), roughness=0.5)
meshes = {}
for storey, room, centre, (sx, sy, sz) in boards(house):
    # Blender's axes: the game's x mirrored, its z as -y.
    bm = meshes.setdefault((storey, room), bmesh.new())
    shapes.box(bm, game(*centre), (sx, sz, sy))
numbers = {}
for (storey, _), bm in sorted(meshes.items()):
    numbers[storey] = numbers.get(storey, 0) + 1
    shapes.object_from(f"Skirting_{storey}_{numbers[storey]}", bm, paint, smooth=False)
shapes.export("skirting")
