#!/usr/bin/env python3
"""The whole first day in real windows, again and again, as `./test --window` plays it: LANES plays side by side,
each on an X display and in a home of its own, with the window test's own environment, until PLAYS have ended. A crash
keeps its core, with every thread's whole stack and the shared libraries beside it, and so does its log; a play that
fails keeps its log. The last line is `P plays, C crashes, F failed`.

    nice python3 tools/faults/soak.py build 25 5
    nice python3 tools/faults/soak.py build 25 5 --second-round --sound none --env LP_NUM_THREADS=4

With --second-round each play is only the second round, from a first day played once without a window and saved:
the game starts on that day's data, reaches the map, starts again as the whole flow does, and plays on from there.
Nothing of the caller's environment reaches the game; each --env NAME=VALUE is added to the game's own (the software
renderer's threads, the C library's heap checks, a library to load first).
"""
import argparse
import dataclasses
import pathlib
import re
import shutil
import sys
import tempfile
import time

import runs

sys.path.insert(0, str(runs.ROOT / "tests/programs"))
import window_plays  # noqa: E402

WHOLE_FLOW = runs.SCRIPTS / "whole_flow.play"
# A play that runs past this has hung: the first day is 22 minutes, and a loaded machine adds to it.
LIMIT = 2400


@dataclasses.dataclass
class Outcome:
    number: int
    seconds: float
    status: object
    folder: pathlib.Path
    crashed: bool
    why: str = ""

    @property
    def failures(self):
        return [self.why] if self.status != 0 else []

    def __str__(self):
        what = "crashed" if self.crashed else "failed" if self.status != 0 else "played to its end"
        kept = f"; kept in {self.folder}" if self.status != 0 else ""
        return f"play {self.number} {what} in {self.seconds:.0f} s{': ' + self.why if self.why else ''}{kept}"


def absolute_includes(lines, folder):
    return [re.sub(r"^include (\S+)", lambda match: f"include {folder / match[1]}", line) for line in lines]


def split_whole_flow(work):
    """The whole flow's first day and its second round as scripts of their own in `work`. The second round starts on
    the saved first day, reaches the map as the whole flow's restart does, and restarts there before it plays on."""
    lines = absolute_includes(WHOLE_FLOW.read_text().splitlines(), WHOLE_FLOW.parent)
    restart = lines.index("restart")
    second = lines[restart + 1:]
    to_map = second[:second.index("until scene Map") + 1]
    first_day, second_round = work / "first_day.play", work / "second_round.play"
    first_day.write_text("\n".join(lines[:restart]) + "\n")
    second_round.write_text("\n".join(to_map + lines[restart:]) + "\n")
    return first_day, second_round


def save_first_day(build, work):
    """Plays the first day once without a window; gives the data folder that it left."""
    first_day, second_round = split_whole_flow(work)
    data = work / "first_day" / "data"
    result = runs.play(build, data, [first_day], work / "first_day" / "home")
    if result.returncode != 0:
        sys.exit(f"the first day did not play to its end:\n{runs.last_lines(result.stderr)}")
    return data, second_round


def play(build, number, script, saved, sound, extra, work):
    folder = work / f"play-{number:03}"
    shutil.rmtree(folder, ignore_errors=True)
    shots = folder / "shots"
    shots.mkdir(parents=True)
    options = []
    if saved:
        shutil.copytree(saved, folder / "data")
        options = ["--data-dir", folder / "data"]
    began = time.monotonic()
    with window_plays.display(folder) as shown_on:
        env = window_plays.environment(folder / "home", shown_on, sound, runs.TEST_CAMERA, extra)
        status, log = window_plays.play(build, script, shots, env, LIMIT, *options)
    seconds = time.monotonic() - began
    crashed = isinstance(status, int) and status < 0
    why = ""
    if crashed:
        why = f"signal {-status}; " + (window_plays.keep_crash(build, shots).splitlines() or [""])[0]
    elif status != 0:
        why = str(status) if isinstance(status, str) else runs.last_lines(log, 1)
    if status == 0:
        shutil.rmtree(folder)
    else:
        for kept in ("home", "data"):
            shutil.rmtree(folder / kept, ignore_errors=True)
    return Outcome(number, seconds, status, folder, crashed, why)


def report(outcomes):
    outcomes = list(outcomes)
    crashes = [outcome for outcome in outcomes if outcome.crashed]
    failed = [outcome for outcome in outcomes if outcome.failures and not outcome.crashed]
    for outcome in crashes + failed:
        print(outcome)
    print(f"{len(outcomes)} plays, {len(crashes)} crashes, {len(failed)} failed")
    sys.exit(1 if crashes or failed else 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("plays", type=int)
    parser.add_argument("lanes", type=int)
    parser.add_argument("--second-round", action="store_true", help="play only the second round, from a saved day")
    parser.add_argument("--sound", choices=sorted(window_plays.SOUND_DRIVERS), default="dummy",
                        help="dummy: SDL's driver that drops the sound; none: no device opens")
    parser.add_argument("--env", action="append", default=[], metavar="NAME=VALUE",
                        help="added to the game's environment; again for each")
    parser.add_argument("--work", type=pathlib.Path, help="where the plays keep what they leave")
    arguments = parser.parse_args()
    if not all(re.fullmatch(r"\w+=.*", setting) for setting in arguments.env):
        parser.error("each --env is NAME=VALUE")
    extra = dict(setting.split("=", 1) for setting in arguments.env)
    build = arguments.build.resolve()
    work = (arguments.work or pathlib.Path(tempfile.mkdtemp(prefix="soak-", dir=build))).resolve()
    work.mkdir(parents=True, exist_ok=True)
    print(f"plays kept in {work}; the game's environment adds {extra or 'nothing'}", file=sys.stderr, flush=True)
    saved, script = save_first_day(build, work) if arguments.second_round else (None, WHOLE_FLOW)
    jobs = [lambda number=number: play(build, number, script, saved, arguments.sound, extra, work)
            for number in range(1, arguments.plays + 1)]
    report(runs.run_all(jobs, arguments.lanes))


if __name__ == "__main__":
    main()
