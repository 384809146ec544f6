"""The house's surfaces (wallpaper, floorboards, plaster and the doors' panels, each
with its normal map), the eight pages of the book, the face of the face scares, the stains and cobwebs laid over
floors, walls and corners and the menu room's painted signs.
Usage: python3 textures.py OUTDIR"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import faces  # noqa: E402
import pages  # noqa: E402
import pictures  # noqa: E402
import signs  # noqa: E402

out = sys.argv[1]
for name, (colour, height), strength in (
    ("wallpaper", pictures.wallpaper(512), 3.0),
    ("floorboards", pictures.floorboards(512), 6.0),
    ("plaster", pictures.plaster(256), 3.0),
    ("door", pictures.door(), 4.0),
):
    pictures.save(colour, out, name)
    pictures.save(pictures.normal_map(height, strength), out, name + "_normal")
for i in range(8):
    pictures.save(pages.page(i), out, "page%d" % (i + 1))
pictures.save(faces.screen_face(), out, "screen_face")
# Stains and damp laid over floors and walls; the scenes tint them.
pictures.save(pictures.stain_decal(), out, "stain")
pictures.save(pictures.damp_decal(), out, "damp")
pictures.save(pictures.cobweb_decal(), out, "cobweb")

CREAM = (0.78, 0.72, 0.58)
for seed, (name, word, paint) in enumerate((
    ("sign_play", "PLAY", (0.72, 0.07, 0.04)),
    ("sign_help", "HELP", CREAM),
    ("sign_highscore", "HIGHSCORE", CREAM),
    ("sign_back", "BACK", CREAM),
    ("sign_ok", "OK", CREAM),
)):
    pictures.save(signs.sign(word, paint, seed + 1), out, name)
pictures.save(signs.speaker(True), out, "speaker_on")
pictures.save(signs.speaker(False), out, "speaker_off")
