"""The face of the face scares: the mother's gaunt face seen too close, grey, bruised
and veined, faintly glowing so it shows in the dark, black hollows for eyes and a long
hanging mouth, black hair hanging over it so that it has no edge but the dark. One
node, "Face", its origin the middle of the face, looking toward +z."""

import sys

sys.path.insert(0, __import__("os").path.dirname(__file__) + "/lib")
import faces  # noqa: E402
import figure  # noqa: E402
import pictures  # noqa: E402
import shapes  # noqa: E402

hair, hollow = figure.start(23)
# Dim enough of its own that the flashlight models the bone under the skin.
skin = shapes.material("FaceSkin", (1, 1, 1), emission=(0.04, 0.042, 0.042), roughness=0.65,
                       picture=pictures.save(faces.skin(), shapes.SCRATCH, "face_skin"))
face = figure.head(origin=(0, 0, 0), chin=-0.17, height=0.34, width=0.115, skin=skin, hair=hair,
                   strands=150, hair_front=0.3, hair_back=0.75, hollow=hollow)
face.name = "Face"
shapes.export("face")
