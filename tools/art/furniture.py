"""The house's furniture, each standing on the floor at its origin, its front toward
-z unless it says otherwise, in metres: the nursery's crib, a bed, the kitchen's
table and chair, counter and range, the cellar's shelf of jars and its boiler, picture frames (empty and
with the house's two paintings), a long case clock and a rug."""

import math
import random
import sys

import bmesh

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import paintings  # noqa: E402
import pictures  # noqa: E402
import shapes  # noqa: E402
from shapes import game  # noqa: E402


def legs(bm, w, d, h, thick, inset=0.0):
    for sx in (-1, 1):
        for sz in (-1, 1):
            shapes.box(bm, game(sx * (w / 2 - inset - thick / 2), h / 2, sz * (d / 2 - inset - thick / 2)),
                       (thick, thick, h))


def crib():
    """1.1 long, 0.9 high, 0.7 deep: white-painted bars gone grey, a thin mattress."""
    paint = shapes.material("CribPaint", (0.62, 0.6, 0.56), roughness=0.7)
    linen = shapes.material("CribLinen", (0.5, 0.48, 0.45), roughness=0.95)
    bm = bmesh.new()
    w, d, h = 1.1, 0.7, 0.9
    legs(bm, w, d, h, 0.05)
    for y in (0.3, h - 0.03):
        for sz in (-1, 1):
            shapes.box(bm, game(0, y, sz * (d / 2 - 0.025)), (w, 0.04, 0.04))
        for sx in (-1, 1):
            shapes.box(bm, game(sx * (w / 2 - 0.025), y, 0), (0.04, d, 0.04))
    bars = 11
    for i in range(bars):
        x = -w / 2 + 0.08 + i * (w - 0.16) / (bars - 1)
        for sz in (-1, 1):
            shapes.box(bm, game(x, (0.3 + h) / 2, sz * (d / 2 - 0.025)), (0.018, 0.018, h - 0.33))
    for i in range(6):
        z = -d / 2 + 0.08 + i * (d - 0.16) / 5
        for sx in (-1, 1):
            shapes.box(bm, game(sx * (w / 2 - 0.025), (0.3 + h) / 2, z), (0.018, 0.018, h - 0.33))
    shapes.object_from("Crib", bm, paint, smooth=False)
    bm = bmesh.new()
    shapes.box(bm, game(0, 0.36, 0), (w - 0.1, d - 0.1, 0.1), bevel=0.03)
    shapes.object_from("Mattress", bm, linen)
    shapes.export("crib")


def bed():
    """2.2 long (x), 1.5 wide, the head at -x with a tall carved headboard."""
    wood = shapes.dark_wood()
    linen = shapes.material("BedLinen", (0.5, 0.48, 0.44), roughness=0.95)
    bm = bmesh.new()
    w, d = 2.2, 1.5
    legs(bm, w, d, 0.35, 0.08)
    shapes.box(bm, game(0, 0.3, 0), (w, d, 0.12))
    shapes.box(bm, game(-w / 2 - 0.04, 0.65, 0), (0.08, d + 0.06, 1.3), bevel=0.01)
    shapes.box(bm, game(-w / 2 - 0.04, 1.33, 0), (0.12, d + 0.14, 0.06), bevel=0.01)
    shapes.box(bm, game(w / 2 + 0.03, 0.4, 0), (0.06, d + 0.04, 0.8), bevel=0.01)
    shapes.object_from("Bed", bm, wood, smooth=False)
    bm = bmesh.new()
    # The mattress and a sheet thrown back, and a pillow gone yellow.
    shapes.box(bm, game(0.05, 0.45, 0), (w - 0.1, d - 0.06, 0.2), bevel=0.04)
    shapes.box(bm, game(-w / 2 + 0.3, 0.6, 0), (0.35, d - 0.3, 0.12), bevel=0.05)
    sheet = shapes.object_from("Sheets", bm, linen)
    shapes.displace(sheet, 0.02, size=0.3)
    shapes.subdivide(sheet, 2)
    shapes.export("bed")


