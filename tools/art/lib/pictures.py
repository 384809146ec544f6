"""Pictures made in code: cloth, wallpaper, boards, plaster, paper and their normal
maps. Plain numpy, written as PNG by hand, so the art scripts need nothing beyond
Blender's own Python and numpy. Every picture is float RGB in 0..1, rows from the top,
and tiles seamlessly unless it says otherwise.
"""

import os
import struct
import zlib

import numpy as np


def save(rgb, folder, name):
    """Writes `folder/name.png` (8-bit RGB or RGBA) and returns its path."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".png")
    data = (np.clip(rgb, 0, 1) * 255 + 0.5).astype(np.uint8)
    h, w, c = data.shape
    raw = b"".join(b"\x00" + data[y].tobytes() for y in range(h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    colour = 6 if c == 4 else 2
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, colour, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
    return path


def rng(seed):
    return np.random.default_rng(seed)


def value_noise(size, cells, seed, wrap=True):
    """Smooth noise of `cells` blobs across, tiling when `wrap`."""
    g = rng(seed).random((cells + 1, cells + 1))
    if wrap:
        g[-1, :] = g[0, :]
        g[:, -1] = g[:, 0]
    t = np.linspace(0, cells, size, endpoint=False)
    i = t.astype(int)
    f = t - i
    f = f * f * (3 - 2 * f)
    a = g[i][:, i] * (1 - f)[None, :] + g[i][:, i + 1] * f[None, :]
    b = g[i + 1][:, i] * (1 - f)[None, :] + g[i + 1][:, i + 1] * f[None, :]
    return a * (1 - f)[:, None] + b * f[:, None]


def fractal(size, seed, octaves=5, base=4):
    out = np.zeros((size, size))
    amp, total = 1.0, 0.0
    for o in range(octaves):
        out += value_noise(size, base * 2**o, seed + o) * amp
        total += amp
        amp *= 0.5
    return out / total


def tint(gray, color):
    return gray[..., None] * np.array(color)[None, None, :]


def normal_map(height, strength=2.0):
    """A tangent-space normal map (+y up the picture) from a height field."""
    dx = (np.roll(height, -1, 1) - np.roll(height, 1, 1)) * strength
    dy = (np.roll(height, 1, 0) - np.roll(height, -1, 0)) * strength
    n = np.stack([-dx, -dy, np.ones_like(height)], -1)
    n /= np.linalg.norm(n, axis=-1, keepdims=True)
    return n * 0.5 + 0.5


def stains(size, seed, amount=0.5):
    """Dark blotches with softer rims, 0 (clean) to 1 (soaked)."""
    n = fractal(size, seed, octaves=4, base=3)
    return np.clip((n - (1 - amount * 0.6)) * 4, 0, 1)


def stained_cloth(size):
    """Grey, once-white cloth: a weave, grime toward the bottom, brown stains."""
    y = np.linspace(0, 1, size)[:, None] * np.ones((1, size))
    weave = 0.92 + 0.08 * (np.sin(np.arange(size) * 2.2)[None, :] * np.sin(np.arange(size) * 2.2)[:, None])
    grime = fractal(size, 11) * 0.35 + y * 0.3
    base = tint(weave * (0.78 - grime * 0.45), (0.72, 0.7, 0.64))
    blood = stains(size, 23, 0.55)[..., None]
    # Runs that soaked down from above, one column of noise stretched down the cloth.
    runs = np.clip((value_noise(size, 32, 5)[0] - 0.62) * 5, 0, 1)[None, :]
    drip = (runs * (0.4 + 0.6 * fractal(size, 41, 3, 8)) * y)[..., None]
    dirt = np.maximum(blood, drip * 0.8)
    return base * (1 - dirt) + dirt * np.array((0.16, 0.06, 0.04))


def stretched_noise(size, across, along, seed):
    """Noise of `across` cells over the width and `along` down the height: grain."""
    g = rng(seed).random((along + 1, across + 1))
    g[-1, :] = g[0, :]
    g[:, -1] = g[:, 0]
    ty = np.linspace(0, along, size, endpoint=False)
    tx = np.linspace(0, across, size, endpoint=False)
    iy, ix = ty.astype(int), tx.astype(int)
    fy, fx = ty - iy, tx - ix
    fy, fx = fy * fy * (3 - 2 * fy), fx * fx * (3 - 2 * fx)
    a = g[iy][:, ix] * (1 - fx) + g[iy][:, ix + 1] * fx
    b = g[iy + 1][:, ix] * (1 - fx) + g[iy + 1][:, ix + 1] * fx
    return a * (1 - fy)[:, None] + b * fy[:, None]


def crack_lines(size, seed, count):
    """Thin wandering cracks, 1 on a crack and 0 elsewhere."""
    r = rng(seed)
    out = np.zeros((size, size))
    for _ in range(count):
        x, y = r.random(2) * size
        angle = r.random() * 2 * np.pi
        for _ in range(int(size * (0.2 + 0.4 * r.random()))):
            angle += r.normal(0, 0.35)
            x, y = (x + np.cos(angle)) % size, (y + np.sin(angle)) % size
            out[int(y), int(x)] = 1
            if r.random() < 0.02:
                angle += r.choice((-1, 1)) * 0.9
    # Widened by one pixel and softened.
    return np.clip(out + 0.5 * (np.roll(out, 1, 0) + np.roll(out, 1, 1)), 0, 1)


def wallpaper(size):
    """Faded damask in old green and ochre, water-stained from the top, grimy low down.
    Returns the colour and a height field (the printed motif stands a little proud, the
    seams and blisters of the paper more)."""
    u = np.arange(size)[None, :] / size
    v = np.arange(size)[:, None] / size
    # A lattice of small rosettes, every other row shifted by half a step, with a
    # diamond trellis between them.
    step = 1 / 4

    def rosette(cu, cv):
        du = ((u - cu) / step + 0.5) % 1 - 0.5
        dv = ((v - cv) / step + 0.5) % 1 - 0.5
        rad = np.sqrt((du * 1.5) ** 2 + dv**2)
        ang = np.arctan2(dv, du)
        petals = np.clip(np.cos(ang * 4) * 1.6 - rad * 3 + 0.5, 0, 1)
        return np.clip((0.34 - rad) * 30, 0, 1) * petals + np.clip((0.07 - rad) * 60, 0, 1)

    motif = np.maximum(rosette(0, 0), rosette(step / 2, step / 2))
    trellis = np.abs(((u + v) / step) % 1 - 0.5) < 0.03
    trellis |= np.abs(((u - v) / step) % 1 - 0.5) < 0.03
    motif = np.maximum(motif, trellis * 0.5)
    stripe = 0.5 + 0.5 * np.cos(u * 2 * np.pi * 8)
    stripe = np.clip((stripe - 0.9) * 8, 0, 1) * np.ones_like(v)
    ground = np.array((0.3, 0.34, 0.27))
    ink = np.array((0.55, 0.47, 0.3))
    colour = ground * (1 - motif[..., None] * 0.7) + ink * motif[..., None] * 0.7
    colour = colour * (1 - 0.15 * stripe[..., None])
    fade = fractal(size, 71, 5, 3)
    colour = colour * (0.7 + 0.45 * fade[..., None])
    water = stains(size, 77, 0.45)
    colour = colour * (1 - 0.35 * water[..., None]) + np.array((0.22, 0.17, 0.09)) * 0.35 * water[..., None]
    colour *= (1 - 0.25 * fractal(size, 79, 3, 2))[..., None]
    height = motif * 0.15 + stripe * 0.05 + np.clip(fractal(size, 83, 4, 4) - 0.6, 0, 1) * 0.8
    return colour, height


def floorboards(size, planks=4):
    """Worn boards running down the picture, `planks` across, their ends staggered;
    dark gaps between them, grain and knots. Returns the colour and a height field."""
    r = rng(91)
    width = size // planks
    colour = np.zeros((size, size, 3))
    height = np.zeros((size, size))
    grain = stretched_noise(size, 48, 3, 93)
    fine = stretched_noise(size, 160, 6, 95)
    for p in range(planks):
        cols = slice(p * width, (p + 1) * width)
        joint = int(r.random() * size)
        tone = np.array((0.36, 0.24, 0.15)) * (0.75 + 0.4 * r.random())
        g = grain[:, cols] * 0.6 + fine[:, cols] * 0.4
        rings = 0.5 + 0.5 * np.sin(g * 30 + r.random() * 6)
        shade = 0.72 + 0.28 * rings
        colour[:, cols] = tone * shade[..., None]
        height[:, cols] = 0.6 + 0.1 * rings
        rows = np.arange(size)
        near_joint = np.minimum(np.abs(rows - joint), size - np.abs(rows - joint)) < 2
        colour[near_joint, cols] *= 0.3
        height[near_joint, cols] = 0.2
    edge = (np.arange(size) % width) < 2
    colour[:, edge] *= 0.25
    height[:, edge] = 0.0
    wear = fractal(size, 97, 4, 3)
    colour *= (0.8 + 0.35 * wear)[..., None]
    colour *= (1 - 0.3 * stains(size, 99, 0.35))[..., None]
    return colour, height


def plaster(size):
    """Grey-white plaster, blotched, with fine cracks and a brown water mark."""
    blotch = fractal(size, 101, 5, 3)
    grit = rng(103).random((size, size))
    cracks = crack_lines(size, 105, 3) * 0.45
    base = np.array((0.62, 0.6, 0.56))
    colour = base * (0.82 + 0.22 * blotch + 0.05 * grit)[..., None]
    water = stains(size, 107, 0.4)
    colour = colour * (1 - 0.3 * water[..., None]) + np.array((0.3, 0.22, 0.12)) * 0.3 * water[..., None]
    colour *= (1 - 0.6 * cracks)[..., None]
    height = blotch * 0.3 + grit * 0.05 - cracks * 0.6
    return colour, height


def door(width=256, height=512):
    """A panelled door's face, stained dark: stiles and rails round four sunken
    panels, the grain running along each piece, grime low down and round the knob.
    Returns the colour and a height field (the panels lie deeper, bevelled)."""
    grain_v = stretched_noise(height, 40, 3, 121)[:, :width]
    grain_h = stretched_noise(height, 3, 40, 123)[:, :width]
    u = np.arange(width)[None, :] / width * np.ones((height, 1))
    v = np.arange(height)[:, None] / height * np.ones((1, width))
    # Panels as boxes in (u, v): two narrow on top, two tall below.
    panels = [(0.14, 0.44, 0.08, 0.36), (0.56, 0.86, 0.08, 0.36),
              (0.14, 0.44, 0.44, 0.92), (0.56, 0.86, 0.44, 0.92)]
    depth = np.zeros((height, width))
    for u0, u1, v0, v1 in panels:
        inside = np.minimum(np.minimum(u - u0, u1 - u), np.minimum((v - v0) * 0.5, (v1 - v) * 0.5))
        depth = np.maximum(depth, np.clip(inside * 30, 0, 1))
    rails = np.zeros((height, width), bool)
    for v0, v1 in ((0.0, 0.08), (0.36, 0.44), (0.92, 1.0)):
        rails |= (v >= v0) & (v < v1)
    grain = np.where(rails & (depth == 0), grain_h, grain_v)
    rings = 0.5 + 0.5 * np.sin(grain * 28)
    colour = np.array((0.3, 0.17, 0.09)) * (0.7 + 0.3 * rings)[..., None]
    # The panels sit lower and a little darker, the bevel round each darker still.
    bevel = (depth > 0) & (depth < 0.4)
    colour *= (1 - 0.2 * depth - 0.45 * bevel)[..., None]
    grime = np.clip((v - 0.75) * 3, 0, 1) * fractal(height, 125, 4, 3)[:, :width]
    colour *= (1 - 0.5 * grime)[..., None]
    colour *= (0.85 + 0.25 * fractal(height, 127, 4, 4)[:, :width])[..., None]
    height_field = 0.5 - depth * 0.35 + rings * 0.04
    return colour, height_field


def rug(width=256, height=176):
    """An old rug's face: a deep red field round a diamond medallion, bands of a
    lozenge border, worn pale along the middle where feet went and stained. Not tiled."""
    v, u = np.mgrid[0:height, 0:width] / np.array([height, width])[:, None, None]
    edge = np.minimum(np.minimum(u, 1 - u) * width, np.minimum(v, 1 - v) * height) / height
    field = np.array((0.3, 0.07, 0.06))
    band = np.array((0.12, 0.12, 0.2))
    gold = np.array((0.42, 0.33, 0.18))
    colour = np.broadcast_to(field, (height, width, 3)).copy()
    border = (edge > 0.04) & (edge < 0.16)
    lozenge = (np.abs(((u * width + v * height) / 16) % 1 - 0.5) + np.abs(((u * width - v * height) / 16) % 1 - 0.5)) < 0.4
    colour[border] = band
    colour[border & lozenge & (edge > 0.07) & (edge < 0.13)] = gold
    colour[(np.abs(edge - 0.18) < 0.008) | (np.abs(edge - 0.02) < 0.008)] = gold
    diamond = np.abs(u - 0.5) * width / height + np.abs(v - 0.5)
    colour[diamond < 0.25] = band
    colour[np.abs(diamond - 0.2) < 0.02] = gold
    colour[diamond < 0.08] = gold * 0.8
    size = max(width, height)
    worn = np.clip(1 - np.abs(u - 0.5) * 2.2, 0, 1) * fractal(size, 131, 4, 4)[:height, :width]
    colour = colour * (1 - 0.55 * worn[..., None]) + np.array((0.3, 0.26, 0.22)) * 0.55 * worn[..., None]
    colour *= (0.75 + 0.35 * fractal(size, 133, 5, 8)[:height, :width])[..., None]
    return colour * (1 - 0.45 * stains(size, 135, 0.4)[:height, :width])[..., None]


def stain_decal(size=128, seed=141):
    """A stain to lie on a floor or a wall: white where it is (a scene tints it) and
    its coverage in alpha, darkest at the heart and feathered to nothing at the edge."""
    y, x = (np.mgrid[0:size, 0:size] + 0.5) / size * 2 - 1
    blot = fractal(size, seed, 5, 3) * 0.9 + 0.6 * (1 - np.hypot(x, y))
    cover = np.clip((blot - 0.62) * 3, 0, 1) * np.clip((1 - np.hypot(x, y)) * 4, 0, 1)
    rim = np.clip(1 - np.abs(blot - 0.7) * 12, 0, 1) * 0.3
    return np.dstack([np.ones((size, size, 3)) * (1 - rim[..., None]), np.clip(cover + rim * cover, 0, 1)])


def damp_decal(width=128, height=256, seed=151):
    """Damp coming down a wall from under a window or a ceiling: a blotch at the top
    and runs below it, coverage in alpha like `stain_decal`."""
    y, x = (np.mgrid[0:height, 0:width] + 0.5) / np.array([height, width])[:, None, None]
    size = max(width, height)
    bell = np.clip(1 - np.abs(x - 0.5) * 2, 0, 1) ** 0.6
    top = np.clip((fractal(size, seed, 4, 3)[:height, :width] * 1.3 - 0.1 - y * 2.5) * 3, 0, 1) * bell
    runs = np.clip((value_noise(size, 60, seed + 1)[0][:width] - 0.6) * 4, 0, 1)[None, :]
    length = 0.3 + 0.6 * value_noise(size, 24, seed + 2)[0][:width][None, :]
    drip = runs * np.clip((length - y) * 6, 0, 1)
    side = np.clip(np.minimum(x, 1 - x) * 4, 0, 1)
    cover = np.clip(np.maximum(top, drip * 0.8), 0, 1) * side * np.clip(y * 12, 0, 1)
    return np.dstack([np.ones((height, width, 3)), cover])


def bricks(size=128, across=4, rows=12, seed=161):
    """Sooty brickwork one metre square, tiling: courses offset by half a brick, each
    brick its own shade of red-brown, grey mortar between."""
    r = rng(seed)
    y, x = np.mgrid[0:size, 0:size] / size
    row = (y * rows).astype(int)
    shifted = (x * across + 0.5 * (row % 2)) % across
    col = shifted.astype(int)
    shade = r.uniform(0.7, 1.15, (rows, across))[row, col]
    mortar = ((y * rows) % 1 < 0.12) | (shifted % 1 < 0.06)
    colour = tint(shade, (0.36, 0.16, 0.11))
    colour[mortar] = (0.2, 0.19, 0.17)
    soot = fractal(size, seed + 1, 4, 3)
    return colour * (0.6 + 0.5 * soot)[..., None]


def segment_distance(px, py, a, b):
    """Each pixel's distance (`px`, `py` its coordinates) from the segment a-b."""
    ab = b - a
    t = np.clip(((px - a[0]) * ab[0] + (py - a[1]) * ab[1]) / max(ab @ ab, 1e-9), 0, 1)
    return np.hypot(px - (a[0] + t * ab[0]), py - (a[1] + t * ab[1]))


