"""What the attic keeps: a steamer trunk, a slatted crate, furniture under dust sheets,
windows boarded over, the sentry gun on its tripod and the iron railing round the
ledge. Each stands on the floor at its origin, its front toward -z, in metres, unless
it says otherwise."""

import math
import sys

import bmesh
from mathutils import Matrix, Vector, noise

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import pictures  # noqa: E402
import shapes  # noqa: E402
from shapes import game  # noqa: E402


def trunk():
    """2 long (x), 0.8 high, 1 deep: a rounded lid, leather straps, brass corners."""
    wood = shapes.dark_wood()
    leather = shapes.material("Strap", (0.12, 0.07, 0.04), roughness=0.7)
    brass = shapes.material("TrunkBrass", (0.5, 0.38, 0.16), roughness=0.35, metallic=0.6)
    w, d, h = 2.0, 1.0, 0.8
    bm = bmesh.new()
    shapes.box(bm, game(0, 0.29, 0), (w, d, 0.58), bevel=0.015)
    shapes.box(bm, game(0, 0.69, 0), (w, d, 0.22), bevel=0.07)
    body = shapes.object_from("Trunk", bm, wood, smooth=False)
    bm = bmesh.new()
    for x in (-0.55, 0.55):
        shapes.box(bm, game(x, h / 2, 0), (0.09, d + 0.02, h + 0.01))
    shapes.box(bm, game(0, 0.58, 0), (w + 0.01, d + 0.01, 0.04))
    shapes.object_from("Straps", bm, leather, parent=body, smooth=False)
    bm = bmesh.new()
    for sx in (-1, 1):
        for sz in (-1, 1):
            # The upper corners stand 5 mm proud of the lid, not flush with its top.
            for y in (0.05, h - 0.055):
                shapes.box(bm, game(sx * (w / 2 - 0.05), y, sz * (d / 2 - 0.05)), (0.12, 0.12, 0.12))
    shapes.box(bm, game(0, 0.56, -d / 2 - 0.005), (0.12, 0.01, 0.14))
    shapes.object_from("Fittings", bm, brass, parent=body, smooth=False)
    shapes.export("trunk")


def crate():
    """A crate of rough slats one unit each way, for a scene to stretch to its box."""
    wood = shapes.material("CrateWood", (0.36, 0.27, 0.18), roughness=0.9)
    bm = bmesh.new()
    t = 0.07
    # The edges of the frame, then three slats on each side with gaps between.
    for a in (-1, 1):
        for b in (-1, 1):
            shapes.box(bm, game(a * (0.5 - t / 2), 0.5, b * (0.5 - t / 2)), (t, t, 1.0))
            shapes.box(bm, game(0, 0.5 + a * (0.5 - t / 2), b * (0.5 - t / 2)), (1.0, t, t))
            shapes.box(bm, game(a * (0.5 - t / 2), 0.5 + b * (0.5 - t / 2), 0), (t, 1.0, t))
    for k in range(3):
        y = 0.2 + k * 0.3
        for side in (-1, 1):
            shapes.box(bm, game(0, y, side * 0.485), (0.9, 0.03, 0.22))
            shapes.box(bm, game(side * 0.485, y, 0), (0.03, 0.9, 0.22))
        shapes.box(bm, game(0, 0.985, -0.3 + k * 0.3), (0.9, 0.22, 0.03))
    obj = shapes.object_from("Crate", bm, wood, smooth=False)
    shapes.displace(obj, 0.006, size=0.1)
    shapes.export("crate")


def draped(name, mat, w, d, height, seed, cuts=5):
    """A dust sheet thrown over something `w` x `d`: its top follows `height(x, z)`
    (x and z in -0.5..0.5 of the footprint), it falls to the floor flaring a little,
    in folds, its hem lying in waves."""
    bm = bmesh.new()
    bmesh.ops.create_cube(bm, size=1.0)
    bmesh.ops.subdivide_edges(bm, edges=bm.edges[:], cuts=cuts, use_grid_fill=True)
    bmesh.ops.delete(bm, geom=[f for f in bm.faces if f.calc_center_median().z < -0.49], context="FACES")
    for v in bm.verts:
        x, z_game, up = -v.co.x, -v.co.y, v.co.z + 0.5
        top = height(x, z_game)
        fall = 1 - up
        flare = 1 + 0.12 * fall
        fold = noise.noise(Vector((x * 9 + seed, z_game * 9, up * 1.5))) * 0.09 * (0.2 + fall)
        p = game(x * w * flare + fold, up * top, z_game * d * flare + fold)
        if up < 0.01:
            p.z = 0.01 + 0.02 * abs(noise.noise(Vector((x * 7, z_game * 7, seed))))
        v.co = p
    bm.normal_update()
    obj = shapes.object_from(name, bm, mat)
    shapes.subdivide(obj)
    shapes.displace(obj, 0.015, size=0.15)
    return obj


