"""Starts the game in a window of a display of its own, several times, and prints the medians of what a player waits for
and what the game costs the machine: `python3 bench/startup.py build/nuvo [RUNS]`. Each run also starts the bare quad
(bench/bare_quad.c) in the same way, and the first picture and the settled memory are compared with its own."""
import ctypes
import os
import pathlib
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time

GAME = pathlib.Path(sys.argv[1]).resolve()
BARE = GAME.parent / "nuvo-bare-quad"
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
WIDTH, HEIGHT = 1366, 768
COVER_LOADED = "FirstSceneLoadedCommand - Scene name :CoverPage"


def ends_with_us():
    """Run in each child before it starts: it is ended when this script is, even by a SIGKILL, so that no window is left
    running on a display nobody sees."""
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def start(command, **options):
    return subprocess.Popen(command, preexec_fn=ends_with_us, **options)


def processor_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def memory_mb(pid, key):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(key):
            return int(line.split()[1]) / 1024


def centre_pixel(folder):
    with open(folder / "Xvfb_screen0", "rb") as dump:
        header = struct.unpack(">25I", dump.read(100))
        size, row_bytes, palette = header[0], header[12], header[19]
        dump.seek(size + 12 * palette + HEIGHT // 2 * row_bytes + 4 * (WIDTH // 2))
        return int.from_bytes(dump.read(3), "little")


def wait_for(condition, seconds=60):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise SystemExit("the game did not get that far")
        time.sleep(0.002)
    return time.monotonic()


def start_display(folder, env):
    display = start(["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder],
                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    env["DISPLAY"] = ":" + display.stdout.readline().strip()
    return display


def bare_start(folder):
    """The bare quad's first picture, and its memory once it has drawn for as long as the game's cover page settles."""
    env = {"PATH": os.environ["PATH"], "HOME": str(folder)}
    display = start_display(folder, env)
    began = time.monotonic()
    bare = start([BARE, "--size", f"{WIDTH}x{HEIGHT}"], env=env, stdout=subprocess.DEVNULL)
    try:
        picture = wait_for(lambda: centre_pixel(folder) != 0) - began
        time.sleep(3)
        return picture, memory_mb(bare.pid, "VmRSS")
    finally:
        bare.terminate()
        bare.wait()
        display.terminate()
        display.wait()


def one_start(folder):
    env = {"PATH": os.environ["PATH"], "HOME": str(folder), "NUVO_LOG": "info"}
    display = start_display(folder, env)
    lines = {}
    began = time.monotonic()
    game = start([GAME, "--size", f"{WIDTH}x{HEIGHT}"], env=env, cwd=folder, stderr=subprocess.PIPE,
                 stdout=subprocess.DEVNULL, text=True)

    def read_log():
        for line in game.stderr:
            lines.setdefault(line.strip(), time.monotonic())

    threading.Thread(target=read_log, daemon=True).start()
    try:
        picture = wait_for(lambda: centre_pixel(folder) != 0) - began
        cover = wait_for(lambda: COVER_LOADED in lines) - began
        time.sleep(3)
        settled = memory_mb(game.pid, "VmRSS")
        shown = processor_seconds(game.pid)
        time.sleep(5)
        shown = (processor_seconds(game.pid) - shown) / 5
        window = subprocess.run(["xdotool", "search", "--name", "^Nuvo$"], env=env, capture_output=True,
                                text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowunmap", window], env=env, check=True)
        time.sleep(1)
        hidden = processor_seconds(game.pid)
        time.sleep(5)
        hidden = (processor_seconds(game.pid) - hidden) / 5
        return picture, cover, shown, hidden, memory_mb(game.pid, "VmHWM"), settled
    finally:
        game.terminate()
        game.wait()
        display.terminate()
        display.wait()


results, bare_results = [], []
for _ in range(RUNS):
    with tempfile.TemporaryDirectory() as folder:
        results.append(one_start(pathlib.Path(folder)))
    with tempfile.TemporaryDirectory() as folder:
        bare_results.append(bare_start(pathlib.Path(folder)))


def report(names, rows):
    medians = []
    for name, values in zip(names, zip(*rows)):
        medians.append(statistics.median(values))
        print(f"{name:22} median {medians[-1]:7.3f}   all {' '.join(f'{v:.3f}' for v in values)}")
    return medians


game = report(["first picture s", "cover page loaded s", "processor shown", "processor hidden", "peak memory MB",
               "settled memory MB"], results)
bare = report(["bare first picture s", "bare settled memory MB"], bare_results)
print(f"first picture {game[0] / bare[0]:.2f} times the bare quad's, settled memory {game[5] / bare[1]:.2f} times")
print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
