"""The menu room's signs: words brushed in paint on old boards nailed to the wall, the
paint run and flaking, and the speaker's face of cloth behind a fretwork front."""

import numpy as np

import pictures

# Capitals as brush strokes in a cell one unit wide and one high, y down.
_P = [(0, 1), (0, 0), (0.7, 0), (0.95, 0.14), (0.95, 0.38), (0.7, 0.52), (0, 0.52)]
LETTERS = {
    "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.22, 0.62), (0.78, 0.62)]],
    "B": [[(0, 0.5), (0, 0), (0.65, 0), (0.88, 0.12), (0.88, 0.36), (0.65, 0.5), (0, 0.5)],
          [(0, 0.5), (0, 1), (0.72, 1), (0.97, 0.86), (0.97, 0.63), (0.7, 0.5)]],
    "C": [[(0.98, 0.16), (0.75, 0), (0.3, 0), (0.03, 0.25), (0.03, 0.75), (0.3, 1), (0.75, 1), (0.98, 0.84)]],
    "E": [[(0.95, 0), (0, 0), (0, 1), (0.95, 1)], [(0, 0.5), (0.72, 0.5)]],
    "G": [[(0.98, 0.16), (0.75, 0), (0.3, 0), (0.03, 0.25), (0.03, 0.75), (0.3, 1), (0.75, 1), (0.98, 0.84),
           (0.98, 0.56), (0.58, 0.56)]],
    "H": [[(0, 0), (0, 1)], [(1, 0), (1, 1)], [(0, 0.5), (1, 0.5)]],
    "I": [[(0.5, 0), (0.5, 1)], [(0.15, 0), (0.85, 0)], [(0.15, 1), (0.85, 1)]],
    "K": [[(0, 0), (0, 1)], [(0.95, 0), (0, 0.62)], [(0.3, 0.42), (1, 1)]],
    "L": [[(0, 0), (0, 1), (0.92, 1)]],
    "O": [[(0.5, 0), (0.12, 0.12), (0, 0.5), (0.12, 0.88), (0.5, 1), (0.88, 0.88), (1, 0.5), (0.88, 0.12), (0.5, 0)]],
    "P": [_P],
    "R": [_P, [(0.45, 0.52), (1, 1)]],
    "S": [[(0.95, 0.14), (0.72, 0), (0.28, 0), (0.04, 0.14), (0.04, 0.36), (0.3, 0.48), (0.7, 0.53), (0.97, 0.66),
           (0.97, 0.87), (0.72, 1), (0.28, 1), (0.02, 0.86)]],
    "Y": [[(0, 0), (0.5, 0.5), (1, 0)], [(0.5, 0.5), (0.5, 1)]],
}


def lettering(width, height, word, seed, brush=0.09):
    """How much paint covers each pixel (0..1) for `word` brushed across the picture:
    uneven strokes, dry streaks along them and runs of paint down from the letters."""
    r = pictures.rng(seed)
    py, px = np.mgrid[0:height, 0:width].astype(float)
    cap = min(height * 0.56, width / (len(word) * 0.78 + 0.3))
    advance = cap * 0.78
    left = (width - advance * len(word) + cap * 0.16) / 2
    top = (height - cap) / 2
    dist = np.full((height, width), 1e9)
    drips = []
    for i, letter in enumerate(word):
        tilt = r.normal(0, 0.04)
        x0, y0 = left + i * advance, top + r.normal(0, cap * 0.03)
        for stroke in LETTERS[letter]:
            pts = [np.array((x0 + (x + (1 - y) * tilt) * cap * 0.6, y0 + y * cap)) for x, y in stroke]
            for a, b in zip(pts[:-1], pts[1:]):
                dist = np.minimum(dist, pictures.segment_distance(px, py, a, b))
            drips += [p for p in pts if p[1] > y0 + cap * 0.8 and r.random() < 0.6]
    wobble = pictures.value_noise(max(width, height), 24, seed + 1, wrap=False)[:height, :width]
    radius = cap * brush * (0.8 + 0.5 * wobble)
    paint = np.clip((radius - dist) / 1.5, 0, 1)
    for x, y in drips:
        length = cap * (0.15 + 0.5 * r.random())
        run = (np.abs(px - x - r.normal(0, 1)) < cap * 0.035 * (1 - (py - y) / length)) & (py > y) & (py < y + length)
        paint = np.maximum(paint, run * 0.9)
    streaks = pictures.stretched_noise(max(width, height), 90, 6, seed + 2)[:height, :width]
    return paint * np.clip(0.55 + streaks, 0, 1)


