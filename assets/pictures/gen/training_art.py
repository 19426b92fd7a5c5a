"""Training sprites: the six slot icons, the four training scenes and the friendly match, CLEAR."""

from svg import rect, line, label, text, group, circle, ellipse, path, poly, FONT_NARROW
from style import INK, GOLD, GOLD_DK, WHITE, RED, GRASS, GRASS_DK, button
import icons
import scenes


def _shot_icon(cx, cy, s):
    return icons.keeper_dive(cx, cy, s)


def _talk_icon(cx, cy, s):
    return icons.bubble(cx - s * 0.12, cy + s * 0.05, s * 0.3) + icons.bubble(cx + s * 0.16, cy - s * 0.18, s * 0.24,
                                                                          fill=GOLD)


def _friendly_icon(cx, cy, s):
    return (icons.shirt(cx - s * 0.2, cy - s * 0.05, s * 0.55, "#c4161f") +
            icons.shirt(cx + s * 0.2, cy - s * 0.05, s * 0.55, "#2a66b8") + scenes.ball(cx, cy + s * 0.3, s * 0.13))


# Codes 1..6: Shoot Practice, Running, Weights, Team Talk, Friendly Match, Rest.
ICONS = [_shot_icon, icons.running, icons.dumbbell, _talk_icon, _friendly_icon, icons.bed]


def _frame(w, h):
    return rect(0.5, 0.5, w - 1, h - 1, "none", stroke=INK, stroke_width=2)


def shoot_scene(sheet, w, h):
    out = scenes.night_sky(sheet, w, 40) + scenes.crowd(sheet, 0, 14, w, 24, seed=31) + scenes.pitch(sheet, 0, 40, w, h - 40)
    out += line(0, 100, w, 100, WHITE, 1.5, opacity=0.6)
    out += scenes.goal_frame(150, 38, 92, 46, post=4, net_step=7)
    out += scenes.figure("dive", 176, 80, 1.25, "#2f9e44", shorts="#15202f", gloves="#b8f04a")
    out += scenes.ball(148, 52, 5)
    out += path("M40,104 Q90,60 146,54", stroke=WHITE, stroke_width=1.2, stroke_dasharray="3,3", opacity=0.7)
    out += scenes.figure("kick", 40, 116, 1.3, "#c4161f")
    for x in (10, 70, 100):
        out += icons.cone(x, 114, 10)
    for i in range(5):
        out += scenes.ball(12 + i * 9, 122 - (i % 2) * 2, 3.2)
    return out + _frame(w, h)


def running_scene(sheet, w, h):
    out = scenes.night_sky(sheet, w, 34) + scenes.crowd(sheet, 0, 10, w, 22, seed=32) + scenes.pitch(sheet, 0, 34, w, h - 34, 12, True)
    for i, (x, y) in enumerate([(30, 60), (70, 92), (110, 62), (150, 94), (190, 64), (228, 96)]):
        out += icons.cone(x, y, 13)
    for x in (60, 140):
        out += rect(x, 104, 26, 3, WHITE, stroke=INK, stroke_width=0.8) + rect(x, 104, 3, 12, WHITE) + rect(x + 23, 104, 3, 12, WHITE)
    out += path("M20,110 Q50,70 80,100 T140,96 T200,100", stroke=GOLD, stroke_width=1.2, stroke_dasharray="4,3", opacity=0.8)
    out += scenes.shadow(128, 117, 12)
    out += scenes.figure("run", 128, 116, 1.9, "#2f9e44", shorts="#15202f")
    out += icons.whistle(220, 26, 20)
    return out + _frame(w, h)


