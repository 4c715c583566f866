"""A play script in a real window on the real clock, on an X display of its own: `window_play_test.py BUILD SCRIPT
SOUND` plays tests/play/SCRIPT.play with SOUND "dummy" (SDL's driver that takes the sound and drops it) or "none" (a
driver that does not exist, so that no device opens). Its pictures and log land in BUILD/shots/window/SCRIPT, or
SCRIPT_no_sound, and so does a crash's core, with every thread's stack and the shared libraries beside it. In the
show's performance another window takes the focus for a while and gives it back."""
import os
import re
import shutil
import sys
import time
import unittest

import window_plays
from programs import BUILD, DisplayTest, wait_for

SCRIPT, SOUND = sys.argv.pop(1), sys.argv.pop(1)
# Real seconds: the first day is 22 minutes of play, and a loaded machine's frames add to it.
LIMIT = 2400 if SCRIPT == "whole_flow" else 900


class WindowPlayTest(DisplayTest):
    def test_the_script_plays_to_its_end(self):
        # A home of its own with a few pictures in it, and the test camera, as the scripts' tests have.
        self.start_display()
        self.env = window_plays.environment(self.folder / "home", self.env["DISPLAY"], SOUND,
                                            os.environ["NUVO_CAMERA_PIPELINE"])
        shots = BUILD / "shots" / "window" / (SCRIPT if SOUND == "dummy" else f"{SCRIPT}_no_sound")
        shutil.rmtree(shots, ignore_errors=True)
        shots.mkdir(parents=True)

        focus = (lambda game: self.take_the_focus_away(shots / "show_performance.png", game)) if SCRIPT == "show" else None
        status, log = window_plays.play(BUILD, window_plays.PLAY / f"{SCRIPT}.play", shots, self.env, LIMIT,
                                        while_playing=focus)
        self.assertEqual(status, 0, log[-4000:] + "\n" + window_plays.keep_crash(BUILD, shots))
        self.assertEqual(log.count("No sound device"), int(SOUND == "none"))
        if SCRIPT == "show":
            # Lost to the other window, given back, and lost at the end as the game quits.
            self.assertEqual(re.findall(r"The game (lost|has) the focus", log), ["lost", "has", "lost"])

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
