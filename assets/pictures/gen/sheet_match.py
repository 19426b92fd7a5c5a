"""gfx/match.jpg: match background, speed and finish buttons, the save panel and its pictures."""

from svg import Sheet, rect, line, label, text, group, circle, path, poly, FONT_NARROW
from style import INK, GOLD, GOLD_DK, STEEL, STEEL_LT, NAVY, WHITE, GRASS_DK, button, stripes
import match_art
import scenes

SITE_OPACITY = 0.5


def match_background(sheet, w, h):
    out = scenes.pitch(sheet, 0, 0, w, h, 16, True)
    out += rect(0, 0, w, h, "#03080f", opacity=0.82)
    out += circle(w / 2, 230, 70, "none", stroke=WHITE, stroke_width=2, opacity=0.12)
    out += line(w / 2, 70, w / 2, 396, WHITE, 2, opacity=0.12)
    # scoreboard: a dark band with lit boxes for the two scores, "VS" and the minute
    board = sheet.linear([(0, "#1c3560"), (1, "#08111f")])
    out += rect(0, 0, w, 12, "#050a14") + rect(0, 12, w, 58, board)
    out += line(0, 12.5, w, 12.5, GOLD_DK, 1) + line(0, 69.5, w, 69.5, GOLD_DK, 1)
    for x in (2, 602):
        out += rect(x + 0.5, 15.5, 35, 28, "#020408", stroke=GOLD, stroke_width=1.5, rx=3)
    out += rect(298.5, 14.5, 38, 20, "#020408", stroke=GOLD_DK, stroke_width=1, rx=3)
    out += rect(298.5, 44.5, 38, 21, "#020408", stroke=GOLD, stroke_width=1.5, rx=3)
    for x in (44, 340):
        out += rect(x + 0.5, 16.5, 254, 24, "#050a14", opacity=0.8, rx=3)
    # line-up boards, commentary box and the speed-button rail
    for x in (26, 327):
        out += rect(x - 0.5, 79.5, 286, 303, "#02050a", opacity=0.85, stroke=STEEL, stroke_width=1)
    out += rect(17.5, 391.5, 596, 54, "#02050a", opacity=0.9, stroke=STEEL, stroke_width=1, rx=3)
    out += rect(0, 447, w, 33, "#02050a")
    out += line(0, 446.5, w, 446.5, GOLD_DK, 1)
    return out


def speed_button(sheet, w, h, lbl=None, arrows=0):
    out = button(sheet, w, h, lbl, size=13, tone="green", radius=5)
    for i in range(arrows):
        cx = w / 2 + (i - (arrows - 1) / 2) * 10
        out += poly([(cx - 4, h / 2 - 7), (cx + 5, h / 2), (cx - 4, h / 2 + 7)], WHITE, stroke=INK, stroke_width=1)
    return out


def finish_bar(sheet, w, h, regions):
    l0, t0 = regions["X-FBAR"][:2]
    fill = sheet.linear([(0, "#1c3560"), (1, "#08111f")])
    out = rect(0, 0, w, h, INK) + rect(1, 1, w - 2, h - 2, fill, stroke=GOLD_DK, stroke_width=1.5)
    out += label(50, h / 2, "FULL TIME", 11, fill=GOLD, family=FONT_NARROW)
    l, t = regions["X-FIN-SITE"][:2]
    out += group(finish_button(sheet, *regions.size("X-FIN")), l - l0, t - t0, opacity=SITE_OPACITY)
    return out


def finish_button(sheet, w, h):
    return button(sheet, w, h, "FINISH", size=15, tone="red", radius=5)


