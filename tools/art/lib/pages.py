"""The eight torn pages of the book: yellowed paper, lines of a cramped hand in brown
ink, and on each a child's drawing of what waits in the house."""

import math

import numpy as np

import pictures

W, H = 192, 256


class Pen:
    """Stamps soft round dots along strokes: ink that soaks a little into the paper."""

    def __init__(self, seed):
        self.ink = np.zeros((H, W))
        self.r = np.random.default_rng(seed)
        ky, kx = np.mgrid[-2:3, -2:3]
        self.dot = np.exp(-(kx**2 + ky**2) / 1.4)

    def stroke(self, points, weight=1.0):
        pts = np.asarray(points, dtype=float)
        for a, b in zip(pts[:-1], pts[1:]):
            steps = max(2, int(np.hypot(*(b - a)) * 2))
            for t in np.linspace(0, 1, steps, endpoint=False):
                x, y = a + (b - a) * t
                self.stamp(x, y, weight)

    def stamp(self, x, y, weight):
        xi, yi = int(round(x)), int(round(y))
        if 2 <= xi < W - 2 and 2 <= yi < H - 2:
            area = self.ink[yi - 2 : yi + 3, xi - 2 : xi + 3]
            np.maximum(area, self.dot * weight, out=area)

    def curve(self, f, t0, t1, n=60, weight=1.0):
        self.stroke([f(t) for t in np.linspace(t0, t1, n)], weight)

    def word(self, x, y, letters):
        """Joined-up loops and strokes that read as handwriting from arm's length."""
        pts = []
        for i in range(letters):
            kind = self.r.integers(0, 4)
            tall = 5 if kind == 0 else (-4 if kind == 1 else 0)
            for t in np.linspace(0, 1, 10):
                a = t * 2 * math.pi
                px = x + i * 4.2 + t * 3.5 + math.sin(a) * 1.4
                py = y - (2.2 + abs(tall) * (t < 0.5)) * (0.5 - 0.5 * math.cos(a)) * (1 if tall >= 0 else -1)
                pts.append((px, py + self.r.normal(0, 0.15)))
        self.stroke(pts, 0.85)
        return x + letters * 4.2 + 5

    def writing(self, top, bottom, left=14, right=W - 14):
        y = top
        while y < bottom:
            x = left + self.r.integers(0, 8)
            while x < right - 20:
                x = self.word(x, y + self.r.normal(0, 0.4), int(self.r.integers(2, 7)))
                if self.r.random() < 0.06:
                    # A word struck out hard.
                    self.stroke([(x - 22, y - 2), (x - 6, y - 3)], 1.0)
            y += 11


def mother(p, cx, cy, s):
    """Tall and thin, her hair down past her shoulders, her arms too long."""
    p.curve(lambda t: (cx + 6 * s * math.cos(t), cy - 40 * s + 8 * s * math.sin(t)), 0, 2 * math.pi)
    for k in range(-4, 5):
        p.stroke([(cx + k * 1.5 * s, cy - 48 * s), (cx + k * 2.4 * s, cy - 18 * s)], 0.9)
    p.stroke([(cx, cy - 32 * s), (cx - 10 * s, cy + 20 * s), (cx + 10 * s, cy + 20 * s), (cx, cy - 32 * s)])
    for side in (-1, 1):
        p.stroke([(cx + side * 4 * s, cy - 28 * s), (cx + side * 14 * s, cy), (cx + side * 16 * s, cy + 22 * s)])
        p.stroke([(cx + side * 5 * s, cy + 20 * s), (cx + side * 6 * s, cy + 38 * s)])
    # Two black eyes scratched over and over.
    for side in (-1, 1):
        for _ in range(4):
            p.stamp(cx + side * 2.5 * s, cy - 41 * s, 1.0)


def house(p, cx, cy, s):
    p.stroke([(cx - 30 * s, cy + 25 * s), (cx - 30 * s, cy - 10 * s), (cx, cy - 35 * s),
              (cx + 30 * s, cy - 10 * s), (cx + 30 * s, cy + 25 * s), (cx - 30 * s, cy + 25 * s)])
    for wx in (-18, 10):
        p.stroke([(cx + wx * s, cy - 2 * s), (cx + (wx + 8) * s, cy - 2 * s), (cx + (wx + 8) * s, cy + 6 * s),
                  (cx + wx * s, cy + 6 * s), (cx + wx * s, cy - 2 * s)])
    p.stroke([(cx - 4 * s, cy + 25 * s), (cx - 4 * s, cy + 12 * s), (cx + 4 * s, cy + 12 * s), (cx + 4 * s, cy + 25 * s)])
    # Someone at the upper window.
    p.curve(lambda t: (cx + 14 * s + 2 * s * math.cos(t), cy + 1 * s + 2 * s * math.sin(t)), 0, 2 * math.pi, 20)


def girl(p, cx, cy, s):
    p.curve(lambda t: (cx + 7 * s * math.cos(t), cy - 22 * s + 7 * s * math.sin(t)), 0, 2 * math.pi)
    p.stroke([(cx, cy - 15 * s), (cx - 12 * s, cy + 18 * s), (cx + 12 * s, cy + 18 * s), (cx, cy - 15 * s)])
    for side in (-1, 1):
        p.stroke([(cx + side * 3 * s, cy - 10 * s), (cx + side * 12 * s, cy - 2 * s)])
        p.stroke([(cx + side * 4 * s, cy + 18 * s), (cx + side * 4 * s, cy + 30 * s)])
        p.stamp(cx + side * 2.5 * s, cy - 23 * s, 1.0)
    p.curve(lambda t: (cx + 3 * s * math.cos(t), cy - 18 * s + 1.5 * s * math.sin(t)), math.pi, 2 * math.pi, 12)


