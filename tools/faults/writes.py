#!/usr/bin/env python3
"""Each write of a script's run made to fail in turn, one write a run, N rising through the run: the game says so in
a clear line and does not crash, and the next start finds no damaged save and loses nothing that was on disk. By
default a whole visit of the spa, the salon, the show and the studio, each from a fresh profile:

    python3 tools/faults/writes.py --build build --runs 40 tests/play/spa.play

A write is one call that writes to a regular file of the game's data or of the home (the pictures), so the log and
the script's own pictures never fail. With --runs 0 every write fails once.
"""
import dataclasses
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

import runs
import saves

SHIM_SOURCE = pathlib.Path(__file__).with_name("failing_write.c")
VISIT = [runs.SCRIPTS / name for name in ("spa.play", "salon.play", "show.play", "studio.play")]
COUNT = re.compile(r"^failing-write: (\d+) writes$", re.MULTILINE)
FAILED = re.compile(r"^failing-write: write \d+, a \w+ to (.*), fails with .*$", re.MULTILINE)
# A lost line of the analytics log is dropped without a word, as the log is only ever read to count events.
UNTOLD = ("analytics.jsonl",)
START_AGAIN = "until scene CoverPage\nwait 3\n"
# What a start says of a save that it finds damaged.
DAMAGE_SIGNS = ("is damaged", "cannot be read", "failed loading")


def build_shim(folder):
    shim = pathlib.Path(folder) / "failing_write.so"
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", shim, SHIM_SOURCE, "-ldl"], check=True)
    return shim


@dataclasses.dataclass
class Outcome:
    script: str
    number: int
    failures: list
    line: str = ""

    def __str__(self):
        return f"{self.script} write {self.number}: {'; '.join(self.failures) or 'survived'} {self.line}"


class FailingWrites:
    def __init__(self, build, shim, work):
        self.build, self.shim, self.work = build, shim, work

    def run(self, script, folder, number=None, **more):
        """Plays the script with the shim, the Nth write failing; `more` may set its other variables."""
        home, data = folder / "home", folder / "data"
        env = more | {"LD_PRELOAD": str(self.shim), "FAILING_WRITE_UNDER": f"{data}:{home}",
               # The sanitizers' runtime need not come first when the shim is loaded before the game.
               "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"}
        if number is not None:
            env["FAILING_WRITE_NUMBER"] = str(number)
        # Everything that the failed write leads to is expected; a crash is not.
        return runs.play(self.build, data, ["-", script], home, stdin='allow ""\n', **env)

    def count(self, script):
        folder = pathlib.Path(tempfile.mkdtemp(prefix=f"{script.stem}-all-", dir=self.work))
        result = self.run(script, folder)
        if result.returncode:
            sys.exit(f"{script.name} does not play to its end:\n{runs.last_lines(result.stderr)}")
        found = COUNT.findall(result.stderr)
        shutil.rmtree(folder)
        return int(found[-1]) if found else 0

    def fail(self, script, number):
        folder = pathlib.Path(tempfile.mkdtemp(prefix=f"{script.stem}-{number}-", dir=self.work))
        data, home = folder / "data", folder / "home"
        result = self.run(script, folder, number)
        (folder / "stderr.txt").write_text(result.stderr)
        failures = []
        if crash := runs.crash_of(result):
            failures.append(crash)
        failed = FAILED.search(result.stderr)
        said = clear_line(result.stderr[failed.end():]) if failed else None
        if failed and not said and not failed[1].endswith(UNTOLD):
            failures.append(f"no line says that it failed: {runs.last_lines(result.stderr[failed.end():], 3)}")
        before = saves.saved_record(data)
        again = runs.play(self.build, data, ["-"], home, stdin=START_AGAIN, timeout=600)
        if again.returncode:
            failures.append(f"no start again: {runs.last_lines(again.stderr, 3)}")
        failures += [f"the next start says {line}" for line in again.stderr.splitlines()
                     if any(sign in line for sign in DAMAGE_SIGNS)]
        failures += saves.losses(before, saves.saved_record(data))
        if (whole := saves.integrity(data)) != "ok":
            failures.append(f"the database is damaged: {whole}")
        if not failures:
            shutil.rmtree(folder)
        return Outcome(script.stem, number, failures, said or "")


def clear_line(log):
    """The game's first line after the failure that names a failed write or save, if any."""
    words = re.compile(r"cannot|could not|not be saved|failed|error|I/O|No space", re.IGNORECASE)
    return next((line.strip() for line in log.splitlines() if words.search(line)), None)


def numbers_to_fail(total, count):
    """Every write when `count` is 0 or covers them; else the first few, the last and an even spread between."""
    if count <= 0 or count >= total:
        return list(range(1, total + 1))
    spread = {1 + round(index * (total - 1) / (count - 1)) for index in range(count)}
    return sorted(spread | set(range(1, min(total, 5) + 1)))


def main():
    parser = runs.command_line(__doc__)
    parser.add_argument("--runs", type=int, default=40, help="failed writes for each script; 0 for all")
    parser.add_argument("scripts", nargs="*", type=pathlib.Path, default=VISIT)
    arguments = parser.parse_args()
    work = pathlib.Path(tempfile.mkdtemp(prefix="writes-"))
    print(f"what a failed run left is kept in {work}", file=sys.stderr)
    writes = FailingWrites(arguments.build, build_shim(work), work)
    jobs = []
    for script in arguments.scripts:
        total = writes.count(script.resolve())
        print(f"{script.name}: {total} writes", file=sys.stderr)
        jobs += [lambda script=script.resolve(), number=number: writes.fail(script, number)
                 for number in numbers_to_fail(total, arguments.runs)]
    runs.report(runs.run_all(jobs, arguments.jobs))


if __name__ == "__main__":
    main()
