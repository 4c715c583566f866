"""The game as the desktop shows it: its icon, its language, its shape and its failures, on a display of the test's own."""
import shutil
import subprocess
import unittest

from programs import BUILD, ProgramTest, wait_for

GAME = BUILD / "nuvo"


class DesktopTest(ProgramTest):
    def start_display(self, size="1600x900"):
        server = self.enterContext(self.running("Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-noreset",
                                                stdout=subprocess.PIPE))
        self.env["DISPLAY"] = ":" + server.stdout.readline().strip()

    def xdotool(self, *words):
        return self.run_program("xdotool", *map(str, words)).stdout.strip()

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
