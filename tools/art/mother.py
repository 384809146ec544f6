"""The mother: a tall, thin woman about 2.45 high in a stained, ragged dress, long
black hair hanging over a pale face with sunken eyes, arms that reach below her knees.

She is one skinned figure on an armature, standing on the floor at her origin: the
dress, arms and legs bend with the bones Hips, Spine, Chest, Neck, the arms'
Shoulder/UpperArm/ForeArm/Hand and the legs' Thigh/Shin/Foot (.L at +x here, her
left, which lands at -x in the game); the head, its hair and the glints of her eyes
hang stiffly from Skull. Look, between Neck and Skull, is moved by no action: the
scene turns it when she listens. Her actions are the clips the game plays: "walk",
"idle" (standing, searching with her head), "attack" (a reach, then the blow; the
blow lands at 0.6 s) and "smackDoor". "hunter" is the same figure in a black dress,
stooped, with eyes that catch the light yellow, for the attic.

"mother_pieces" is the figure unrigged, for the apparitions, which move her whole:
each piece its own node with its origin at its joint (Dress at the hips, 1.0 up; Head
at the neck, 2.25; ArmL/ArmR at the shoulders, 2.05 up and 0.31 out; LegL/LegR at the
hips, 0.12 out); a scene entry with `node:` takes one piece.
"""

import sys

from mathutils import Vector

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import figure  # noqa: E402
import pictures  # noqa: E402
import rig  # noqa: E402
import shapes  # noqa: E402

SHOULDER, ROOT, HIP = Vector((0.31, 0, 2.05)), Vector((0.17, 0, 2.1)), Vector((0.12, 0, 1.0))
UPPER, FORE, THIGH, SHIN = 0.55, 0.55, 0.48, 0.44
LEVELS = (1.0, 1.25, 1.65, 2.05, 2.25, 2.3, 2.6)


def both(name, left, right=None):
    """The keys of a bone pair: `right` mirrors `left` when not given."""
    return {name + ".L": left, name + ".R": right if right is not None else left}


def actions(body, stoop):
    """The game's clips; `stoop` bends the spine forward throughout, in degrees."""
    lean = lambda keys: [(f, (x + stoop, y, z)) for f, (x, y, z) in keys]  # noqa: E731
    # A stiff, long stride, the arms hanging and swinging late.
    rig.action(body, "walk", 36, {
        **both("Thigh", rig.swing(36, (-25, 0, 0), (25, 0, 0)), rig.swing(36, (25, 0, 0), (-25, 0, 0))),
        **both("Shin", rig.swing(36, (5, 0, 0), (35, 0, 0), phase=0.75), rig.swing(36, (5, 0, 0), (35, 0, 0), phase=0.25)),
        **both("UpperArm", rig.swing(36, (14, 0, -3), (-14, 0, -3), phase=0.1),
               rig.swing(36, (-14, 0, 3), (14, 0, 3), phase=0.1)),
        **both("ForeArm", rig.swing(36, (-4, 0, 0), (-16, 0, 0), phase=0.1)),
        "Spine": lean(rig.swing(18, (6, 3, 0), (8, -3, 0))),
        "Skull": rig.swing(36, (8, -4, 3), (10, 4, -3)),
    }, {"Hips": rig.swing(18, (0, 0, 0), (0, -0.07, 0), phase=0.5)})
    # Standing: slow, heavy breaths, the head turning to listen.
    rig.action(body, "idle", 90, {
        "Spine": lean([(0, (3, 0, 0)), (45, (1, 0, 0)), (90, (3, 0, 0))]),
        "Chest": [(0, (0, 0, 0)), (45, (-3, 0, 0)), (90, (0, 0, 0))],
        "Skull": [(0, (14, 0, 0)), (36, (14, -25, 6)), (66, (12, 15, -4)), (90, (14, 0, 0))],
        **both("UpperArm", [(0, (0, 0, -4)), (45, (0, 0, -8)), (90, (0, 0, -4))],
               [(0, (0, 0, 4)), (45, (0, 0, 8)), (90, (0, 0, 4))]),
        **both("ForeArm", [(0, (-6, 0, 0)), (45, (-10, 0, 0)), (90, (-6, 0, 0))]),
    }, {"Hips": [(0, (0, 0, 0)), (45, (0, 0.03, 0)), (90, (0, 0, 0))]})
    # The strike: both hands reach for the player, the right is drawn back over the
    # head and brought down; it lands at frame 18 (0.6 s).
    rig.action(body, "attack", 30, {
        "Spine": lean([(0, (0, 0, 0)), (8, (4, 0, 0)), (13, (-10, 12, 0)), (18, (24, -10, 0)), (30, (0, 0, 0))]),
        "Chest": [(0, (0, 0, 0)), (13, (-8, 6, 0)), (18, (10, -6, 0)), (30, (0, 0, 0))],
        "Skull": [(0, (10, 0, 0)), (13, (-12, 0, 0)), (19, (26, 0, 0)), (30, (10, 0, 0))],
        "UpperArm.R": [(0, (0, 0, 0)), (8, (-80, 0, -10)), (13, (-195, 0, -15)), (18, (-45, 0, 8)), (30, (0, 0, 0))],
        "ForeArm.R": [(0, (0, 0, 0)), (8, (-10, 0, 0)), (13, (-40, 0, 0)), (18, (-5, 0, 0)), (30, (0, 0, 0))],
        "Hand.R": [(0, (0, 0, 0)), (13, (-30, 0, 0)), (18, (25, 0, 0)), (30, (0, 0, 0))],
        "UpperArm.L": [(0, (0, 0, 0)), (8, (-75, 0, 8)), (18, (-60, 0, 4)), (30, (0, 0, 0))],
        "ForeArm.L": [(0, (0, 0, 0)), (8, (-15, 0, 0)), (18, (-25, 0, 0)), (30, (0, 0, 0))],
    })
    # Beating on a door: both arms thrown up and brought down, over and over.
    rig.action(body, "smackDoor", 24, {
        "Spine": lean([(0, (0, 0, 0)), (9, (-6, 0, 0)), (14, (18, 0, 0)), (24, (0, 0, 0))]),
        **both("UpperArm", [(0, (-60, 0, 0)), (9, (-165, 0, -10)), (14, (-40, 0, 0)), (24, (-60, 0, 0))],
               [(0, (-60, 0, 0)), (9, (-165, 0, 10)), (14, (-40, 0, 0)), (24, (-60, 0, 0))]),
        **both("ForeArm", [(0, (-20, 0, 0)), (9, (-35, 0, 0)), (14, (-5, 0, 0)), (24, (-20, 0, 0))]),
        "Skull": [(0, (15, 0, 0)), (14, (30, 0, 0)), (24, (15, 0, 0))],
    })


