"""The mother: a tall, thin woman about 2.45 high in a stained, ragged dress, long
black hair hanging over a pale face with sunken eyes, arms that reach below her knees.

Each piece is its own node with its origin at the joint the scene turns it about:
Dress at the hips (1.0 up), Head at the neck (2.25), ArmL/ArmR at the shoulders
(2.05 up, 0.31 out), LegL/LegR at the hips (0.12 out). The whole model stands as she
does; a scene entry with `node:` takes one piece.
"""

import math
import random
import sys

import bmesh
from mathutils import Vector, noise

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import pictures  # noqa: E402
import shapes  # noqa: E402


HIP = 1.0
NECK = 2.25
SHOULDER = Vector((0.31, 0, 2.05))

shapes.empty_scene()
random.seed(7)

skin = shapes.material("Skin", (0.6, 0.63, 0.62), emission=(0.04, 0.045, 0.045), roughness=0.6)
hair = shapes.material("Hair", (0.018, 0.016, 0.015), roughness=0.45)
hollow = shapes.material("Hollow", (0.0, 0.0, 0.0), roughness=1.0)
dress = shapes.material("Dress", (1, 1, 1), roughness=0.95,
                        picture=pictures.save(pictures.stained_cloth(256), shapes.SCRATCH, "mother_dress"))


def ring(z, rx, ry):
    return (z, rx, ry)


def dress_piece():
    # Oval rings from the ragged hem to the neck: wide shoulders, a starved waist.
    rings = [ring(0.40, 0.31, 0.24), ring(0.52, 0.29, 0.22), ring(0.75, 0.25, 0.19),
             ring(0.95, 0.2, 0.15), ring(1.1, 0.16, 0.11), ring(1.3, 0.15, 0.1),
             ring(1.5, 0.17, 0.115), ring(1.72, 0.19, 0.12), ring(1.9, 0.23, 0.12),
             ring(2.01, 0.27, 0.115), ring(2.08, 0.2, 0.1), ring(2.14, 0.07, 0.06),
             ring(2.3, 0.05, 0.05)]
    bm = bmesh.new()
    uv = bm.loops.layers.uv.verify()
    segments = 36
    grid = []
    for i, (z, rx, ry) in enumerate(rings):
        row = []
        for s in range(segments):
            a = 2 * math.pi * s / segments
            p = Vector((math.sin(a) * rx, -math.cos(a) * ry, z))
            if z < 1.2:
                # Cloth folds below the waist, deeper toward the hem.
                fold = 0.05 * (1.2 - z) * math.sin(a * 9 + noise.noise(p * 4) * 2)
                p.x += math.sin(a) * fold
                p.y -= math.cos(a) * fold
            if i == 0:
                # A torn hem: strips hanging to different lengths.
                p.z -= 0.12 * abs(noise.noise(Vector((a * 3, 0.5, 0.2)))) + 0.05 * random.random()
            row.append(bm.verts.new(p))
        grid.append(row)
    for i in range(len(grid) - 1):
        for s in range(segments):
            t = (s + 1) % segments
            face = bm.faces.new((grid[i][s], grid[i][t], grid[i + 1][t], grid[i + 1][s]))
            for loop, (u, v) in zip(face.loops, ((s, i), (s + 1, i), (s + 1, i + 1), (s, i + 1))):
                loop[uv].uv = (u / segments, v / (len(grid) - 1))
    bm.faces.new(grid[-1])
    bm.normal_update()
    # The cloth is seen from inside at the hem, so it has a thickness.
    obj = shapes.object_from("Dress", bm, dress, origin=(0, 0, HIP))
    mod = obj.modifiers.new("Cloth", "SOLIDIFY")
    mod.thickness = 0.015
    shapes.subdivide(obj, 1)
    return obj


def head_piece():
    bm = bmesh.new()
    # A long, narrow skull; the chin comes to a point.
    profile = []
    for i in range(13):
        t = i / 12
        z = 2.26 + 0.34 * t
        r = math.sin(math.pi * min(1.0, 0.12 + t * 0.95)) * 0.115
        profile.append((z, max(r, 0.005)))
    shapes.lathe(bm, profile, segments=20, squash=(0.92, 1.12), cap_top=True, cap_bottom=True)
    for v in bm.verts:
        # Hollow cheeks and eye sockets pressed into the front of the face.
        front = max(0.0, -v.co.y) / 0.12
        for side in (-1, 1):
            d = (Vector((v.co.x, v.co.z)) - Vector((side * 0.042, 2.43))).length
            if d < 0.045 and front > 0.5:
                v.co.y += 0.035 * (1 - d / 0.045) * front
        if 2.32 < v.co.z < 2.4 and front > 0.3:
            v.co.x *= 0.88
    bm.normal_update()
    head = shapes.object_from("Head", bm, skin, origin=(0, 0, NECK))
    shapes.subdivide(head, 1)

    # The sockets and the hanging mouth are holes of black.
    bm = bmesh.new()
    for side in (-1, 1):
        sock = bmesh.ops.create_uvsphere(bm, u_segments=10, v_segments=6, radius=0.026)
        for v in sock["verts"]:
            v.co = Vector((v.co.x * 1.1 + side * 0.042, v.co.y * 0.4 - 0.1, v.co.z * 0.8 + 2.43))
    mouth = bmesh.ops.create_uvsphere(bm, u_segments=10, v_segments=8, radius=0.03)
    for v in mouth["verts"]:
        v.co = Vector((v.co.x * 0.75, v.co.y * 0.35 - 0.118, v.co.z * 1.6 + 2.33))
    holes = shapes.object_from("Hollows", bm, hollow, origin=(0, 0, NECK))
    holes.parent = head
    holes.location = (0, 0, 0)

    strands = bmesh.new()
    for i in range(150):
        strand(strands, i)
    locks = shapes.object_from("Hair", strands, hair, origin=(0, 0, NECK), smooth=True)
    locks.parent = head
    locks.location = (0, 0, 0)
    return head


