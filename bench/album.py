"""The album's peak memory: `python3 bench/album.py build [SIDE | PHOTO]`. Opens the photo studio's album twice, in a
fresh home with no pictures and in one with a single photo, of SIDE x SIDE pixels (8000 without it) or the file PHOTO,
waits until its thumbnail shows, and prints the peak resident memory of each run, in MB, and their difference. The
album should cost less than 50 MB more for any picture that it shows."""
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib
from os import urandom as random_bytes

BENCH = pathlib.Path(__file__).resolve().parent
STEPS = BENCH.parent / "tests/play/steps"


def write_photo(file, side):
    """A PNG of red, green, blue and alpha that packs no smaller than its pixels, as a noisy photo's would: each row a
    slice of random bytes taken far from the last one's. Its alpha is opaque."""
    random = random_bytes(8 << 20)
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    packer = zlib.compressobj(1)
    opaque = bytes(255 for _ in range(side))
    with open(file, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)))
        for y in range(side):
            start = (y * 1_000_003) % (len(random) - 4 * side)
            row = bytearray(random[start:start + 4 * side])
            row[3::4] = opaque
            out.write(chunk(b"IDAT", packer.compress(b"\0" + bytes(row))))
        out.write(chunk(b"IDAT", packer.flush()) + chunk(b"IEND", b""))


def script(tile):
    # Until the tile shows: the thumbnail is made on a thread, in real time, which the virtual clock can outrun.
    waits = "".join(f"if gone {tile}\nwait 5\nend\n" for _ in range(60)) if tile else "wait 5\n"
    return (f"include {STEPS}/to_studio.play\nuntil node Button_PickImageFromAlbum\n"
            f"tap Button_PickImageFromAlbum\nuntil node Grid\n{waits}" + (f"until node {tile}\n" if tile else "") +
            "wait 1\nframes\n")


def peak(build, home, tile):
    environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), NUVO_CAMERA_PIPELINE="")
    player = subprocess.Popen([build / "nuvo-play", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, env=environment, text=True)
    player.stdin.write(script(tile))
    player.stdin.close()
    output = player.stdout.read()
    # The child's own peak, which only waiting for it ourselves gives.
    _, status, usage = os.wait4(player.pid, 0)
    player.returncode = status
    if status:
        sys.exit(output)
    return usage.ru_maxrss / 1024


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    given = sys.argv[2] if len(sys.argv) > 2 else "8000"
    with tempfile.TemporaryDirectory() as folder:
        empty, full = pathlib.Path(folder) / "empty", pathlib.Path(folder) / "full"
        (empty / "Pictures").mkdir(parents=True)
        (full / "Pictures").mkdir(parents=True)
        if given.isdigit():
            photo = full / "Pictures" / "photo.png"
            write_photo(photo, int(given))
        else:
            photo = full / "Pictures" / ("photo" + pathlib.Path(given).suffix)
            os.symlink(pathlib.Path(given).resolve(), photo)
        print(f"load {os.getloadavg()[0]:.0f}; {given}, a file of {photo.stat().st_size / (1 << 20):.0f} MB")
        peaks = [peak(build, home, tile) for home, tile in ((empty, None), (full, "photo/Picture"))]
    print(f"peak with an empty album {peaks[0]:.0f} MB, with the photo {peaks[1]:.0f} MB: {peaks[1] - peaks[0]:.0f} more")


main()
