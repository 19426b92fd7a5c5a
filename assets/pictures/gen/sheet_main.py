"""gfx/main.jpg: career main and options backgrounds, their buttons, training sprites."""

from svg import Sheet, rect, line, label, text, group, circle, FONT, FONT_NARROW
from style import (INK, GOLD, GOLD_DK, PANEL, STEEL, STEEL_LT, NAVY, CREAM, CREAM_DK, WHITE, button, tile_button,
                   resting_tile, icon_tile, dark_plate, light_plate, trough, red_bar, gauge_fill, title_strip, checkbox, radio,
                   sign_button, arrow_button, stripes)
import icons
import scenes
import sheet_faces
import sheet_small
import sheet_options
import training_art


def career_background(sheet, w, h, regions):
    out = scenes.stand_scene(sheet, w, h, 190, seed=21)
    shade = sheet.linear([(0, "#050b18", 0.97), (0.5, "#050b18", 0.92), (0.58, "#050b18", 0.3),
                          (1, "#050b18", 0.2)], 0, 0, 1, 0)
    out += rect(0, 0, w, h, shade)
    out += rect(0, 0, w, h, stripes(sheet))
    out += red_bar(sheet, w)
    out += group(sheet_small.emblem(sheet, 0, 0, 1.6), 68, 214, opacity=0.35)
    # portrait frame with the empty silhouette
    l, t, r, b = regions["M-FACEFRAME"]
    out += rect(l - 6, t - 5, r - l + 12, b - t + 10, GOLD_DK, stroke=INK, stroke_width=1.5, rx=3)
    out += group(sheet_faces.silhouette(sheet), l, t)
    for rid in ("M-NAMEPLATE", "M-PRESTIGE", "M-TPOINTS", "M-RANKING"):
        l, t, r, b = regions[rid]
        out += group(dark_plate(r - l, b - t, border=GOLD_DK, fill="#0a1528"), l, t)
    l, t, r, b = regions["M-LEAGUEDAY"]
    out += rect(l, t, r - l, b - t, "#0a1528", opacity=0.7, rx=3)
    # condition gauge: trough, scale marks and label
    l, t, r, b = regions["M-CONDTROUGH"]
    out += rect(l, t, r - l, b - t, "#050a14", stroke=GOLD_DK, stroke_width=1.5)
    for i in range(1, 8):
        y = t + 4 + i * 175 / 8
        out += line(l + 1, y, l + 3.5, y, STEEL_LT, 1, cap="butt")
    out += label((l + r) / 2, b + 10, "CONDITION", 11, fill=GOLD, family=FONT_NARROW)
    l, t, r, b = regions["M-CONDWORD"]
    out += group(light_plate(r - l, b - t), l, t)
    out += hub_sites(sheet, regions)
    return out


# The hub's five buttons: label, icon, tone. The game draws each faded over its painted normal look
# (its site) and lights it under the pointer.
HUB_TILES = {
    "M-NEXT": ("NEXT MATCH", icons.ball, "green"), "M-TRAIN": ("TRAINING", icons.cone, "blue"),
    "M-STATS": ("STATISTICS", icons.bars, "blue"), "M-CONTR": ("CONTRACT", icons.contract, "blue"),
    "M-OPTS": ("OPTIONS", icons.gear, "steel"),
}
NEXT_LABEL = 10.5  # the main action's label, half a size up from the other long labels


def hub_tile_args(rid, bw, bh):
    lbl, icon, tone = HUB_TILES[rid]
    main = rid == "M-NEXT"
    return dict(lbl=lbl, icon_fn=icon, tone=tone, icon_size=min(bw, bh) * (0.42 if main else 0.5),
                label_size=NEXT_LABEL if main else None)


def hub_sites(sheet, regions):
    """A dark seat round each hub button and its normal look on it; NEXT MATCH, the main action,
    gets a green rim and a soft glow so it stands out of the crowd behind it."""
    out = ""
    for rid in HUB_TILES:
        l, t, r, b = regions[rid + "-SITE"]
        if rid == "M-NEXT":
            glow = sheet.radial([(0, "#48d35a", 0.6), (0.62, "#48d35a", 0.5), (1, "#48d35a", 0)])
            out += rect(l - 30, t - 30, r - l + 60, b - t + 60, glow)
            out += rect(l - 4.5, t - 4.5, r - l + 9, b - t + 9, "#050b18", opacity=0.92, rx=12, stroke="#48d35a",
                        stroke_width=1.5)
        else:
            out += rect(l - 4.5, t - 4.5, r - l + 9, b - t + 9, "#050b18", opacity=0.8, rx=12, stroke=STEEL,
                        stroke_width=1)
        out += group(resting_tile(sheet, r - l, b - t, **hub_tile_args(rid, r - l, b - t)), l, t)
    return out


