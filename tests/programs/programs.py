"""What the tests of the built programs share. Each is started with the build folder as its argument."""
import contextlib
import os
import pathlib
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import window_plays

BUILD = pathlib.Path(sys.argv.pop(1)).resolve()
STAND_IN = ["--content", pathlib.Path(__file__).resolve().parent / "content"]
# From a start on a saved profile to the map.
TO_MAP = "until scene CoverPage\nuntil gone FakeBg\ntap Play\nuntil scene Map\nwait 3\n"


def wait_for(condition, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"never saw {what}")
        time.sleep(0.05)
    return result


class ProgramTest(unittest.TestCase):
    """Runs programs in a fresh home, with no display, no sound device and no message boxes."""

    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        # A failed start would also wait in a message box for a click that never comes.
        self.env = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "NUVO_NO_MESSAGE_BOX": "1"}

    def run_program(self, *command, script="", **env):
        return subprocess.run(command, input=script, capture_output=True, text=True, cwd=self.folder,
                              env=self.env | env, timeout=300)

    @contextlib.contextmanager
    def running(self, *command, **options):
        with subprocess.Popen(command, cwd=self.folder, env=self.env, text=True, **options) as process:
            try:
                yield process
            finally:
                process.terminate()

    def assert_fails_in_one_line(self, result, *words):
        self.assertGreater(result.returncode, 0, result.stderr)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        for word in words:
            self.assertIn(word, result.stderr)


class DisplayTest(ProgramTest):
    """A program test on an X display of its own, whose screen is also a file that the test reads its pixels from."""

    def start_display(self, size="1600x900"):
        self.env["DISPLAY"] = self.enterContext(window_plays.display(self.folder, size))

    def xdotool(self, *words):
        return self.run_program("xdotool", *map(str, words)).stdout.strip()

    def wait_for_pixel(self, x, y, colour):
        def pixel():
            with open(self.folder / "Xvfb_screen0", "rb") as dump:
                header = struct.unpack(">25I", dump.read(100))
                size, row_bytes, palette = header[0], header[12], header[19]
                dump.seek(size + 12 * palette + y * row_bytes + 4 * x)
                return int.from_bytes(dump.read(3), "little")

        wait_for(lambda: pixel() == colour, f"#{colour:06x} at {x},{y}")
