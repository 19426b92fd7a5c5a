"""gfx/select.jpg: title menu, keeper creation and name/team pages, flags and the small faces."""

from svg import Sheet, rect, line, label, text, group, circle, poly, FONT, FONT_NARROW
from style import (INK, GOLD, GOLD_DK, PANEL, STEEL, STEEL_LT, NAVY, NAVY2, CREAM, CREAM_DK, WHITE, button,
                   dark_plate, trough, sign_button, arrow_button, gauge_fill, stripes)
import scenes
import sheet_faces
import sheet_small
from sheet_launcher import logo

SITE_OPACITY = 0.5  # how bright the painted normal look of a lit-only button is


def title_background(sheet, w, h):
    out = scenes.stand_scene(sheet, w, h, 250, seed=5)
    out += rect(0, 0, w, h, "#000000", opacity=0.25)
    out += logo(sheet, 444, 70, 52)
    out += label(444, 96, "THE GOALKEEPER CAREER GAME", 12, fill="#dfe6ee")
    # the keeper, full stretch, with the ball at his fingertips
    out += sheet_small.emblem(sheet, 150, 330, 4.2)
    # ID-photo frame for the face, with a silhouette while none is chosen
    out += rect(130, 4, 83, 96, GOLD_DK, stroke=INK, stroke_width=1) + rect(133, 7, 77, 90, INK)
    out += group(sheet_faces.silhouette(sheet), 135, 9, scale=(73 / 176, 86 / 208))
    # dark board behind the three menu buttons, so their faded looks read
    out += rect(326, 134, 236, 208, "#060c18", opacity=0.78, rx=8, stroke=GOLD_DK, stroke_width=1.5)
    return out


def menu_button(sheet, w, h, lbl):
    return button(sheet, w, h, lbl, size=17, radius=8)


def credits_plate(w, h):
    return rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, CREAM, stroke=GOLD_DK, stroke_width=2, rx=4) + \
        rect(6, 6, w - 12, 3, GOLD, opacity=0.8)


def creation_panel(sheet, w, h, regions):
    bg = sheet.linear([(0, "#13264a"), (1, "#0a1528")])
    out = rect(0, 0, w, h, INK) + rect(2, 2, w - 4, h - 4, bg, stroke=GOLD, stroke_width=2, rx=6)
    out += rect(11, 20, w - 23, h - 30, "#060e1c", opacity=0.55)
    out += label(w / 2, 38, "CREATE YOUR GOALKEEPER", 17, fill=GOLD, style="italic")
    out += label(w / 2, 62, "Spend all 30 points on four skills.", 11, fill="#dfe6ee", shadow=None, weight="normal")
    out += label(w / 2, 78, "Hold a skill name for help.", 11, fill="#dfe6ee", shadow=None, weight="normal")
    px, py = 254, 103  # the panel's place on screen
    sl, st = regions["T-PANEL"][:2]
    for k in range(4):
        l, t, r, b = regions[f"T-TROUGH{k + 1}"]
        out += rect(8, t - st - 4, w - 16, 24, "#ffffff", opacity=0.04)
        out += trough(l - sl, t - st, r - l, b - t)
    l, t, r, b = regions["T-POINTS"]
    out += rect(l - sl, t - st, r - l, b - t, "#050a14", stroke=GOLD, stroke_width=1.5, rx=3)
    out += label(54, t - st + 15, "POINTS LEFT", 11, fill=GOLD, family=FONT_NARROW)
    out += line(20, 220, w - 20, 220, STEEL, 1)
    return out


