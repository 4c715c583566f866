"""Times drawn frames in each scene against the least that drawing costs here, side by side:
`python3 bench/frames.py build [RUNS] [EARLIER_PLAY] [SCENE,SCENE...]`. Each run draws the bare quad
(bench/bare_quad.c) just before each play of a scene, then plays its step script from tests/play/steps with --draw,
times 5 s of it standing still and then its main action (bench/actions, whose last "frames" window is the one timed).
The load moves the quad far more than the game's frame, so each window is divided by the quad timed just before it,
and a scene's ratio is the median of those over all runs.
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
QUAD = [BUILD / "nuvo-bare-quad", "--size", SIZE, "--frames", "300"]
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
    # Per play: the quad just before it, and each window's frame and its ratio to that quad.
    plays = {(who, name): [] for who in players for name in names}
    loads = []
    for run in range(RUNS):
        for name in names:
            # Each run swaps which build goes first, so that neither always plays just after the other.
            for who, player in list(players.items())[::1 if run % 2 == 0 else -1]:
                quad = statistics.median(medians(QUAD, SDL_VIDEODRIVER="offscreen"))
                times = medians([player, "--draw", "--size", SIZE, "-"], SCRIPT.format(STEPS[name], name))
                plays[who, name].append((quad, times[1], times[-1]))
        loads.append(os.getloadavg()[0])
        print(f"run {run + 1}, load {loads[-1]:.0f}: " + ", ".join(
            f"{who}{name} quad {quad:.2f} idle {idle:.2f} action {action:.2f} ms"
            for (who, name), runs in plays.items() for quad, idle, action in runs[-1:]), flush=True)
    print(f"\nload {min(loads):.0f}-{max(loads):.0f}; medians over {RUNS} runs in ms, and of each window's ratio to "
          "the quad timed just before it")
    print(f"{'':18} {'quad':>7} {'idle':>14} {'action':>14}")
    for (who, name), runs in plays.items():
        quad, idle, action = (statistics.median(run[i] for run in runs) for i in range(3))
        ratios = [statistics.median(run[i] / run[0] for run in runs) for i in (1, 2)]
        print(f"{who + name:18} {quad:7.2f} {idle:7.2f} {ratios[0]:5.1f}x {action:7.2f} {ratios[1]:5.1f}x")


main()
