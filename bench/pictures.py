"""Compares two folders of pictures pixel by pixel, such as the tour's before and after a change to drawing:
`python3 bench/pictures.py BEFORE AFTER`. Prints each picture that differs with the number of pixels that do, and
exits with 1 if any does or is missing."""
import pathlib
import subprocess
import sys


def differing_pixels(before, after):
    done = subprocess.run(["compare", "-metric", "AE", before, after, "null:"], capture_output=True, text=True)
    return done.stderr.strip()


def main():
    before, after = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    names = sorted({path.name for path in before.glob("*.png")} | {path.name for path in after.glob("*.png")})
    differ = 0
    for name in names:
        if not (before / name).exists() or not (after / name).exists():
            print(f"{name}: only in one")
            differ += 1
        elif (count := differing_pixels(before / name, after / name)) != "0":
            print(f"{name}: {count} pixels differ")
            differ += 1
    print(f"{len(names)} pictures, {differ} differ")
    sys.exit(1 if differ else 0)


main()
