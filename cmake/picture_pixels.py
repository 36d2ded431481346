#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns a PNG picture of the window into its pixels, so that the window reads them without
decoding: "MRPX", the width and the height (little-endian 32-bit), then each row's pixels as
QImage::Format_ARGB32 holds them (0xAARRGGBB, little-endian), not premultiplied, exactly the
values a PNG reader gives. Reads the 8-bit RGB and RGBA pictures, not interlaced, that Qt
writes.

    picture_pixels.py PICTURE.png PICTURE.pixels
"""
import struct
import sys
import zlib


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    at = 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def rows(raw, width, height, channels):
    stride = width * channels
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 0xFF
            elif kind != 0:
                raise ValueError(f"unknown filter {kind}")
        yield line
        previous = line


def main(source, target):
    data = open(source, "rb").read()
    header, packed = None, b""
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
        elif kind in (b"tRNS", b"gAMA", b"iCCP", b"sRGB", b"cHRM"):
            # A PNG reader would give other values for these.
            raise ValueError(f"{source}: a {kind.decode()} chunk is not read here")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError(f"{source}: only 8-bit RGB or RGBA pictures without interlacing")
    channels = 4 if colour == 6 else 3
    out = bytearray(b"MRPX" + struct.pack("<II", width, height))
    for line in rows(zlib.decompress(packed), width, height, channels):
        for x in range(width):
            r, g, b = line[x * channels:x * channels + 3]
            a = line[x * channels + 3] if channels == 4 else 255
            out += bytes((b, g, r, a))
    open(target, "wb").write(out)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