def strand(bm, i):
    """One lock of hair from the scalp, falling over the face or down the back."""
    a = random.uniform(0, 2 * math.pi)
    lift = random.uniform(0.55, 1.0)
    root = Vector((math.sin(a) * 0.1 * 0.95, -math.cos(a) * 0.12 * 1.1, 2.5 + 0.07 * lift))
    in_front = -root.y > 0.04
    # Over the face the locks part a little left of the middle, where one eye shows.
    if in_front and -0.01 < root.x < 0.035:
        root.x += 0.05 if root.x > 0.012 else -0.045
    length = random.uniform(0.55, 0.8) if in_front else random.uniform(0.8, 1.1)
    out = Vector((root.x, root.y, 0)).normalized() if root.xy.length else Vector((0, -1, 0))
    points, radii = [], []
    for k in range(9):
        t = k / 8
        drop = length * t
        spread = 0.03 + 0.05 * math.sqrt(t)
        sway = noise.noise(Vector((i * 0.7, t * 3, 0.3))) * 0.04 * t
        p = root + out * spread * (1.4 if in_front else 1.0) + Vector((sway, 0, -drop))
        if in_front:
            p.y = min(p.y, -0.125 - 0.02 * t)
        points.append(p)
        radii.append(0.016 * (1 - 0.7 * t) + 0.003)
    shapes.tube(bm, points, radii, segments=4, squash=(1.0, 0.35))


def arm_piece(side, name):
    sh = Vector((side * SHOULDER.x, 0, SHOULDER.z))
    elbow = sh + Vector((side * 0.02, -0.05, -0.55))
    wrist = elbow + Vector((side * 0.0, -0.07, -0.55))
    # The arm grows out of the dress's shoulder rather than beside it.
    root = Vector((side * 0.17, 0, 2.1))
    points = [root, sh + Vector((0, 0, 0.02)), sh.lerp(elbow, 0.5), elbow, elbow.lerp(wrist, 0.5), wrist]
    radii = [0.06, 0.05, 0.034, 0.036, 0.028, 0.022]
    bm = bmesh.new()
    shapes.tube(bm, points, radii, segments=8)
    palm_end = wrist + Vector((0, -0.02, -0.1))
    shapes.tube(bm, [wrist, palm_end], [0.024, 0.03], segments=6, squash=(1.0, 0.45))
    # Four long fingers, splayed and hooked at the tips, and a thumb.
    for f in range(4):
        spread = (f - 1.5) * 0.016
        base = palm_end + Vector((spread, 0, 0))
        knuckle = base + Vector((spread * 0.6, -0.02, -0.08))
        tip = knuckle + Vector((spread * 0.4, -0.045, -0.07))
        shapes.tube(bm, [base, knuckle, tip], [0.008, 0.007, 0.003], segments=5)
    thumb = wrist + Vector((-side * 0.025, -0.03, -0.05))
    shapes.tube(bm, [thumb, thumb + Vector((-side * 0.02, -0.05, -0.05))], [0.008, 0.003], segments=5)
    obj = shapes.object_from(name, bm, skin, origin=sh)
    shapes.displace(obj, 0.006, size=0.04)
    return obj


def leg_piece(side, name):
    hip = Vector((side * 0.12, 0, HIP))
    knee = hip + Vector((0, -0.03, -0.48))
    ankle = knee + Vector((0, 0.03, -0.44))
    toe = ankle + Vector((0, -0.17, -0.06))
    bm = bmesh.new()
    shapes.tube(bm, [hip, knee, ankle], [0.07, 0.04, 0.025], segments=8)
    shapes.tube(bm, [ankle + Vector((0, 0.03, 0)), toe], [0.03, 0.018], segments=6, squash=(1.0, 0.5))
    obj = shapes.object_from(name, bm, skin, origin=hip)
    shapes.displace(obj, 0.005, size=0.05)
    return obj


dress_piece()
head_piece()
# The figure's left is at +x here and lands at -x in the game, where ArmL hangs.
arm_piece(1, "ArmL")
arm_piece(-1, "ArmR")
leg_piece(1, "LegL")
leg_piece(-1, "LegR")
shapes.export("mother")
