"""The house's surfaces (wallpaper, floorboards, plaster and the doors' panels, each
with its normal map) and the eight pages of the book.
Usage: python3 textures.py OUTDIR"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import pages  # noqa: E402
import pictures  # noqa: E402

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
