"""A game that is killed, or finds its files damaged or its disk full, starts again and keeps what it could read."""
import contextlib
import json
import os
import pathlib
import random
import re
import shutil
import sqlite3
import sys
import time
import unittest

from programs import BUILD, TO_MAP, ProgramTest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools/faults"))
import kills  # noqa: E402
import runs  # noqa: E402
from saves import girls_clothes, is_dressed, saved_record  # noqa: E402

PLAY = BUILD / "nuvo-play"
FIRST_DAY = pathlib.Path(__file__).resolve().parents[1] / "play/first_day.play"
STEPS = pathlib.Path(__file__).resolve().parents[1] / "play/steps"
# Without its preferences the game asks the age again.
TO_MAP_ASKED = f"include {STEPS}/to_cover.play\ntap Play\nuntil scene Map\nwait 3\n"
DRESSES = "models/dresses/dressup_dress_item_004_1.model.glb"
SHOW = FIRST_DAY.parent / "show.play"
# The map's list of saved shows, drawn. After a first show the map has two calls to put off.
SHOWS = (f"tap Invitation/Later\nwait 3\ninclude {STEPS}/decline_call.play\n"
         "until node Video\nwait 4\ntap Video\nuntil node VideoExit\nwait 1\nshot shows.png\n")


def truncated(data):
    return data[:len(data) // 2]


def set_show_record(folder, record):
    with contextlib.closing(sqlite3.connect(folder / "DB/game.db")) as database, database:
        database.execute("UPDATE state SET state_data = ? WHERE state_id = 'GameRecordState'", [json.dumps(record)])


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
        outcomes = kills.kill_at_random_moments(BUILD, [FIRST_DAY], 50, 4, 11, self.folder, progress=False)
        for outcome in outcomes:
            with self.subTest(moment=round(outcome.moment, 2)):
                self.assertEqual(outcome.failures, [])

    def test_a_damaged_file_gets_a_clear_line_and_is_kept_beside_a_game_that_starts(self):
        saved, _ = self.first_day()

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

    def after_a_show(self):
        """A profile with one saved show and its picture, from the show's own script."""
        folder = self.folder / "shown"
        self.assert_plays(runs.play(BUILD, folder / "data", [SHOW], folder / "home"))
        return folder

    def test_a_damaged_show_or_picture_gets_a_clear_line_and_the_game_plays_on(self):
        shown = self.after_a_show()
        record = saved_record(shown / "data")
        show = json.loads(record["showRecordList"][0])
        picture = f"{show['preViewTexturePath']}.png"

        def garbage(data):
            return random.Random(len(data)).randbytes(len(data) or 64)

        for what, damage, line in [("record", truncated, "cannot be read"), ("record", garbage, "cannot be read"),
                                   ("picture", truncated, "is damaged"), ("picture", garbage, "cannot be read")]:
            with self.subTest(what=what, damage=damage.__name__):
                folder = self.folder / "damaged"
                shutil.rmtree(folder, ignore_errors=True)
                shutil.copytree(shown, folder)
                if what == "record":
                    text = damage(record["showRecordList"][0].encode()).decode("latin-1")
                    set_show_record(folder / "data", record | {"showRecordList": [text]})
                else:
                    (folder / "data" / picture).write_bytes(damage((shown / "data" / picture).read_bytes()))
                result = runs.play(BUILD, folder / "data", ["-"], folder / "home",
                                   stdin=f'allow "{line}"\n{TO_MAP}{SHOWS}')
                self.assert_plays(result)
                self.assertIn(line, result.stderr)

    def test_a_damaged_photo_or_album_picture_gets_a_clear_line_and_the_album_shows_the_rest(self):
        home = self.folder / "home"
        runs.make_home(home)
        pictures = home / "Pictures"
        (pictures / "Nuvo").mkdir()
        whole = (pictures / "balloons.png").read_bytes()
        (pictures / "Nuvo/photo.png").write_bytes(whole[:len(whole) // 2])
        (pictures / "sunflower.png").write_bytes(random.Random(1).randbytes(4096))
        result = runs.play(BUILD, self.folder / "data", ["-"], home, stdin=(
            f"include {STEPS}/to_studio.play\ntap Button_SwitchToCameraImageBg\nuntil gone Camera_Back/Waiting\n"
            "tap Button_SwitchToImageBg\nuntil node Button_PickImageFromAlbum\n"
            "wait 1\ntap Button_PickImageFromAlbum\nuntil node balloons/Picture\nwait 2\nshot album.png\ntap balloons\n"
            "until gone Grid\nwait 1\n"))
        self.assert_plays(result)
        for file in ("Nuvo/photo.png", "sunflower.png"):
            self.assertIn(f"{pictures / file} is not a picture that can be shown", result.stderr)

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
