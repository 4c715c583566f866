"""Times drawn frames in each scene against the least that drawing costs here, side by side:
`python3 bench/frames.py build [RUNS] [EARLIER_PLAY]`. Each run draws the bare quad (bench/bare_quad.c) and then plays
bench/scenes.play, bench/tour_scenes.play and the two places that are hard to leave (each from its step script) with
--draw; the scenes' steady windows are compared with the quad by the medians over all runs.
With EARLIER_PLAY, a copy of an earlier build's nuvo-play kept in the same build folder (so that it finds the same
content), each run also plays that one, taking turns with this one script by script, and both are compared with the
same quad."""
import os
import pathlib
import re
import statistics
import subprocess
import sys

BUILD = pathlib.Path(sys.argv[1]).resolve()
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
EARLIER = pathlib.Path(sys.argv[3]).resolve() if len(sys.argv) > 3 else None
BENCH = pathlib.Path(__file__).resolve().parent
SIZE = "1366x768"
# The "frames" windows of each script in which a scene stands still, by their place among its lines.
# A script is a file in bench/ or, from "include", the text itself.
ONE_PLACE = "include ../tests/play/steps/{}.play\nframes\nwait 5\nframes\n"
STEADY = {
    "scenes.play": {"CoverPage": 1, "Map": 3, "Dressup": 5, "BoyDressup": 8, "MakeUp": 11, "Clinic": 14},
    "tour_scenes.play": {"HairSalon": 1, "Spa": 3, "Nail": 5, "School": 7, "Restaurant": 9, "PhotoStudio": 11,
                         "Show": 13},
    ONE_PLACE.format("to_gym"): {"Gym": 1},
    ONE_PLACE.format("to_cover_shoot"): {"CoverShoot": 1},
}
FRAME_LINE = re.compile(r"^frames (\d+) median ([\d.]+)")


def medians(command, script=None, **env):
    output = subprocess.run(command, cwd=BENCH, env={**os.environ, **env}, input=script, capture_output=True, text=True,
                            check=True)
    return [float(match.group(2)) for line in output.stdout.splitlines() if (match := FRAME_LINE.match(line))]


def main():
    players = {"": BUILD / "nuvo-play"}
    if EARLIER:
        players = {"before ": EARLIER, "after ": BUILD / "nuvo-play"}
    names = [name for places in STEADY.values() for name in places]
    bare, scenes = [], {(who, name): [] for who in players for name in names}
    for run in range(RUNS):
        bare += medians([BUILD / "nuvo-bare-quad", "--size", SIZE, "--frames", "300"], SDL_VIDEODRIVER="offscreen")
        # The two builds take turns script by script, so that both meet much the same load, and each goes first in
        # every other run, so that a load that rises or falls favours neither.
        order = list(players.items())[::-1 if run % 2 else 1]
        for script, places in STEADY.items():
            for who, player in order:
                text = script if script.startswith("include") else None
                windows = medians([player, "--draw", "--size", SIZE, "-" if text else script], text)
                for name, place in places.items():
                    scenes[who, name].append(windows[place])
        print(f"run {run + 1}: bare {bare[-1]:.2f} ms, " +
              ", ".join(f"{who}{name} {times[-1]:.2f}" for (who, name), times in scenes.items()), flush=True)
    quad = statistics.median(bare)
    print(f"\nload {os.getloadavg()[0]:.0f}; median frame in ms over {RUNS} runs, and its ratio to the bare quad's")
    print(f"{'bare quad':18} {quad:7.2f}")
    for (who, name), times in scenes.items():
        frame = statistics.median(times)
        print(f"{who + name:18} {frame:7.2f} {frame / quad:6.1f}x")


main()
