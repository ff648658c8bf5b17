#!/usr/bin/env python3
"""Writes the art that a reader of the guide brings: a skinned, animated figure, a short sound and a picture.

    art.py FIGURE.skin.glb|FIGURE.skin.gltf SOUND.wav PICTURE.png

The figure is two blocks, one on the other, two units tall; in the clip "Wave", ten seconds long, the upper one turns
slowly from one side to the other and swings back in its last half second, so that few poses come twice. Its colour
comes from a JPEG texture alone, orange for the upper block and green for the lower, under a white base colour factor.
As a ".glb" file it holds its buffer and the JPEG, and its texture coordinates are as optimisers write them; as a
".gltf" file it has them beside it, as "FIGURE.skin.bin" and "FIGURE.jpg", the way exporters write it. The sound is a
chime of half a second, 16-bit mono. The picture is a blue and white chequer of 64 x 64 pixels.
"""

import json
import math
import os
import struct
import sys
import wave
import zlib

WHITE = [1.0, 1.0, 1.0, 1.0]
ORANGE = (255, 115, 25)
GREEN = (40, 200, 60)
TEXTURE_SIDE = 16
SWING_DEGREES = 40
CLIP_SECONDS = 10.0
SWING_BACK_SECONDS = 0.5
SAMPLE_RATE = 22050
QUARTER_TURN = {"KHR_texture_transform": {"offset": [0, 1], "rotation": math.pi / 2}}


def box(low, high, joint, uv):
    """The 24 corners and 36 indices of a block between two corners, each face with its own normal, all at one point of
    the texture."""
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
    return positions, normals, joints, [uv] * len(positions), indices


def texture_coordinates(buffer, uvs, optimised):
    """As floats, or as optimisers write them: 16-bit, and turned a quarter round, which the texture transform of
    `QUARTER_TURN` turns back."""
    if not optimised:
        return buffer.add("VEC2", 5126, uvs, "f")
    turned = [[round(65535 * (1 - v)), round(65535 * u)] for u, v in uvs]
    return buffer.add("VEC2", 5123, turned, "H", normalized=True)


def turn_about_z(degrees):
    half = math.radians(degrees) / 2
    return [0.0, 0.0, math.sin(half), math.cos(half)]


class Buffer:
    """One binary buffer, with a view and an accessor for each array that is added."""

    def __init__(self):
        self.data = bytearray()
        self.views, self.accessors = [], []

    def add(self, kind, component, values, fmt, **extra):
        flat = [x for value in values for x in (value if isinstance(value, list) else [value])]
        self.add_view(struct.pack("<%d%s" % (len(flat), fmt), *flat))
        self.accessors.append(
            {"bufferView": len(self.views) - 1, "componentType": component, "count": len(values), "type": kind, **extra})
        return len(self.accessors) - 1

    def add_view(self, packed):
        while len(self.data) % 4:
            self.data.append(0)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed
        return len(self.views) - 1


def jpeg(width, height, colour_at):
    """A baseline JPEG of flat 8 x 8 blocks, each of the colour at its corner. Only their means are coded, and exactly,
    so the decoded colours are the given ones to a step or two."""
    def segment(marker, payload):
        return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload

    dc_counts = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
    dc_codes, code, symbol = {}, 0, 0
    for length, count in enumerate(dc_counts, 1):
        for _ in range(count):
            dc_codes[symbol] = (code, length)
            code, symbol = code + 1, symbol + 1
        code <<= 1
    bits = []

    def put(value, length):
        bits.extend((value >> (length - 1 - i)) & 1 for i in range(length))

    previous = [0, 0, 0]
    for y in range(0, height, 8):
        for x in range(0, width, 8):
            r, g, b = colour_at(x, y)
            ycc = (0.299 * r + 0.587 * g + 0.114 * b, 128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
                   128 + 0.5 * r - 0.418688 * g - 0.081312 * b)
            for component, value in enumerate(ycc):
                dc = round(8 * (value - 128))
                diff, previous[component] = dc - previous[component], dc
                size = abs(diff).bit_length()
                put(*dc_codes[size])
                put(diff if diff >= 0 else diff + (1 << size) - 1, size)
                put(0, 1)  # the AC table's one code: the end of the block
    bits.extend([1] * (-len(bits) % 8))
    data = bytearray()
    for i in range(0, len(bits), 8):
        byte = int("".join(map(str, bits[i:i + 8])), 2)
        data += bytes([byte, 0]) if byte == 0xFF else bytes([byte])

    components = b"".join(bytes([i, 0x11, 0]) for i in (1, 2, 3))
    return (b"\xFF\xD8" + segment(0xE0, b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0") +
            segment(0xDB, b"\0" + b"\x01" * 64) +
            segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + components) +
            segment(0xC4, b"\x00" + bytes(dc_counts) + bytes(range(12))) +
            segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\0") +
            segment(0xDA, b"\x03" + b"".join(bytes([i, 0]) for i in (1, 2, 3)) + b"\x00\x3F\x00") + bytes(data) +
            b"\xFF\xD9")