def boards(width, height, seed, planks=2):
    """Rough planks laid along the picture's width, dark between them, nail heads at
    their ends. Returns the colour."""
    size = max(width, height)
    grain = pictures.stretched_noise(size, 3, 40, seed)[:height, :width]
    fine = pictures.stretched_noise(size, 6, 150, seed + 1)[:height, :width]
    rings = 0.5 + 0.5 * np.sin((grain * 0.6 + fine * 0.4) * 30)
    wood = np.array((0.3, 0.21, 0.14)) * (0.65 + 0.35 * rings)[..., None]
    rows = np.arange(height)
    gap = (rows % (height // planks)) < 2
    wood[gap] *= 0.2
    py, px = np.mgrid[0:height, 0:width]
    for p in range(planks):
        cy = (p + 0.5) * height / planks
        for cx in (width * 0.04, width * 0.96):
            head = np.hypot(px - cx, py - cy) < height * 0.035
            wood[head] = (0.12, 0.11, 0.1)
    wear = pictures.fractal(size, seed + 3, 4, 3)[:height, :width]
    return wood * (0.75 + 0.4 * wear)[..., None]


def sign(word, paint, seed, width=448, height=128):
    """`word` in `paint` (a colour as the eye sees it) on boards; the paint flaked
    where the wood shows through."""
    wood = boards(width, height, seed)
    flakes = pictures.fractal(max(width, height), seed + 5, 5, 6)[:height, :width] > 0.68
    cover = lettering(width, height, word, seed) * (1 - 0.8 * flakes)
    grime = 0.8 + 0.2 * pictures.fractal(max(width, height), seed + 7, 3, 3)[:height, :width]
    colour = wood * (1 - cover[..., None]) + np.array(paint) * (cover * grime)[..., None]
    return colour


def speaker(on, size=128):
    """The old wireless set's face: dark cloth behind a wooden fret, and on it a speaker
    painted in cream, with sound waves when the music plays or a cross when not."""
    colour = boards(size, size, 141, planks=1)
    py, px = np.mgrid[0:size, 0:size].astype(float) / size
    cloth = np.hypot(px - 0.5, py - 0.5) < 0.4
    weave = 0.8 + 0.2 * (np.sin(px * size * 2.5) * np.sin(py * size * 2.5))
    colour[cloth] = (np.array((0.12, 0.1, 0.08)) * weave[cloth][:, None])
    cream = np.array((0.82, 0.76, 0.6))
    body = (np.abs(px - 0.33) < 0.07) & (np.abs(py - 0.5) < 0.09)
    cone = (px > 0.36) & (px < 0.52) & (np.abs(py - 0.5) < 0.09 + (px - 0.36) * 1.3)
    mark = body | cone
    if on:
        for radius in (0.12, 0.2, 0.28):
            ring = np.abs(np.hypot(px - 0.45, py - 0.5) - radius) < 0.02
            mark |= ring & (px > 0.56) & (np.abs(py - 0.5) < radius * 0.75)
    else:
        for s in (-1, 1):
            mark |= (np.abs((px - 0.7) - s * (py - 0.5)) < 0.025) & (np.abs(px - 0.7) < 0.1)
    colour[mark] = cream
    return colour
