"""Times drawn frames in each scene against the least that drawing costs here, side by side:
`python3 bench/frames.py build [RUNS] [EARLIER_PLAY] [SCENE,SCENE...]`. Each run draws the bare quad
(bench/bare_quad.c) and then, for each scene, plays its step script from tests/play/steps with --draw, times 5 s
of it standing still and then its main action (bench/actions, whose last "frames" window is the one timed); the
scenes' windows are compared with the quad by the medians over all runs.
With EARLIER_PLAY, a copy of an earlier build's nuvo-play kept in the same build folder (so that it finds the same
content), each scene is played by that one and at once by this one, so that a changing load hits both alike; "-"
stands for none. The last argument keeps only the scenes named."""
import os
import pathlib
import re
import statistics
import subprocess
import sys

from places import SCRIPT, SIZE, STEPS

BUILD = pathlib.Path(sys.argv[1]).resolve()
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
EARLIER = pathlib.Path(sys.argv[3]).resolve() if len(sys.argv) > 3 and sys.argv[3] != "-" else None
ONLY = sys.argv[4].split(",") if len(sys.argv) > 4 else None
BENCH = pathlib.Path(__file__).resolve().parent
FRAME_LINE = re.compile(r"^frames (\d+) median ([\d.]+)")


def medians(command, script=None, **env):
    output = subprocess.run(command, cwd=BENCH, env={**os.environ, **env}, input=script, capture_output=True, text=True,
                            check=True)
    return [float(match.group(2)) for line in output.stdout.splitlines() if (match := FRAME_LINE.match(line))]


def main():
    players = {"": BUILD / "nuvo-play"}
    if EARLIER:
        players = {"before ": EARLIER, "after ": BUILD / "nuvo-play"}
    names = [name for name in STEPS if not ONLY or name in ONLY]
    bare, scenes = [], {(who, name, kind): [] for name in names for who in players for kind in ("idle", "action")}
    for run in range(RUNS):
        bare += medians([BUILD / "nuvo-bare-quad", "--size", SIZE, "--frames", "300"], SDL_VIDEODRIVER="offscreen")
        for name in names:
            # Each run swaps which build goes first, so that neither always plays just after the bare quad.
            for who, player in list(players.items())[::1 if run % 2 == 0 else -1]:
                times = medians([player, "--draw", "--size", SIZE, "-"], SCRIPT.format(STEPS[name], name))
                scenes[who, name, "idle"].append(times[1])
                scenes[who, name, "action"].append(times[-1])
        print(f"run {run + 1}, load {os.getloadavg()[0]:.0f}: bare {bare[-1]:.2f} ms, " +
              ", ".join(f"{who}{name} {kind} {times[-1]:.2f}" for (who, name, kind), times in scenes.items()), flush=True)
    quad = statistics.median(bare)
    print(f"\nload {os.getloadavg()[0]:.0f}; median frame in ms over {RUNS} runs, and its ratio to the bare quad's")
    print(f"{'bare quad':18} {quad:7.2f}")
    print(f"{'':18} {'idle':>14} {'action':>14}")
    for who in players:
        for name in names:
            idle, action = (statistics.median(scenes[who, name, kind]) for kind in ("idle", "action"))
            print(f"{who + name:18} {idle:7.2f} {idle / quad:5.1f}x {action:7.2f} {action / quad:5.1f}x")


main()