def sheet_cloth():
    return shapes.material("DustSheet", (0.8, 0.78, 0.72), roughness=1.0,
                           picture=pictures.save(pictures.stained_cloth(128), shapes.SCRATCH, "dust_sheet"))


def armchair(x, z):
    """The top of an armchair: the back stands at +z, the arms at the sides, the seat
    sags between."""
    if z > 0.2:
        return 1.05
    return 0.7 if abs(x) > 0.33 else 0.5


def dust_sheets():
    """Three shapes under the same grey sheet: an armchair, a tall cabinet, a table."""
    for name, w, d, height, seed in (
        ("sheeted_chair", 0.9, 0.85, armchair, 3),
        ("sheeted_cabinet", 1.1, 0.5, lambda x, z: 1.9 - 0.08 * abs(x), 7),
        ("sheeted_table", 1.5, 0.9, lambda x, z: 0.78, 11),
    ):
        draped("Sheet", sheet_cloth(), w, d, height, seed)
        shapes.export(name)


def plank(bm, centre, length, width, angle):
    """A board across a window, turned `angle` degrees in the wall's plane."""
    res = bmesh.ops.create_cube(bm, size=1.0)
    verts = res["verts"]
    for v in verts:
        v.co = Vector((v.co.x * length, v.co.y * 0.03, v.co.z * width))
    bmesh.ops.rotate(bm, verts=verts, cent=(0, 0, 0), matrix=Matrix.Rotation(math.radians(angle), 3, "Y"))
    for v in verts:
        v.co += centre


def boarded_window():
    """A small window 1 wide and 0.8 high hung on the room's face of a wall (the room
    on its -z side), its origin at the window's middle; boards nailed across it and
    the moon's cold light coming through the gaps."""
    paint = shapes.material("BoardedFrame", (0.3, 0.28, 0.24), roughness=0.8)
    boards = shapes.material("Boards", (0.3, 0.22, 0.15), roughness=0.9)
    night = shapes.material("Moonlight", (0.03, 0.04, 0.06), emission=(0.06, 0.085, 0.14), roughness=0.1)
    w, h = 1.0, 0.8
    bm = bmesh.new()
    for side in (-1, 1):
        shapes.box(bm, game(side * (w / 2 + 0.04), 0, -0.03), (0.08, 0.06, h + 0.16))
        shapes.box(bm, game(0, side * (h / 2 + 0.04), -0.03), (w + 0.16, 0.06, 0.08))
    shapes.box(bm, game(0, 0, -0.02), (0.03, 0.03, h))
    frame = shapes.object_from("Frame", bm, paint, smooth=False)
    bm = bmesh.new()
    for y, angle, length in ((0.27, 4, 1.3), (0.02, -7, 1.34), (-0.25, 3, 1.28), (0.0, 32, 1.4)):
        plank(bm, game(0, y, -0.08), length, 0.16, angle)
    obj = shapes.object_from("Boards", bm, boards, parent=frame, smooth=False)
    shapes.displace(obj, 0.004, size=0.05)
    glass = bmesh.new()
    shapes.box(glass, game(0, 0, -0.003), (w, 0.004, h))
    shapes.object_from("Panes", glass, night, parent=frame, smooth=False)
    shapes.export("boarded_window")


def sentry():
    """The sentry gun: a tripod, a pivot, the gun's housing with its ammunition box
    and belt, a jacketed barrel whose muzzle is 0.6 ahead and 1.25 up (where the
    scene's flash and ray start), a red eye and a cable to the floor."""
    steel = shapes.material("Gunmetal", (0.16, 0.17, 0.18), roughness=0.4, metallic=0.7)
    paint = shapes.material("OliveDrab", (0.2, 0.22, 0.16), roughness=0.6, metallic=0.2)
    eye = shapes.material("SentryEye", (0.5, 0.02, 0.02), emission=(0.9, 0.05, 0.03), roughness=0.2)
    bm = bmesh.new()
    hub = game(0, 0.92, 0)
    for k in range(3):
        a = math.radians(90 + 120 * k)
        foot = game(math.cos(a) * 0.45, 0.02, math.sin(a) * 0.45)
        shapes.tube(bm, [hub, foot], [0.028, 0.022], segments=6)
        shapes.box(bm, foot, (0.08, 0.08, 0.03))
    shapes.tube(bm, [hub, game(0, 1.1, 0)], [0.05, 0.045], segments=8)
    shapes.box(bm, game(0, 1.09, 0), (0.26, 0.26, 0.05))
    # The barrel: a jacket with bands, and the muzzle.
    shapes.tube(bm, [game(0, 1.25, 0.25), game(0, 1.25, 0.56)], [0.045, 0.045], segments=8)
    for z in (0.3, 0.4, 0.5):
        shapes.tube(bm, [game(0, 1.25, z), game(0, 1.25, z + 0.02)], [0.052, 0.052], segments=8)
    shapes.tube(bm, [game(0, 1.25, 0.56), game(0, 1.25, 0.63)], [0.03, 0.034], segments=8)
    # The cable from the housing's back to the floor.
    cable = [game(0.05, 1.15, -0.33), game(0.12, 0.8, -0.45), game(0.2, 0.2, -0.55), game(0.3, 0.02, -0.9)]
    shapes.tube(bm, cable, [0.015] * 4, segments=5)
    gun = shapes.object_from("Sentry", bm, steel, smooth=False)
    bm = bmesh.new()
    shapes.box(bm, game(0, 1.26, -0.02), (0.4, 0.6, 0.3), bevel=0.02)
    shapes.box(bm, game(0, 1.43, -0.05), (0.2, 0.3, 0.06), bevel=0.01)
    shapes.box(bm, game(-0.3, 1.2, -0.05), (0.18, 0.32, 0.22), bevel=0.01)
    for k in range(5):
        shapes.box(bm, game(-0.2 + k * 0.02, 1.3 - 0.01 * k, 0.02), (0.02, 0.05, 0.03))
    shapes.object_from("Housing", bm, paint, parent=gun, smooth=False)
    bm = bmesh.new()
    lens = bmesh.ops.create_uvsphere(bm, u_segments=8, v_segments=6, radius=0.035)
    for v in lens["verts"]:
        v.co += game(0.1, 1.44, 0.1)
    shapes.object_from("Eye", bm, eye, parent=gun)
    shapes.export("sentry")


