#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Windows icon (.ico) that holds the given PNG pictures as they are (PNG entries,
which Windows reads since Vista): icon_from_pngs.py OUT.ico IN.png..."""
import struct
import sys


def png_size(data: bytes) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main() -> None:
    out, pictures = sys.argv[1], [open(name, "rb").read() for name in sys.argv[2:]]
    if not pictures:
        raise SystemExit("usage: icon_from_pngs.py OUT.ico IN.png...")
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, bodies = b"", b""
    for data in pictures:
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise SystemExit("an icon picture is at most 256 pixels wide and high")
        # 256 is written as 0; 32 bits per pixel, one plane.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data),
                               offset + len(bodies))
        bodies += data
    with open(out, "wb") as icon:
        icon.write(header + entries + bodies)


if __name__ == "__main__":
    main()