def save_panel(sheet, w, h):
    """The goal seen from the field, dark bands at the top and bottom for the game's text."""
    out = scenes.night_sky(sheet, w, 86) + scenes.crowd(sheet, 0, 46, w, 40, seed=61)
    out += scenes.perspective_pitch(sheet, w, 86, h)
    out += scenes.goal_frame(31, 91, 298, 154, post=6, net_step=12)
    out += rect(0, 0, w, 48, "#050a14") + rect(0, 252, w, h - 252, "#050a14")
    out += line(0, 47.5, w, 47.5, GOLD_DK, 1) + line(0, 252.5, w, 252.5, GOLD_DK, 1)
    out += rect(0.5, 0.5, w - 1, h - 1, "none", stroke=GOLD, stroke_width=1.5)
    return out


def intro_frame(sheet, w, h):
    fill = sheet.linear([(0, "#1c3560"), (1, "#08111f")])
    out = rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, fill, stroke=GOLD, stroke_width=2, rx=5)
    out += rect(12, 10, 184, 139, INK)
    out += label(w / 2, 167, "INCOMING SHOT!", 15, fill=GOLD, style="italic")
    return out


def styles_board(sheet, w, h, regions):
    l0, t0 = regions["X-STYLES"][:2]
    fill = sheet.linear([(0, "#13264a"), (1, "#08111f")])
    out = rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, fill, stroke=GOLD, stroke_width=2, rx=5)
    for i, name in enumerate(("FLYING DIVE", "STANDARD SAVE", "SAFE BLOCK")):
        out += rect(6, 10 + 60 * i, w - 12, 56, "#ffffff", opacity=0.04, rx=4)
        out += label(182, 29 + 60 * i, name, 14, style="italic")
        out += rect(83, 45 + 60 * i, 197, 15, "#050a14", opacity=0.8)
        l, t = regions[f"X-STY{i + 1}-SITE"][:2]
        out += group(match_art.style_icon(sheet, *regions.size(f"X-STY{i + 1}"), i + 1), l - l0, t - t0,
                     opacity=SITE_OPACITY)
    return out


def build(w, h, regions):
    s = Sheet(w, h, NAVY)
    s.at(regions["X-BG"], match_background(s, *regions.size("X-BG")))
    s.at(regions["X-PAUSE"], speed_button(s, *regions.size("X-PAUSE"), "PAUSE"))
    for rid, n in (("X-SLOW", 1), ("X-MED", 2), ("X-FAST", 3)):
        s.at(regions[rid], speed_button(s, *regions.size(rid), arrows=n))
    s.at(regions["X-INST"], speed_button(s, *regions.size("X-INST"), "INSTANT"))
    for n, draw in enumerate(match_art.SHOTS, start=1):
        s.at(regions[f"X-SHOT{n}"], draw(s, *regions.size(f"X-SHOT{n}")))
    s.at(regions["X-FBAR"], finish_bar(s, *regions.size("X-FBAR"), regions))
    s.at(regions["X-FIN"], finish_button(s, *regions.size("X-FIN")))
    s.at(regions["X-PANEL"], save_panel(s, *regions.size("X-PANEL")))
    s.at(regions["X-INTRO"], intro_frame(s, *regions.size("X-INTRO")))
    captions = (("X-CAPS0", "EASY SAVE", "save"), ("X-CAPS1", "GOOD SAVE", "save"), ("X-CAPS2", "GREAT SAVE!", "save"),
                ("X-CAPG0", "WHAT A BLUNDER!", "goal"), ("X-CAPG1", "SHOULD HAVE SAVED IT", "goal"),
                ("X-CAPG2", "HARD TO STOP", "goal"))
    for rid, words, tone in captions:
        s.at(regions[rid], match_art.caption_strip(s, *regions.size(rid), words, tone))
    for n in (1, 2, 3):
        s.at(regions[f"X-STY{n}"], match_art.style_icon(s, *regions.size(f"X-STY{n}"), n))
    s.at(regions["X-STYLES"], styles_board(s, *regions.size("X-STYLES"), regions))
    s.at(regions["X-OUTS"], match_art.save_outcome(s, *regions.size("X-OUTS")))
    s.at(regions["X-OUTG"], match_art.goal_outcome(s, *regions.size("X-OUTG")))
    return s
