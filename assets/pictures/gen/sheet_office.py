"""gfx/office.jpg: season-end offers page and summary page, and the two offer buttons."""

from svg import Sheet, rect, line, label, text, group, circle, path, poly, FONT_NARROW
from style import INK, GOLD, GOLD_DK, STEEL, NAVY, WHITE, CREAM, CREAM_DK, button, red_bar, stripes
import icons
import scenes

SITE_OPACITY = 0.5


def _panel_bg(sheet, w, h):
    bg = sheet.linear([(0, "#0e1c36"), (1, "#060d1c")])
    return rect(0, 0, w, h, bg) + rect(0, 0, w, h, stripes(sheet))


def manager_office(sheet, w, h):
    """The manager at his desk, a window on the stadium behind him (0..340 x 22..295)."""
    wall = sheet.linear([(0, "#2b4168"), (1, "#16223c")])
    out = rect(0, 0, w, h, wall)
    out += rect(20, 18, 150, 100, "#0d1a30", stroke=GOLD_DK, stroke_width=4)
    out += group(scenes.stand_scene(sheet, 146, 96, 56, seed=71, lights=False), 22, 20)
    out += rect(196, 24, 40, 52, "#8a5a3a", stroke=INK, stroke_width=2) + rect(202, 30, 28, 40, "#f5f1e2")
    out += icons.trophy(216, 50, 22)
    out += rect(250, 30, 66, 44, "#f5f7fb", stroke=INK, stroke_width=1.5)
    out += path("M258,64 L272,48 L286,56 L306,38", stroke="#2f9e44", stroke_width=2)
    out += scenes.figure("talk", 150, 210, 3.2, "#20242c", shorts="#20242c", skin="#c98c62")
    out += rect(0, 190, w, h - 190, "#5a3e28", stroke=INK, stroke_width=1.5)
    out += rect(0, 190, w, 7, "#7a5636")
    out += group(icons.contract(0, 0, 40), 260, 226, rotate=(8, 0, 0), scale=1.1)
    out += group(icons.contract(0, 0, 40), 226, 232, rotate=(-10, 0, 0), scale=1.0)
    out += scenes.ball(60, 220, 14)
    return out


def offers_background(sheet, w, h, regions):
    out = _panel_bg(sheet, w, h) + red_bar(sheet, w)
    out += group(manager_office(sheet, 340, 273), 0, 22)
    out += line(340.5, 22, 340.5, 296, GOLD_DK, 1)
    out += rect(352.5, 66.5, 271, 233, "#03070f", stroke=STEEL, stroke_width=1, rx=3)
    out += rect(0, 296, w, 144, "#050b16") + line(0, 296.5, w, 296.5, GOLD_DK, 1)
    out += rect(27.5, 325.5, 295, 82, "#03070f", stroke=STEEL, stroke_width=1, rx=3)
    out += rect(352.5, 325.5, 271, 110, "#03070f", stroke=STEEL, stroke_width=1, rx=3)
    out += label(488, 48, "OFFERS FOR NEXT SEASON", 14, fill=GOLD, style="italic")
    for site, lit in (("O-STAY-SITE", "O-STAY"), ("O-ACC-SITE", "O-ACC")):
        l, t = regions[site][:2]
        out += group(offer_plate(sheet, *regions.size(lit), "green" if lit == "O-ACC" else "blue"), l, t,
                     opacity=SITE_OPACITY)
    return out


def offer_plate(sheet, w, h, tone):
    """Button plate without a label: the game writes the caption on it."""
    return button(sheet, w, h, tone=tone, radius=6)


def newspaper(sheet, w, h):
    out = rect(0, 0, w, h, "#ece6d4", stroke=INK, stroke_width=2)
    out += text(w / 2, 32, "THE FOOTBALL TIMES", 15, INK, family="DejaVu Serif")
    out += line(10, 42, w - 10, 42, INK, 2) + line(10, 46, w - 10, 46, INK, 1)
    out += text(w / 2, 74, "SEASON REVIEW", 23, INK, family="DejaVu Serif")
    photo = group(scenes.stand_scene(sheet, w - 40, 150, 70, seed=72), 20, 90)
    out += rect(18, 88, w - 36, 154, INK) + photo
    out += group(scenes.figure("catch", 0, 0, 3.0, "#2f9e44", gloves="#b8f04a"), w / 2, 236)
    out += scenes.ball(w / 2, 150, 10)
    for col in range(2):
        for i in range(14):
            x = 18 + col * (w - 36) / 2
            out += line(x, 262 + i * 11, x + (w - 36) / 2 - 12 - (i % 5 == 4) * 40, 262 + i * 11, "#8a8478", 2.5,
                        cap="butt")
    return out


def summary_background(sheet, w, h):
    out = _panel_bg(sheet, w, h) + red_bar(sheet, w)
    out += rect(14.5, 56.5, 328, 418, "#03070f", stroke=STEEL, stroke_width=1, rx=3)
    desk = sheet.linear([(0, "#3d2b1d"), (1, "#2a1d13")])
    out += rect(345, 22, w - 345, h - 22, desk)
    out += group(newspaper(sheet, 268, 420), 360, 40, rotate=(3, 134, 210))
    out += group(icons.whistle(0, 0, 40), 370, 452, scale=1.1)
    return out


def build(w, h, regions):
    s = Sheet(w, h, NAVY)
    s.at(regions["O-OFFBG"], offers_background(s, *regions.size("O-OFFBG"), regions))
    s.at(regions["O-STAY"], offer_plate(s, *regions.size("O-STAY"), "blue"))
    s.at(regions["O-ACC"], offer_plate(s, *regions.size("O-ACC"), "green"))
    s.at(regions["O-SUMBG"], summary_background(s, *regions.size("O-SUMBG")))
    return s
