#!/usr/bin/env python3
"""A child's afternoon: the tour of every place, then round after round of every place entered from the map and
left by its Home button, with the game quit and started again now and then. It passes when no error was logged,
the database passes its integrity check and the memory stays flat from round to round:

    python3 tools/faults/afternoon.py --build build --rounds 9 --restarts 3
"""
import dataclasses
import pathlib
import re
import statistics
import tempfile

import runs
import saves

FRAMES = re.compile(r"^frames (\d+) median \S+ p99 \S+ worst \S+ memory (\d+)$", re.MULTILINE)
FRAME_SECONDS = 1 / 60
# Resident memory may wander by this much from round to round without a leak.
SLACK_MEGABYTES = 40


def script(rounds, restarts):
    """The tour, then the rounds with a start again before each of `restarts` of them spread evenly."""
    again = {1 + round(index * rounds / restarts) for index in range(restarts)} if restarts else set()
    lines = [f"include {runs.SCRIPTS / 'tour.play'}", "frames"]
    for number in range(1, rounds + 1):
        if number in again:
            lines.append(f"include {runs.TO_MAP}")
        lines += [f"include {runs.SCRIPTS / 'child/round.play'}", "frames"]
    return "\n".join(lines) + "\n"


@dataclasses.dataclass
class Outcome:
    failures: list
    minutes: float
    # Megabytes after the tour and after each round.
    memory: list

    def __str__(self):
        return "; ".join(self.failures)


def afternoon(build, rounds, restarts, work):
    """What went wrong, the game minutes played and the memory after the tour and each round."""
    result = runs.play(build, work / "data", ["-"], work / "home", stdin=script(rounds, restarts))
    reports = [(int(frames), int(memory)) for frames, memory in FRAMES.findall(result.stdout)]
    minutes = sum(frames for frames, _ in reports) * FRAME_SECONDS / 60
    memory = [megabytes for _, megabytes in reports]
    failures = [] if result.returncode == 0 else [runs.crash_of(result) or runs.last_lines(result.stderr, 3)]
    if (whole := saves.integrity(work / "data")) != "ok":
        failures.append(f"the database is damaged: {whole}")
    # The first rounds fill the caches; after them the memory stays within its slack.
    settled = memory[2:]
    if len(settled) >= 2 and max(settled) - min(settled) > SLACK_MEGABYTES:
        failures.append(f"the memory grows: {memory} MB")
    return Outcome(failures, minutes, memory)


def main():
    parser = runs.command_line(__doc__, jobs=False)
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--restarts", type=int, default=3)
    arguments = parser.parse_args()
    work = pathlib.Path(tempfile.mkdtemp(prefix="afternoon-"))
    outcome = afternoon(arguments.build, arguments.rounds, arguments.restarts, work)
    print(f"{outcome.minutes:.1f} minutes of game time; memory after the tour and each round: {outcome.memory} MB"
          f" (median {statistics.median(outcome.memory) if outcome.memory else 0} MB)")
    runs.report([outcome])


if __name__ == "__main__":
    main()
