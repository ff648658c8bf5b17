#!/usr/bin/env python3
"""Writes the art that a reader of the guide brings: a skinned, animated figure, a short sound and a picture.

    art.py FIGURE.skin.glb SOUND.wav PICTURE.png

The figure is two orange blocks, one on the other, two units tall; in the clip "Wave", ten seconds long, the upper one
turns slowly from one side to the other and swings back in its last half second, so that few poses come twice. Its colour is the material's base colour factor alone, with no texture and no vertex
colours. The sound is a chime of half a second, 16-bit mono. The picture is a blue and white chequer of 64 x 64 pixels.
"""

import json
import math
import struct
import sys
import wave
import zlib

ORANGE = [1.0, 0.45, 0.1, 1.0]
SWING_DEGREES = 40
CLIP_SECONDS = 10.0
SWING_BACK_SECONDS = 0.5
SAMPLE_RATE = 22050


def box(low, high, joint):
    """The 24 corners and 36 indices of a block between two corners, each face with its own normal."""
    positions, normals, joints, indices = [], [], [], []
    for axis in range(3):
        for side in (0, 1):
            normal = [0.0, 0.0, 0.0]
            normal[axis] = 1.0 if side else -1.0
            u, v = (axis + 1) % 3, (axis + 2) % 3
            first = len(positions)
            for a, b in ((0, 0), (1, 0), (1, 1), (0, 1)):
                corner = [0.0, 0.0, 0.0]
                corner[axis] = high[axis] if side else low[axis]
                corner[u] = high[u] if a else low[u]
                corner[v] = high[v] if b else low[v]
                positions.append(corner)
                normals.append(normal)
                joints.append(joint)
            quad = [0, 1, 2, 0, 2, 3] if side else [0, 2, 1, 0, 3, 2]
            indices += [first + i for i in quad]
    return positions, normals, joints, indices


def turn_about_z(degrees):
    half = math.radians(degrees) / 2
    return [0.0, 0.0, math.sin(half), math.cos(half)]


class Buffer:
    """One binary buffer, with a view and an accessor for each array that is added."""

    def __init__(self):
        self.data = bytearray()
        self.views, self.accessors = [], []

    def add(self, kind, component, values, fmt, **extra):
        while len(self.data) % 4:
            self.data.append(0)
        flat = [x for value in values for x in (value if isinstance(value, list) else [value])]
        packed = struct.pack("<%d%s" % (len(flat), fmt), *flat)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed
        self.accessors.append(
            {"bufferView": len(self.views) - 1, "componentType": component, "count": len(values), "type": kind, **extra})
        return len(self.accessors) - 1


def figure():
    lower = box([-0.4, 0.0, -0.4], [0.4, 1.0, 0.4], 0)
    upper = box([-0.3, 1.0, -0.3], [0.3, 2.0, 0.3], 1)
    positions, normals, joints = (lower[i] + upper[i] for i in range(3))
    indices = lower[3] + [i + len(lower[0]) for i in upper[3]]

    buffer = Buffer()
    attributes = {
        "POSITION": buffer.add("VEC3", 5126, positions, "f", min=[-0.4, 0.0, -0.4], max=[0.4, 2.0, 0.4]),
        "NORMAL": buffer.add("VEC3", 5126, normals, "f"),
        "JOINTS_0": buffer.add("VEC4", 5121, [[j, 0, 0, 0] for j in joints], "B"),
        "WEIGHTS_0": buffer.add("VEC4", 5126, [[1.0, 0.0, 0.0, 0.0]] * len(positions), "f"),
    }
    triangles = buffer.add("SCALAR", 5123, indices, "H")
    identity = [1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0]
    to_upper = identity[:12] + [0, -1.0, 0, 1.0]
    inverse_binds = buffer.add("MAT4", 5126, [identity, to_upper], "f")
    times = buffer.add("SCALAR", 5126, [0.0, CLIP_SECONDS - SWING_BACK_SECONDS, CLIP_SECONDS], "f", min=[0.0], max=[CLIP_SECONDS])
    turns = buffer.add("VEC4", 5126, [turn_about_z(d) for d in (-SWING_DEGREES, SWING_DEGREES, -SWING_DEGREES)], "f")

    document = {
        "asset": {"version": "2.0", "generator": "art.py"},
        "scene": 0,
        "scenes": [{"nodes": [0, 1]}],
        "nodes": [
            {"name": "Hero", "mesh": 0, "skin": 0},
            {"name": "Hips", "children": [2]},
            {"name": "Chest", "translation": [0, 1.0, 0]},
        ],
        "skins": [{"joints": [1, 2], "inverseBindMatrices": inverse_binds}],
        "meshes": [{"primitives": [{"attributes": attributes, "indices": triangles, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": ORANGE}}],
        "animations": [{
            "name": "Wave",
            "samplers": [{"input": times, "output": turns}],
            "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}],
        }],
        "buffers": [{"byteLength": len(buffer.data)}],
        "bufferViews": buffer.views,
        "accessors": buffer.accessors,
    }
    return glb(json.dumps(document).encode(), bytes(buffer.data))


def glb(text, binary):
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    chunks = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(binary), 0x004E4942) + binary
    return struct.pack("<III", 0x46546C67, 2, 12 + len(chunks)) + chunks


def chime(path):
    frames = int(SAMPLE_RATE / 2)
    samples = (int(12000 * math.exp(-6 * i / frames) * math.sin(2 * math.pi * 880 * i / SAMPLE_RATE))
               for i in range(frames))
    with wave.open(path, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(b"".join(struct.pack("<h", s) for s in samples))


def chequer(path):
    size, square = 64, 16
    blue, white = bytes([48, 144, 224, 255]), bytes([255, 255, 255, 255])
    rows = b"".join(b"\0" + b"".join(blue if (x // square + y // square) % 2 else white for x in range(size))
                    for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
                   chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(figure())
    chime(sys.argv[2])
    chequer(sys.argv[3])
