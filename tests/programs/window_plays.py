"""A play script in a real window on the real clock, on an X display of its own, as `./test --window` plays it, and
what a crash leaves: its core, every thread's whole stack and the shared libraries with their versions. The window
test and tools/faults/soak.py both play so."""
import contextlib
import os
import pathlib
import re
import resource
import runpy
import shutil
import subprocess

PLAY = pathlib.Path(__file__).resolve().parents[1] / "play"
# SDL's driver that takes the sound and drops it, and one that does not exist, so that no device opens.
SOUND_DRIVERS = {"dummy": "dummy", "none": "no-such-driver"}

make_home = runpy.run_path(str(PLAY / "pictures" / "make_home.py"))["make"]


@contextlib.contextmanager
def display(folder, size="1600x900"):
    """An X server of its own, whose screen is also the file `folder`/Xvfb_screen0; gives the display's name."""
    with subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-noreset", "-fbdir", folder],
                          stdout=subprocess.PIPE, text=True) as server:
        try:
            yield ":" + server.stdout.readline().strip()
        finally:
            server.terminate()


def environment(home, shown_on, sound, camera, extra=None):
    """The game's whole environment: a fresh home with a few pictures in it, the display, the sound driver and the
    camera's pipeline, the whole log, no message boxes, and what `extra` adds. Nothing else is set: the software
    renderer draws on a thread for each processor."""
    make_home(pathlib.Path(home))
    return {"PATH": os.environ["PATH"], "HOME": str(home), "NUVO_NO_MESSAGE_BOX": "1", "DISPLAY": shown_on,
            "SDL_AUDIODRIVER": SOUND_DRIVERS[sound], "NUVO_LOG": "info", "NUVO_CAMERA_PIPELINE": camera,
            **(extra or {})}


def play(build, script, shots, env, limit, *options, while_playing=None):
    """Plays the script in the window from `shots`, where its pictures, its log and a crash's core land. Gives the
    exit status (negative for a signal, a text if it ran past `limit` seconds) and the log."""
    command = [pathlib.Path(build) / "nuvo-play", "--window", *options, script]
    with open(shots / "log", "w+") as log:
        # The kernel's plain "core" pattern puts a crash's core in the working folder.
        with subprocess.Popen(command, cwd=shots, env=env, stdout=log, stderr=subprocess.STDOUT,
                              preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (-1, -1))) as game:
            try:
                if while_playing:
                    while_playing(game)
                status = game.wait(timeout=limit)
            except subprocess.TimeoutExpired:
                status = f"still playing after {limit} s"
            finally:
                game.kill()
        log.seek(0)
        return status, log.read()


def keep_crash(build, shots):
    """Writes beside a crash's core every thread's whole stack (`stacks`) and the shared libraries with their packages'
    versions (`libraries`); gives every thread's top frames, or nothing if no core was left. The core stays."""
    cores = sorted(shots.glob("core*"), key=lambda core: core.stat().st_mtime)
    if not cores or not shutil.which("gdb"):
        return ""
    sections = ["top", "stacks", "libraries"]
    commands = ["thread apply all bt 12", "thread apply all bt full", "info sharedlibrary"]
    words = [word for name, command in zip(sections, commands) for word in ("-ex", f"echo @@{name}\\n", "-ex", command)]
    gdb = subprocess.run(["gdb", "-batch", "-nx", *words, pathlib.Path(build) / "nuvo-play", cores[-1]],
                         capture_output=True, text=True, timeout=1200).stdout
    parts = dict(re.findall(r"^@@(\w+)\n(.*?)(?=^@@|\Z)", gdb, re.M | re.S))
    (shots / "stacks").write_text(parts.get("stacks", gdb))
    (shots / "libraries").write_text(with_versions(parts.get("libraries", "")))
    return f"core: {cores[-1]}\n" + parts.get("top", gdb)


def with_versions(libraries):
    """gdb's list of shared libraries, each line followed by the package that the library came in and its version."""
    paths = re.findall(r"\s(/\S+\.so[.\d]*)$", libraries, re.M)
    # On a merged /usr the package may know the library by either of its two paths.
    other = {path: re.sub(r"^/usr/lib/", "/lib/", path) if path.startswith("/usr/lib/") else "/usr" + path
             for path in paths}
    found = subprocess.run(["dpkg", "-S", *paths, *other.values()], capture_output=True, text=True).stdout
    package_of = {}
    for line in found.splitlines():
        package, _, path = line.partition(": ")
        package_of[path] = package
    packages = sorted(set(package_of.values()))
    versions = dict(line.split("\t") for line in subprocess.run(
        ["dpkg-query", "-W", "-f", "${binary:Package}\t${Version}\n", *packages], capture_output=True,
        text=True).stdout.splitlines() if "\t" in line)
    lines = []
    for line in libraries.splitlines():
        lines.append(line)
        path = next((path for path in paths if line.endswith(" " + path)), None)
        if path and (package := package_of.get(path) or package_of.get(other[path])):
            lines.append(f"    {package} {versions.get(package, versions.get(package.split(':')[0], '?'))}")
    return "\n".join(lines) + "\n"
