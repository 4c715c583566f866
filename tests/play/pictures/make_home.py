#!/usr/bin/env python3
"""Makes a fresh home folder whose Pictures hold a few small pictures, for the scripts that pick from the album and
save to it; with "check", fails unless the game has saved a picture into Pictures/Nuvo there."""
import os
import pathlib
import shutil
import struct
import sys
import zlib


def png(width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def balloons(x, y):
    for cx, cy, colour in ((90, 90, (242, 88, 154)), (200, 120, (53, 189, 189)), (300, 80, (255, 181, 52))):
        if (x - cx) ** 2 + (y - cy) ** 2 < 55 ** 2:
            return colour
    return (160 + y // 4, 210, 255)


def sunflower(x, y):
    distance = ((x - 200) ** 2 + (y - 150) ** 2) ** 0.5
    if distance < 40:
        return (140, 80, 40)
    if distance < 100:
        return (255, 210, 60)
    return (120, 200 - y // 3, 110)


def make(home):
    shutil.rmtree(home, ignore_errors=True)
    pictures = home / "Pictures"
    pictures.mkdir(parents=True)
    (pictures / "notes.txt").write_text("Not a picture: the picker leaves it out.\n")
    for age, (name, pixel) in enumerate((("balloons", balloons), ("sunflower", sunflower))):
        file = pictures / f"{name}.png"
        file.write_bytes(png(400, 300, pixel))
        stamp = 1_700_000_000 - age * 3600  # the first is the newest
        os.utime(file, (stamp, stamp))


def check(home):
    saved = sorted((home / "Pictures" / "Nuvo").glob("*.png"))
    if not saved:
        sys.exit(f"nothing was saved into {home / 'Pictures' / 'Nuvo'}")
    print("saved:", ", ".join(file.name for file in saved))


if __name__ == "__main__":
    (check if sys.argv[1:2] == ["check"] else make)(pathlib.Path(sys.argv[-1]))