def table_and_chair():
    wood = shapes.dark_wood()
    bm = bmesh.new()
    legs(bm, 1.6, 0.9, 0.74, 0.07, inset=0.05)
    shapes.box(bm, game(0, 0.76, 0), (1.6, 0.9, 0.04), bevel=0.01)
    shapes.box(bm, game(0, 0.68, 0), (1.4, 0.7, 0.1))
    shapes.object_from("Table", bm, wood, smooth=False)
    shapes.export("table")
    wood = shapes.dark_wood()
    bm = bmesh.new()
    legs(bm, 0.45, 0.45, 0.45, 0.04)
    shapes.box(bm, game(0, 0.46, 0), (0.45, 0.45, 0.03))
    for sx in (-1, 1):
        shapes.box(bm, game(sx * 0.2, 0.75, 0.2), (0.04, 0.04, 0.6))
    for y in (0.7, 0.85, 1.0):
        shapes.box(bm, game(0, y, 0.2), (0.4, 0.025, 0.05))
    shapes.object_from("Chair", bm, wood, smooth=False)
    shapes.export("chair")


def kitchen_counter():
    """3 long, its back to the wall behind it (+z): cupboards under a worktop with a
    stone sink and its tap at the left end, and a row of wall cupboards above."""
    paint = shapes.material("KitchenPaint", (0.24, 0.26, 0.2), roughness=0.6)
    top = shapes.material("Worktop", (0.28, 0.24, 0.2), roughness=0.4)
    stone = shapes.material("Sink", (0.5, 0.5, 0.47), roughness=0.35)
    iron = shapes.material("Tap", (0.3, 0.3, 0.3), roughness=0.3, metallic=0.8)
    w, d = 3.0, 0.6
    bm = bmesh.new()
    shapes.box(bm, game(0, 0.44, 0.0), (w, d, 0.8))
    shapes.box(bm, game(0, 1.85, 0.12), (w, 0.35, 0.7))
    for k in range(4):
        x = -w / 2 + (k + 0.5) * w / 4
        for y, h, z in ((0.44, 0.66, -d / 2), (1.85, 0.58, -0.06)):
            shapes.box(bm, game(x, y, z - 0.01), (w / 4 - 0.06, 0.02, h), bevel=0.004)
            shapes.box(bm, game(x + 0.28, y - h * 0.3 if y < 1 else y - h * 0.35, z - 0.03), (0.03, 0.03, 0.05))
    shapes.object_from("Cupboards", bm, paint, smooth=False)
    bm = bmesh.new()
    shapes.box(bm, game(0, 0.86, -0.01), (w + 0.04, d + 0.04, 0.04))
    shapes.object_from("Worktop", bm, top, smooth=False)
    bm = bmesh.new()
    # 5 mm behind the cupboards' front, which its own front would otherwise lie flush with.
    shapes.box(bm, game(-0.9, 0.8, -0.045), (0.7, 0.5, 0.22), bevel=0.02)
    shapes.box(bm, game(-0.9, 0.9, -0.045), (0.6, 0.4, 0.005))
    shapes.object_from("Sink", bm, stone, smooth=False)
    bm = bmesh.new()
    spout = [game(-0.9, 0.88, 0.22), game(-0.9, 1.12, 0.22), game(-0.9, 1.16, 0.15), game(-0.9, 1.08, 0.06)]
    shapes.tube(bm, spout, [0.012] * 4, segments=6)
    shapes.object_from("Tap", bm, iron)
    shapes.export("kitchen_counter")


def kitchen_range():
    """An iron range 1 wide, its back to the wall behind it (+z): the oven's door and
    rail, two hot plates, and its flue going up 3.1 to the ceiling."""
    iron = shapes.material("RangeIron", (0.08, 0.08, 0.08), roughness=0.45, metallic=0.6)
    steel = shapes.material("RangeSteel", (0.4, 0.38, 0.35), roughness=0.3, metallic=0.8)
    bm = bmesh.new()
    shapes.box(bm, game(0, 0.42, 0), (1.0, 0.65, 0.84), bevel=0.015)
    shapes.box(bm, game(0, 0.88, 0.28), (1.0, 0.1, 0.12))
    shapes.box(bm, game(-0.12, 0.38, -0.33), (0.55, 0.02, 0.45), bevel=0.01)
    shapes.tube(bm, [game(0.15, 0.85, 0.15), game(0.15, 3.1, 0.15)], [0.07, 0.07], segments=8)
    shapes.object_from("Range", bm, iron, smooth=False)
    rail = bmesh.new()
    shapes.tube(rail, [game(-0.45, 0.72, -0.37), game(0.45, 0.72, -0.37)], [0.012, 0.012], segments=6)
    rail_object = shapes.object_from("Rail", rail, steel, smooth=False)
    for name, x in (("PlateLeft", -0.25), ("PlateRight", 0.2)):
        plate = bmesh.new()
        shapes.lathe(plate, [(0.84, 0.14), (0.86, 0.13)], segments=12, cap_top=True)
        for v in plate.verts:
            v.co += game(x, 0, -0.05)
        shapes.object_from(name, plate, steel, parent=rail_object, smooth=False)
    shapes.export("kitchen_range")


