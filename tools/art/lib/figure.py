"""The ghostly figures' pieces: a dress, a head under long hair, thin arms with long
fingers, bare legs. Sizes come from the caller, so the mother and the girl share them.
Each piece's origin is the joint its scene turns it about."""

import math
import random

import bmesh
from mathutils import Vector, noise

import rig
import shapes

# A figure's sides: +x is her left here, and its bones end in .L.
SIDES = ((1, ".L"), (-1, ".R"))


def start(seed):
    """An empty scene, the random numbers at `seed`, and the materials every figure
    shares: black hair and the black of hollows."""
    shapes.empty_scene()
    random.seed(seed)
    hair = shapes.material("Hair", (0.016, 0.015, 0.015), roughness=0.45)
    hollow = shapes.material("Hollow", (0.0, 0.0, 0.0), roughness=1.0)
    return hair, hollow


def dress(name, rings, origin, mat, fold_below, thickness=0.015, smoothing=1):
    """Oval rings (z, half width, half depth) from the ragged hem up to the neck; cloth
    folds below `fold_below`, deepening toward the hem."""
    bm = bmesh.new()
    uv = bm.loops.layers.uv.verify()
    segments = 36
    grid = []
    hem = rings[0][0]
    for i, (z, rx, ry) in enumerate(rings):
        row = []
        for s in range(segments):
            a = 2 * math.pi * s / segments
            p = Vector((math.sin(a) * rx, -math.cos(a) * ry, z))
            if z < fold_below:
                fold = 0.05 * (fold_below - z) * math.sin(a * 9 + noise.noise(p * 4) * 2)
                p.x += math.sin(a) * fold
                p.y -= math.cos(a) * fold
            if i == 0:
                # A torn hem: strips hanging to different lengths.
                tear = 0.12 * abs(noise.noise(Vector((a * 3, 0.5, 0.2)))) + 0.05 * random.random()
                p.z -= tear * min(1.0, hem * 3)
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
    obj = shapes.object_from(name, bm, mat, origin=origin)
    mod = obj.modifiers.new("Cloth", "SOLIDIFY")
    mod.thickness = thickness
    if smoothing:
        shapes.subdivide(obj, smoothing)
    return obj


def head(origin, chin, height, width, skin, hair, strands, hair_front, hair_back, hollow=None, smoothing=1):
    """A long, narrow skull from `chin` up, hollow-cheeked; with `hollow`, black
    sockets and a hanging mouth. `strands` locks of hair fall `hair_front` over the
    face and `hair_back` down the back."""
    bm = bmesh.new()
    profile = []
    for i in range(13):
        t = i / 12
        r = math.sin(math.pi * min(1.0, 0.12 + t * 0.95)) * width
        profile.append((chin + height * t, max(r, 0.005)))
    shapes.lathe(bm, profile, segments=20, squash=(0.92, 1.12), cap_top=True, cap_bottom=True)
    eyes_z = chin + height * 0.5
    for v in bm.verts:
        front = max(0.0, -v.co.y) / (width * 1.05)
        for side in (-1, 1):
            d = (Vector((v.co.x, v.co.z)) - Vector((side * width * 0.37, eyes_z))).length
            if d < width * 0.4 and front > 0.5:
                v.co.y += width * 0.3 * (1 - d / (width * 0.4)) * front
        if chin + height * 0.18 < v.co.z < chin + height * 0.42 and front > 0.3:
            v.co.x *= 0.88
    bm.normal_update()
    skull = shapes.object_from("Head", bm, skin, origin=origin)
    if smoothing:
        shapes.subdivide(skull, smoothing)

    if hollow:
        bm = bmesh.new()
        for side in (-1, 1):
            sock = bmesh.ops.create_uvsphere(bm, u_segments=10, v_segments=6, radius=width * 0.23)
            for v in sock["verts"]:
                v.co = Vector((v.co.x * 1.1 + side * width * 0.37, v.co.y * 0.4 - width * 0.87, v.co.z * 0.8 + eyes_z))
        mouth = bmesh.ops.create_uvsphere(bm, u_segments=10, v_segments=8, radius=width * 0.26)
        for v in mouth["verts"]:
            v.co = Vector((v.co.x * 0.75, v.co.y * 0.35 - width * 1.03, v.co.z * 1.6 + chin + height * 0.2))
        attach(shapes.object_from("Hollows", bm, hollow, origin=origin), skull)

    locks = bmesh.new()
    top = chin + height * 0.75
    for i in range(strands):
        strand(locks, i, top, width, hair_front, hair_back)
    attach(shapes.object_from("Hair", locks, hair, origin=origin), skull)
    return skull


