#!/usr/bin/env python3
"""The game killed with SIGKILL at random moments of a script, then started again on what it left: it always starts,
nothing that was saved before the kill is lost, the girl is still dressed, the last show's record is whole, the
database passes its integrity check and no draft of a cut write is left. ./test kills the first day; this takes any
script, by default the tour:

    python3 tools/faults/kills.py --build build --moments 100 tests/play/tour.play
"""
import dataclasses
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import runs
import saves

START_AGAIN = "until scene CoverPage\nwait 2\n"


@dataclasses.dataclass
class Outcome:
    moment: float
    failures: list

    def __str__(self):
        return f"killed at {self.moment:.2f} s: {'; '.join(self.failures) or 'whole'}"


def length_of(build, scripts, work):
    """How long the scripts take in real time, once played to their end."""
    began = time.monotonic()
    result = runs.play(build, work / "whole/data", scripts, work / "home")
    if result.returncode:
        sys.exit(f"the script does not play to its end:\n{runs.last_lines(result.stderr)}")
    return time.monotonic() - began


def kill_and_start_again(build, scripts, moment, work):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="killed-", dir=work))
    data, home = folder / "data", folder / "home"
    command = runs.play_command(build, data, scripts)
    with subprocess.Popen(command, cwd=folder, env=runs.home_env(home), stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL) as game:
        time.sleep(moment)
        game.send_signal(signal.SIGKILL)
    before = saves.saved_record(data)
    result = runs.play(build, data, ["-"], home, stdin=START_AGAIN, timeout=600)
    after = saves.saved_record(data)
    failures = [] if result.returncode == 0 else [f"no start again: {runs.last_lines(result.stderr, 3)}"]
    failures += saves.losses(before, after)
    if before.get("characterRecordData") and not saves.is_dressed(saves.girls_clothes(after)):
        failures.append(f"she is not dressed: {saves.girls_clothes(after)}")
    if show := saves.broken_show(data, after):
        failures.append(f"the last show is broken: {show}")
    if (whole := saves.integrity(data)) != "ok":
        failures.append(f"the database is damaged: {whole}")
    if drafts := saves.left_drafts(data, home / "Pictures"):
        failures.append(f"drafts are left after the start: {', '.join(drafts)}")
    if not failures:
        shutil.rmtree(folder)
    return Outcome(moment, failures)


def kill_at_random_moments(build, scripts, count, jobs, seed, work, progress=True):
    """The outcomes of `count` kills at moments spread over a whole run of the scripts."""
    length = length_of(build, scripts, work)
    dice = random.Random(seed)
    moments = sorted(dice.uniform(0, length) for _ in range(count))
    return list(runs.run_all([lambda moment=moment: kill_and_start_again(build, scripts, moment, work)
                              for moment in moments], jobs, progress))


def main():
    parser = runs.command_line(__doc__)
    parser.add_argument("--moments", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("scripts", nargs="*", type=pathlib.Path, default=[runs.SCRIPTS / "tour.play"])
    arguments = parser.parse_args()
    work = pathlib.Path(tempfile.mkdtemp(prefix="kills-"))
    print(f"what a failed kill left is kept in {work}", file=sys.stderr)
    outcomes = kill_at_random_moments(arguments.build, [script.resolve() for script in arguments.scripts],
                                      arguments.moments, arguments.jobs, arguments.seed, work)
    runs.report(outcomes)


if __name__ == "__main__":
    main()
