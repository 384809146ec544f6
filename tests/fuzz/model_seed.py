#!/usr/bin/env python3
"""Writes a small glTF binary to stdout for the model fuzzer to start from: a mesh
skinned to two joints, and an animation with a linear, a step and a cubic-spline
channel, so every part of the reader is reached from the first run."""

import json
import struct
import sys

accessors, views, data = [], [], bytearray()


def add(values, fmt, component, kind, count):
    views.append({"buffer": 0, "byteOffset": len(data), "byteLength": struct.calcsize(fmt) * len(values)})
    data.extend(struct.pack("<%d%s" % (len(values), fmt), *values))
    data.extend(b"\0" * (-len(data) % 4))
    accessors.append({"bufferView": len(views) - 1, "componentType": component, "count": count, "type": kind})
    return len(accessors) - 1


def floats(values, kind, width):
    return add(values, "f", 5126, kind, len(values) // width)


times = floats([0, 1], "SCALAR", 1)
gltf = {
    "asset": {"version": "2.0"},
    "scene": 0,
    "scenes": [{"nodes": [0, 1]}],
    "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Hip", "children": [2]},
              {"name": "Knee", "translation": [0, 1, 0]}],
    "meshes": [{"primitives": [{"attributes": {
        "POSITION": floats([0, 0, 0, 1, 0, 0, 0, 2, 0], "VEC3", 3),
        "JOINTS_0": add([0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0], "B", 5121, "VEC4", 3),
        "WEIGHTS_0": floats([1, 0, 0, 0, 1, 0, 0, 0, 0.5, 0.5, 0, 0], "VEC4", 4)},
        "indices": add([0, 1, 2], "H", 5123, "SCALAR", 3)}]}],
    "skins": [{"joints": [1, 2], "inverseBindMatrices": floats(
        [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1], "MAT4", 16)}],
    "animations": [{"name": "bend", "samplers": [
        {"input": times, "output": floats([0, 1, 0, 0, 2, 0], "VEC3", 3)},
        {"input": times, "output": floats([0, 0, 0, 1, 0, 0, 0.7071, 0.7071], "VEC4", 4), "interpolation": "STEP"},
        {"input": times, "output": floats([0] * 3 + [1] * 3 + [4, 0, 0] + [0] * 3 + [2] * 3 + [0] * 3, "VEC3", 3),
         "interpolation": "CUBICSPLINE"}],
        "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}},
                     {"sampler": 1, "target": {"node": 2, "path": "rotation"}},
                     {"sampler": 2, "target": {"node": 1, "path": "scale"}}]}],
}
gltf.update(accessors=accessors, bufferViews=views, buffers=[{"byteLength": len(data)}])
text = json.dumps(gltf).encode()
text += b" " * (-len(text) % 4)
out = sys.stdout.buffer
out.write(b"glTF" + struct.pack("<II", 2, 12 + 8 + len(text) + 8 + len(data)))
out.write(struct.pack("<I", len(text)) + b"JSON" + text)
out.write(struct.pack("<I", len(data)) + b"BIN\0" + bytes(data))
