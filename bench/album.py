"""The album's peak memory: `python3 bench/album.py build [PHOTO ...] [--runs N]`. Opens the photo studio's album in a
fresh home with no pictures, then in one with a single photo, waits until its thumbnail shows, and last chooses it, so
that the studio shows it; each run ends with a picture of the studio, drawn. Prints the peak resident memory of each
run, in MB, and what the photo costs more than the empty album. A PHOTO is a side (a noisy PNG of SIDE x SIDE pixels),
a file, or one of the kinds below; without one, an 8000 x 8000 PNG. The album should cost less than 50 MB more for any
picture that it shows, and so should choosing it, but for a progressive JPEG, whose coefficients libjpeg holds whole."""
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
# The kinds that bench/album_pictures.c writes, and their sides.
KINDS = {"progressive": 8000, "interlaced": 8192, "interlaced16": 8192, "png16": 6000}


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


def write_damaged(file, side):
    """A PNG whose header claims SIDE x SIDE pixels and whose pixels stop after two rows: a whole file, its end
    included, which only its rows show to be damaged."""
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = zlib.compress(b"".join(b"\0" + bytes(4 * side) for _ in range(2)), 9)
    file.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)) +
                     chunk(b"IDAT", rows) + chunk(b"IEND", b""))


def make_photo(given, pictures, folder):
    if given.isdigit():
        photo = pictures / "photo.png"
        write_photo(photo, int(given))
    elif given == "damaged":
        photo = pictures / "photo.png"
        write_damaged(photo, 8000)
    elif given in KINDS:
        photo = pictures / ("photo.jpg" if given == "progressive" else "photo.png")
        writer = folder / "album_pictures"
        if not writer.exists():
            subprocess.run(["cc", "-O2", BENCH / "album_pictures.c", "-o", writer, "-lpng", "-ljpeg"], check=True)
        subprocess.run([writer, given, str(KINDS[given]), photo], check=True)
    else:
        photo = pictures / ("photo" + pathlib.Path(given).suffix)
        os.symlink(pathlib.Path(given).resolve(), photo)
    return photo


def script(tile, choose, shot):
    # Until the tile shows: the thumbnail is made on a thread, in real time, which the virtual clock can outrun. A
    # damaged photo gets none, and its cell is chosen all the same.
    waits = "".join(f"if gone {tile}/Picture\nwait 5\nend\n" for _ in range(60)) if tile else "wait 5\n"
    # The studio names a damaged photo when it first draws it, as an error.
    steps = (f"include {STEPS}/to_studio.play\nallow \"is damaged\"\nuntil node Button_PickImageFromAlbum\n"
             f"tap Button_PickImageFromAlbum\nuntil node Grid\n{waits}wait 1\n")
    steps += f"tap {tile}\n" if choose else "back\n"
    return steps + f"until gone Grid\nwait 2\nshot {shot}\nframes\n"


def peak(build, home, tile, choose, shot):
    environment = dict(os.environ, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"), NUVO_CAMERA_PIPELINE="")
    player = subprocess.Popen([build / "nuvo-play", "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, env=environment, text=True)
    player.stdin.write(script(tile, choose, shot))
    player.stdin.close()
    output = player.stdout.read()
    # The child's own peak, which only waiting for it ourselves gives.
    _, status, usage = os.wait4(player.pid, 0)
    player.returncode = status
    if status:
        sys.exit(output)
    if "is damaged" in output:
        print("  the studio: " + next(line for line in output.splitlines() if "is damaged" in line).strip())
    return usage.ru_maxrss / 1024


def main():
    arguments = sys.argv[2:]
    runs = 1
    if "--runs" in arguments:
        at = arguments.index("--runs")
        runs = int(arguments[at + 1])
        del arguments[at:at + 2]
    build = pathlib.Path(sys.argv[1]).resolve()
    for given in arguments or ["8000"]:
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            empty, full = folder / "empty", folder / "full"
            (empty / "Pictures").mkdir(parents=True)
            (full / "Pictures").mkdir(parents=True)
            photo = make_photo(given, full / "Pictures", folder)
            size = photo.stat().st_size
            print(f"{given}, a file of " + (f"{size / (1 << 20):.0f} MB" if size >> 20 else f"{size} bytes"))
            for run in range(runs):
                load = os.getloadavg()[0]
                empty_peak = peak(build, empty, None, False, folder / "empty.png")
                shown = peak(build, full, "photo", False, folder / "shown.png")
                chosen = peak(build, full, "photo", True, folder / "chosen.png")
                print(f"  run {run + 1}, load {load:.0f}: empty album {empty_peak:.0f} MB; the thumbnail shown "
                      f"{shown:.0f} MB, {shown - empty_peak:+.0f}; the photo chosen {chosen:.0f} MB, "
                      f"{chosen - empty_peak:+.0f}")
            if os.environ.get("NUVO_ALBUM_SHOTS"):
                for name in ("empty.png", "chosen.png"):
                    (folder / name).replace(pathlib.Path(os.environ["NUVO_ALBUM_SHOTS"]) / f"{given}-{name}")


main()
