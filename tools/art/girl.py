"""The ghost girl: a small girl about 1.4 high in a long grey-white nightdress, bare
grey legs and arms, black hair hanging over a grey face (her pale eyes are the
scene's, so they can glow).

Pieces and their origins, as her scenes hang them: Nightdress at her feet, Head at
the middle of her face (1.2 up), ArmL/ArmR at the shoulders (0.97 up, 0.2 out),
LegL/LegR at the hips (0.4 up, 0.08 out).
"""

import sys

from mathutils import Vector

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import figure  # noqa: E402
import pictures  # noqa: E402
import shapes  # noqa: E402

hair, _ = figure.start(11)

skin = shapes.material("Skin", (0.52, 0.55, 0.57), emission=(0.05, 0.055, 0.06), roughness=0.7)
cloth = shapes.material("Nightdress", (0.98, 1.04, 1.12), emission=(0.07, 0.07, 0.08), roughness=0.95,
                        picture=pictures.save(pictures.stained_cloth(128), shapes.SCRATCH, "girl_nightdress"))

figure.dress("Nightdress", [(0.22, 0.22, 0.17), (0.35, 0.2, 0.15), (0.55, 0.17, 0.12), (0.75, 0.14, 0.1),
                            (0.9, 0.15, 0.095), (0.98, 0.17, 0.09), (1.03, 0.12, 0.08), (1.07, 0.045, 0.04),
                            (1.15, 0.04, 0.04)],
             origin=(0, 0, 0), mat=cloth, fold_below=0.7, thickness=0.01, smoothing=0)
figure.head(origin=(0, 0, 1.2), chin=1.08, height=0.25, width=0.095, skin=skin, hair=hair,
            strands=80, hair_front=0.42, hair_back=0.6, smoothing=0)
for side, name in ((1, "ArmL"), (-1, "ArmR")):
    figure.arm(name, side, shoulder=Vector((0.2, 0, 0.97)), root=Vector((0.12, 0, 1.0)),
               upper=0.21, fore=0.2, thickness=0.6, skin=skin)
for side, name in ((1, "LegL"), (-1, "LegR")):
    figure.leg(name, side, hip=Vector((0.08, 0, 0.4)), thigh=0.2, shin=0.17, thickness=0.6, skin=skin)
shapes.export("girl")
