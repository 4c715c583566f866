"""The play tool must pass what is true and fail, at the right line, what is not."""
import contextlib
import json
import re
import sqlite3
import unittest

from programs import BUILD, STAND_IN, ProgramTest


class PlayTest(ProgramTest):
    def play(self, script, *options):
        return self.run_program(BUILD / "nuvo-play", *STAND_IN, *options, "-", script="until scene Start\n" + script)

    def output(self, script, *options):
        result = self.play(script, *options)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def write_saves(self):
        (self.folder / "DB").mkdir()
        (self.folder / "preferences.json").write_text('{"Language": 2, "Name": "A b"}')
        with contextlib.closing(sqlite3.connect(self.folder / "DB/game.db")) as database, database:
            database.execute("CREATE TABLE state (state_id, state_data)")
            database.execute("INSERT INTO state VALUES ('GameRecordState', ?)", ['{"fans": 5, "shows": [{"a": "#1"}]}'])
        return ["--data-dir", self.folder]

    def test_a_true_script_passes(self):
        (self.folder / "light.play").write_text("tap Canvas/#2  # the switch\nuntil text \"lamp is\"\n")
        output = self.output("""
            include light.play
            tap 0.96,0.08
            until gone Lamp
            press Switch
            move 0.5,0.5 0.2
            release
            until gone Lamp
            tap Field
            type "Ann\\n"
            expect text "Ann"
            tap Crate
            tap Latch
            back
            include light.play
            shot out/lit.png
            restart
            until node Switch
            until touchable Switch
            until gone Lamp
            expect record fans 5
            expect record shows.0 {"a": "#1"}
            expect pref Language 2
            expect pref Name "A b"
            frames
            tree
        """, *self.write_saves())
        self.assertRegex(output, r"frames \d+ median [\d.]+ p99 [\d.]+ worst [\d.]+ memory \d+\n")
        self.assertIn("  Switch [1266,20 80x80]\n", output)
        self.assertTrue((self.folder / "out/lit.png").read_bytes().startswith(b"\x89PNG"))

    def test_drags_and_the_wheel_scroll(self):
        output = self.output("tree\ndrag List 0.85,0.3 0.3\nwait 3\ntree\nmove List 0\nwheel -2\nwait 3\ntree")
        resting, dragged, wheeled = map(int, re.findall(r"Rows \[\d+,(-?\d+)", output))
        self.assertLess(dragged, resting - 100)
        self.assertLess(wheeled, dragged - 100)

    def test_what_slides_is_touchable_once_it_stands(self):
        # Pulled past its top, the list springs back, with its first row on view all the way.
        output = self.output("drag List 0.85,0.7 0.3\nuntil touchable Row\ntree\nwait 2\ntree")
        reached, later = re.findall(r" Row \[(-?\d+,-?\d+)", output)
        self.assertEqual(reached, later)

    def test_frames_of_any_step_cover_the_waits_and_the_drags(self):
        for step, fewest, most in [("0.05", 200, 200), ("irregular", 20, 300)]:
            with self.subTest(step):
                output = self.output("frames\nwait 10\nframes\ntree\ndrag List 0.85,0.3 0.3\nwait 3\ntree",
                                     "--frame-step", step)
                frames = int(re.findall(r"frames (\d+)", output)[1])
                self.assertTrue(fewest <= frames <= most, frames)
                resting, dragged = map(int, re.findall(r"Rows \[\d+,(-?\d+)", output))
                self.assertLess(dragged, resting - 100)
        trees = [self.output("monkey 20\ntree\n" * 3, "--frame-step", "irregular", "--seed", seed) for seed in "778"]
        self.assertEqual(trees[0], trees[1])
        self.assertNotEqual(trees[0], trees[2])
        for step in ("0", "2", "fast"):
            with self.subTest(step):
                self.assert_fails_in_one_line(self.play("wait 1", "--frame-step", step), "frame step")

    def test_a_false_step_fails_at_its_line(self):
        saves = self.write_saves()
        for step, reason in [("tap Buried", "Canvas/Lid would get"), ("tap Lamp", "no active node"),
                             ("tap BehindCrate", "Crate would get"), ("tap Cloud", "takes no touch"),
                             ("until scene Map", "60 seconds"), ("until gone Switch", "60 seconds"),
                             ("until touchable Buried", "60 seconds"), ("until touchable Asleep", "60 seconds"),
                             ('expect text "lamp"', "no label"), ("expect record fans 6", "it is 5"),
                             ("expect record coins 0", "has no coins"), ("expect pref Language 3", 'it is "2"'),
                             ("wait soon", "not a number"), ("tap", "expected tap T"), ("jump", "no such command"),
                             ('type "open', "not closed"), ("include nothing.play", "cannot read")]:
            with self.subTest(step):
                self.assert_fails_in_one_line(self.play(step, *saves), "-:2:", reason)

    def test_an_if_runs_its_block_only_when_it_holds(self):
        self.output("if node Lamp\ntap Lamp\nend\nif gone Lamp\nif node Switch\ntap Switch\nend\nend\nuntil node Lamp")
        for script, reason in [("if node Lamp", "has no end"), ("end", "no if is open"), ("if Lamp", "expected if")]:
            with self.subTest(script):
                self.assert_fails_in_one_line(self.play(script), "-:2:", reason)

    def test_a_logged_error_fails_unless_it_is_allowed(self):
        (self.folder / "faulty/Scenes").mkdir(parents=True)
        (self.folder / "faulty/Scenes/Start.jsonc").write_text('{"children": [{"name": "A", "Bogus": {}}]}')
        (self.folder / "shots").mkdir()
        for allowed, status in [("Bogus", 0), ("something else", 1)]:
            (self.folder / "shots/a.play").write_text(f'# options: --content ../faulty\nallow "{allowed}"\nuntil node A')
            self.assertEqual(self.run_program(BUILD / "nuvo-play", "shots/a.play").returncode, status)

    def test_names_and_texts_from_outside_are_written_printable(self):
        # An album tile is named after its picture's file, which may be named anything.
        name = "x\nerror: FAKE\x1b[2J\x9b\u202e.png"
        (self.folder / "hostile/Scenes").mkdir(parents=True)
        (self.folder / "hostile/Scenes/Start.jsonc").write_text(json.dumps({"children": [
            {"name": "Canvas", "rect": {}, "Canvas": {"mode": "Overlay"}, "children": [
                {"name": "Buried", "rect": {"anchor": "left", "position": [100, 0]}, "Image": {}, "Button": {}},
                {"name": name, "rect": {"anchor": "left", "position": [100, 0]}, "Image": {}, "children": [
                    {"name": "Caption", "rect": {}, "Label": {"text": "a\u2028error: b\x85"}}]}]}]}))
        content = ("--content", self.folder / "hostile")
        escaped = "x\\nerror: FAKE\\x1b[2J\\u009b\\u202e.png"
        tree = self.output("tree", *content)
        self.assertIn(f"  {escaped} [", tree)
        self.assertIn(' "a\\u2028error: b\\u0085"\n', tree)
        self.assertEqual(len(tree.splitlines()), 4, tree)
        failure = self.play("tap Buried", *content)
        self.assert_fails_in_one_line(failure, f"Canvas/{escaped}", "would get the touch")

    def test_the_seed_decides_the_game(self):
        trees = [self.output("monkey 40\ntree\n" * 5, "--seed", seed) for seed in ("7", "7", "8")]
        self.assertEqual(trees[0], trees[1])
        self.assertNotEqual(trees[0], trees[2])


unittest.main()
