"""gfx/main2.jpg: training, statistics and contract backgrounds, page buttons, opinion scale, popup."""

from svg import Sheet, rect, line, label, text, group, circle, path, FONT_NARROW
from style import (INK, GOLD, GOLD_DK, STEEL, STEEL_LT, NAVY, WHITE, RED, button, tile_button, dark_plate,
                   trough, red_bar, stripes)
import icons
import scenes
import training_art
import contract_art

SITE_OPACITY = 0.5


def header(sheet, w):
    """The shared top of the training, statistics and contract screens (rows 0..129)."""
    bg = sheet.linear([(0, "#13264a"), (1, "#08111f")])
    out = rect(0, 0, w, 130, bg) + rect(0, 0, w, 130, stripes(sheet))
    out += red_bar(sheet, w)
    out += rect(3, 27, 96, 94, "#050a14", opacity=0.6, rx=8)
    out += rect(112, 24, 522, 96, "#050a14", opacity=0.45, rx=6)
    out += line(0, 126.5, w, 126.5, GOLD_DK, 1, cap="butt")
    out += rect(0, 127, w, 3, "#0a1528")
    return out


def panel_bg(sheet, w, h):
    bg = sheet.linear([(0, "#0a1528"), (1, "#060d1a")])
    return rect(0, 0, w, h, bg) + rect(0, 0, w, h, stripes(sheet))


def box(l, t, r, b, fill="#050b16"):
    return rect(l + 0.5, t + 0.5, r - l - 1, b - t - 1, fill, stroke=STEEL, stroke_width=1, rx=3)


def training_background(sheet, w, h, regions):
    out = panel_bg(sheet, w, h) + header(sheet, w)
    for site, lit, lbl, tone in (("M-RESET-SITE", "M-RESET", "RESET", "blue"), ("M-DONE-SITE", "M-DONE", "DONE", "green")):
        l, t, r, b = regions[site]
        out += group(button(sheet, r - l, b - t, lbl, size=13, tone=tone, radius=5), l, t, opacity=SITE_OPACITY)
    l, t, r, b = regions["M-CLEAR-SITE"]
    out += group(training_art.clear_button(sheet, r - l, b - t), l, t, opacity=SITE_OPACITY)
    l, t, r, b = regions["N-TSLOTS"]
    for k in range(5):
        x = l + 50 * k
        out += rect(x - 1.5, t - 1.5, 51, 51, "#03070f", stroke=GOLD_DK, stroke_width=1.5, rx=3)
        out += rect(x + 0.5, t + 0.5, 47, 47, "#0c1830", stroke=STEEL, stroke_width=1)
    l, t, r, b = regions["N-TLIST"]
    out += box(l - 2, t - 2, r, b)
    for i in range(1, 6):
        out += line(l + 2, 218 + 19 * i + 0.5, r - 4, 218 + 19 * i + 0.5, STEEL, 1, opacity=0.5)
    l, t, r, b = regions["N-TPIC"]
    out += rect(l - 2.5, t - 0.5, r - l + 5, b - t + 3, "#050b16", stroke=GOLD_DK, stroke_width=1.5)
    out += group(icons.cone(0, 0, 40), (l + r) / 2, (t + b) / 2, opacity=0.12, scale=1.6)
    for rid in ("N-TDESC", "N-TEFF", "N-TSKILLS"):
        out += box(*regions[rid])
    for k in range(5):
        out += trough(408, 346 + 25 * k, 110, 19)
    out += line(312, 342.5, 622, 342.5, STEEL, 1, opacity=0.7)
    return out


def statistics_background(sheet, w, h, regions):
    top = regions["N-STBG"][1]
    out = panel_bg(sheet, w, h)
    l, t, r, b = regions["N-STPAGE"]
    out += rect(l + 0.5, t - top + 0.5, r - l - 1, b - t - 1, "#050b16", stroke=STEEL, stroke_width=1, rx=3)
    for site, lit, d in (("M-PREV-SITE", "M-PREV", -1), ("M-NEXTP-SITE", "M-NEXTP", 1)):
        l, t, r, b = regions[site]
        from style import arrow_button
        out += group(arrow_button(sheet, r - l, b - t, d), l, t - top, opacity=SITE_OPACITY)
    out += label(520, 28, "CHOOSE A PAGE", 14, fill=GOLD, style="italic")
    out += line(430, 44, 610, 44, GOLD_DK, 1)
    return out


def popup(sheet, w, h):
    bar = sheet.linear([(0, "#d21d26"), (1, "#7e0b12")])
    out = rect(0, 0, w, h, INK) + rect(1, 1, w - 2, h - 2, "#0a1528", stroke=GOLD, stroke_width=2)
    out += rect(2, 2, w - 4, 25, bar) + line(2, 27.5, w - 2, 27.5, GOLD, 1, cap="butt")
    return out


def opinion_scale(sheet, w, h):
    out = rect(0, 0, w, h, "#050b16") + line(5.5, 3, 5.5, 52, STEEL_LT, 1) + line(5, 52.5, w, 52.5, STEEL_LT, 1)
    colours = ["#c4161f", "#d2342a", "#dd5a2c", "#e6822f", "#efaa31", "#f3c33c", "#c3c23a", "#8fbe3e", "#5cba43", "#3fbf4a"]
    for k in range(1, 11):
        x0 = 30 * k - 24
        hgt = 6 + 4.4 * k
        out += rect(x0 + 3, 51 - hgt, 24, hgt, colours[k - 1], stroke=INK, stroke_width=1)
        out += rect(x0 + 3, 51 - hgt, 24, 3, "#ffffff", opacity=0.3)
    out += rect(0, 54, w, 12, "#03060c")
    return out


def attitude_panel(sheet, w, h):
    out = rect(0, 0, w, h, INK) + rect(1, 1, w - 2, h - 2, "#08111f", stroke=GOLD_DK, stroke_width=1.5, rx=3)
    for r in range(5):
        out += rect(15.5, 38.5 + 30 * r, 318, 20, "#ffffff", opacity=0.05, stroke=STEEL, stroke_width=1,
                    stroke_opacity=0.5)
    return out


def build(w, h, regions):
    s = Sheet(w, h, NAVY)
    s.at(regions["N-TRBG"], training_background(s, *regions.size("N-TRBG"), regions))
    s.at(regions["N-STBG"], statistics_background(s, *regions.size("N-STBG"), regions))
    whole = contract_art.background(s, 640, 350)
    s.at(regions["N-CONL"], whole)
    s.at(regions["N-CONR"], group(whole, -320, 0))
    s.at(regions["N-CONPNL"], attitude_panel(s, *regions.size("N-CONPNL")))
    tiles = {"N-PG4": ("SCORERS", icons.boot_ball), "N-PG5": ("FIXTURES", icons.calendar),
             "N-PG6": ("TEAM", lambda x, y, k: icons.shirt(x, y, k, "#c4161f", WHITE, "1")),
             "N-CBTN": ("CONTRACT", icons.contract), "N-COACH": ("COACH TALK", icons.coach)}
    for rid, (lbl, icon) in tiles.items():
        bw, bh = regions.size(rid)
        s.at(regions[rid], tile_button(s, bw, bh, lbl, icon, icon_size=45))
    s.at(regions["N-OPIN"], opinion_scale(s, *regions.size("N-OPIN")))
    s.at(regions["N-POPUP"], popup(s, *regions.size("N-POPUP")))
    return s
