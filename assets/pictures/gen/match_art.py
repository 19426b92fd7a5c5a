"""Match pictures: the six shot kinds, the save and goal outcomes, the three saving styles."""

from svg import rect, line, label, text, group, circle, ellipse, path, poly, FONT_NARROW
from style import INK, GOLD, GOLD_DK, WHITE, RED, CREAM, CREAM_DK, GRASS
import scenes

HOME, AWAY, KEEPER = "#c4161f", "#2a66b8", "#2f9e44"


def _field(sheet, w, h, horizon=40, seed=51):
    return (scenes.night_sky(sheet, w, horizon) + scenes.crowd(sheet, 0, horizon * 0.3, w, horizon * 0.7, seed)
            + scenes.perspective_pitch(sheet, w, horizon, h))


def _frame(w, h):
    return rect(0.5, 0.5, w - 1, h - 1, "none", stroke=INK, stroke_width=2)


def counter_attack(sheet, w, h):
    out = _field(sheet, w, h, 36, 52)
    out += line(0, 70, w, 58, WHITE, 1.5, opacity=0.5)
    out += path("M20,120 Q70,20 128,84", stroke=WHITE, stroke_width=1.3, stroke_dasharray="4,3", opacity=0.7)
    out += scenes.figure("stand", 22, 126, 1.4, AWAY, flip=True)
    for x, y in ((60, 100), (82, 112)):
        out += scenes.shadow(x, y, 7) + scenes.figure("run", x, y, 1.5, AWAY, flip=True)
    out += scenes.shadow(130, 112, 10) + scenes.figure("run", 130, 110, 2.1, HOME)
    out += scenes.ball(142, 108, 4)
    out += scenes.goal_frame(150, 42, 26, 18, post=2, net_step=4)
    out += scenes.figure("stand", 163, 62, 0.6, KEEPER)
    return out + _frame(w, h)


def free_kick(sheet, w, h):
    out = _field(sheet, w, h, 34, 53)
    out += scenes.goal_frame(40, 36, 100, 34, post=3, net_step=6)
    out += scenes.figure("catch", 92, 70, 0.9, KEEPER)
    for i in range(5):
        out += scenes.figure("block", 62 + i * 14, 100, 1.2, AWAY)
    out += scenes.ball(118, 124, 4)
    out += scenes.shadow(146, 128, 9) + scenes.figure("kick", 146, 128, 1.6, HOME, flip=True)
    return out + _frame(w, h)


def wing_attack(sheet, w, h):
    out = _field(sheet, w, h, 34, 54)
    out += line(20, 134, 60, 34, WHITE, 1.5, opacity=0.6)
    out += scenes.shadow(86, 116, 10) + scenes.figure("run", 86, 114, 2.0, HOME)
    out += scenes.ball(102, 112, 4)
    out += scenes.shadow(62, 104, 8) + scenes.figure("run", 60, 102, 1.7, AWAY)
    out += path("M106,108 L150,82", stroke=GOLD, stroke_width=2.2, stroke_dasharray="5,3")
    out += poly([(150, 82), (142, 84), (146, 90)], GOLD)
    out += scenes.goal_frame(150, 40, 24, 22, post=2, net_step=4)
    return out + _frame(w, h)


def corner_header(sheet, w, h):
    out = _field(sheet, w, h, 32, 55)
    out += scenes.goal_frame(20, 48, 110, 36, post=3, net_step=6)
    out += scenes.figure("jump", 64, 94, 1.4, KEEPER)
    out += scenes.figure("header", 102, 86, 1.7, HOME)
    out += scenes.figure("jump", 128, 92, 1.5, AWAY)
    out += scenes.ball(104, 44, 5)
    out += path("M176,30 Q150,10 110,40", stroke=WHITE, stroke_width=1.2, stroke_dasharray="3,3", opacity=0.8)
    out += rect(172, 22, 2, 26, GOLD) + poly([(174, 22), (180, 26), (174, 30)], RED)
    return out + _frame(w, h)


def distance_shot(sheet, w, h):
    out = _field(sheet, w, h, 34, 56)
    out += line(0, 74, w, 74, WHITE, 1.5, opacity=0.5)
    out += scenes.goal_frame(120, 36, 46, 22, post=2, net_step=5)
    out += path("M52,104 Q96,20 142,44", stroke=WHITE, stroke_width=2.4, opacity=0.55)
    out += path("M60,100 Q98,30 140,46", stroke=GOLD, stroke_width=1.2, opacity=0.9)
    out += scenes.ball(140, 46, 4)
    out += scenes.shadow(44, 124, 12) + scenes.figure("kick", 44, 124, 2.3, HOME)
    out += scenes.figure("block", 96, 90, 1.1, AWAY)
    return out + _frame(w, h)