def eyes(skull, height, apart, forward, size, color, glow):
    """A glint deep in each socket of `skull`, all that shows of the eyes: `apart` to
    each side of the middle, `forward` of it, at `height`."""
    bm = bmesh.new()
    for side in (-1, 1):
        glint = bmesh.ops.create_uvsphere(bm, u_segments=5, v_segments=3, radius=size)
        for v in glint["verts"]:
            v.co = Vector((v.co.x + side * apart, v.co.y * 0.5 - forward, v.co.z * 0.65 + height))
    mat = shapes.material("Glint", color, emission=glow, roughness=0.3)
    attach(shapes.object_from("Eyes", bm, mat, origin=skull.location), skull)


def attach(obj, parent):
    obj.parent = parent
    obj.location = (0, 0, 0)


def strand(bm, i, top, width, front_length, back_length):
    """One lock of hair from the scalp, falling over the face or down the back."""
    a = random.uniform(0, 2 * math.pi)
    lift = random.uniform(0.55, 1.0)
    root = Vector((math.sin(a) * width * 0.87, -math.cos(a) * width * 1.15, top + width * 0.6 * lift))
    in_front = -root.y > width * 0.35
    # Over the face the locks part a little left of the middle, where one eye shows.
    if in_front and -0.1 * width < root.x < 0.3 * width:
        root.x += width * 0.45 if root.x > 0.1 * width else -width * 0.4
    length = front_length * random.uniform(0.75, 1.0) if in_front else back_length * random.uniform(0.75, 1.0)
    out = Vector((root.x, root.y, 0)).normalized() if root.xy.length else Vector((0, -1, 0))
    points, radii = [], []
    # Five rings a lock: more are lost on a phone's screen and cost every figure dearly.
    for k in range(5):
        t = k / 4
        spread = width * (0.3 + 0.45 * math.sqrt(t))
        sway = noise.noise(Vector((i * 0.7, t * 3, 0.3))) * width * 0.35 * t
        p = root + out * spread * (1.4 if in_front else 1.0) + Vector((sway, 0, -length * t))
        if in_front:
            p.y = min(p.y, -width * (1.1 + 0.17 * t))
        points.append(p)
        radii.append(width * (0.14 * (1 - 0.7 * t) + 0.03))
    shapes.tube(bm, points, radii, segments=3, squash=(1.0, 0.35))


def arm_joints(side, shoulder, upper, fore):
    """The shoulder, elbow and wrist of an arm hanging from `shoulder` (a Vector, its x
    for the figure's left)."""
    sh = Vector((side * shoulder.x, 0, shoulder.z))
    elbow = sh + Vector((side * 0.02, -0.05, -upper))
    return sh, elbow, elbow + Vector((0, -0.07, -fore))


def hand_tip(wrist, thickness):
    """Where the longest finger of the hand at `wrist` ends."""
    return wrist + Vector((0, -0.09, -0.25)) * thickness


def arm(name, side, shoulder, root, upper, fore, thickness, skin):
    """An arm hanging from `shoulder` (a Vector, its x for the figure's left), grown
    out of the body at `root`, with a bony hand of long, hooked fingers."""
    sh, elbow, wrist = arm_joints(side, shoulder, upper, fore)
    start = Vector((side * root.x, 0, root.z))
    points = [start, sh + Vector((0, 0, 0.02)), sh.lerp(elbow, 0.5), elbow, elbow.lerp(wrist, 0.5), wrist]
    radii = [r * thickness for r in (0.06, 0.05, 0.034, 0.036, 0.028, 0.022)]
    bm = bmesh.new()
    shapes.tube(bm, points, radii, segments=8)
    k = thickness
    palm_end = wrist + Vector((0, -0.02, -0.1)) * k
    shapes.tube(bm, [wrist, palm_end], [0.024 * k, 0.03 * k], segments=6, squash=(1.0, 0.45))
    for f in range(4):
        spread = (f - 1.5) * 0.016 * k
        base = palm_end + Vector((spread, 0, 0))
        knuckle = base + Vector((spread * 0.6, -0.02 * k, -0.08 * k))
        tip = knuckle + Vector((spread * 0.4, -0.045 * k, -0.07 * k))
        shapes.tube(bm, [base, knuckle, tip], [0.008 * k, 0.007 * k, 0.003 * k], segments=5)
    thumb = wrist + Vector((-side * 0.025, -0.03, -0.05)) * k
    shapes.tube(bm, [thumb, thumb + Vector((-side * 0.02, -0.05, -0.05)) * k], [0.008 * k, 0.003 * k], segments=5)
    obj = shapes.object_from(name, bm, skin, origin=sh)
    shapes.displace(obj, 0.006 * k, size=0.04)
    return obj


