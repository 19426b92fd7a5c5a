"""The options screen background (main.jpg rows 480..959): slot list, volumes, check boxes, difficulty."""

from svg import rect, line, label, group, FONT_NARROW
from style import INK, GOLD, GOLD_DK, STEEL, STEEL_LT, NAVY, red_bar, trough, checkbox, radio, stripes
import icons


def background(sheet, w, h, regions):
    top = regions["M-OPTBG"][1]

    def local(rid):
        l, t, r, b = regions[rid]
        return l, t - top, r - l, b - t
    bg = sheet.linear([(0, "#0e1c36"), (1, "#060d1c")])
    out = rect(0, 0, w, h, bg) + rect(0, 0, w, h, stripes(sheet))
    out += red_bar(sheet, w)
    # save-slot list: ten rows with separators
    x, y, sw, sh = local("M-SLOTS")
    out += rect(x - 2.5, y - 2.5, sw + 5, sh + 5, "#03070f", stroke=GOLD_DK, stroke_width=1.5, rx=3)
    for r in range(10):
        out += rect(x, y + 34 * r, sw, 34, "#0b1830" if r % 2 == 0 else "#0e1d3a")
    for r in range(1, 10):
        out += line(x, y + 34 * r + 0.5, x + sw, y + 34 * r + 0.5, "#56657d", 1, cap="butt")
    # right column: headings, volume troughs, check boxes and the difficulty radios
    out += rect(440.5, 16.5, 196, 152, "#03070f", opacity=0.6, rx=6, stroke=STEEL, stroke_width=1)
    out += rect(420.5, 206.5, 216, 238, "#03070f", opacity=0.6, rx=6, stroke=STEEL, stroke_width=1)
    out += label(522, 218, "SOUND", 11, fill=GOLD, family=FONT_NARROW)
    for rid, name, y_mid in (("M-MUSBAR", "MUSIC", 243), ("M-SFXBAR", "EFFECTS", 283)):
        x, y, tw, th = local(rid)
        out += trough(x, y, tw, th)
        out += label(442, y_mid, name, 9, fill="#dfe6ee", family=FONT_NARROW)
    for site, name in (("M-MKFS-SITE", "FULLSCREEN"), ("M-MKARC-SITE", "ARCADE SAVES")):
        x, y, bw, bh = local(site)
        out += group(checkbox(bw, bh, False), x, y)
        out += label(500, y + bh / 2, name, 11, anchor="start", family=FONT_NARROW)
    out += label(540, 376, "DIFFICULTY", 11, fill=GOLD, family=FONT_NARROW)
    for site, name in (("M-MKEASY-SITE", "EASY"), ("M-MKMED-SITE", "MEDIUM"), ("M-MKHARD-SITE", "HARD")):
        x, y, bw, bh = local(site)
        out += group(radio(bw, bh, False), x, y)
        out += label(x + bw / 2, 428, name, 9, family=FONT_NARROW)
    return out
