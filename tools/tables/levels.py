"""The level ladder: experience, titles and rewards."""

# Each title and the number of levels that bear it. Early titles are short, so a new player soon earns the next.
TITLES = {
    "BEGINNER": 2, "NOVICE": 2, "APPRENTICE": 3, "AMATEUR": 3, "RECRUIT": 3, "PATHFINDER": 4, "GRADUATE": 4,
    "ENTHUSIAST": 4, "JOURNEYMAN": 4, "ADVENTURER": 5, "NEW_STAR": 5, "AFICIONADO": 5, "SKILLED": 5, "SEASONED": 5,
    "SPECIALIST": 6, "VETERAN": 6, "EXPERT": 6, "PRO": 6, "CARD_SHARK": 6, "GENIUS": 6, "SUPERSTAR": 7,
    "ACE": 7, "CHAMPION": 7, "PEAK": 7, "MASTER": 7, "COUNT": 7, "MARSHAL": 7, "LORD": 8,
    "DOMINATE": 8, "LEGEND": 8, "IMMORTAL": 8, "ANCIENT": 8, "DIVINE": 8, "DEMIGOD": 8, "GOD": 9,
}

# A win earns 580 at most. Every level needs more, so that no win jumps over a level and its reward.
FIRST_NEED = 585
# The festival opens at this level. A win in two minutes earns 300, so it is about eight wins away.
FESTIVAL_LEVEL = 5
EARLY_GROWTH = 5
LATER_GROWTH = 40

NO_REWARD, RANDOM_THEME, COINS, MAGIC, WHOLE_SKIN = -2, -1, 0, 1, 6


def need(level):
    early = min(level, FESTIVAL_LEVEL - 1)
    return FIRST_NEED + EARLY_GROWTH * (early - 1) + LATER_GROWTH * (level - early)


def reward(level, skin_by_level):
    if level == 1:
        return NO_REWARD, ""
    if level in skin_by_level:
        return WHOLE_SKIN, skin_by_level[level]
    if level % 5 == 0:
        return MAGIC, str(1 + level // 50)
    if level % 2 == 0:
        return RANDOM_THEME, ""
    return COINS, str(200 + 50 * (level // 20))


def rows(skins):
    """The ladder; `skins` are the rows of the card-front table, which says at what level each skin is given."""
    skin_by_level = {int(skin["GotByLevelUpIndex"]): skin["id"] for skin in skins}
    titles = [(badge, title) for badge, (title, span) in enumerate(TITLES.items(), 1) for _ in range(span)]
    ladder = []
    total = 0
    for level, (badge, title) in enumerate(titles, 1):
        reward_type, reward_param = reward(level, skin_by_level)
        ladder.append({
            "id": level, "LevelIndex": level, "TotalExp": total, "NeedExp": need(level),
            "RewardType": reward_type, "RewardParam": reward_param,
            "ImgName": f"img_level_title_{badge}", "LanguageKey": f"LEVEL_UP_{title}",
        })
        total += need(level)
    return ladder
