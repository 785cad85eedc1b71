"""The daily challenge: one deal for every date that the calendar can show."""

import calendar

YEARS = range(2020, 2031)
FIRST_DEAL = 500001
DEAL_COUNT = 79940
# Shares no factor with DEAL_COUNT, so stepping by it spreads over all the deals and meets none twice.
STRIDE = 7919


def rows():
    days = [(year, day) for year in YEARS for day in range(1, 366 + calendar.isleap(year))]
    return [
        {"id": f"{year}_{day}", "year": year, "dayIndex": day, "LevelId": FIRST_DEAL + step * STRIDE % DEAL_COUNT}
        for step, (year, day) in enumerate(days, 1)
    ]
