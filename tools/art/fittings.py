"""The house's fittings: the frame round a 2 x 2.6 doorway, the brass knob and keyhole
plate of a door, a sash window with moonlight behind its panes, and the banisters of
the stairs. Every piece is in
metres, on the floor or the wall at its origin, x along the wall, as the scenes place
them."""

import sys

import bmesh

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import shapes  # noqa: E402
from shapes import game  # noqa: E402

WALL = 0.2  # every wall's thickness


def door_frame():
    wood = shapes.material("FrameWood", (0.2, 0.12, 0.07), roughness=0.55)
    bm = bmesh.new()
    # An architrave on each face of the wall: two jambs and a head with a cornice.
    for face in (-1, 1):
        z = face * (WALL / 2 + 0.015)
        for side in (-1, 1):
            shapes.box(bm, game(side * 1.06, 1.33, z), (0.12, 0.03, 2.66), bevel=0.008)
            shapes.box(bm, game(side * 1.06, 0.09, z + face * 0.005), (0.14, 0.04, 0.18), bevel=0.005)
        shapes.box(bm, game(0, 2.68, z), (2.24, 0.03, 0.16), bevel=0.008)
        shapes.box(bm, game(0, 2.78, z + face * 0.01), (2.34, 0.05, 0.05), bevel=0.01)
    # The lining of the opening itself, standing a little proud of the wall's ends and the
    # lintel: flush with them, the wood and the paper would take turns at the same pixels.
    for side in (-1, 1):
        shapes.box(bm, game(side * 1.0, 1.3, 0), (0.01, WALL + 0.02, 2.6))
    shapes.box(bm, game(0, 2.6, 0), (2.0, WALL + 0.02, 0.01))
    shapes.object_from("DoorFrame", bm, wood, smooth=False)
    shapes.export("door_frame")


def door_handle():
    brass = shapes.material("HandleBrass", (0.7, 0.53, 0.22), emission=(0.03, 0.02, 0.0), roughness=0.3)
    iron = shapes.material("Keyhole", (0.0, 0.0, 0.0), roughness=1.0)
    bm = bmesh.new()
    holes = bmesh.new()
    for face in (-1, 1):
        z = face * 0.045
        # A tall plate, the knob on its stem above the keyhole.
        shapes.box(bm, game(0, -0.05, z), (0.06, 0.006, 0.22), bevel=0.002)
        stem = [game(0, 0.0, z), game(0, 0.0, z + face * 0.04)]
        shapes.tube(bm, stem, [0.009, 0.009], segments=6)
        knob = bmesh.ops.create_uvsphere(bm, u_segments=10, v_segments=6, radius=0.028)
        for v in knob["verts"]:
            v.co += game(0, 0.0, z + face * 0.055)
        # The keyhole: a round hole over a slot, black against the plate.
        shapes.box(holes, game(0, -0.1, z + face * 0.004), (0.013, 0.002, 0.013))
        shapes.box(holes, game(0, -0.113, z + face * 0.004), (0.006, 0.002, 0.018))
    handle = shapes.object_from("Handle", bm, brass)
    shapes.object_from("Keyhole", holes, iron, parent=handle, smooth=False)
    shapes.export("door_handle")


def window():
    """A sash window 1.2 wide and 1.5 high, its sill 0.9 above the floor, hung on the
    room's face of an outer wall (the room on its -z side); beyond the panes only the
    cold light of the moon."""
    paint = shapes.material("WindowPaint", (0.5, 0.48, 0.42), roughness=0.6)
    night = shapes.material("Moonlight", (0.03, 0.04, 0.06), emission=(0.06, 0.085, 0.14), roughness=0.1)
    bm = bmesh.new()
    w, h, sill = 1.2, 1.5, 0.9
    mid = sill + h / 2
    for side in (-1, 1):
        shapes.box(bm, game(side * (w / 2 + 0.05), mid, -0.03), (0.1, 0.06, h + 0.2), bevel=0.005)
    shapes.box(bm, game(0, sill + h + 0.05, -0.03), (w + 0.2, 0.06, 0.1), bevel=0.005)
    shapes.box(bm, game(0, sill - 0.03, -0.06), (w + 0.3, 0.12, 0.06), bevel=0.008)
    # The sashes' bars: a meeting rail across the middle and glazing bars.
    shapes.box(bm, game(0, mid, -0.02), (w, 0.04, 0.05))
    for x in (-w / 6, w / 6):
        shapes.box(bm, game(x, mid, -0.015), (0.025, 0.03, h))
    for y in (sill + h * 0.25, sill + h * 0.75):
        shapes.box(bm, game(0, y, -0.015), (w, 0.03, 0.025))
    frame = shapes.object_from("Window", bm, paint, smooth=False)
    glass = bmesh.new()
    # The panes' edges run into the frame, so that no edge lies flush with its inside.
    shapes.box(glass, game(0, mid, -0.003), (w + 0.01, 0.004, h + 0.01))
    shapes.object_from("Panes", glass, night, parent=frame, smooth=False)
    shapes.export("window")


def banister(name, run, rise):
    """A banister along a flight that climbs `rise` (down where negative) over `run`
    toward +z from its origin at the foot of the flight: a stringer on the steps,
    square balusters every 0.3, a rounded handrail 0.9 up and a newel post at each
    end."""
    wood = shapes.dark_wood()
    bm = bmesh.new()

    def at(t, up):
        return game(0, rise * t + up, run * t)

    shapes.tube(bm, [at(0, 0.06), at(1, 0.06)], [0.13, 0.13], segments=4, squash=(0.2, 1.0))
    shapes.tube(bm, [at(0, 0.9), at(1, 0.9)], [0.035, 0.035], segments=6, squash=(1.0, 0.7))
    count = int(run / 0.3)
    for i in range(1, count):
        t = i / count
        shapes.box(bm, at(t, 0.47), (0.035, 0.035, 0.86))
    for t in (0, 1):
        shapes.box(bm, at(t, 0.55), (0.09, 0.09, 1.1), bevel=0.01)
    shapes.object_from(name, bm, wood, smooth=False)
    shapes.export(name)


shapes.empty_scene()
door_frame()
door_handle()
window()
# The house's two flights: up from the ground floor, down into the cellar.
banister("banister", 8.0, 3.5)
banister("cellar_banister", 9.0, -4.0)
