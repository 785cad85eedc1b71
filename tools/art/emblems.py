"""The devices that badges and cups bear: outlines about 100 units across, filled by the even-odd rule."""

from sketch import disc, polar, polygon, rounded


def _petals(count, outer, inner):
    step = 360 / count
    outline = "M{:.1f} {:.1f}".format(*polar(inner, -step / 2))
    for index in range(count):
        points = (polar(outer, (index - 0.62) * step), polar(outer, (index + 0.62) * step), polar(inner, (index + 0.5) * step))
        outline += "C" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)
    return outline + "Z"


def _shifted_star(x, y, radius):
    corners = (polar(radius * (0.48 if index % 2 else 1), 36 * index) for index in range(10))
    return polygon((x + right, y + down) for right, down in corners)


ACORN = "M-36-6C-36-28-18-34-5-35L-3-49H7L5-35C18-34 36-28 36-6ZM-29 1H29C29 26 14 38 0 49C-14 38-29 26-29 1Z"
ANCHOR = ("M-5-23A14 14 0 1 1 5-23V-16H22V-6H5V33Q24 30 30 17L21 14 42 0 46 25 39 21Q28 42 0 49Q-28 42-39 21L-46 25-42 0"
          "-21 14-30 17Q-24 30-5 33V-6H-22V-16H-5Z" + disc(5.5, 0, -36))
APPLE = "M0-20C24-36 46-18 41 10C37 34 20 52 0 42C-20 52-37 34-41 10C-46-18-24-36 0-20ZM0-28Q0-50 24-50Q24-30 0-28Z"
BOLT = "M-8-48H26L9-14H34L-18 50-5 6H-30Z"
BOOK = "M-4-26Q-22-40-46-33V31Q-22 25-4 38ZM4-26Q22-40 46-33V31Q22 25 4 38Z"
BRILLIANT = "M-26-36H26L47-12H-47ZM-46-6H-21L-6 38ZM46-6H21L6 38ZM-15-6H15L0 46Z"
BULB = "M-14 22C-14 8-32 2-32-17A32 31 0 0 1 32-17C32 2 14 8 14 22Z" + rounded(-14, 28, 28, 8, 4) + rounded(-9, 41, 18, 8, 4)
CARDS = rounded(-14, -42, 56, 82, 7) + "M14-22 29-1 14 20-1-1ZM-21-35V36Q-27 38-29 31L-46-23Q-47-29-41-31Z"
CHEVRONS = "".join(f"M0 {top}l38 22v17l-38-22-38 22v-17Z" for top in (-48, -22, 4))
COMET = _shifted_star(16, -14, 36) + "M-14-6-48 22-10 4ZM-10 22-44 48-1 28ZM18 18-8 50 26 22Z"
COMPASS = polygon(polar((50, 14, 33, 14)[index % 4], 22.5 * index) for index in range(16)) + disc(5)
CORONET = "M-37 20-48-28-21-6 0-42 21-6 48-28 37 20Z" + rounded(-38, 27, 76, 12, 4) + disc(6, 0, 2)
CRESCENT = "M4-46A46 46 0 1 0 44 16A37 37 0 0 1 4-46Z" + _shifted_star(26, -16, 16)
CUP = ("M-27-42H27V-34H46Q46-2 20 4Q15 12 6 15V28Q22 30 24 44H-24Q-22 30-6 28V15Q-15 12-20 4Q-46-2-46-34H-27Z"
       "M27-26H37Q36-12 25-6ZM-27-26H-37Q-36-12-25-6Z")
FIN = "M-34 18C-26-14-2-38 32-44C20-22 20 0 32 18Q16 26 0 16Q-16 26-34 18ZM-46 26Q-23 38 0 26Q23 38 46 26V37Q23 49 0 37Q-23 49-46 37Z"
FIR = "M0-50 22-22H12L33 4H20L42 33H7V48H-7V33H-42L-20 4H-33L-12-22H-22Z"
FLAME = ("M0-50C6-26 36-14 36 14A36 34 0 0 1-36 14C-36 0-30-10-22-18Q-20-6-13-4C-16-22-10-38 0-50Z"
         "M0 6C-18 22-16 38 0 38S18 22 0 6Z")
FLEUR_DE_LIS = ("M0-50C22-26 12-12 6 8H-6C-12-12-22-26 0-50ZM12 8C14-26 50-26 48-2Q46 10 35 11C40-6 24-8 21 8Z"
                "M-12 8C-14-26-50-26-48-2Q-46 10-35 11C-40-6-24-8-21 8Z" + rounded(-23, 13, 46, 9, 4)
                + "M5 27Q13 38 0 50Q-13 38-5 27ZM11 27h8q2 8 11 8q-14 10-19-8ZM-11 27h-8q-2 8-11 8q14 10 19-8Z")
