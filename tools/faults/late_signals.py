#!/usr/bin/env python3
"""Scripts played with every frame drawn while late_signal.c holds each of llvmpipe's drawing threads a moment as it
signals a fence, as a loaded machine does now and then, on two drawing threads and with freed memory filled
(MALLOC_PERTURB_). A fence freed under its last drawing thread then stops that thread for good: the run is reported
stalled, with every thread's stack in its folder. Where window plays need hours for one crash, this shows the fault
in minutes (docs/faults.md, "A fence freed while it is signalled"):

    nice python3 tools/faults/late_signals.py --build build --runs 3 tests/play/boutique.play
"""
import dataclasses
import pathlib
import subprocess
import sys
import tempfile
import time

import runs

SHIM_SOURCE = pathlib.Path(__file__).with_name("late_signal.c")
# Seconds in which a stalled game spends no processor time at all, where a slow one on a loaded machine spends some.
STALL = 60


@dataclasses.dataclass
class Outcome:
    script: str
    number: int
    seconds: float
    failures: list

    def __str__(self):
        return f"{self.script} run {self.number}: {'; '.join(self.failures) or 'played to its end'} ({self.seconds:.0f} s)"


def processor_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime, in ticks


def play(build, shim, script, number, work):
    folder = work / f"{script.stem}-{number}"
    folder.mkdir(parents=True)
    env = runs.home_env(folder / "home", LD_PRELOAD=str(shim), LATE_SIGNAL_US="0", LP_NUM_THREADS="2",
                        MALLOC_PERTURB_="165")
    command = runs.play_command(build, folder / "data", [script])
    command.insert(1, "--draw")
    began = time.monotonic()
    with open(folder / "log", "w") as log, subprocess.Popen(command, cwd=folder, env=env, stdout=log,
                                                            stderr=subprocess.STDOUT) as game:
        spent, still = processor_seconds(game.pid), time.monotonic()
        while game.poll() is None:
            time.sleep(2)
            try:
                now = processor_seconds(game.pid)
            except (FileNotFoundError, ProcessLookupError):
                break
            if now != spent:
                spent, still = now, time.monotonic()
            elif time.monotonic() - still > STALL:
                stacks = subprocess.run(["gdb", "-batch", "-nx", "-p", str(game.pid), "-ex", "thread apply all bt 12"],
                                        capture_output=True, text=True, timeout=600).stdout
                (folder / "stacks").write_text(stacks)
                game.kill()
                game.wait()
                return Outcome(script.name, number, time.monotonic() - began,
                               [f"stalled: no processor time for {STALL} s; stacks in {folder / 'stacks'}"])
    status = game.returncode
    failures = [] if status == 0 else [f"ended by signal {-status}" if status < 0 else f"exit status {status}"]
    return Outcome(script.name, number, time.monotonic() - began, failures)


def main():
    parser = runs.command_line(__doc__)
    parser.add_argument("--runs", type=int, default=3, help="runs of each script")
    parser.add_argument("--work", type=pathlib.Path, help="where each run keeps its log and data")
    parser.add_argument("scripts", nargs="+", type=pathlib.Path)
    arguments = parser.parse_args()
    work = (arguments.work or pathlib.Path(tempfile.mkdtemp(prefix="late-signals-"))).resolve()
    work.mkdir(parents=True, exist_ok=True)
    print(f"runs kept in {work}", file=sys.stderr)
    shim = work / "late_signal.so"
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", shim, SHIM_SOURCE, "-ldl"], check=True)
    jobs = [lambda script=script.resolve(), number=number: play(arguments.build, shim, script, number, work)
            for script in arguments.scripts for number in range(1, arguments.runs + 1)]
    runs.report(runs.run_all(jobs, arguments.jobs))


if __name__ == "__main__":
    main()
