"""A write of the game that fails, or a disk that fills up while a show is saved: a clear line, no crash, and a next
start that finds every save whole."""
import pathlib
import re
import sys
import unittest

from programs import BUILD, TO_MAP, ProgramTest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools/faults"))
import runs  # noqa: E402
import writes  # noqa: E402

SCRIPTS = pathlib.Path(__file__).resolve().parents[1] / "play"
SHOW, SPA = SCRIPTS / "show.play", SCRIPTS / "spa.play"


class FailingWritesTest(ProgramTest):
    def test_a_full_disk_while_a_show_is_saved_gets_a_clear_line_and_the_game_plays_on(self):
        shim = writes.build_shim(self.folder)
        writes_of = writes.FailingWrites(BUILD, shim, self.folder)
        traced = writes_of.run(SHOW, self.folder / "traced", FAILING_WRITE_TRACE="1")
        self.assertEqual(traced.returncode, 0, traced.stderr)
        number = re.search(r"^failing-write: write (\d+), .*/\.?ShowRecordTexture_", traced.stderr, re.MULTILINE)
        self.assertIsNotNone(number, "the show saves no picture")
        folder = self.folder / "full"
        result = writes_of.run(SHOW, folder, number=int(number[1]), FAILING_WRITE_ON="1",
                               FAILING_WRITE_ERROR="ENOSPC")
        self.assertIsNone(runs.crash_of(result), result.stderr)
        self.assertIn("No space left", result.stderr)
        self.assertIn("could not be kept", result.stderr)
        again = runs.play(BUILD, folder / "data", ["-"], folder / "home", stdin=TO_MAP)
        self.assertEqual(again.returncode, 0, again.stderr)

    def test_a_failing_write_in_the_spa_gets_a_clear_line_and_costs_no_save(self):
        writes_of = writes.FailingWrites(BUILD, writes.build_shim(self.folder), self.folder)
        total = writes_of.count(SPA)
        self.assertGreater(total, 0)
        for outcome in runs.run_all([lambda number=number: writes_of.fail(SPA, number)
                                     for number in writes.numbers_to_fail(total, 8)], 3, progress=False):
            with self.subTest(write=outcome.number):
                self.assertEqual(outcome.failures, [])


unittest.main()