FLOWER = _petals(5, 68, 20) + disc(10)
HOURGLASS = (rounded(-33, -47, 66, 10, 4) + rounded(-33, 37, 66, 10, 4)
             + "M-26-32H26Q26-10 6 0Q26 10 26 32H-26Q-26 10-6 0Q-26-10-26-32ZM-17-25Q-16-19-12-16H12Q16-19 17-25Z")
INFINITY = ("M0-10C20-38 52-28 52 0S20 38 0 10C-20 38-52 28-52 0S-20-38 0-10Z"
            "M10 0C22 20 39 15 39 0S22-20 10 0ZM-10 0C-22 20-39 15-39 0S-22-20-10 0Z")
KEY = "M-7-3A24 24 0 1 1 7-3V18H25V28H15V35H25V46H-7Z" + disc(10, 0, -26)
KNIGHT = ("M-24 30C-24 10-4 6-4-8Q-14-2-22-3L-31 4-42-7-20-34-16-49-5-39C28-38 38-6 30 30Z" + disc(3.5, -15, -22)
          + rounded(-32, 36, 70, 11, 4))
LOTUS = ("M0-42C22-18 20 10 0 28C-20 10-22-18 0-42ZM9 29C22 14 25-4 22-18Q30-26 40-27C44 0 34 22 9 29Z"
         "M-9 29C-22 14-25-4-22-18Q-30-26-40-27C-44 0-34 22-9 29ZM6 35Q34 32 43 10L53 11Q44 46 6 35ZM-6 35Q-34 32-43 10L-53 11Q-44 46-6 35Z")
MAPLE = ("M0-50 10-30 21-35 16-6 29-19 33-10 47-13 42 4 48 9 22 26 24 35 3 31V49H-3V31L-24 35-22 26-48 9-42 4-47-13-33-10"
         "-29-19-16-6-21-35-10-30Z")
MORTARBOARD = "M0-36 50-13 0 10-50-13ZM-28 4 0 17 28 4V25Q0 44-28 25ZM38-1 44-4V18L48 34H34L38 18Z"
MOUNTAINS = "M-50 34-10-42 13 0 24-16 50 34ZM-10-26-22-3-14-8-9 0-4-8 2-4Z"
SAILBOAT = "M-44 26H44L30 44H-30ZM3-50Q36-18 38 19H3ZM-4-36V19H-38Z"
SHIELD = "M0-46Q18-34 38-34V0Q38 32 0 48Q-38 32-38 0V-34Q-18-34 0-46Z" + _shifted_star(0, 0, 22)
SNOWFLAKE = polygon(
    polar(radius, 60 * arm + side * angle) for arm in range(6) for side in (-1, 1)
    for radius, angle in ((9, 30), (21, 12), (34, 26), (39, 19), (32, 7.5), (49, 5))[::-side])
SPROUT = "M-4 44V14C-32 16-46-2-46-24C-22-24-6-16-1 0C2-26 18-40 46-40C46-10 30 4 5 6V44Z"
STAR = _shifted_star(0, 3, 50)
SUN = "".join(polygon([polar(31, angle - 11), polar(52 - angle % 60 / 4, angle), polar(31, angle + 11)])
              for angle in range(0, 360, 30)) + disc(25)
SWORD = "M0-52 11-36 8 14H25V24H5V36A8 8 0 1 1-5 36V24H-25V14H-8L-11-36Z"
TARGET = disc(45) + disc(35) + disc(26) + disc(16) + disc(8)
TEMPLE = "M0-46 46-22V-16H-46V-22Z" + "".join(f"M{x}-10h12v38h-12Z" for x in (-39, -17, 5, 27)) + "M-46 33H46V43H-46Z"
TOWER = "M-32-44H-17V-32H-8V-44H8V-32H17V-44H32V-18L23-10 28 44H10V24A10 10 0 0 0-10 24V44H-28L-23-10-32-18ZM-4-16h8v16h-8Z"
TRIDENT = "M0-52 12-30H5V2Q24 2 24-20H17L31-42 40-20H34Q34 12 5 13V50H-5V13Q-34 12-34-20H-40L-31-42-17-20H-24Q-24 2-5 2V-30H-12Z"
UMBRELLA = ("M0-44C28-44 47-24 47 2Q36-8 24 2Q14-6 4 0V33A14 14 0 0 1-24 33H-16A6 6 0 0 0-4 33V0Q-14-6-24 2Q-36-8-47 2"
            "C-47-24-28-44 0-44Z")
JIGSAW = "M-38-24H-16A14 14 0 1 1 2-24H24V-2A14 14 0 1 1 24 16V38H2A13 13 0 1 0-16 38H-38V16A13 13 0 1 0-38-2Z"