def cobweb_decal(size=128, seed=171):
    """An old web hung across a corner from the ceiling: threads from a hub near the top
    out to the edges, rings of thread sagging between them, grey fluff at the hub. White
    with its coverage in alpha, nothing at the picture's edges but the thread ends."""
    r = rng(seed)
    py, px = np.mgrid[0:size, 0:size].astype(float) + 0.5
    hub = np.array((size * 0.5, size * 0.12))
    angles = np.sort(r.uniform(0.05, np.pi - 0.05, 9))
    ends = [hub + np.array((np.cos(a), np.sin(a))) * size * 1.2 for a in angles]
    dist = np.full((size, size), 1e9)
    for end in ends:
        dist = np.minimum(dist, segment_distance(px, py, hub, end))
    for ring in np.linspace(0.1, 0.85, 7) * size:
        spokes = [hub + (e - hub) / np.linalg.norm(e - hub) * ring * r.uniform(0.9, 1.1) for e in ends]
        for a, b in zip(spokes[:-1], spokes[1:]):
            sag = (a + b) / 2 + np.array((0, ring * 0.06))
            dist = np.minimum(dist, np.minimum(segment_distance(px, py, a, sag), segment_distance(px, py, sag, b)))
    threads = np.clip(1.2 - dist, 0, 1) * 0.5
    fluff = np.clip(1 - np.hypot(px - hub[0], py - hub[1]) / (size * 0.18), 0, 1) * fractal(size, seed + 1, 4, 6) * 0.6
    cover = np.clip(np.maximum(threads, fluff), 0, 1)
    return np.dstack([np.ones((size, size, 3)) * 0.85, cover])
