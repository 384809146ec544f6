"""The house's skirting boards, read off its walls: a board along the foot of every
face of a wall that stands on a floor, inside the house. One model in the house's own
coordinates (its origin the scene's), so the boards are one mesh to draw; made again
whenever the walls of scen/house.yaml move."""

import os
import sys

import bmesh
import yaml

sys.path.insert(0, os.path.dirname(__file__) + "/lib")
import shapes  # noqa: E402
from shapes import game  # noqa: E402

HOUSE = os.path.join(os.path.dirname(__file__), "../../assets/scenes/scen/house.yaml")
HEIGHT, THICK = 0.16, 0.025


def objects(tree):
    for obj in tree:
        yield obj
        yield from objects(obj.get("children", []))


def boxes(house, wanted):
    """(position, scale) of the unrotated objects whose name `wanted` accepts."""
    for obj in objects(house["objects"]):
        if wanted(obj) and "rotation" not in obj:
            yield obj["position"], obj.get("scale", [1, 1, 1])


def spans(a0, a1, across, floors, axis):
    """The stretches of [a0, a1] along `axis` (0 x, 2 z) that a floor lies under, at
    `across` on the other axis: no board runs over a stairwell."""
    other = 2 - axis
    for (p, s) in floors:
        lo, hi = p[axis] - s[axis] / 2, p[axis] + s[axis] / 2
        if abs(across - p[other]) <= s[other] / 2 and min(a1, hi) > max(a0, lo):
            yield max(a0, lo), min(a1, hi)


def boards(house):
    floors = list(boxes(house, lambda o: o.get("tag") == "Terrain"))
    walls = list(boxes(house, lambda o: o.get("name", "").startswith("Wall_")))
    # The outer walls bound the house; their outer faces get no board.
    low = [min(p[i] for p, _ in walls) for i in (0, 2)]
    high = [max(p[i] for p, _ in walls) for i in (0, 2)]
    for pos, size in walls:
        foot = pos[1] - size[1] / 2
        level = [(p, s) for p, s in floors if abs(p[1] + s[1] / 2 - foot) < 0.02]
        axis = 0 if size[0] > size[2] else 2
        other = 2 - axis
        for side in (-1, 1):
            face = pos[other] + side * (size[other] / 2 + THICK / 2)
            if not low[other // 2] <= face <= high[other // 2]:
                continue
            half = size[axis] / 2
            for a0, a1 in spans(pos[axis] - half, pos[axis] + half, face, level, axis):
                centre, extent = [0.0, foot + HEIGHT / 2, 0.0], [0.0, HEIGHT, 0.0]
                centre[axis], extent[axis] = (a0 + a1) / 2, a1 - a0
                centre[other], extent[other] = face, THICK
                yield centre, extent


with open(HOUSE) as f:
    house = yaml.safe_load(f)
shapes.empty_scene()
paint = shapes.material("Skirting", (0.34, 0.29, 0.23), roughness=0.5)
bm = bmesh.new()
for centre, (sx, sy, sz) in boards(house):
    # Blender's axes: the game's x mirrored, its z as -y.
    shapes.box(bm, game(*centre), (sx, sz, sy))
shapes.object_from("Skirting", bm, paint, smooth=False)
shapes.export("skirting")
