"""A child's afternoon: half an hour of game time over every place, with the game started again three times."""
import pathlib
import sys
import unittest

from programs import BUILD, ProgramTest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools/faults"))
import afternoon  # noqa: E402


class AfternoonTest(ProgramTest):
    def test_half_an_hour_logs_no_error_keeps_the_database_whole_and_the_memory_flat(self):
        outcome = afternoon.afternoon(BUILD, rounds=9, restarts=3, work=self.folder)
        self.assertEqual(outcome.failures, [], f"memory {outcome.memory} MB")
        self.assertGreaterEqual(outcome.minutes, 30)


unittest.main()
