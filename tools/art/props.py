"""The things the player picks up or finds: an old brass key, a potion of red that
glows, a crowbar. Each stands (or lies) on the floor at its origin, as its prefab
places it."""

import math
import sys

import bmesh
from mathutils import Vector

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import shapes  # noqa: E402
from shapes import game  # noqa: E402


def key():
    brass = shapes.material("Brass", (0.78, 0.6, 0.24), emission=(0.12, 0.09, 0.02), roughness=0.35)
    bm = bmesh.new()
    # The bow: a ring lying flat, with a trefoil of smaller rings inside it.
    for cx, r in ((0.0, 0.045),):
        ring = [game(-0.09 + cx + r * math.cos(t), 0.012, r * math.sin(t))
                for t in [i * 2 * math.pi / 14 for i in range(15)]]
        shapes.tube(bm, ring, [0.009] * len(ring), segments=5)
    for k in range(3):
        a = k * 2 * math.pi / 3
        c = (-0.09 + 0.018 * math.cos(a), 0.018 * math.sin(a))
        loop = [game(c[0] + 0.014 * math.cos(t), 0.012, c[1] + 0.014 * math.sin(t))
                for t in [i * 2 * math.pi / 8 for i in range(9)]]
        shapes.tube(bm, loop, [0.004] * len(loop), segments=3)
    # The shaft with a collar, and the bit with its teeth at the end.
    shapes.tube(bm, [game(-0.045, 0.012, 0), game(0.15, 0.012, 0)], [0.008, 0.007], segments=6)
    shapes.tube(bm, [game(-0.04, 0.012, 0), game(-0.025, 0.012, 0)], [0.013, 0.013], segments=6)
    shapes.box(bm, game(0.13, 0.012, -0.025), (0.035, 0.035, 0.012))
    for tooth in (0.117, 0.143):
        shapes.box(bm, game(tooth, 0.012, -0.047), (0.01, 0.014, 0.012))
    shapes.object_from("Key", bm, brass, smooth=True)
    shapes.export("key")


def potion():
    glass = shapes.material("Potion", (0.5, 0.03, 0.04), emission=(0.1, 0.005, 0.01), roughness=0.15)
    cork = shapes.material("Cork", (0.42, 0.3, 0.17), roughness=0.9)
    label = shapes.material("Label", (0.78, 0.72, 0.55), emission=(0.05, 0.045, 0.035), roughness=0.9)
    bm = bmesh.new()
    # A round flask with a long neck and a lip.
    rings = [(0.0, 0.03), (0.01, 0.065)]
    for i in range(1, 7):
        t = i / 7 * math.pi
        rings.append((0.08 - 0.075 * math.cos(t), 0.085 * math.sin(t) + 0.001))
    rings += [(0.17, 0.022), (0.23, 0.019), (0.24, 0.026), (0.25, 0.02)]
    shapes.lathe(bm, rings, segments=12, cap_top=True, cap_bottom=True)
    bottle = shapes.object_from("Bottle", bm, glass)
    bm = bmesh.new()
    shapes.lathe(bm, [(0.235, 0.017), (0.265, 0.019), (0.29, 0.016)], segments=8, cap_top=True)
    shapes.object_from("Cork", bm, cork, parent=bottle)
    # A paper label tied round the belly.
    bm = bmesh.new()
    shapes.lathe(bm, [(0.06, 0.09), (0.1, 0.09)], segments=12)
    bmesh.ops.delete(bm, geom=[f for f in bm.faces if f.calc_center_median().y > -0.02], context="FACES")
    shapes.object_from("Label", bm, label, parent=bottle)
    shapes.export("potion")


def crowbar():
    paint = shapes.material("Paint", (0.32, 0.06, 0.05), roughness=0.5)
    steel = shapes.material("Steel", (0.25, 0.24, 0.23), roughness=0.4)
    bm = bmesh.new()
    # Along z: a chisel end at the back, the long bar, then the bend up into the claw.
    path = [game(0, 0.018, -0.45), game(0, 0.022, -0.38), game(0, 0.02, 0.32)]
    for k in range(1, 7):
        a = k / 6 * math.radians(120)
        path.append(game(0, 0.02 + 0.07 * (1 - math.cos(a)), 0.32 + 0.07 * math.sin(a)))
    shapes.tube(bm, path, [0.012, 0.016] + [0.016] * (len(path) - 2), segments=6)
    bar = shapes.object_from("Bar", bm, paint, smooth=True)
    bm = bmesh.new()
    for side in (-1, 1):
        tip = path[-1]
        shapes.tube(bm, [tip, tip + Vector((side * 0.012, 0.03, -0.012))], [0.007, 0.003], segments=5)
    shapes.tube(bm, [path[0], path[0] + Vector((0, 0.03, 0.0))], [0.01, 0.004], segments=5)
    shapes.object_from("Claw", bm, steel, parent=bar)
    shapes.export("crowbar")


shapes.empty_scene()
key()
potion()
crowbar()
