"""A play script in a real window on the real clock, on an X display of its own: `window_play_test.py BUILD SCRIPT
SOUND` plays tests/play/SCRIPT.play with SOUND "dummy" (SDL's driver that takes the sound and drops it) or "none" (a
driver that does not exist, so that no device opens). Its pictures and log land in BUILD/shots/window/SCRIPT, or
SCRIPT_no_sound. In the show's performance another window takes the focus for a while and gives it back."""
import os
import pathlib
import re
import resource
import shutil
import subprocess
import sys
import time
import unittest

from programs import BUILD, DisplayTest, wait_for

PLAY = pathlib.Path(__file__).resolve().parents[1] / "play"
SCRIPT, SOUND = sys.argv.pop(1), sys.argv.pop(1)
SOUND_DRIVERS = {"dummy": "dummy", "none": "no-such-driver"}
# Real seconds: the first day is 22 minutes of play, and a loaded machine's frames add to it.
LIMIT = 2400 if SCRIPT == "whole_flow" else 900


class WindowPlayTest(DisplayTest):
    def test_the_script_plays_to_its_end(self):
        # A home of its own with a few pictures in it, and the test camera, as the scripts' tests have.
        home = self.folder / "home"
        subprocess.run([sys.executable, "-B", PLAY / "pictures" / "make_home.py", home], check=True)
        self.env |= {"HOME": str(home), "SDL_AUDIODRIVER": SOUND_DRIVERS[SOUND], "NUVO_LOG": "info",
                     "NUVO_CAMERA_PIPELINE": os.environ["NUVO_CAMERA_PIPELINE"]}
        self.start_display()
        shots = BUILD / "shots" / "window" / (SCRIPT if SOUND == "dummy" else f"{SCRIPT}_no_sound")
        shutil.rmtree(shots, ignore_errors=True)
        shots.mkdir(parents=True)

        status, log = self.play(shots)
        self.assertEqual(status, 0, log[-4000:] + self.backtrace(shots))
        self.assertEqual(log.count("No sound device"), int(SOUND == "none"))
        if SCRIPT == "show":
            # Lost to the other window, given back, and lost at the end as the game quits.
            self.assertEqual(re.findall(r"The game (lost|has) the focus", log), ["lost", "has", "lost"])

    def play(self, shots):
        command = [BUILD / "nuvo-play", "--window", PLAY / f"{SCRIPT}.play"]
        with open(shots / "log", "w+") as log:
            # A crash leaves its core in the pictures' folder, where the kernel's plain "core" pattern puts it.
            with subprocess.Popen(command, cwd=shots, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                  preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (-1, -1))) as game:
                try:
                    if SCRIPT == "show":
                        self.take_the_focus_away(shots / "show_performance.png", game)
                    status = game.wait(timeout=LIMIT)
                except subprocess.TimeoutExpired:
                    status = f"still playing after {LIMIT} s"
                finally:
                    game.kill()
            log.seek(0)
            return status, log.read()

    @staticmethod
    def backtrace(shots):
        """The stacks of a crash, read from its core, which is then removed: it is as large as the game's memory."""
        cores = sorted(shots.glob("core*"))
        if not cores or not shutil.which("gdb"):
            return ""
        stacks = subprocess.run(["gdb", "-batch", "-ex", "thread apply all bt 40", BUILD / "nuvo-play", cores[-1]],
                                capture_output=True, text=True, timeout=300).stdout
        for core in cores:
            core.unlink()
        return "\n" + stacks[-12000:]

    def take_the_focus_away(self, picture, game):
        """Once the performance has begun, another window takes the focus for a while and gives it back."""
        wait_for(lambda: picture.exists() or game.poll() is not None, "the performance", LIMIT)
        if game.poll() is not None:
            return
        window = self.xdotool("search", "--onlyvisible", "--name", "^Nuvo$")
        self.xdotool("windowfocus", "--sync", window)
        with self.running("xmessage", "elsewhere"):
            elsewhere = wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", "^xmessage$"), "xmessage")
            self.xdotool("windowfocus", "--sync", elsewhere)
            time.sleep(2)
            self.xdotool("windowfocus", "--sync", window)


unittest.main()