def condition_strip(sheet, w, h):
    fill = gauge_fill(sheet, horizontal=False)
    out = rect(0, 0, w, h, fill)
    out += rect(0, 0, w * 0.35, h, "#ffffff", opacity=0.18)
    for y in range(0, h, 7):
        out += line(0, y + 0.5, w, y + 0.5, "#000000", 1, cap="butt", opacity=0.18)
    return out


def build(w, h, regions):
    s = Sheet(w, h, NAVY)
    s.at(regions["M-BG"], career_background(s, *regions.size("M-BG"), regions))
    s.at(regions["M-OPTBG"], sheet_options.background(s, *regions.size("M-OPTBG"), regions))
    for rid in HUB_TILES:
        bw, bh = regions.size(rid)
        s.at(regions[rid], tile_button(s, bw, bh, **hub_tile_args(rid, bw, bh)))
    tiles = {
        "M-BACK": ("BACK", icons.back_arrow, "steel"), "M-EXIT": ("EXIT", icons.door, "red"),
        "M-PG1": ("MY STATS", icons.keeper_star, "blue"), "M-PG2": ("RANKING", icons.trophy, "blue"),
        "M-PG3": ("LEAGUE", icons.table_rows, "blue"),
    }
    for rid, (lbl, icon, tone) in tiles.items():
        bw, bh = regions.size(rid)
        s.at(regions[rid], tile_button(s, bw, bh, lbl, icon, tone=tone, icon_size=min(bw, bh) * 0.5))
    s.at(regions["M-COND"], condition_strip(s, *regions.size("M-COND")))
    for rid, lbl in (("M-LOAD", "LOAD"), ("M-SAVE", "SAVE"), ("M-DEL", "DELETE")):
        s.at(regions[rid], button(s, *regions.size(rid), lbl, size=16))
    for rid in ("M-MKFS", "M-MKARC"):
        s.at(regions[rid], checkbox(*regions.size(rid), True))
    for rid in ("M-MKEASY", "M-MKMED", "M-MKHARD"):
        s.at(regions[rid], radio(*regions.size(rid), True))
    for rid, sign in (("M-MUSDN", "-"), ("M-MUSUP", "+"), ("M-SFXDN", "-"), ("M-SFXUP", "+")):
        s.at(regions[rid], sign_button(s, *regions.size(rid), sign))
    s.at(regions["M-PREV"], arrow_button(s, *regions.size("M-PREV"), -1))
    s.at(regions["M-NEXTP"], arrow_button(s, *regions.size("M-NEXTP"), 1))
    s.at(regions["M-TSTAT"], title_strip(s, *regions.size("M-TSTAT"), "STATISTICS"))
    s.at(regions["M-TCON"], title_strip(s, *regions.size("M-TCON"), "CONTRACT & COACH", 21))
    s.at(regions["M-TTRN"], title_strip(s, *regions.size("M-TTRN"), "TRAINING"))
    s.at(regions["M-DONE"], button(s, *regions.size("M-DONE"), "DONE", size=13, tone="green", radius=5))
    s.at(regions["M-RESET"], button(s, *regions.size("M-RESET"), "RESET", size=13, radius=5))
    s.at(regions["M-CLEAR"], training_art.clear_button(s, *regions.size("M-CLEAR")))
    for n, icon in enumerate(training_art.ICONS, start=1):
        bw, bh = regions.size(f"M-IC{n}")
        s.at(regions[f"M-IC{n}"], icon_tile(s, bw, bh, icon(bw / 2, bh / 2, bw * 0.72)))
    for n in range(1, 5):
        s.at(regions[f"M-TP{n}"], training_art.SCENES[n - 1](s, *regions.size(f"M-TP{n}")))
    wide = training_art.friendly_scene(s, 250, 125)
    s.at(regions["M-TP5A"], wide)
    s.at(regions["M-TP5B"], group(wide, -125, 0))
    bw, bh = regions.size("M-SKBAR")
    s.at(regions["M-SKBAR"], rect(0, 0, bw, bh, gauge_fill(s)) + rect(0, 0, bw, bh / 3, "#ffffff", opacity=0.25)
         + rect(0, bh - 2, bw, 2, "#000000", opacity=0.3))
    return s
