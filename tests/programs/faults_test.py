"""A game that is killed, or finds its files damaged or its disk full, starts again and keeps what it could read."""
import concurrent.futures
import contextlib
import json
import os
import pathlib
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import tempfile
import time
import unittest

from programs import BUILD, ProgramTest

PLAY = BUILD / "nuvo-play"
FIRST_DAY = pathlib.Path(__file__).resolve().parents[1] / "play/first_day.play"
STEPS = pathlib.Path(__file__).resolve().parents[1] / "play/steps"
TO_MAP = "until scene CoverPage\nuntil gone FakeBg\ntap Play\nuntil scene Map\nwait 3\n"
# Without its preferences the game asks the age again.
TO_MAP_ASKED = f"include {STEPS}/to_cover.play\ntap Play\nuntil scene Map\nwait 3\n"
DRESSES = "models/dresses/dressup_dress_item_004_1.model.glb"


def saved_record(folder):
    """The record as the next start finds it: a copy is opened, so that a left journal is rolled back there."""
    with tempfile.TemporaryDirectory() as copy:
        if (folder / "DB").exists():
            shutil.copytree(folder / "DB", copy, dirs_exist_ok=True)
        with contextlib.suppress(sqlite3.Error), contextlib.closing(sqlite3.connect(f"{copy}/game.db")) as database:
            row = database.execute("SELECT state_data FROM state WHERE state_id = 'GameRecordState'").fetchone()
            return json.loads(row[0]) if row else {}
    return {}


def girls_clothes(record):
    return json.loads(record.get("characterRecordData") or "{}").get("clothesContentString", "").split(";")


def is_dressed(clothes):
    def wears(kind):
        return any(kind in item for item in clothes)
    return all(map(wears, ["_girl_body_", "_girl_head_"])) and (
        wears("dressup_dress_item") or wears("dressup_top_item") and wears("dressup_bottom_item"))


