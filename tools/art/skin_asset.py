"""Writes the data asset that tells the game which pictures and colours make up each card-front skin.

Usage: skin_asset.py OUTPUT
"""

import json
import sys
from pathlib import Path

from cards.courts import JACK, KING, QUEEN
from cards.faces import RANKS, paper_name, picture_name
from cards.skins import SKINS
from cards.suits import SUITS


def entry(skin_id, skin):
    def per_suit(kind, *rank):
        return [picture_name(skin_id, kind, suit, *rank) for suit in SUITS]

    has_second_paper = len(skin.papers) > 1
    return {
        "_id": skin_id,
        "_imgCardBg": paper_name(skin_id, 0),
        "_isNeedSecondBg": has_second_paper,
        "_imgCardBg2": paper_name(skin_id, 1) if has_second_paper else "",
        "_imgCardValue": [picture_name(skin_id, "number", rank) for rank in RANKS],
        "_imgCardType": per_suit("rightpattern"),
        "_imgCardDown": per_suit("mainpattern"),
        "_colors": skin.inks,
        "_isShowLight": skin.sheen,
        "_isNeedFixJQK": True,
        "_imgCardDownJ": per_suit("mainpattern", JACK),
        "_imgCardDownQ": per_suit("mainpattern", QUEEN),
        "_imgCardDownK": per_suit("mainpattern", KING),
    }


def main(output):
    entries = [entry(skin_id, skin) for skin_id, skin in enumerate(SKINS)]
    output.parent.mkdir(parents=True, exist_ok=True)
    asset = {"_highLight": "img_card_highlight", "_frontSkinItemScriptables": entries}
    output.write_text(json.dumps(asset, indent=1), encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