def limbs(skin):
    """The arms and the legs, each a piece of its own."""
    arms = [figure.arm("Arm" + s[1], side, shoulder=SHOULDER, root=ROOT, upper=UPPER, fore=FORE,
                       thickness=1.0, skin=skin) for side, s in figure.SIDES]
    legs = [figure.leg("Leg" + s[1], side, hip=HIP, thigh=THIGH, shin=SHIN, thickness=1.0, skin=skin)
            for side, s in figure.SIDES]
    return arms, legs


def build(name, cloth_tone, eyes_seed, eye=None, glow=None, stoop=None):
    """The figure in a dress of `cloth_tone` times the stained cloth; the same shape
    each time. With `eye`, `glow` and `stoop` she is rigged, with glints for eyes."""
    hair, hollow = figure.start(eyes_seed)
    skin = shapes.material("Skin", (0.6, 0.63, 0.62), emission=(0.04, 0.045, 0.045), roughness=0.6)
    picture = pictures.save(pictures.stained_cloth(256) * cloth_tone, shapes.SCRATCH, name + "_dress")
    cloth = shapes.material("Dress", (1, 1, 1), roughness=0.95, picture=picture)
    # Wide shoulders over a starved waist.
    dress = figure.dress("Dress", [(0.40, 0.31, 0.24), (0.52, 0.29, 0.22), (0.75, 0.25, 0.19), (0.95, 0.2, 0.15),
                                   (1.1, 0.16, 0.11), (1.3, 0.15, 0.1), (1.5, 0.17, 0.115), (1.72, 0.19, 0.12),
                                   (1.9, 0.23, 0.12), (2.01, 0.27, 0.115), (2.08, 0.2, 0.1), (2.14, 0.07, 0.06),
                                   (2.3, 0.05, 0.05)],
                         origin=(0, 0, 1.0), mat=cloth, fold_below=1.2, smoothing=0)
    head = figure.head(origin=(0, 0, 2.25), chin=2.26, height=0.34, width=0.115, skin=skin, hair=hair,
                       strands=136 if eye else 140, hair_front=0.8, hair_back=1.1, hollow=hollow)
    arms, legs = limbs(skin)
    if not eye:
        shapes.export(name)
        return
    figure.eyes(head, height=2.43, apart=0.042, forward=0.085, size=0.006, color=eye, glow=glow)
    body = figure.skeleton(LEVELS, SHOULDER, ROOT, UPPER, FORE, HIP, THIGH, SHIN, 1.0)
    figure.bind(body, dress, head, arms, legs)
    actions(body, stoop)
    shapes.export(name, animated=True)


build("mother", 1.0, 7, eye=(0.8, 0.75, 0.6), glow=(0.55, 0.5, 0.38), stoop=0)
# The attic's hunter is the mother in a torn black dress, stooped.
build("hunter", 0.18, 7, eye=(0.9, 0.8, 0.3), glow=(0.8, 0.7, 0.2), stoop=14)
build("mother_pieces", 1.0, 7)
