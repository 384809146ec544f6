"""The house's paintings, gone dark under old varnish: the house itself on its hill
under the moon, and the family who lived in it, their faces scratched out."""

import numpy as np

import pictures

W, H = 128, 160


def _grid():
    y, x = np.mgrid[0:H, 0:W] / np.array([H, W])[:, None, None]
    return x, y


def _varnish(colour, seed):
    """Yellowed, darkened and crazed, as a painting a century old."""
    size = max(W, H)
    grime = pictures.fractal(size, seed, 4, 3)[:H, :W]
    colour = colour * (0.55 + 0.3 * grime)[..., None] * np.array((1.0, 0.9, 0.65))
    cracks = pictures.crack_lines(size, seed + 1, 6)[:H, :W]
    return colour * (1 - 0.4 * cracks)[..., None]


def house_on_hill():
    x, y = _grid()
    sky = np.array((0.12, 0.14, 0.2)) * (0.6 + 0.6 * y)[..., None]
    clouds = pictures.stretched_noise(W * 2, 6, 3, 211)[:H, :W]
    colour = sky * (0.8 + 0.5 * clouds)[..., None]
    moon = np.hypot(x - 0.72, (y - 0.2) * H / W) < 0.09
    colour[moon] = (0.75, 0.73, 0.62)
    hill = y > 0.72 - 0.1 * np.sin(x * 3.0)
    colour[hill] = (0.05, 0.06, 0.04)
    # The house: a tall dark block with a steep roof and one lit window.
    body = (np.abs(x - 0.38) < 0.13) & (y > 0.47) & ~hill
    roof = (y > 0.3) & (y <= 0.47) & (np.abs(x - 0.38) < (y - 0.3) * 0.9)
    colour[body | roof] = (0.03, 0.03, 0.035)
    window = (np.abs(x - 0.33) < 0.025) & (np.abs(y - 0.56) < 0.025)
    colour[window] = (0.55, 0.42, 0.18)
    return _varnish(colour, 213)


def family():
    """A tall mother, a child at each side, in black against brown; where the faces
    were, the paint is scratched back to the pale ground."""
    x, y = _grid()
    colour = np.array((0.22, 0.15, 0.09)) * (0.7 + 0.3 * (1 - np.hypot(x - 0.5, y - 0.45)))[..., None]
    r = pictures.rng(217)
    for cx, top, width in ((0.5, 0.18, 0.17), (0.22, 0.5, 0.12), (0.78, 0.52, 0.12)):
        head = np.hypot(x - cx, (y - top) * H / W) < width * 0.55
        below = y - top - width * 0.45
        shoulders = width * (0.3 + 0.45 * np.clip(below / 0.06, 0, 1)) + np.clip(below, 0, 1) * 0.12
        body = (below > 0) & (np.abs(x - cx) < shoulders)
        colour[body] = (0.04, 0.035, 0.03)
        colour[head] = (0.45, 0.4, 0.33)
        # Scratches back and forth across the face.
        for _ in range(14):
            y0 = top + r.normal(0, width * 0.12)
            slope = r.normal(0, 0.4)
            line = np.abs((y - y0) - slope * (x - cx)) < 0.005
            colour[line & head] = (0.85, 0.8, 0.7)
    return _varnish(colour, 219)