def eye(p, cx, cy, s):
    p.curve(lambda t: (cx + 30 * s * math.cos(t), cy + 12 * s * math.sin(t) * abs(math.sin(t)) ** 0.3),
            0, 2 * math.pi, 80)
    for r in (9, 6, 3):
        p.curve(lambda t, r=r: (cx + r * s * math.cos(t), cy + r * s * math.sin(t)), 0, 2 * math.pi, 40)
    for k in range(7):
        a = math.pi * (0.15 + 0.7 * k / 6)
        p.stroke([(cx + 30 * s * math.cos(a), cy - 10 * s * math.sin(a)),
                  (cx + 36 * s * math.cos(a), cy - 18 * s * math.sin(a))])


def key(p, cx, cy, s):
    p.curve(lambda t: (cx - 20 * s + 9 * s * math.cos(t), cy + 9 * s * math.sin(t)), 0, 2 * math.pi)
    p.stroke([(cx - 11 * s, cy), (cx + 28 * s, cy)])
    p.stroke([(cx + 20 * s, cy), (cx + 20 * s, cy + 8 * s), (cx + 25 * s, cy + 8 * s), (cx + 25 * s, cy)])


def crib(p, cx, cy, s):
    p.stroke([(cx - 30 * s, cy - 10 * s), (cx + 30 * s, cy - 10 * s)])
    p.stroke([(cx - 30 * s, cy + 15 * s), (cx + 30 * s, cy + 15 * s)])
    for k in range(-30, 31, 6):
        p.stroke([(cx + k * s, cy - 10 * s), (cx + k * s, cy + 15 * s)])
    for side in (-1, 1):
        p.stroke([(cx + side * 30 * s, cy - 16 * s), (cx + side * 30 * s, cy + 24 * s)])
    # A small hand through the bars.
    p.stroke([(cx + 3 * s, cy + 2 * s), (cx + 14 * s, cy + 6 * s)])


def stairs(p, cx, cy, s):
    pts = []
    for k in range(6):
        pts += [(cx - 30 * s + k * 10 * s, cy + 25 * s - k * 9 * s), (cx - 20 * s + k * 10 * s, cy + 25 * s - k * 9 * s)]
        if k < 5:
            pts.append((cx - 20 * s + k * 10 * s, cy + 16 * s - k * 9 * s))
    p.stroke(pts)
    # And something at the bottom, looking up.
    p.curve(lambda t: (cx - 34 * s + 4 * s * math.cos(t), cy + 20 * s + 4 * s * math.sin(t)), 0, 2 * math.pi, 24)
    p.stamp(cx - 35 * s, cy + 19 * s, 1.0)
    p.stamp(cx - 32 * s, cy + 19 * s, 1.0)


def door(p, cx, cy, s):
    p.stroke([(cx - 15 * s, cy + 30 * s), (cx - 15 * s, cy - 30 * s), (cx + 15 * s, cy - 30 * s), (cx + 15 * s, cy + 30 * s)])
    p.stroke([(cx - 22 * s, cy + 30 * s), (cx + 22 * s, cy + 30 * s)])
    p.curve(lambda t: (cx + 10 * s + 2 * s * math.cos(t), cy + 2 * s * math.sin(t)), 0, 2 * math.pi, 16)
    # Eight strokes counted beside it.
    for k in range(8):
        x = cx + 24 * s + (k % 4) * 4 * s + (k // 4) * 20 * s
        p.stroke([(x, cy - 6 * s), (x, cy + 6 * s)])


DRAWINGS = [mother, house, girl, eye, key, crib, stairs, door]
SCALES = [1.3, 1.5, 1.6, 1.5, 1.7, 1.5, 1.5, 1.4]


def page(index):
    """Page `index` (0..7): the drawing takes the upper or the lower half."""
    paper_seed = 300 + index
    y = np.linspace(0, 1, H)[:, None]
    x = np.linspace(0, 1, W)[None, :]
    age = pictures.fractal(H, paper_seed, 5, 3)[:, :W]
    paper = np.array((0.86, 0.8, 0.63)) * (0.8 + 0.25 * age[..., None])
    # Browner toward the torn edges, and one fold across the middle.
    edge = np.minimum(np.minimum(x, 1 - x), np.minimum(y, 1 - y))
    paper *= (0.7 + 0.3 * np.clip(edge * 12, 0, 1))[..., None]
    paper *= (1 - 0.12 * np.exp(-((y - 0.5) ** 2) / 0.0004))[..., None]
    pen = Pen(paper_seed)
    drawing_on_top = index % 2 == 0
    if drawing_on_top:
        DRAWINGS[index](pen, W / 2, H * 0.27, SCALES[index])
        pen.writing(H * 0.56, H - 14)
    else:
        pen.writing(18, H * 0.44)
        DRAWINGS[index](pen, W / 2, H * 0.72, SCALES[index])
    ink = np.array((0.16, 0.08, 0.05))
    out = paper * (1 - pen.ink[..., None] * 0.9) + ink * pen.ink[..., None] * 0.9
    if index in (2, 5, 7):
        # A smear of something dark where a hand held it.
        smear = np.clip((pictures.value_noise(H, 3, paper_seed + 9)[:, :W] - 0.72) * 6, 0, 1)
        out = out * (1 - 0.6 * smear[..., None]) + np.array((0.3, 0.05, 0.03)) * 0.6 * smear[..., None]
    return out

