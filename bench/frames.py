"""Times drawn frames in each scene against the least that drawing costs here, side by side:
`python3 bench/frames.py build [RUNS]`. Each run draws the bare quad (bench/bare_quad.c) and then plays
bench/scenes.play with --draw; the scenes' steady windows are compared with the quad by the medians over all runs."""
import os
import pathlib
import re
import statistics
import subprocess
import sys

BUILD = pathlib.Path(sys.argv[1]).resolve()
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
BENCH = pathlib.Path(__file__).resolve().parent
SIZE = "1366x768"
# The "frames" windows of scenes.play in which a scene stands still, by their place among its lines.
STEADY = {"CoverPage": 1, "Map": 3, "Dressup": 5, "BoyDressup": 8, "MakeUp": 11}
FRAME_LINE = re.compile(r"^frames (\d+) median ([\d.]+)")


def medians(command, **env):
    output = subprocess.run(command, cwd=BENCH, env={**os.environ, **env}, capture_output=True, text=True, check=True)
    return [float(match.group(2)) for line in output.stdout.splitlines() if (match := FRAME_LINE.match(line))]


def main():
    bare, scenes = [], {name: [] for name in STEADY}
    for run in range(RUNS):
        bare += medians([BUILD / "nuvo-bare-quad", "--size", SIZE, "--frames", "300"], SDL_VIDEODRIVER="offscreen")
        windows = medians([BUILD / "nuvo-play", "--draw", "--size", SIZE, "scenes.play"])
        for name, place in STEADY.items():
            scenes[name].append(windows[place])
        print(f"run {run + 1}: bare {bare[-1]:.2f} ms, " +
              ", ".join(f"{name} {times[-1]:.2f}" for name, times in scenes.items()), flush=True)
    quad = statistics.median(bare)
    print(f"\nload {os.getloadavg()[0]:.0f}; median frame in ms over {RUNS} runs, and its ratio to the bare quad's")
    print(f"{'bare quad':12} {quad:7.2f}")
    for name, times in scenes.items():
        frame = statistics.median(times)
        print(f"{name:12} {frame:7.2f} {frame / quad:6.1f}x")


main()