def flags(sheet, w, h, nation):
    """National flags, 43 x 30 with a dark border."""
    out = rect(0, 0, w, h, INK)
    x, y, fw, fh = 1, 1, w - 2, h - 2
    if nation == "GER":
        out += rect(x, y, fw, fh / 3, "#111111") + rect(x, y + fh / 3, fw, fh / 3, "#dd1f26") + \
            rect(x, y + 2 * fh / 3, fw, fh / 3, "#f7c600")
    elif nation == "ESP":
        out += rect(x, y, fw, fh, "#c8102e") + rect(x, y + fh / 4, fw, fh / 2, "#ffc400")
    elif nation == "FRA":
        out += rect(x, y, fw / 3, fh, "#1d3f9e") + rect(x + fw / 3, y, fw / 3, fh, "#f5f5f5") + \
            rect(x + 2 * fw / 3, y, fw / 3, fh, "#e1252f")
    elif nation == "ENG":
        out += rect(x, y, fw, fh, "#f5f5f5") + rect(x + fw / 2 - 3, y, 6, fh, "#cf1020") + \
            rect(x, y + fh / 2 - 3, fw, 6, "#cf1020")
    elif nation == "ITA":
        out += rect(x, y, fw / 3, fh, "#009246") + rect(x + fw / 3, y, fw / 3, fh, "#f5f5f5") + \
            rect(x + 2 * fw / 3, y, fw / 3, fh, "#ce2b37")
    elif nation == "NED":
        out += rect(x, y, fw, fh / 3, "#ae1c28") + rect(x, y + fh / 3, fw, fh / 3, "#f5f5f5") + \
            rect(x, y + 2 * fh / 3, fw, fh / 3, "#21468b")
    out += rect(x, y, fw, fh / 2, "#ffffff", opacity=0.12)
    return out


NATIONS = ["GER", "ESP", "FRA", "ENG", "ITA", "NED"]


def list_panel(sheet, w, h, regions):
    ll, lt = regions["T-LIST"][:2]
    out = rect(0, 0, w, h, INK) + rect(1, 1, w - 2, h - 2, "#0b172c", stroke=STEEL_LT, stroke_width=1.5, rx=4)

    def local(rid):
        l, t, r, b = regions[rid]
        return l - ll, t - lt, r - l, b - t
    x, y, fw, fh = local("T-NAME")
    out += rect(x, y, fw, fh, "#050a14", stroke=GOLD, stroke_width=1.5, rx=3)
    for i, code in enumerate(NATIONS):
        fx, fy = (25 if i < 3 else 85), 42 + 52 * (i % 3)
        out += rect(fx - 2, fy - 2, 47, 34, "#050a14", rx=2)
        out += label(fx + 21.5, fy + 39, code, 9, fill="#9fb2cc", shadow=None)
    x, y, fw, fh = local("T-CLUBS")
    out += rect(x - 2, y - 4, fw + 2, fh + 6, "#050a14", stroke=STEEL, stroke_width=1, rx=3)
    # a rule under the nation's name, then one between each two of the five club rows
    out += line(x + 4, 63.5, x + fw - 6, 63.5, GOLD_DK, 1, opacity=0.8)
    for r in range(4):
        out += line(x + 4, 92.5 + 25 * r, x + fw - 6, 92.5 + 25 * r, STEEL, 1, opacity=0.6)
    sx, sy, sw, sh = (regions["T-START-SITE"][0] - ll, regions["T-START-SITE"][1] - lt, *regions.size("T-START"))
    out += group(start_button(sheet, sw, sh), sx, sy, opacity=SITE_OPACITY)
    return out


def start_button(sheet, w, h):
    return button(sheet, w, h, "START", size=16, tone="green")


def skill_label(sheet, w, h, name):
    out = button(sheet, w, h, radius=4, tone="steel")
    out += label(10, h / 2, name, 12, anchor="start")
    out += circle(w - 12, h / 2, 7, GOLD, stroke=INK, stroke_width=1)
    out += label(w - 12, h / 2, "?", 10, fill=INK, shadow=None)
    return out


def footer(sheet, w, h, regions, which):
    bg = sheet.linear([(0, "#13264a"), (1, "#0a1528")])
    out = rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, bg, stroke=GOLD, stroke_width=2, rx=5)
    fl, ft = regions[which][:2]
    if which == "T-FOOT1":
        for site, lit, lbl in (("T-RESET-SITE", "T-RESET", "RESET"), ("T-NEXT-SITE", "T-NEXT", "NEXT")):
            l, t = regions[site][:2]
            out += group(button(sheet, *regions.size(lit), lbl, size=15), l - fl, t - ft, opacity=SITE_OPACITY)
        out += scenes.ball(w / 2, h / 2, 11)
    else:
        out += label(w / 2, 24, "Type your name, choose a nationality and", 11, weight="normal")
        out += label(w / 2, 42, "one of the five clubs, then press START", 11, weight="normal")
    return out