def leg_joints(side, hip, thigh, shin, thickness):
    """The hip, knee, ankle and toe of a leg from `hip` (a Vector, its x for the
    figure's left)."""
    top = Vector((side * hip.x, 0, hip.z))
    knee = top + Vector((0, -0.03, -thigh))
    ankle = knee + Vector((0, 0.03, -shin))
    return top, knee, ankle, ankle + Vector((0, -0.17, -0.06)) * thickness


def leg(name, side, hip, thigh, shin, thickness, skin):
    """A bare leg from the hip (a Vector, its x for the figure's left), and its foot."""
    top, knee, ankle, toe = leg_joints(side, hip, thigh, shin, thickness)
    bm = bmesh.new()
    k = thickness
    shapes.tube(bm, [top, knee, ankle], [0.07 * k, 0.04 * k, 0.025 * k], segments=8)
    shapes.tube(bm, [ankle + Vector((0, 0.03 * k, 0)), toe], [0.03 * k, 0.018 * k], segments=6, squash=(1.0, 0.5))
    obj = shapes.object_from(name, bm, skin, origin=top)
    shapes.displace(obj, 0.005 * k, size=0.05)
    return obj


def skeleton(levels, shoulder, root, upper, fore, hip, thigh, shin, thickness):
    """The armature a figure bends with. `levels` are the heights of the hips, spine,
    chest, neck, Look (between neck and skull, turned by scenes, never by actions),
    skull and crown; the limbs' joints are where arm() and leg() put them. Bones of the
    figure's left end in .L (at +x here), of the right in .R."""
    names = ("Hips", "Spine", "Chest", "Neck", "Look", "Skull")
    bones = [(n, (0, 0, levels[i]), (0, 0, levels[i + 1]), names[i - 1] if i else None)
             for i, n in enumerate(names)]
    for side, s in SIDES:
        sh, elbow, wrist = arm_joints(side, shoulder, upper, fore)
        bones += [("Shoulder" + s, (side * root.x * 0.6, 0, root.z - 0.02), sh, "Chest"),
                  ("UpperArm" + s, sh, elbow, "Shoulder" + s),
                  ("ForeArm" + s, elbow, wrist, "UpperArm" + s),
                  ("Hand" + s, wrist, hand_tip(wrist, thickness), "ForeArm" + s)]
        top, knee, ankle, toe = leg_joints(side, hip, thigh, shin, thickness)
        bones += [("Thigh" + s, top, knee, "Hips"),
                  ("Shin" + s, knee, ankle, "Thigh" + s),
                  ("Foot" + s, ankle, toe, "Shin" + s)]
    return rig.armature("Armature", bones)


def bind(body, dress, head, arms, legs):
    """Skins the figure's pieces to `body`: the dress to the spine (and a little to the
    thighs, so that the skirt sways rather than splits), each limb to its own bones, and
    the head's pieces stiffly to the skull."""
    rig.skin(dress, body, {"Hips": 1, "Spine": 1, "Chest": 1, "Neck": 1, "Thigh.L": 0.25, "Thigh.R": 0.25,
                           "Shoulder.L": 0.6, "Shoulder.R": 0.6})
    # Each piece of the head on the bone itself: the exporter drops what hangs below an
    # object that hangs from a bone.
    for piece in [head, *head.children]:
        rig.hang(piece, body, "Skull")
    for (_, s), arm, leg in zip(SIDES, arms, legs):
        rig.skin(arm, body, {b + s: 1 for b in ("Shoulder", "UpperArm", "ForeArm", "Hand")})
        rig.skin(leg, body, {b + s: 1 for b in ("Thigh", "Shin", "Foot")})
