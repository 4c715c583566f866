"""Runs the game from scripts as the tests do: in a fresh home with a few pictures and the test camera, with no
display, no sound device and no message boxes."""
import argparse
import concurrent.futures
import os
import pathlib
import runpy
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCRIPTS = ROOT / "tests/play"
STEPS = sorted((SCRIPTS / "steps").glob("to_*.play"))
TO_MAP = SCRIPTS / "child/to_map.play"
TEST_CAMERA = "videotestsrc is-live=true pattern=smpte ! video/x-raw,width=640,height=360"
# What only a crash or undefined behaviour prints.
CRASH_SIGNS = ("AddressSanitizer", "LeakSanitizer", "runtime error:", "terminate called", "Segmentation fault")


# The tests' own maker of a home with pictures, so that these runs see what the tests see.
make_home = runpy.run_path(str(SCRIPTS / "pictures/make_home.py"))["make"]


def home_env(home, **extra):
    """The environment of a game whose home is `home`, made afresh with its pictures when it does not exist yet."""
    home = pathlib.Path(home)
    if not home.exists():
        make_home(home)
    return {"PATH": os.environ["PATH"], "HOME": str(home), "XDG_CONFIG_HOME": str(home / ".config"),
            "NUVO_CAMERA_PIPELINE": TEST_CAMERA, "NUVO_NO_MESSAGE_BOX": "1",
            **{key: os.environ[key] for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS") if key in os.environ}, **extra}


def command_line(description, jobs=True):
    """A tool's command line: its description, the build to run and, unless it runs one game, how many at a time."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=pathlib.Path, default=ROOT / "build")
    if jobs:
        parser.add_argument("--jobs", type=int, default=3)
    return parser


def play_command(build, data, scripts, seed=None):
    command = [str(pathlib.Path(build).resolve() / "nuvo-play"), "--data-dir", str(data)]
    if seed is not None:
        command += ["--seed", str(seed)]
    return command + [str(script) for script in scripts]


def play(build, data, scripts, home, stdin="", seed=None, timeout=3600, **env):
    """Plays the scripts, then `stdin` if a script is "-", in the folder above `data`; gives the finished process."""
    pathlib.Path(data).parent.mkdir(parents=True, exist_ok=True)
    return subprocess.run(play_command(build, data, scripts, seed), input=stdin, capture_output=True, text=True,
                          cwd=pathlib.Path(data).parent, env=home_env(home, **env), timeout=timeout)


def crash_of(result):
    """How the run crashed, if it did: a signal, or a sanitizer's or the runtime's report."""
    if result.returncode < 0:
        return f"ended by signal {-result.returncode}"
    return next((line for line in result.stderr.splitlines() if any(sign in line for sign in CRASH_SIGNS)), None)


def last_lines(text, count=6):
    return "\n".join(text.strip().splitlines()[-count:])


def run_all(work, jobs, progress=True):
    """Runs `work()` callables `jobs` at a time and yields their results as they come, with a line for each."""
    began = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        futures = [pool.submit(job) for job in work]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            result = future.result()
            if progress:
                print(f"[{done}/{len(futures)} {time.monotonic() - began:.0f} s] {result}", file=sys.stderr, flush=True)
            yield result


def report(outcomes):
    """Prints how many outcomes passed and each one that failed, then ends the program, with 1 if any failed.
    An outcome has a list of `failures`, empty when it passed, and says what happened as its text."""
    outcomes = list(outcomes)
    failed = [outcome for outcome in outcomes if outcome.failures]
    print(f"{len(outcomes) - len(failed)} passed, {len(failed)} failed")
    for outcome in failed:
        print(outcome)
    sys.exit(1 if failed else 0)
