"""The ghost girl: a small girl about 1.4 high in a long grey-white nightdress, bare
grey legs and arms, black hair hanging over a grey face (her pale eyes are the
scene's, so they can glow, but for the rigged girl's own).

"girl" is in pieces, each its own node with its origin where her scenes hang it:
Nightdress at her feet, Head at the middle of her face (1.2 up), ArmL/ArmR at the
shoulders (0.97 up, 0.2 out), LegL/LegR at the hips (0.4 up, 0.08 out).
"girl_rigged" is the same girl skinned to an armature (the bones of figure.skeleton),
standing on the floor at her origin, with the action "Attack": her stare while she
drains the player, leaning in, her arms coming up towards him and her head tilting,
over and over.
"""

import sys

from mathutils import Vector

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import figure  # noqa: E402
import pictures  # noqa: E402
import rig  # noqa: E402
import shapes  # noqa: E402

SHOULDER, ROOT, HIP = Vector((0.2, 0, 0.97)), Vector((0.12, 0, 1.0)), Vector((0.08, 0, 0.4))
UPPER, FORE, THIGH, SHIN, THICKNESS = 0.21, 0.2, 0.2, 0.17, 0.6
LEVELS = (0.4, 0.55, 0.75, 0.97, 1.04, 1.08, 1.33)


def build(name, rigged):
    hair, _ = figure.start(11)
    skin = shapes.material("Skin", (0.52, 0.55, 0.57), emission=(0.05, 0.055, 0.06), roughness=0.7)
    cloth = shapes.material("Nightdress", (0.98, 1.04, 1.12), emission=(0.07, 0.07, 0.08), roughness=0.95,
                            picture=pictures.save(pictures.stained_cloth(128), shapes.SCRATCH, "girl_nightdress"))
    dress = figure.dress("Nightdress", [(0.22, 0.22, 0.17), (0.35, 0.2, 0.15), (0.55, 0.17, 0.12), (0.75, 0.14, 0.1),
                                        (0.9, 0.15, 0.095), (0.98, 0.17, 0.09), (1.03, 0.12, 0.08),
                                        (1.07, 0.045, 0.04), (1.15, 0.04, 0.04)],
                         origin=(0, 0, 0), mat=cloth, fold_below=0.7, thickness=0.01, smoothing=0)
    head = figure.head(origin=(0, 0, 1.2), chin=1.08, height=0.25, width=0.095, skin=skin, hair=hair,
                       strands=79 if rigged else 80, hair_front=0.42, hair_back=0.6, smoothing=0)
    arms = [figure.arm("Arm" + s[1], side, shoulder=SHOULDER, root=ROOT, upper=UPPER, fore=FORE,
                       thickness=THICKNESS, skin=skin) for side, s in figure.SIDES]
    legs = [figure.leg("Leg" + s[1], side, hip=HIP, thigh=THIGH, shin=SHIN, thickness=THICKNESS, skin=skin)
            for side, s in figure.SIDES]
    if rigged:
        # Her pale eyes are her own here, as she bends with her bones.
        figure.eyes(head, height=1.205, apart=0.035, forward=0.092, size=0.011, color=(0.9, 0.92, 0.95),
                    glow=(0.75, 0.77, 0.8))
        body = figure.skeleton(LEVELS, SHOULDER, ROOT, UPPER, FORE, HIP, THIGH, SHIN, THICKNESS)
        figure.bind(body, dress, head, arms, legs)
        rig.action(body, "Attack", 36, {
            "Hips": rig.swing(36, (6, 0, 0), (14, 0, 0)),
            "UpperArm.L": rig.swing(36, (-60, 0, 8), (-85, 0, 14)),
            "UpperArm.R": rig.swing(36, (-60, 0, -8), (-85, 0, -14)),
            "ForeArm.L": rig.swing(36, (-10, 0, 0), (-25, 0, 0)),
            "ForeArm.R": rig.swing(36, (-10, 0, 0), (-25, 0, 0)),
            "Skull": rig.swing(36, (0, 0, 12), (10, 0, 26)),
        })
    shapes.export(name, animated=rigged)


build("girl", rigged=False)
build("girl_rigged", rigged=True)
