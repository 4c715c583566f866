#!/usr/bin/env python3
"""A child at the mouse for a long while, from each place that a script of tests/play/steps leads to, on several
seeds: no crash, no logged error, and afterwards the map is still reached. ./test plays a short one of each;
this is the long one, best on the sanitizers' build:

    python3 tools/faults/monkeys.py --build build/sanitize --moves 5000 --seeds 5
"""
import dataclasses
import pathlib
import sys
import tempfile
import time

import runs


@dataclasses.dataclass
class Outcome:
    step: str
    seed: int
    seconds: float
    failures: list

    def __str__(self):
        return f"{self.step} seed {self.seed}: {'; '.join(self.failures) or 'map reached'} ({self.seconds:.0f} s)"


def monkey(build, step, seed, moves, work):
    folder = pathlib.Path(tempfile.mkdtemp(prefix=f"{step.stem}-{seed}-", dir=work))
    tail = f"monkey {moves}\ninclude {runs.TO_MAP}\n"
    began = time.monotonic()
    result = runs.play(build, folder / "data", [step, "-"], folder / "home", stdin=tail, seed=seed)
    failure = runs.crash_of(result) or (result.returncode and runs.last_lines(result.stderr, 3))
    (folder / "stderr.txt").write_text(result.stderr)
    return Outcome(step.stem, seed, time.monotonic() - began, [failure] if failure else [])


def main():
    parser = runs.command_line(__doc__)
    parser.add_argument("--moves", type=int, default=5000)
    parser.add_argument("--seeds", type=int, default=5, help="seeds 1 to N")
    parser.add_argument("--work", type=pathlib.Path, help="where each run keeps its data and log")
    parser.add_argument("steps", nargs="*", type=pathlib.Path, default=runs.STEPS)
    arguments = parser.parse_args()
    work = arguments.work or pathlib.Path(tempfile.mkdtemp(prefix="monkeys-"))
    work.mkdir(parents=True, exist_ok=True)
    print(f"runs kept in {work}", file=sys.stderr)
    jobs = [lambda step=step, seed=seed: monkey(arguments.build, step.resolve(), seed, arguments.moves, work)
            for seed in range(1, arguments.seeds + 1) for step in arguments.steps]
    runs.report(runs.run_all(jobs, arguments.jobs))


if __name__ == "__main__":
    main()
