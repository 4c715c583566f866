"""What a start of the game finds in a data folder: the progress record, the girl's clothes, the shows and their
pictures, and whether the database is whole."""
import contextlib
import json
import pathlib
import shutil
import sqlite3
import tempfile

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def saved_record(folder):
    """The record as the next start finds it: a copy is opened, so that a left journal is rolled back there."""
    folder = pathlib.Path(folder)
    with tempfile.TemporaryDirectory() as copy:
        if (folder / "DB").exists():
            shutil.copytree(folder / "DB", copy, dirs_exist_ok=True)
        with contextlib.suppress(sqlite3.Error), contextlib.closing(sqlite3.connect(f"{copy}/game.db")) as database:
            row = database.execute("SELECT state_data FROM state WHERE state_id = 'GameRecordState'").fetchone()
            return json.loads(row[0]) if row else {}
    return {}


def integrity(folder):
    """"ok", or what the database's own check finds wrong; a missing database is whole."""
    live = pathlib.Path(folder) / "DB/game.db"
    if not live.exists():
        return "ok"
    try:
        with contextlib.closing(sqlite3.connect(f"file:{live}?mode=ro", uri=True)) as database:
            return "; ".join(row[0] for row in database.execute("PRAGMA integrity_check"))
    except sqlite3.Error as error:
        return str(error)


def left_drafts(*folders):
    """The drafts of cut writes that are still there; a start removes those that no running game holds."""
    return sorted(str(draft) for folder in folders for draft in pathlib.Path(folder).rglob(".*.nuvo-draft-*"))


def girls_clothes(record):
    return json.loads(record.get("characterRecordData") or "{}").get("clothesContentString", "").split(";")


def kept_clothes(record):
    """Her clothes as they are kept: a stored outfit always has the first shape of nails, whatever the nail salon put
    on her for the visit."""
    return [item for item in girls_clothes(record) if not item.startswith("nail_nail_item_")]


def is_dressed(clothes):
    def wears(kind):
        return any(kind in item for item in clothes)
    return all(map(wears, ["_girl_body_", "_girl_head_"])) and (
        wears("dressup_dress_item") or wears("dressup_top_item") and wears("dressup_bottom_item"))


def is_whole_png(file):
    """A PNG that ends where its last chunk says; a cut or overwritten file does not."""
    try:
        data = pathlib.Path(file).read_bytes()
    except OSError:
        return False
    return data.startswith(PNG_SIGNATURE) and data.endswith(b"IEND\xaeB`\x82")


def broken_show(folder, record):
    """What is wrong with the last show of the record, if anything: its text or its picture."""
    shows = record.get("showRecordList") or []
    if not shows:
        return None
    try:
        show = json.loads(shows[-1])
    except json.JSONDecodeError as error:
        return f"its record is not JSON: {error}"
    for field in ("showName", "allCloths", "animOrderIndex", "sceneModels"):
        if not show.get(field):
            return f"its record has no {field}"
    picture = show.get("preViewTexturePath")
    if picture and not is_whole_png(pathlib.Path(folder) / f"{picture}.png"):
        return f"its picture {picture} is not a whole PNG"
    return None


def losses(before, after):
    """What the record `after` has lost of `before`: fans, the girl's clothes, or shows."""
    found = []
    if after.get("fansValue", 0) < before.get("fansValue", 0):
        found.append(f"fans went from {before.get('fansValue')} to {after.get('fansValue')}")
    if before.get("characterRecordData") and kept_clothes(after) != kept_clothes(before):
        found.append(f"her clothes went from {girls_clothes(before)} to {girls_clothes(after)}")
    kept = before.get("showRecordList") or []
    if (after.get("showRecordList") or [])[:len(kept)] != kept:
        found.append("a saved show is gone or changed")
    return found