def figure(path):
    """Writes it at `path`, and beside it for a ".gltf" file."""
    lower = box([-0.4, 0.0, -0.4], [0.4, 1.0, 0.4], 0, [0.25, 0.75])
    upper = box([-0.3, 1.0, -0.3], [0.3, 2.0, 0.3], 1, [0.25, 0.25])
    positions, normals, joints, uvs = (lower[i] + upper[i] for i in range(4))
    indices = lower[4] + [i + len(lower[0]) for i in upper[4]]
    texture = jpeg(TEXTURE_SIDE, TEXTURE_SIDE, lambda x, y: ORANGE if y < TEXTURE_SIDE // 2 else GREEN)
    binary = not path.endswith(".gltf")

    buffer = Buffer()
    attributes = {
        "POSITION": buffer.add("VEC3", 5126, positions, "f", min=[-0.4, 0.0, -0.4], max=[0.4, 2.0, 0.4]),
        "NORMAL": buffer.add("VEC3", 5126, normals, "f"),
        "JOINTS_0": buffer.add("VEC4", 5121, [[j, 0, 0, 0] for j in joints], "B"),
        "WEIGHTS_0": buffer.add("VEC4", 5126, [[1.0, 0.0, 0.0, 0.0]] * len(positions), "f"),
        "TEXCOORD_0": texture_coordinates(buffer, uvs, binary),
    }
    triangles = buffer.add("SCALAR", 5123, indices, "H")
    identity = [1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0, 0, 0, 0, 0, 1.0]
    to_upper = identity[:12] + [0, -1.0, 0, 1.0]
    inverse_binds = buffer.add("MAT4", 5126, [identity, to_upper], "f")
    times = buffer.add("SCALAR", 5126, [0.0, CLIP_SECONDS - SWING_BACK_SECONDS, CLIP_SECONDS], "f", min=[0.0], max=[CLIP_SECONDS])
    turns = buffer.add("VEC4", 5126, [turn_about_z(d) for d in (-SWING_DEGREES, SWING_DEGREES, -SWING_DEGREES)], "f")
    stem = os.path.basename(path).split(".skin.")[0]
    if binary:
        image = {"bufferView": buffer.add_view(texture), "mimeType": "image/jpeg"}
    else:
        image = {"uri": stem + ".jpg"}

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
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": WHITE, "baseColorTexture": {
            "index": 0, **({"extensions": QUARTER_TURN} if binary else {})}}}],
        "textures": [{"source": 0}],
        "images": [image],
        "animations": [{
            "name": "Wave",
            "samplers": [{"input": times, "output": turns}],
            "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}],
        }],
        "buffers": [{"byteLength": len(buffer.data)}],
        "bufferViews": buffer.views,
        "accessors": buffer.accessors,
    }
    folder = os.path.dirname(path)
    if binary:
        document["extensionsUsed"] = list(QUARTER_TURN)
        write(path, glb(json.dumps(document).encode(), bytes(buffer.data)))
    else:
        document["buffers"][0]["uri"] = stem + ".skin.bin"
        write(path, json.dumps(document, indent=1).encode())
        write(os.path.join(folder, stem + ".skin.bin"), bytes(buffer.data))
        write(os.path.join(folder, stem + ".jpg"), texture)


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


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
    figure(sys.argv[1])
    chime(sys.argv[2])
    chequer(sys.argv[3])
