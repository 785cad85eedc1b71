"""Usage: check_content.py SHARE

Checks that the built content holds together: whatever a table row, the skin asset or a key constant names is there,
every text is translated with its placeholders, and the tables keep the promises that the game relies on.
"""

import datetime
import json
import re
import sqlite3
import sys
from collections import Counter
from contextlib import closing
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "tables"))

import table  # noqa: E402
import texts  # noqa: E402

MOST_EXPERIENCE_OF_A_WIN = 580
OWN_SCRIPTS = ("ja", "ko", "cn", "zh", "ru")
KEPT_WORDS = {"OK"}
WHOLE_SKIN_REWARD = "6"
FIRST_DAY, LAST_DAY = datetime.date(2020, 1, 1), datetime.date(2030, 12, 31)
# Table, column, and where the game looks for the picture that the column names.
PICTURE_COLUMNS = [
    ("Boardskin", "ImgName", "{0}_png/{0}"),
    ("Boardskin", "ImgName", "themebagthumbnail/{0}"),
    ("Cardbackskin", "ImgName", "*/{0}"),
    ("Cardfrontskin", "ImgName", "themebagthumbnail/{0}"),
    ("Levelup", "ImgName", "{0}_png/{0}"),
    ("Dial", "ImgName", "dial/{0}"),
    ("Bonusitem", "AssetPath", "*/{0}"),
]


def column(rows, name):
    return [row[name] for row in rows]


def repeated(values):
    return [value for value, count in Counter(values).items() if count > 1]


def key_constants(header):
    return set(re.findall(r"KEY\((\w+)\);", (ROOT / header).read_text(encoding="utf-8")))


def id_faults(_share, tables):
    for name, rows in tables.items():
        for row_id in repeated(column(rows, "id")):
            yield f"{name} has the id {row_id} twice"


def picture_faults(share, tables):
    for name, picture_column, place in PICTURE_COLUMNS:
        for picture in sorted(set(column(tables[name], picture_column))):
            if not any((share / "art").glob(place.format(picture) + ".png")):
                yield f"{name} names the missing picture {place.format(picture)}"


def skin_faults(share, tables):
    asset = json.loads((share / "Data/frontskinscriptable.json").read_text(encoding="utf-8"))
    entries = asset["_frontSkinItemScriptables"]
    if not entries or entries[0]["_id"] != 0:
        yield "the first entry of the skin asset must be the default skin 0"
    for skin in sorted(set(column(tables["Cardfrontskin"], "id")) ^ {str(entry["_id"]) for entry in entries}):
        yield f"skin {skin} needs both a row of the skin table and an entry of the skin asset"
    pictures = {asset["_highLight"]}
    for entry in entries:
        for name, value in entry.items():
            if name.startswith("_img"):
                pictures.update([value] if isinstance(value, str) else value)
    for picture in sorted(pictures - {""}):
        if not any((share / "art").glob(f"*/{picture}.png")):
            yield f"the skin asset names the missing picture {picture}"


def effect_faults(share, tables):
    template = (ROOT / "assets/ui/screens/BoardEffects.qml").read_text(encoding="utf-8")
    effects = set(re.findall(r'objectName: "(\w+)"', template))
    for effect in sorted(set(column(tables["Boardskin"], "EffName")) - effects - {"null"}):
        yield f"Boardskin names the missing board effect {effect}"


def sound_faults(share, _tables):
    sounds = {path.stem for path in share.glob("sounds/*.wav")}
    for key in sorted(sounds ^ key_constants("foundation/audio/GSoundKey.h")):
        yield f"the sound {key} needs both a recipe and a key constant"