class FaultsTest(ProgramTest):
    def play(self, folder, script, *options):
        return self.run_program(PLAY, "--data-dir", folder, *options, "-", script=script)

    def assert_plays(self, result):
        self.assertEqual(result.returncode, 0, result.stderr)

    def first_day(self):
        """A profile after the first day, and how long that day took."""
        began = time.monotonic()
        self.assert_plays(self.run_program(PLAY, "--data-dir", self.folder / "saved", FIRST_DAY))
        return self.folder / "saved", time.monotonic() - began

    def test_a_kill_at_any_moment_of_the_first_day_costs_neither_clothes_nor_fans(self):
        _, length = self.first_day()
        dice = random.Random(11)
        moments = [dice.uniform(0, length) for _ in range(50)]

        def kill_and_start_again(number, moment):
            folder = self.folder / f"killed{number}"
            with subprocess.Popen([PLAY, "--data-dir", folder, FIRST_DAY], cwd=self.folder, env=self.env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as game:
                time.sleep(moment)
                game.send_signal(signal.SIGKILL)
            fans = saved_record(folder).get("fansValue", 0)
            result = self.play(folder, "until scene CoverPage\nwait 2\n")
            return moment, fans, result, saved_record(folder)

        with concurrent.futures.ThreadPoolExecutor(4) as pool:
            for moment, fans, result, record in pool.map(kill_and_start_again, range(50), moments):
                with self.subTest(moment=round(moment, 2)):
                    self.assert_plays(result)
                    self.assertGreaterEqual(record.get("fansValue", -1), fans)
                    self.assertTrue(is_dressed(girls_clothes(record)), record.get("characterRecordData"))

    def test_a_damaged_file_gets_a_clear_line_and_is_kept_beside_a_game_that_starts(self):
        saved, _ = self.first_day()

        def truncated(data):
            return data[:len(data) // 2]

        def garbage(data):
            return random.Random(len(data)).randbytes(4096)

        # The portrait on the map is decoded when it is drawn; a file that keeps its name is kept in place.
        for file, damage, line, kept, script in [
                ("DB/game.db", truncated, "is damaged", "DB/game.db.broken", TO_MAP),
                ("DB/game.db", garbage, "is damaged", "DB/game.db.broken", TO_MAP),
                ("preferences.json", truncated, "cannot be read", "preferences.json.broken", TO_MAP_ASKED),
                ("preferences.json", garbage, "cannot be read", "preferences.json.broken", TO_MAP_ASKED),
                ("characterAvatarImage.png", truncated, "is damaged", None, TO_MAP + "shot map.png\n"),
                ("characterAvatarImage.png", garbage, "cannot be read", None, TO_MAP)]:
            with self.subTest(file=file, damage=damage.__name__):
                folder = self.folder / "damaged"
                shutil.rmtree(folder, ignore_errors=True)
                shutil.copytree(saved, folder)
                damaged = damage((saved / file).read_bytes())
                (folder / file).write_bytes(damaged)
                result = self.play(folder, f'allow "{line}"\n{script}')
                self.assert_plays(result)
                self.assertRegex(result.stderr, f"{re.escape(file)}.* {line}")
                self.assertEqual((folder / (kept or file)).read_bytes(), damaged)
                self.assertTrue(is_dressed(girls_clothes(saved_record(folder))))
        # What the damaged database still held is carried over.
        shutil.copytree(saved, folder, dirs_exist_ok=True)
        (folder / "DB/game.db").write_bytes(truncated((saved / "DB/game.db").read_bytes()))
        self.assert_plays(self.play(folder, 'allow "is damaged"\nuntil scene CoverPage\nexpect record fansValue 32\n'))

    def test_a_damaged_bundle_gets_a_clear_line_and_the_game_plays_on(self):
        saved, _ = self.first_day()
        # An installation of links, with one file of its own.
        os.link(PLAY, self.folder / "nuvo-play")
        shutil.copytree(BUILD / "content", self.folder / "content", symlinks=True,
                        copy_function=lambda source, target: os.symlink(os.path.abspath(source), target))
        bundle = self.folder / "content/StreamingAssets/assetbundles_android" / DRESSES
        bundle.unlink()
        bundle.write_bytes(b"glTF" + bytes(100))
        result = self.run_program(self.folder / "nuvo-play", "--data-dir", saved, "-",
                                  script=f'allow "{DRESSES}"\n{TO_MAP}')
        self.assert_plays(result)
        self.assertIn(DRESSES, result.stderr)

    def in_a_small_disk(self, size, script):
        """Plays in a folder on a file system of its own, which fills up before the game writes."""
        disk = self.folder / "disk"
        disk.mkdir(exist_ok=True)
        fill = f'dd if=/dev/zero of="{disk}/filler" bs=4k 2>/dev/null; '
        command = (f'mount -t tmpfs -o size={size} tmpfs "{disk}" && cp -r "{self.folder}/saved" "{disk}/p" && {fill}'
                   f'"{PLAY}" --data-dir "{disk}/p" - && rm "{disk}/filler" && cp -r "{disk}/p" "{self.folder}/after"')
        result = self.run_program("unshare", "--user", "--map-root-user", "--mount", "sh", "-c", command,
                                  script=script)
        if "unshare" in result.stderr or "mount:" in result.stderr:
            self.skipTest(f"no file system of the test's own here: {result.stderr.strip()}")
        return result

    def test_a_full_disk_gets_a_clear_line_and_costs_nothing_saved(self):
        self.first_day()
        allowed = 'allow "No space left"\nallow "disk is full"\nallow "readonly database"\n'
        result = self.in_a_small_disk("2m", allowed + TO_MAP + "back\nwait 2\n")
        self.assert_plays(result)
        self.assertIn("No space left", result.stderr)
        self.assertEqual(saved_record(self.folder / "after")["fansValue"], 32)

        shutil.rmtree(self.folder / "saved")
        (self.folder / "saved").mkdir()
        result = self.in_a_small_disk("256k", allowed + 'allow "cannot be used"\n' + (
            FIRST_DAY.parent / "steps/to_cover.play").read_text() + "tap Play\nuntil scene Map\n")
        self.assert_plays(result)
        self.assertIn("progress will not be saved", result.stderr)


unittest.main()