def help_panel(w, h):
    return rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, "#0a1528", stroke=GOLD, stroke_width=2, rx=5) + \
        line(14, 30, w - 14, 30, GOLD_DK, 1)


def chosen_club(sheet, w, h):
    """The plate under the chosen club's name in the start list: a lit button's blue and gold."""
    fill = sheet.linear([(0, "#3f86e0"), (1, "#163a72")])
    return rect(0, 0, w, h, "#050a14") + rect(0.5, 0.5, w - 1, h - 1, fill, stroke=GOLD, stroke_width=1, rx=3)


def chosen_nation(w, h):
    """The gold ring round the chosen nation's flag; the flag is drawn lit over its middle."""
    return rect(0, 0, w, h, "#050a14") + rect(1, 1, w - 2, h - 2, INK, stroke=GOLD, stroke_width=2, rx=2)


def skill_bar(sheet, w, h):
    return rect(0, 0, w, h, gauge_fill(sheet)) + rect(0, 0, w, h / 3, "#ffffff", opacity=0.25) + \
        rect(0, h - 2, w, 2, "#000000", opacity=0.3)


def build(w, h, regions):
    s = Sheet(w, h, NAVY)
    s.at(regions["T-BG"], title_background(s, *regions.size("T-BG")))
    for k, name in ((1, "NEW CAREER"), (2, "CONTINUE GAME"), (3, "QUIT GAME")):
        bw, bh = regions.size(f"T-M{k}")
        s.at(regions[f"T-M{k}"], menu_button(s, bw, bh, name))
        s.at(regions[f"T-M{k}-SITE"], menu_button(s, bw, bh, name), opacity=SITE_OPACITY)
    s.at(regions["T-CRED"], credits_plate(*regions.size("T-CRED")))
    s.at(regions["T-PANEL"], creation_panel(s, *regions.size("T-PANEL"), regions))
    s.at(regions["T-FOOT1"], footer(s, *regions.size("T-FOOT1"), regions, "T-FOOT1"))
    s.at(regions["T-FOOT2"], footer(s, *regions.size("T-FOOT2"), regions, "T-FOOT2"))
    s.at(regions["T-LIST"], list_panel(s, *regions.size("T-LIST"), regions))
    for i, code in enumerate(NATIONS):
        s.at(regions[f"T-NAT{i + 1}"], flags(s, *regions.size(f"T-NAT{i + 1}"), code))
    s.at(regions["T-START"], start_button(s, *regions.size("T-START")))
    for k, name in enumerate(("HANDLING", "REFLEXES", "JUMPING", "CHARISMA")):
        s.at(regions[f"T-LBL{k + 1}"], skill_label(s, *regions.size(f"T-LBL{k + 1}"), name))
    s.at(regions["T-MINUS"], sign_button(s, *regions.size("T-MINUS"), "-"))
    s.at(regions["T-PLUS"], sign_button(s, *regions.size("T-PLUS"), "+"))
    s.at(regions["T-PREV"], arrow_button(s, *regions.size("T-PREV"), -1))
    s.at(regions["T-NEXTF"], arrow_button(s, *regions.size("T-NEXTF"), 1))
    s.at(regions["T-RESET"], button(s, *regions.size("T-RESET"), "RESET", size=15))
    s.at(regions["T-NEXT"], button(s, *regions.size("T-NEXT"), "NEXT", size=15))
    s.at(regions["T-HELP"], help_panel(*regions.size("T-HELP")))
    s.at(regions["T-BAR"], skill_bar(s, *regions.size("T-BAR")))
    s.at(regions["T-CLUBSEL"], chosen_club(s, *regions.size("T-CLUBSEL")))
    s.at(regions["T-NATSEL"], chosen_nation(*regions.size("T-NATSEL")))
    for n in range(1, 10):
        l, t, r, b = regions[f"T-FACE{n}"]
        # faces 1..4 are one row taller: the extra bottom row is frame colour
        s.at((l, t, r, b), rect(0, 0, r - l, b - t, INK) + sheet_faces.small(s, sheet_faces.draw(s, n)))
    return s
