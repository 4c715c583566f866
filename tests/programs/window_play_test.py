"""The first day and the show, played by their scripts in a real window on the real clock, with and without sound."""
import concurrent.futures
import pathlib
import re
import subprocess
import time
import unittest

from programs import BUILD, ProgramTest, wait_for

SCRIPTS = pathlib.Path(__file__).resolve().parents[1] / "play"
# SDL's dummy driver takes the sound and drops it; with a driver that does not exist no device opens.
SOUND_DRIVERS = {"dummy": "dummy", "none": "no-such-driver"}
# Real seconds: the first day is 22 minutes of play and the show 3, and a loaded machine's frames add to them.
LIMITS = {"whole_flow": 2400, "show": 600}


class WindowPlayTest(ProgramTest):
    def start_display(self):
        server = self.enterContext(self.running("Xvfb", "-displayfd", "1", "-screen", "0", "1600x900x24", "-noreset",
                                                stdout=subprocess.PIPE))
        return ":" + server.stdout.readline().strip()

    def play(self, script, sound, display):
        folder = self.folder / f"{script}_{sound}"
        folder.mkdir()
        env = self.env | {"DISPLAY": display, "SDL_AUDIODRIVER": SOUND_DRIVERS[sound], "NUVO_LOG": "info"}
        command = [BUILD / "nuvo-play", "--window", SCRIPTS / f"{script}.play"]
        with open(folder / "log", "w+") as log:
            with subprocess.Popen(command, cwd=folder, env=env, stdout=log, stderr=subprocess.STDOUT) as game:
                try:
                    if script == "show":
                        self.take_the_focus_away(folder / "show_performance.png", game, env)
                    game.wait(timeout=LIMITS[script])
                except subprocess.TimeoutExpired:
                    log.write(f"\nstill playing after {LIMITS[script]} s\n")
                finally:
                    game.kill()
            log.seek(0)
            return game.returncode, log.read()

    @staticmethod
    def take_the_focus_away(picture, game, env):
        """Once the performance has begun, another window takes the focus for a while and gives it back."""
        def xdotool(*words):
            return subprocess.run(["xdotool", *words], env=env, capture_output=True, text=True, timeout=60).stdout.strip()

        wait_for(lambda: picture.exists() or game.poll() is not None, "the performance", LIMITS["show"])
        if game.poll() is not None:
            return
        window = xdotool("search", "--onlyvisible", "--name", "^Nuvo$")
        xdotool("windowfocus", "--sync", window)
        with subprocess.Popen(["xmessage", "elsewhere"], env=env) as other:
            try:
                elsewhere = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^xmessage$"), "xmessage")
                xdotool("windowfocus", "--sync", elsewhere)
                time.sleep(2)
                xdotool("windowfocus", "--sync", window)
            finally:
                other.terminate()

    def test_the_first_day_and_the_show_play_to_their_ends_with_and_without_sound(self):
        # Three displays side by side; the shorter show plays once each way on the third.
        lanes = [[("whole_flow", "dummy")], [("whole_flow", "none")], [("show", "dummy"), ("show", "none")]]
        displays = [self.start_display() for _ in lanes]
        with concurrent.futures.ThreadPoolExecutor(len(lanes)) as pool:
            played = pool.map(lambda lane, display: [(run, self.play(*run, display)) for run in lane], lanes, displays)
            played = [result for lane in played for result in lane]
        for (script, sound), (status, log) in played:
            with self.subTest(script=script, sound=sound):
                self.assertEqual(status, 0, log[-4000:])
                self.assertEqual(log.count("No sound device"), int(sound == "none"))
                if script == "show":
                    # Lost to the other window, given back, and lost at the end as the game quits.
                    self.assertEqual(re.findall(r"The game (lost|has) the focus", log), ["lost", "has", "lost"])


unittest.main()