def penalty(sheet, w, h):
    out = _field(sheet, w, h, 30, 57)
    out += scenes.goal_frame(30, 34, 120, 44, post=4, net_step=7)
    out += scenes.figure("block", 90, 80, 1.3, KEEPER, gloves="#b8f04a")
    out += line(10, 92, w - 10, 92, WHITE, 1.5, opacity=0.6)
    out += ellipse(90, 112, 3, 1.5, WHITE)
    out += scenes.ball(90, 110, 4)
    out += scenes.shadow(118, 132, 10) + scenes.figure("stand", 118, 132, 1.8, HOME, flip=True)
    return out + _frame(w, h)


SHOTS = [counter_attack, free_kick, wing_attack, corner_header, distance_shot, penalty]


def _outcome_frame(sheet, w, h, caption, tone):
    out = rect(0, 0, w, h, INK) + rect(0, 3, w, 19, CREAM) + rect(0, 186, w, 30, CREAM)
    out += rect(0, 22, w, 128, "#000000")
    fill = sheet.linear([(0, "#1c3560"), (1, "#08111f")])
    out += rect(0, 150, w, 36, fill) + rect(0, 216, w, h - 216, fill)
    return out


def save_outcome(sheet, w, h):
    scene = _field(sheet, w, 128, 40, 58)
    scene += scenes.goal_frame(24, 34, 220, 86, post=5, net_step=9)
    scene += scenes.shadow(134, 120, 26) + scenes.figure("catch", 134, 120, 2.6, KEEPER, gloves="#b8f04a")
    scene += scenes.ball(134, 74, 7)
    out = _outcome_frame(sheet, w, h, "", "save")
    out += group(scene, 0, 22, clip=None)
    out += group(caption_strip(sheet, 222, 30, "MIRACLE SAVE!", "save"), 23, 154)
    return out


def goal_outcome(sheet, w, h):
    scene = _field(sheet, w, 128, 40, 59)
    scene += scenes.goal_frame(24, 34, 220, 86, post=5, net_step=9)
    scene += path("M170,40 Q196,70 184,100 L220,104 L226,40 Z", fill="#dfe6ee", opacity=0.25)
    scene += scenes.ball(196, 88, 8)
    scene += scenes.figure("dive", 100, 116, 2.0, KEEPER, gloves="#b8f04a")
    out = _outcome_frame(sheet, w, h, "", "goal")
    out += group(scene, 0, 22)
    out += group(caption_strip(sheet, 222, 30, "UNSTOPPABLE!", "goal"), 23, 154)
    return out


def caption_strip(sheet, w, h, words, tone):
    top, bottom = ("#2f9e44", "#145e22") if tone == "save" else ("#d21d26", "#6e0a10")
    fill = sheet.linear([(0, top), (1, bottom)])
    out = rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, fill, stroke=GOLD, stroke_width=2, rx=4)
    if words:
        out += label(w / 2, h / 2, words, 15 if len(words) < 16 else 13, style="italic")
    return out


def style_icon(sheet, w, h, n):
    """Saving styles: 1 flying full-stretch dive, 2 standard dive and catch, 3 safe block."""
    bg = sheet.radial([(0, "#3a6fb0"), (1, "#0c1830")])
    out = rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, bg, stroke=GOLD, stroke_width=1.5, rx=4)
    out += rect(3, h - 14, w - 6, 11, GRASS, opacity=0.7)
    if n == 1:
        out += scenes.figure("dive", 31, 60, 1.15, KEEPER, gloves="#b8f04a") + scenes.ball(7, 20, 3.5)
        out += path("M40,40 Q46,34 50,36", stroke=WHITE, stroke_width=1, opacity=0.7)
    elif n == 2:
        out += scenes.figure("catch", 28, 46, 1.0, KEEPER, gloves="#b8f04a") + scenes.ball(28, 26, 3.5)
    else:
        out += scenes.figure("block", 28, 46, 1.0, KEEPER, gloves="#b8f04a") + scenes.ball(28, 38, 3.5)
    return out
