"""Memory over many scene changes: `python3 bench/memory.py build [ROUNDS] [--undrawn]`. Plays, drawn, the way from a
fresh profile to the map and then ROUNDS rounds (4 without it) of every place the map leads to, each visited and left
in turn, and prints the memory (resident, MB) after each scene change: in the place, and back on the map. Four rounds
and the way in are 107 changes. The script alone, to play it otherwise: `python3 bench/memory.py --script [ROUNDS]`."""
import os
import pathlib
import re
import subprocess
import sys

BENCH = pathlib.Path(__file__).resolve().parent
STEPS = "../tests/play/steps"
FRAME_LINE = re.compile(r"^frames \d+ .* memory ([\d.]+)")

# Each place: the map's building, the scene it opens, and the drags that bring it on the screen from where the town
# comes to rest on each arrival at the map. First the places that the tutorial's calls lead to, in their order.
PLACES = [
    ("Dress", "Dressup", []),
    ("Nail", "Nail", ["0.7,0.95 0.3,0.95 0.5"]),
    ("HairSalon", "HairSalon", []),
    ("Spa", "Spa", []),
    ("BoyDress", "BoyDressup", ["0.3,0.95 0.6,0.95 0.5"]),
    ("Gym", "Gym", []),
    ("Clinic", "Clinic", ["0.8,0.95 0.2,0.95 0.6", "0.8,0.95 0.2,0.95 0.6"]),
    ("MakeUp", "MakeUp", []),
    ("School", "School", []),
    ("Restaurant", "Restaurant", ["0.9,0.95 0.1,0.95 0.6"]),
    ("PhotoStudio", "PhotoStudio", []),
    ("CoverShoot", "CoverShoot", ["0.7,0.95 0.3,0.95 0.5"]),
    ("Show", "Show", ["0.6,0.95 0.4,0.95 0.5"]),
]


WAY_IN = ["CoverPage", "Map", "Dressup", "Map"]


def visit(building, scene, drags, called):
    # The tutorial's call on the way back from the first visit is sure; any later one is answered if it came.
    answer = [f"include {STEPS}/decline_call.play"] if called else [
        "if node Invitation/Later", "until touchable Invitation/Later", "tap Invitation/Later",
        "until gone MobileMessagePopup(Clone)", "end"]
    lines = ["wait 1", *(f"drag {drag}" for drag in drags), f"tap Town/{building}", f"until scene {scene}", "wait 2",
             f"# {scene}", "frames", "tap Home", "until scene Map", "wait 3", *answer, "wait 1", "# Map", "frames"]
    return "\n".join(lines) + "\n"


def script(rounds):
    # The way in is the steps' own: to the cover page, the map with its first call, the boutique, and back.
    way_in = "\n".join([f"include {STEPS}/to_cover.play", "wait 1", "frames", "tap Play", "until scene Map",
                         "until node Summons/Go", "wait 1", "frames", "tap Go", "until scene Dressup", "wait 2", "frames",
                         "tap Home", f"include {STEPS}/decline_call.play", "wait 1", "frames"]) + "\n"
    visits = [place for _ in range(rounds) for place in PLACES]
    return way_in + "".join(visit(*place, called=number == 0) for number, place in enumerate(visits))


def main():
    if "--script" in sys.argv:
        rounds = [arg for arg in sys.argv[2:] if arg.isdigit()]
        print(script(int(rounds[0]) if rounds else 4), end="")
        return
    build = pathlib.Path(sys.argv[1]).resolve()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 4
    command = [build / "nuvo-play", "-"] if "--undrawn" in sys.argv else [build / "nuvo-play", "--draw", "-"]
    played = subprocess.run(command, cwd=BENCH, input=script(rounds), capture_output=True, text=True)
    if played.returncode:
        sys.exit(played.stdout + played.stderr)
    memory = [float(match.group(1)) for line in played.stdout.splitlines() if (match := FRAME_LINE.match(line))]
    print(f"load {os.getloadavg()[0]:.0f}; memory in MB after each scene change, the map's after each return")
    print("way in: " + ", ".join(f"{name} {mb:.0f}" for name, mb in zip(WAY_IN, memory)))
    per_round = 2 * len(PLACES)
    for number in range(rounds):
        start = len(WAY_IN) + number * per_round
        names = [name for _, scene, _ in PLACES for name in (scene, "Map")]
        print(f"round {number + 1}: " + ", ".join(f"{name} {mb:.0f}" for name, mb in zip(names, memory[start:])))
    maps, places = memory[len(WAY_IN) + 1::2], memory[len(WAY_IN)::2]
    print(f"{len(memory) - 1} changes; back on the map {min(maps):.0f}-{max(maps):.0f} MB, in the places "
          f"{min(places):.0f}-{max(places):.0f}")


main()
