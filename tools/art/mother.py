"""The mother: a tall, thin woman about 2.45 high in a stained, ragged dress, long
black hair hanging over a pale face with sunken eyes, arms that reach below her knees.

Each piece is its own node with its origin at the joint the scene turns it about:
Dress at the hips (1.0 up), Head at the neck (2.25), ArmL/ArmR at the shoulders
(2.05 up, 0.31 out), LegL/LegR at the hips (0.12 out). The whole model stands as she
does; a scene entry with `node:` takes one piece. "hunter" is the same figure in a
black dress, for the attic.
"""

import sys

from mathutils import Vector

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import figure  # noqa: E402
import pictures  # noqa: E402
import shapes  # noqa: E402


def build(name, cloth_tone, eyes_seed):
    """The figure in a dress of `cloth_tone` times the stained cloth; the same shape
    each time."""
    hair, hollow = figure.start(eyes_seed)
    skin = shapes.material("Skin", (0.6, 0.63, 0.62), emission=(0.04, 0.045, 0.045), roughness=0.6)
    picture = pictures.save(pictures.stained_cloth(256) * cloth_tone, shapes.SCRATCH, name + "_dress")
    cloth = shapes.material("Dress", (1, 1, 1), roughness=0.95, picture=picture)
    # Wide shoulders over a starved waist.
    figure.dress("Dress", [(0.40, 0.31, 0.24), (0.52, 0.29, 0.22), (0.75, 0.25, 0.19), (0.95, 0.2, 0.15),
                           (1.1, 0.16, 0.11), (1.3, 0.15, 0.1), (1.5, 0.17, 0.115), (1.72, 0.19, 0.12),
                           (1.9, 0.23, 0.12), (2.01, 0.27, 0.115), (2.08, 0.2, 0.1), (2.14, 0.07, 0.06),
                           (2.3, 0.05, 0.05)],
                 origin=(0, 0, 1.0), mat=cloth, fold_below=1.2, smoothing=0)
    figure.head(origin=(0, 0, 2.25), chin=2.26, height=0.34, width=0.115, skin=skin, hair=hair,
                strands=140, hair_front=0.8, hair_back=1.1, hollow=hollow)
    # The figure's left is at +x here and lands at -x in the game, where ArmL hangs.
    for side, arm in ((1, "ArmL"), (-1, "ArmR")):
        figure.arm(arm, side, shoulder=Vector((0.31, 0, 2.05)), root=Vector((0.17, 0, 2.1)),
                   upper=0.55, fore=0.55, thickness=1.0, skin=skin)
    for side, leg in ((1, "LegL"), (-1, "LegR")):
        figure.leg(leg, side, hip=Vector((0.12, 0, 1.0)), thigh=0.48, shin=0.44, thickness=1.0, skin=skin)
    shapes.export(name)


build("mother", 1.0, 7)
# The attic's hunter is the mother in a torn black dress.
build("hunter", 0.18, 7)
