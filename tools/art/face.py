"""The face of the face scares: the mother's gaunt face seen too close, grey-white and
faintly glowing so it shows in the dark, black hollows for eyes and a long hanging
mouth, framed by black hair so that it has no edge but the dark. One node, "Face",
its origin the middle of the face, looking toward +z."""

import sys

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import figure  # noqa: E402
import shapes  # noqa: E402

hair, hollow = figure.start(23)
skin = shapes.material("FaceSkin", (0.55, 0.56, 0.55), emission=(0.2, 0.21, 0.21), roughness=0.7)
face = figure.head(origin=(0, 0, 0), chin=-0.17, height=0.34, width=0.115, skin=skin, hair=hair,
                   strands=170, hair_front=0.1, hair_back=0.75, hollow=hollow)
face.name = "Face"
shapes.export("face")