def text_faults(_share, tables):
    rows = {row["id"]: row for row in tables["Language"]}
    for key in sorted(set(rows) ^ key_constants("foundation/l10n/GLanguageKey.h")):
        yield f"{key} needs both a text and a key constant"
    titles = set(column(tables["Levelup"], "LanguageKey"))
    for key in sorted((titles | set(column(tables["Cardfrontskin"], "LanguageKey"))) - set(rows)):
        yield f"a table names the missing text {key}"
    for language in texts.LANGUAGES:
        for key, row in rows.items():
            if not row[language].strip():
                yield f"{key} has no text in {language}"
            elif texts.markup(row[language]) != texts.markup(row["en"]):
                yield f"{key} has other placeholders in {language} than in English"
        # The title list merges titles of equal name.
        for title in repeated(rows[key][language] for key in titles & set(rows)):
            yield f"two level titles read {title} in {language}"
    # A script of its own leaves no English word standing, as on a badge, but for those that it uses as they are.
    for language in OWN_SCRIPTS:
        for key, row in rows.items():
            if row[language] == row["en"] and re.search("[A-Za-z]", row["en"]) and row["en"] not in KEPT_WORDS:
                yield f"{key} is in English in {language}"


def daily_deal_faults(share, tables):
    rows = tables["Dailychallenge"]
    with closing(sqlite3.connect((share / "Data/games_v1").as_uri() + "?mode=ro", uri=True)) as database:
        query = "SELECT games.id FROM games JOIN decks ON decks.id = games.deck WHERE win = 1"
        winnable = {str(deal) for (deal,) in database.execute(query)}
    deals = column(rows, "LevelId")
    for deal in sorted(set(deals) - winnable):
        yield f"the daily deal {deal} is not a winnable deal of the database"
    for deal in repeated(deals):
        yield f"the daily deal {deal} is used twice"
    days = {(row["year"], row["dayIndex"]) for row in rows}
    for date in map(datetime.date.fromordinal, range(FIRST_DAY.toordinal(), LAST_DAY.toordinal() + 1)):
        if (str(date.year), str(date.timetuple().tm_yday)) not in days:
            yield f"{date} has no daily deal"


def reward_faults(_share, tables):
    levels = tables["Levelup"]
    for level in levels:
        if int(level["NeedExp"]) <= MOST_EXPERIENCE_OF_A_WIN:
            yield f"one win can skip level {level['LevelIndex']} and its reward"
    given = {(row["RewardParam"], row["LevelIndex"]) for row in levels if row["RewardType"] == WHOLE_SKIN_REWARD}
    promised = {(row["id"], row["GotByLevelUpIndex"]) for row in tables["Cardfrontskin"]}
    for skin, level in sorted(given ^ promised):
        if level != "-1":
            yield f"the skin table and the level table disagree on skin {skin} at level {level}"
    if sum(map(int, column(tables["Dial"], "weight"))) != 100:
        yield "the weights of the wheel do not add up to 100"


def order_faults(_share, tables):
    # The game walks skin ids and places from 0 up, and draws the wheel's row k in slot k.
    skins, slots = tables["Cardfrontskin"], tables["Dial"]
    for name, values in (("skin ids", column(skins, "id")), ("skin places", column(skins, "Index"))):
        if sorted(map(int, values)) != list(range(len(values))):
            yield f"the {name} are not 0 to {len(values) - 1}"
    if column(slots, "id") != [str(slot) for slot in range(len(slots))]:
        yield f"the wheel's ids are not 0 to {len(slots) - 1} in table order"


def beaten_share_faults(_share, tables):
    covered = 0
    for row in tables["Beatplayer"]:
        if int(row["Min"]) != covered:
            yield f"the beaten-players range {row['id']} starts at {row['Min']} and not at {covered}"
        covered = int(row["Max"]) + 1


def gift_faults(share, tables):
    amounts = json.loads((share / "Data/rewardcenterdatascriptable.json").read_text(encoding="utf-8"))
    days = [key for key in column(tables["Language"], "id") if re.fullmatch(r"DAILY_GIFT_DAY_\d+", key)]
    if len(amounts["_rewardSignCoinNums"]) != len(days):
        yield f"the daily gift has {len(amounts['_rewardSignCoinNums'])} amounts for {len(days)} day labels"


def main(share):
    tables = {path.stem.removesuffix("Template"): table.read(path) for path in share.glob("Template/*.txt")}
    checks = (
        id_faults, picture_faults, skin_faults, effect_faults, sound_faults, text_faults, daily_deal_faults,
        reward_faults, order_faults, beaten_share_faults, gift_faults,
    )
    faults = [fault for check in checks for fault in check(share, tables)]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve())
