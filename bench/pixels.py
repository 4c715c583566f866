"""Counts the pixels that a drawn frame shades in each scene, at rest and in its main action, as multiples of the
screen, and what draws them: `python3 bench/pixels.py build [SCENE,SCENE...] [EARLIER_PLAY]`. It plays the scripts of
bench/frames.py with --count-pixels, once each, drawn from the scene on: the count does not depend on the load. With EARLIER_PLAY, a copy of
an earlier build's nuvo-play in the same build folder, each scene is counted by that one too."""
import pathlib
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from places import SCRIPT, SIZE, STEPS

BENCH = pathlib.Path(__file__).resolve().parent
sys.argv += [""] * (4 - len(sys.argv))
BUILD = pathlib.Path(sys.argv[1]).resolve()
ONLY = sys.argv[2].split(",") if sys.argv[2] else None
EARLIER = pathlib.Path(sys.argv[3]).resolve() if sys.argv[3] else None
KINDS = ["rooms", "dolls", "outline", "layer", "interface", "particles", "glows"]
PIXELS_LINE = re.compile(r"^pixels (\d+) shaded ([\d.]+) tested ([\d.]+) (.*)$")


def counts(player, name):
    """The idle window's count and the action's, each a dict of shaded, tested and the kinds."""
    output = subprocess.run([player, "--count-pixels", "--size", SIZE, "-"], cwd=BENCH, capture_output=True,
                            input=SCRIPT.format(STEPS[name], name), text=True)
    if output.returncode != 0:
        print(f"{name}: {output.stderr.strip().splitlines()[-1]}", file=sys.stderr, flush=True)
    windows = []
    for line in output.stdout.splitlines():
        if match := PIXELS_LINE.match(line):
            words = match.group(4).split()
            windows.append({"shaded": float(match.group(2)), "tested": float(match.group(3)),
                            **{words[i]: float(words[i + 1]) for i in range(0, len(words), 2)}})
    empty = {"shaded": float("nan"), "tested": float("nan"), **{kind: float("nan") for kind in KINDS}}
    return (windows + [empty, empty])[0], (windows[1:] or [empty])[-1]


def main():
    players = {"": BUILD / "nuvo-play"} if not EARLIER else {"before ": EARLIER, "after ": BUILD / "nuvo-play"}
    names = [name for name in STEPS if not ONLY or name in ONLY]
    jobs = [(who, player, name) for name in names for who, player in players.items()]
    with ThreadPoolExecutor(3) as pool:
        results = list(pool.map(lambda job: counts(job[1], job[2]), jobs))
    print("pixels shaded a frame, as multiples of the 1366 x 768 screen; tested: of them, those behind the depth test")
    print(f"{'':26} {'shaded':>6} {'tested':>6} " + " ".join(f"{kind:>9}" for kind in KINDS))
    for (who, _, name), windows in zip(jobs, results):
        for label, window in zip(("idle", "action"), windows):
            print(f"{who + name + ' ' + label:26} {window['shaded']:6.2f} {window['tested']:6.2f} " +
                  " ".join(f"{window[kind]:9.2f}" for kind in KINDS))


main()