def railing():
    """The iron railing round the ledge, 4 wide (x) and 3 deep (z), open at its south
    side where the ledge meets the roof; its origin on the ledge's middle."""
    iron = shapes.material("Iron", (0.14, 0.12, 0.11), roughness=0.55, metallic=0.6)
    bm = bmesh.new()
    w, d, h = 4.0, 3.0, 0.9
    corners = [game(-w / 2, 0, -d / 2), game(-w / 2, 0, d / 2), game(w / 2, 0, d / 2), game(w / 2, 0, -d / 2)]
    for a, b in zip(corners[:-1], corners[1:]):
        n = max(2, int((b - a).length / 0.5))
        for i in range(n + 1):
            p = a.lerp(b, i / n)
            shapes.box(bm, p + game(0, h / 2, 0), (0.04, 0.04, h))
        for y in (0.45, h):
            shapes.box(bm, (a + b) / 2 + game(0, y, 0), ((b - a).length if a.x != b.x else 0.05,
                                                        (b - a).length if a.y != b.y else 0.05, 0.05))
    obj = shapes.object_from("Railing", bm, iron, smooth=False)
    shapes.displace(obj, 0.006, size=0.2)
    shapes.export("railing")


def chimney_stack():
    """A brick stack 1 wide, 0.8 deep and 1.6 high on the roof, a stone cap and two
    clay pots."""
    brick = shapes.material("Brick", (1, 1, 1), roughness=0.95,
                            picture=pictures.save(pictures.bricks(), shapes.SCRATCH, "bricks"))
    clay = shapes.material("ChimneyPot", (0.38, 0.2, 0.12), roughness=0.8)
    bm = bmesh.new()
    shapes.box(bm, game(0, 0.8, 0), (1.0, 0.8, 1.6))
    shapes.box(bm, game(0, 1.65, 0), (1.12, 0.92, 0.1))
    stack = shapes.object_from("Stack", bm, brick, smooth=False)
    shapes.displace(stack, 0.01, size=0.1)
    bm = bmesh.new()
    for x in (-0.25, 0.25):
        before = set(bm.verts)
        shapes.lathe(bm, [(1.7, 0.12), (1.85, 0.1), (2.0, 0.09), (2.05, 0.11)], segments=10)
        for v in set(bm.verts) - before:
            v.co += game(x, 0, 0)
    shapes.object_from("Pots", bm, clay, parent=stack)
    shapes.export("chimney_stack")


def roof_vent():
    """A metal vent on the roof, 1 across and 1 high about its middle (as the roof's
    box for it): a squat drum under a wide conical hood on three struts."""
    metal = shapes.material("VentMetal", (0.3, 0.31, 0.32), roughness=0.45, metallic=0.7)
    bm = bmesh.new()
    shapes.lathe(bm, [(-0.5, 0.45), (-0.42, 0.45), (-0.4, 0.32), (0.15, 0.3)], segments=12, cap_top=True)
    shapes.lathe(bm, [(0.25, 0.5), (0.5, 0.06)], segments=12, cap_bottom=True)
    for k in range(3):
        a = k * 2 * math.pi / 3
        shapes.box(bm, Vector((math.cos(a) * 0.28, math.sin(a) * 0.28, 0.2)), (0.03, 0.03, 0.12))
    shapes.object_from("Vent", bm, metal, smooth=False)
    shapes.export("roof_vent")


shapes.empty_scene()
trunk()
crate()
dust_sheets()
boarded_window()
sentry()
railing()
chimney_stack()
roof_vent()