def shelf_of_jars():
    """1.6 wide, 1.8 high, 0.4 deep, against a wall behind it (+z); jars of something
    cloudy on its boards."""
    wood = shapes.material("ShelfWood", (0.18, 0.13, 0.09), roughness=0.85)
    glass = shapes.material("Jar", (0.3, 0.33, 0.2), emission=(0.02, 0.025, 0.01), roughness=0.15)
    lid = shapes.material("JarLid", (0.25, 0.22, 0.18), roughness=0.5)
    bm = bmesh.new()
    for sx in (-1, 1):
        shapes.box(bm, game(sx * 0.78, 0.9, 0), (0.04, 0.4, 1.8))
    boards = (0.05, 0.5, 0.95, 1.4, 1.78)
    for y in boards:
        shapes.box(bm, game(0, y, 0), (1.6, 0.4, 0.03))
    shapes.object_from("Shelf", bm, wood, smooth=False)
    rnd = random.Random(5)
    jars, lids = bmesh.new(), bmesh.new()
    for y in boards[:-1]:
        x = -0.68
        while x < 0.65:
            r = rnd.uniform(0.045, 0.08)
            hgt = rnd.uniform(0.12, 0.3)
            z = rnd.uniform(-0.08, 0.08)
            base = y + 0.015
            rings = [(base, r * 0.9), (base + 0.01, r), (base + hgt * 0.85, r), (base + hgt, r * 0.7)]
            before = len(jars.verts)
            shapes.lathe(jars, rings, segments=10, cap_top=True, cap_bottom=True)
            jars.verts.ensure_lookup_table()
            for v in jars.verts[before:]:
                v.co += game(x + r, 0, z)
            shapes.box(lids, game(x + r, base + hgt + 0.01, z), (r * 1.4, r * 1.4, 0.02))
            x += 2 * r + rnd.uniform(0.02, 0.1)
    shapes.object_from("Jars", jars, glass)
    shapes.object_from("Lids", lids, lid, smooth=False)
    shapes.export("shelf")


def boiler():
    """A riveted iron boiler 0.8 across and 1.9 high, a pipe rising from it into the
    ceiling and a fire door low on its front that glows."""
    iron = shapes.material("Iron", (0.16, 0.15, 0.14), roughness=0.6)
    rust = shapes.material("Rust", (0.32, 0.14, 0.06), roughness=0.9)
    glow = shapes.material("Fire", (0.3, 0.08, 0.02), emission=(0.5, 0.14, 0.03), roughness=1.0)
    bm = bmesh.new()
    shapes.lathe(bm, [(0.0, 0.42), (0.1, 0.4), (1.6, 0.4), (1.75, 0.3), (1.85, 0.1), (3.2, 0.08)],
                 segments=20, cap_top=True, cap_bottom=True)
    body = shapes.object_from("Boiler", bm, iron)
    shapes.displace(body, 0.01, size=0.2)
    bm = bmesh.new()
    for k in range(3):
        y = 0.35 + k * 0.6
        ring = [game(0.405 * math.cos(t), y, 0.405 * math.sin(t)) for t in [i * 2 * math.pi / 24 for i in range(25)]]
        shapes.tube(bm, ring, [0.02] * len(ring), segments=5)
    shapes.object_from("Bands", bm, rust, parent=body)
    bm = bmesh.new()
    shapes.box(bm, game(0, 0.45, -0.39), (0.3, 0.04, 0.22))
    shapes.object_from("FireDoor", bm, glow, parent=body, smooth=False)
    shapes.export("boiler")


