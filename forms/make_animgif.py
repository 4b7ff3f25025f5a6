#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes forms/animgif.gif, the gallery's animation: a ring of eight dots whose dark head runs
round, 32 x 32 pixels, eight frames of 80 ms. Each frame is transparent around the dots and
clears to the background first (disposal 2), so the control's BackColor shows through.

The image data is stored uncompressed (a clear code every 254 pixels keeps 9-bit codes), which
keeps this script short; the file stays under 10 KB.
"""
import math
import pathlib
import struct

SIZE = 32
FRAMES = 8
# 0 transparent (in the grey of a button face, which the resting picture shows), then the head
# and the fading tail.
PALETTE = [(0xEF, 0xEF, 0xEF), (0x1F, 0x3A, 0x93), (0x4A, 0x6F, 0xC9), (0x8D, 0xA8, 0xE0),
           (0xC8, 0xD3, 0xEA), (0, 0, 0), (0, 0, 0), (0, 0, 0)]


def lzw(pixels):
    out, buffer, bits = bytearray(), 0, 0
    def put(code):
        nonlocal buffer, bits
        buffer |= code << bits
        bits += 9
        while bits >= 8:
            out.append(buffer & 0xFF)
            buffer >>= 8
            bits -= 8
    put(256)
    for i, p in enumerate(pixels):
        if i and i % 254 == 0:
            put(256)
        put(p)
    put(257)
    if bits:
        out.append(buffer & 0xFF)
    return bytes(out)


def sub_blocks(data):
    out = bytearray()
    for at in range(0, len(data), 255):
        chunk = data[at:at + 255]
        out.append(len(chunk))
        out += chunk
    return bytes(out + b"\0")


def frame_pixels(head):
    pixels = [0] * (SIZE * SIZE)
    for dot in range(8):
        behind = (head - dot) % 8
        colour = min(behind, 3) + 1
        angle = dot * math.pi / 4
        cx, cy = 15.5 + 11 * math.cos(angle), 15.5 + 11 * math.sin(angle)
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= 3.2 ** 2:
                    pixels[y * SIZE + x] = colour
    return pixels


def main():
    gif = bytearray(b"GIF89a" + struct.pack("<HHBBB", SIZE, SIZE, 0xF2, 0, 0))
    for rgb in PALETTE:
        gif += bytes(rgb)
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for head in range(FRAMES):
        gif += b"\x21\xF9\x04" + struct.pack("<BHBB", (2 << 2) | 1, 8, 0, 0)
        gif += b"," + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0) + b"\x08"
        gif += sub_blocks(lzw(frame_pixels(head)))
    gif += b";"
    path = pathlib.Path(__file__).with_name("animgif.gif")
    path.write_bytes(bytes(gif))
    print(f"{path}: {len(gif)} bytes")


if __name__ == "__main__":
    main()
