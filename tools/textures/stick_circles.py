#!/usr/bin/env python3
"""Draws the movement stick's ring and knob as white discs with soft edges, so the
interface can tint them. Writes assets/textures/stick_ring.png and stick_knob.png.

    python3 tools/textures/stick_circles.py
"""
import math
import pathlib
import struct
import zlib

SIZE = 256
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "textures"


def png(path, rows):
    raw = b"".join(b"\0" + bytes(row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def coverage(distance, edge):
    """How much of a pixel lies inside a circle `edge` pixels from the centre."""
    return min(1.0, max(0.0, edge - distance + 0.5))


def draw(alpha_at):
    rows = []
    centre = (SIZE - 1) / 2
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            a = alpha_at(math.hypot(x - centre, y - centre))
            row += [255, 255, 255, round(255 * min(1.0, max(0.0, a)))]
        rows.append(row)
    return rows


def ring(d):
    # A faint disc the thumb moves over, inside a clear rim that shows the stick's reach.
    outer = SIZE / 2 - 2
    rim = coverage(d, outer) - coverage(d, outer - 10)
    return 0.35 * coverage(d, outer - 10) + rim


def knob(d):
    outer = SIZE / 2 - 2
    # A little lighter towards the middle, so it reads as something to press.
    return coverage(d, outer) * (0.85 + 0.15 * (1 - d / outer))


OUT.mkdir(parents=True, exist_ok=True)
png(OUT / "stick_ring.png", draw(ring))
png(OUT / "stick_knob.png", draw(knob))