def picture_frame(name, picture=None):
    """A gilt frame 0.55 x 0.7 on the wall behind it (+z), around its picture's glass:
    `picture` (rows of colour), or without one an old painting gone black."""
    gilt = shapes.material("Gilt", (0.45, 0.34, 0.14), roughness=0.35)
    bm = bmesh.new()
    w, h, t = 0.55, 0.7, 0.06
    for sy in (-1, 1):
        shapes.box(bm, game(0, sy * (h / 2 + t / 2), -0.02), (w + 2 * t, 0.04, t), bevel=0.01)
    for sx in (-1, 1):
        shapes.box(bm, game(sx * (w / 2 + t / 2), 0, -0.02), (t, 0.04, h), bevel=0.01)
    frame = shapes.object_from("Frame", bm, gilt, smooth=False)
    canvas = bmesh.new()
    shapes.box(canvas, game(0, 0, -0.004), (w, 0.004, h))
    if picture is None:
        paint = shapes.material("Canvas", (0.09, 0.07, 0.05), roughness=0.3)
    else:
        paint = shapes.material("Canvas", (1, 1, 1), roughness=0.3, picture=pictures.save(picture, shapes.SCRATCH, name))
        # The box's coordinates are in metres: the picture spans the front face once.
        uv = canvas.loops.layers.uv.verify()
        for face in canvas.faces:
            for loop in face.loops:
                loop[uv].uv = (0.5 - loop.vert.co.x / w, loop.vert.co.z / h + 0.5)
    shapes.object_from("Canvas", canvas, paint, parent=frame, smooth=False)
    shapes.export(name)


def clock():
    """A long case clock 2.1 high, its face pale behind glass, its pendulum still."""
    wood = shapes.dark_wood()
    face = shapes.material("ClockFace", (0.6, 0.56, 0.45), emission=(0.03, 0.03, 0.02), roughness=0.6)
    brass = shapes.material("Pendulum", (0.6, 0.45, 0.18), roughness=0.3)
    bm = bmesh.new()
    shapes.box(bm, game(0, 0.15, 0), (0.55, 0.35, 0.3), bevel=0.01)
    shapes.box(bm, game(0, 1.0, 0), (0.42, 0.28, 1.4), bevel=0.01)
    shapes.box(bm, game(0, 1.85, 0), (0.5, 0.32, 0.45), bevel=0.015)
    shapes.box(bm, game(0, 2.1, 0), (0.56, 0.36, 0.06), bevel=0.01)
    shapes.object_from("Clock", bm, wood, smooth=False)
    bm = bmesh.new()
    dial = bmesh.ops.create_circle(bm, cap_ends=True, segments=24, radius=0.17)
    for v in dial["verts"]:
        v.co = game(v.co.x, 1.85 + v.co.y, -0.165)
    bmesh.ops.reverse_faces(bm, faces=bm.faces)
    shapes.object_from("Dial", bm, face, smooth=False)
    bm = bmesh.new()
    shapes.tube(bm, [game(0, 1.6, -0.12), game(0, 0.95, -0.12)], [0.006, 0.006], segments=5)
    disc = bmesh.ops.create_uvsphere(bm, u_segments=10, v_segments=6, radius=0.06)
    for v in disc["verts"]:
        v.co = game(v.co.x, 0.92 + v.co.z, -0.12 + v.co.y * 0.15)
    shapes.object_from("Pendulum", bm, brass)
    shapes.export("clock")


def rug():
    """A worn rug 2.4 x 1.6 lying flat, its pattern across the whole of it."""
    cloth = shapes.material("Rug", (1, 1, 1), roughness=1.0,
                            picture=pictures.save(pictures.rug(), shapes.SCRATCH, "rug"))
    bm = bmesh.new()
    # A grid rather than a box, so the picture covers it once; lumped a little so the
    # boards under it show.
    bm.loops.layers.uv.verify()
    bmesh.ops.create_grid(bm, x_segments=12, y_segments=8, size=0.5, calc_uvs=True)
    for v in bm.verts:
        v.co = game(v.co.x * 2.4, 0.008, v.co.y * 1.6)
    obj = shapes.object_from("Rug", bm, cloth, smooth=False)
    shapes.displace(obj, 0.006, size=0.15)
    shapes.export("rug")


shapes.empty_scene()
crib()
bed()
table_and_chair()
kitchen_counter()
kitchen_range()
shelf_of_jars()
boiler()
picture_frame("picture_frame")
picture_frame("painting_house", paintings.house_on_hill())
picture_frame("painting_family", paintings.family())
clock()
rug()