def weights_scene(sheet, w, h):
    wall = sheet.linear([(0, "#2b3954"), (1, "#16203a")])
    out = rect(0, 0, w, h, wall)
    for x in range(0, w, 24):
        out += line(x, 0, x, 86, "#000000", 1, opacity=0.2)
    out += rect(0, 86, w, h - 86, "#3a2f2a") + line(0, 86, w, 86, "#000000", 2, opacity=0.4)
    out += rect(10, 18, 70, 44, "#8fa8c8", stroke=INK, stroke_width=1.5, opacity=0.5)  # mirror
    out += rect(170, 54, 70, 6, "#5b6272", stroke=INK, stroke_width=1)  # rack
    for i in range(4):
        out += icons.dumbbell(182 + i * 16, 50, 14)
    out += rect(90, 94, 76, 8, "#c4161f", stroke=INK, stroke_width=1.2, rx=3) + rect(96, 102, 4, 16, "#3a3f4a") + rect(156, 102, 4, 16, "#3a3f4a")
    out += scenes.shadow(126, 120, 22)
    out += scenes.figure("lift", 126, 118, 2.0, "#2f9e44", shorts="#15202f")
    out += line(92, 38, 160, 38, "#cfd7e3", 3)
    for x in (94, 150):
        out += rect(x, 26, 8, 24, "#3a3f4a", stroke=INK, stroke_width=1, rx=1.5)
    return out + _frame(w, h)


def talk_scene(sheet, w, h):
    wall = sheet.linear([(0, "#233352"), (1, "#131d33")])
    out = rect(0, 0, w, h, wall)
    for i in range(7):
        out += rect(8 + i * 34, 10, 28, 56, "#1d2a44", stroke="#0b1222", stroke_width=1.5)
        out += rect(14 + i * 34, 18, 16, 4, "#f5f7fb", opacity=0.5)
    out += rect(0, 92, w, h - 92, "#4a3a2e")
    out += rect(150, 22, 84, 54, "#f5f7fb", stroke=INK, stroke_width=1.5)  # tactics board
    for x, y in [(168, 36), (182, 56), (200, 40)]:
        out += text(x, y, "X", 10, RED)
    for x, y in [(172, 60), (210, 58), (216, 34)]:
        out += circle(x, y, 3.4, "none", stroke="#2a66b8", stroke_width=1.8)
    out += path("M172,60 Q190,44 214,36", stroke=INK, stroke_width=1, stroke_dasharray="2,2")
    out += rect(6, 92, 130, 8, "#6e5440", stroke=INK, stroke_width=1)  # bench
    for i, c in enumerate(["#2f9e44", "#c4161f", "#c4161f", "#c4161f"]):
        out += scenes.figure("stand", 22 + i * 32, 106, 1.5, c)
    out += scenes.figure("talk", 140, 118, 1.9, "#20242c", shorts="#20242c")
    out += icons.bubble(112, 24, 14)
    return out + _frame(w, h)


def friendly_scene(sheet, w, h):
    out = scenes.night_sky(sheet, w, 34) + scenes.crowd(sheet, 0, 10, w, 22, seed=35) + scenes.pitch(sheet, 0, 34, w, h - 34, 12, True)
    out += line(w / 2, 34, w / 2, h, WHITE, 1.5, opacity=0.6)
    out += circle(w / 2, 80, 22, "none", stroke=WHITE, stroke_width=1.5, opacity=0.6)
    out += scenes.goal_frame(6, 60, 14, 36, post=3, net_step=5)
    out += scenes.goal_frame(w - 20, 60, 14, 36, post=3, net_step=5)
    people = [("run", 60, 110, "#c4161f", False), ("stand", 96, 84, "#2a66b8", True), ("kick", 140, 104, "#c4161f", False),
              ("run", 176, 94, "#2a66b8", True), ("catch", 226, 100, "#2f9e44", True), ("stand", 30, 98, "#e8b818", False),
              ("run", 200, 118, "#c4161f", False)]
    for pose, x, y, c, flip in people:
        out += scenes.shadow(x, y + 1, 7) + scenes.figure(pose, x, y, 1.25, c, flip=flip)
    out += scenes.ball(156, 104, 3.8)
    return out + _frame(w, h)


SCENES = [shoot_scene, running_scene, weights_scene, talk_scene]


def clear_button(sheet, w, h):
    """Tall CLEAR button: a small bin on top, the word stacked letter by letter below."""
    out = button(sheet, w, h, tone="red", radius=5)
    out += rect(w / 2 - 6, 10, 12, 14, WHITE, stroke=INK, stroke_width=1) + rect(w / 2 - 8, 7, 16, 3, WHITE, stroke=INK, stroke_width=1)
    for i in range(3):
        out += line(w / 2 - 3 + i * 3, 13, w / 2 - 3 + i * 3, 21, INK, 1)
    for i, ch in enumerate("CLEAR"):
        out += label(w / 2, 40 + i * 15, ch, 12)
    return out
