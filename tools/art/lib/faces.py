"""The face that looks out of the portrait, the computer's screen and the bed: the
mother's gaunt face coming out of the dark, with no edge anywhere but where the dark
swallows it, so it can fill a screen or a frame alike."""

import numpy as np

import pictures


def _blob(x, y, cx, cy, rx, ry, soft):
    """1 inside the ellipse, falling smoothly to 0 over `soft` of its size outside it."""
    d = np.sqrt(((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2)
    return np.clip((1 + soft - d) / soft, 0, 1) ** 2


def screen_face(size=256):
    """Colour and coverage (RGBA): the coverage fades with the light, so laid over the
    game the face has no card round it."""
    y, x = (np.mgrid[0:size, 0:size] + 0.5) / size * 2 - 1
    x = x * (1 + 0.04 * pictures.value_noise(size, 6, 201, wrap=False))
    face = _blob(x, y, 0, 0.02, 0.42, 0.66, 0.6)
    # Bone under thin skin: brow and cheekbones catch the light, the cheeks sink.
    bone = 0.2 * _blob(x, y, 0, -0.42, 0.3, 0.16, 1.5)
    bone += 0.3 * _blob(x, y, 0, 0.08, 0.035, 0.16, 1.0)
    for side in (-1, 1):
        bone += 0.2 * _blob(x, y, side * 0.25, 0.05, 0.12, 0.06, 1.5)
        bone -= 0.3 * _blob(x, y, side * 0.24, 0.3, 0.08, 0.14, 2.0)
        bone -= 0.5 * _blob(x, y, side * 0.035, 0.25, 0.025, 0.015, 1.0)
    skin = np.clip(face * (0.6 + bone) * (0.8 + 0.3 * pictures.fractal(size, 203, 5, 4)), 0, 1)
    # Eyes as black wells, one a little lower; the mouth hangs open, long and narrow.
    holes = np.zeros_like(x)
    for side, drop in ((-1, 0.0), (1, 0.04)):
        holes = np.maximum(holes, _blob(x, y, side * 0.19, -0.13 + drop, 0.115, 0.085, 0.7))
    holes = np.maximum(holes, _blob(x, y, 0.01, 0.5, 0.075, 0.2, 0.6))
    skin *= 1 - holes
    # Something pale at the bottom of one well, looking back.
    skin += 0.55 * _blob(x, y, -0.17, -0.12, 0.018, 0.014, 0.8)
    # Hair hanging in locks either side of a parting, over the brow and down the cheeks.
    locks = np.clip((pictures.stretched_noise(size, 70, 3, 205) - 0.35) * 3, 0, 1)
    drape = np.clip((np.abs(x) - 0.16 + 0.2 * (y + 1) ** 2 * 0.25) * 4, 0, 1) * np.clip((0.5 - y) * 1.5, 0, 1)
    skin *= 1 - np.clip(drape * (0.6 + locks), 0, 1)
    brow = np.clip((-0.45 - y) * 5, 0, 1) * np.clip(0.4 + locks, 0, 1)
    skin *= 1 - brow
    colour = skin[..., None] * np.array((0.7, 0.72, 0.74))
    # A bruise-grey round the wells, stains on the skin.
    shadow = np.clip(holes * 3, 0, 1) - holes
    colour *= (1 - 0.5 * shadow)[..., None]
    colour = colour * (1 - 0.3 * pictures.stains(size, 207, 0.5))[..., None]
    # Darkness closes in round the face and reaches black before any edge of the picture.
    edge = np.clip((1 - np.maximum(np.abs(x), np.abs(y))) * 6, 0, 1)
    dark = np.clip(1 - np.hypot(x, y * 0.8), 0, 1) ** 0.7 * edge
    colour *= dark[..., None]
    cover = np.clip(dark * 1.6, 0, 1)
    return np.concatenate([colour, cover[..., None]], -1)


def skin(size=256):
    """The face scare's skin as the head's lathe lays it out: u around from the front
    (the picture's left and right edges meet there), v up from the chin. Grey and
    blotched, bruised dark round the eyes and the mouth, veins showing at the temples."""
    v, u = np.mgrid[0:size, 0:size] / size
    up = 1 - v
    front = np.minimum(u, 1 - u)
    tone = 0.8 + 0.25 * pictures.fractal(size, 221, 5, 6) - 0.5 * np.clip((front - 0.12) * 4, 0, 1)
    bruise = np.zeros_like(u)
    for cv, rv, ru in ((0.5, 0.1, 0.075), (0.2, 0.14, 0.05)):
        bruise = np.maximum(bruise, np.clip(1 - np.hypot((front - (0.06 if cv > 0.3 else 0)) / ru,
                                                         (up - cv) / rv), 0, 1))
    veins = pictures.crack_lines(size, 223, 10) * np.clip(1 - np.abs(front - 0.14) * 12, 0, 1)
    grey = tone * (1 - 0.6 * bruise) * (1 - 0.35 * veins)
    return pictures.tint(np.clip(grey, 0, 1), (0.12, 0.125, 0.12))
