"""The game in a real window, on a display of the test's own."""
import os
import re
import shutil
import signal
import struct
import subprocess
import unittest

from programs import BUILD, STAND_IN, DisplayTest, wait_for

GAME = BUILD / "nuvo"
BLACK, RED, GREEN, BLUE = 0, 0xFF0000, 0x00FF00, 0x0000FF


class WindowTest(DisplayTest):
    def find_window(self):
        window = wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Nuvo$"), "the window")
        self.xdotool("windowmove", window, 0, 0)
        return window

    def test_it_takes_clicks_at_every_size_and_quits_cleanly(self):
        self.start_display()
        with self.running(GAME, *STAND_IN, "--size", "1024x768", stderr=subprocess.PIPE) as game:
            window = self.find_window()
            # The last two are shapes beyond 21:9 and 4:3, which get bars.
            for width, height, switch, lamp in [(1024, 768, (964, 60), RED), (1366, 768, (1306, 60), BLUE),
                                                (1600, 384, (1228, 30), RED), (512, 800, (482, 238), BLUE)]:
                self.xdotool("windowsize", window, width, height)
                self.wait_for_pixel(*switch, GREEN)
                self.xdotool("mousemove", *switch, "click", 1)
                self.wait_for_pixel(width // 2, height // 2, lamp)
            self.wait_for_pixel(10, 10, BLACK)

            self.assert_fails_in_one_line(self.run_program(GAME, *STAND_IN), "already running")
            game.terminate()
            self.assertEqual((game.wait(), game.stderr.read()), (0, ""))
        self.assertEqual((self.folder / ".local/share/nuvo").stat().st_mode & 0o777, 0o700)

    def test_a_script_plays_the_window_by_its_events(self):
        self.start_display()
        script = """
            until scene Start
            tap Switch
            until node Lamp
            tap Field
            type "Ann, whose name is longer than a text event holds: ünïcödé\\n"
            tree
            drag List 0.85,0.3 0.3
            wait 3
            tree
            move List 0
            wheel -2
            wait 3
            tree
            shot lit.png
            restart
            until node Switch
            frames
        """
        # Wider than 21:9, so that the picture has bars, which the events' positions must allow for.
        result = self.run_program(BUILD / "nuvo-play", "--window", "--size", "1600x500", *STAND_IN, "-", script=script,
                                  SDL_AUDIODRIVER="dummy")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('"Ann, whose name is longer than a text event holds: ünïcödé"', result.stdout)
        resting, dragged, wheeled = map(int, re.findall(r"Rows \[\d+,(-?\d+)", result.stdout))
        self.assertLess(dragged, resting - 100)
        self.assertLess(wheeled, dragged - 100)
        self.assertTrue((self.folder / "lit.png").read_bytes().startswith(b"\x89PNG"))
        self.assertRegex(result.stdout, r"frames \d+ median [\d.]+ ")

    def test_bad_input_gets_one_clear_line(self):
        self.assert_fails_in_one_line(self.run_program(GAME), "no display", "nuvo-play tests/play/tour.play")
        self.start_display()
        (self.folder / "broken/Scenes").mkdir(parents=True)
        (self.folder / "broken/Scenes/Start.jsonc").write_text('{"children": [')
        for options, word in [(["--loud"], "--loud"), (["--size", "big"], "WxH"), (["--size", "0x0"], "WxH"),
                              (["--data-dir", os.devnull + "/saves"], "cannot write"),
                              (["--content", "missing"], "missing is missing"), (["--content", "broken"], "Start")]:
            with self.subTest(options):
                self.assert_fails_in_one_line(self.run_program(GAME, *options), word)
        self.assert_fails_in_one_line(self.run_program(GAME, MESA_GLES_VERSION_OVERRIDE="2.0"), "OpenGL ES 3")

    def test_a_failed_start_is_also_shown_in_a_box(self):
        self.start_display()
        (self.folder / "broken/Scenes").mkdir(parents=True)
        (self.folder / "broken/Scenes/Start.jsonc").write_text('{"children": [')
        del self.env["NUVO_NO_MESSAGE_BOX"]
        # The box's name is UTF-8 text, which xdotool's search does not read.
        def find_box():
            return self.run_program("xwininfo", "-name", "Nuvo cannot start").stdout

        with self.running(GAME, "--content", "broken", stderr=subprocess.PIPE) as game:
            box = wait_for(find_box, "the box").split()[3]
            self.assertIn("Start", game.stderr.readline())
            self.assertIsNone(game.poll())
            self.xdotool("windowfocus", box)
            self.xdotool("key", "Return")
            self.assertEqual((game.wait(timeout=60), game.stderr.read()), (1, ""))
        # The box is shown by a process of its own, which goes with the game however the game is ended.
        for ending in (signal.SIGTERM, signal.SIGKILL):
            with self.subTest(ending.name), self.running(GAME, "--content", "broken", stderr=subprocess.DEVNULL) as game:
                wait_for(find_box, "the box")
                game.send_signal(ending)
                self.assertEqual(game.wait(timeout=60), -ending)
                wait_for(lambda: not find_box(), "the box go with the game")

    def test_the_installed_game_finds_its_content(self):
        self.assertEqual(self.run_program("cmake", "--install", BUILD, "--prefix", self.folder / "built").returncode, 0)
        # Moved as a whole, it still finds its content beside itself, from a working folder that is neither.
        prefix = (self.folder / "built").rename(self.folder / "moved")
        content = prefix / "share/nuvo/content"
        self.assertEqual(sorted(path.relative_to(content) for path in content.rglob("*")),
                         sorted(path.relative_to(BUILD / "content") for path in (BUILD / "content").rglob("*")))
        self.assertIn("<launchable type=\"desktop-id\">nuvo.desktop</launchable>",
                      (prefix / "share/metainfo/example.nuvo.Nuvo.metainfo.xml").read_text())
        entry = (prefix / "share/applications/nuvo.desktop").read_text().splitlines()
        for line in ["[Desktop Entry]", "Type=Application", "Exec=nuvo", "Icon=nuvo", "Name=Nuvo"]:
            self.assertIn(line, entry)
        with open(prefix / "share/icons/hicolor/256x256/apps/nuvo.png", "rb") as icon:
            self.assertEqual(struct.unpack(">8x4x4sII", icon.read(24)), (b"IHDR", 256, 256))
        shutil.copytree(STAND_IN[1], content, dirs_exist_ok=True)
        self.start_display()
        with self.running(prefix / "bin/nuvo"):
            window = self.find_window()
            self.wait_for_pixel(10, 10, BLUE)
            icon = self.run_program("xprop", "-id", window, "-notype", "-len", "8", "_NET_WM_ICON").stdout
            self.assertIn("Icon (256 x 256)", icon)

unittest.main()
