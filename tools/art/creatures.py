"""The things that crawl: a black hairy spider on eight jointed legs and a glossy
brown cockroach on six. Each leg is its own node, its origin at the hip, so a clip can
swing and lift it; both lie on the floor at their origin, head toward +z."""

import math
import sys

import bmesh
from mathutils import Vector

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import shapes  # noqa: E402
from shapes import game  # noqa: E402


def ellipsoid(bm, centre, radii, segments=12, rings=8):
    made = bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=1.0)
    for v in made["verts"]:
        v.co = Vector((v.co.x * radii[0], v.co.y * radii[1], v.co.z * radii[2])) + centre


def leg(name, hip, fan, reach, knee_height, thickness, mat, joints=2):
    """A leg from `hip` (game axes) out to the floor at `reach` from it, turned `fan`
    degrees forward of straight out to its side, with its knee raised."""
    side = 1 if hip.x > 0 else -1
    a = math.radians(fan)
    out = Vector((side * math.cos(a), 0, math.sin(a)))
    knee = hip + out * reach * 0.42 + Vector((0, knee_height, 0))
    points = [hip, knee]
    if joints > 2:
        points.append(hip + out * reach * 0.75 + Vector((0, knee_height * 0.55, 0)))
    points.append(Vector((hip.x, 0.004, hip.z)) + out * reach)
    bm = bmesh.new()
    radii = [thickness * (1 - 0.6 * i / (len(points) - 1)) for i in range(len(points))]
    shapes.tube(bm, [game(*p) for p in points], radii, segments=5)
    return shapes.object_from(name, bm, mat, origin=game(*hip))


def spider():
    body = shapes.material("Spider", (0.045, 0.035, 0.03), roughness=0.5)
    eyes = shapes.material("SpiderEyes", (0.02, 0.0, 0.0), emission=(0.12, 0.0, 0.0), roughness=0.1)
    bm = bmesh.new()
    ellipsoid(bm, game(0, 0.055, -0.075), (0.06, 0.075, 0.048))
    obj = shapes.object_from("Abdomen", bm, body)
    shapes.displace(obj, 0.006, size=0.01)
    bm = bmesh.new()
    ellipsoid(bm, game(0, 0.042, 0.035), (0.036, 0.045, 0.026))
    # Fangs hanging under the front.
    for side in (-1, 1):
        shapes.tube(bm, [game(side * 0.01, 0.035, 0.075), game(side * 0.008, 0.012, 0.088)], [0.006, 0.002],
                    segments=4)
    head = shapes.object_from("Head", bm, body)
    bm = bmesh.new()
    for k, (x, y) in enumerate(((-0.012, 0.06), (0.012, 0.06), (-0.022, 0.056), (0.022, 0.056),
                                (-0.006, 0.064), (0.006, 0.064), (-0.017, 0.05), (0.017, 0.05))):
        ellipsoid(bm, game(x, y, 0.058), (0.005, 0.005, 0.005), segments=6, rings=4)
    eyes_obj = shapes.object_from("Eyes", bm, eyes)
    eyes_obj.parent = head
    for i, fan in enumerate((50, 18, -14, -45)):
        z = 0.05 - i * 0.017
        for side, label in ((-1, "L"), (1, "R")):
            leg("Leg%s%d" % (label, i + 1), Vector((side * 0.03, 0.045, z)), fan, 0.17 - abs(i - 1.5) * 0.02,
                0.07, 0.007, body, joints=3)
    shapes.export("spider")


def cockroach():
    shell = shapes.material("Shell", (0.26, 0.12, 0.05), emission=(0.02, 0.01, 0.0), roughness=0.2)
    legs = shapes.material("RoachLegs", (0.2, 0.1, 0.045), roughness=0.5)
    bm = bmesh.new()
    ellipsoid(bm, game(0, 0.014, -0.005), (0.025, 0.05, 0.012), segments=14)
    ellipsoid(bm, game(0, 0.012, 0.047), (0.016, 0.012, 0.009))
    shapes.object_from("Shell", bm, shell)
    for side, label in ((-1, "L"), (1, "R")):
        bm = bmesh.new()
        shapes.tube(bm, [game(side * 0.006, 0.016, 0.056), game(side * 0.02, 0.03, 0.09), game(side * 0.035, 0.02, 0.13)],
                    [0.0015, 0.0012, 0.0008], segments=4)
        shapes.object_from("Feeler" + label, bm, legs, origin=game(side * 0.006, 0.016, 0.056))
        for i, fan in enumerate((40, 0, -40)):
            leg("Leg%s%d" % (label, i + 1), Vector((side * 0.018, 0.012, 0.025 - i * 0.022)), fan, 0.045,
                0.014, 0.0022, legs)
    shapes.export("cockroach")


shapes.empty_scene()
spider()
cockroach()
