"""The game as the desktop shows it: its icon, its language, its shape and its failures, on a display of the test's own."""
import shutil
import struct
import unittest

from programs import BUILD, STAND_IN, DisplayTest, wait_for

GAME, PLAY = BUILD / "nuvo", BUILD / "nuvo-play"
RED, GREEN = 0xFF0000, 0x00FF00


class DesktopTest(DisplayTest):
    def find_window(self, name="^Nuvo$"):
        return wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name", name), "the window")

    def geometry(self, window):
        lines = self.xdotool("getwindowgeometry", window).splitlines()
        return lines[-1].split()[-1]

    def test_the_window_has_the_installed_icon_from_its_first_moment(self):
        self.start_display()
        with self.running(GAME):
            window = self.find_window()
            icon = self.run_program("xprop", "-id", window, "-notype", "-len", "8", "_NET_WM_ICON").stdout
            self.assertIn("Icon (256 x 256)", icon)

    def test_full_screen_that_nothing_grants_is_laid_out_for_the_window_as_it_is(self):
        # A bare display has no window manager to make the window fill the screen.
        self.start_display()
        with self.running(GAME, *STAND_IN, "--fullscreen"):
            window = self.find_window()
            # Moving the window would tell the game its size, so it is measured where it is.
            place = self.xdotool("getwindowgeometry", window).splitlines()
            x, y = map(int, place[1].split()[1].split(","))
            self.assertEqual(place[2].split()[-1], "1366x768")
            # The stand-in's switch is at the top right and lights the middle.
            self.wait_for_pixel(x + 1306, y + 60, GREEN)
            self.xdotool("mousemove", x + 1306, y + 60, "click", 1)
            self.wait_for_pixel(x + 683, y + 384, RED)
            # And so after a change of size.
            self.xdotool("windowsize", window, 1024, 768)
            self.wait_for_pixel(x + 964, y + 60, GREEN)

    def test_a_window_narrower_than_four_to_three_shows_the_whole_picture_with_bars(self):
        script = ("until node Skip\nwait 1\ntap Skip\nuntil gone GameAgeGatePopup(Clone)\nuntil gone FakeBg\n"
                  "tap Play\nuntil scene Map\nshot map.png\n")
        for size, picture in [("600x1000", (600, 450)), ("200x1600", (200, 150)), ("1024x768", (1024, 768))]:
            with self.subTest(size):
                result = self.run_program(PLAY, "--size", size, "-", script=script)
                self.assertEqual(result.returncode, 0, result.stderr)
                with open(self.folder / "map.png", "rb") as shot:
                    self.assertEqual(struct.unpack(">8x4x4sII", shot.read(24)), (b"IHDR", *picture))

    def test_a_scene_that_cannot_load_at_the_start_ends_the_game_with_its_file_and_reason(self):
        self.start_display()
        (self.folder / "broken/Scenes").mkdir(parents=True)
        (self.folder / "broken/Scenes/CoverPage.jsonc").write_text('{"children": [')
        result = self.run_program(GAME, "--content", "broken")
        self.assertEqual(result.returncode, 1)
        last = result.stderr.splitlines()[-1]
        for words in ["cannot start", "broken/Scenes/CoverPage.jsonc is broken", "unexpected end of input"]:
            self.assertIn(words, last)
        # A game whose content folder is gone, as an installation that lost it.
        moved = self.folder / "bin/nuvo"
        moved.parent.mkdir()
        shutil.copy(GAME, moved)
        for command, words in [([GAME, "--content", "nowhere"], [f"content folder {self.folder}/nowhere is missing"]),
                               ([moved], [f"content folder {self.folder}/bin/content is missing"])]:
            with self.subTest(command):
                result = self.run_program(*command)
                self.assert_fails_in_one_line(result, *words)
                self.assertNotIn("broken", result.stderr)

unittest.main()
