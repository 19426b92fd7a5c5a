"""The contract screen's 640 x 350 background (drawn in one piece and cut at x 320)."""

from svg import rect, line, label, group, circle, path, poly, ellipse
from style import INK, GOLD, GOLD_DK, STEEL, WHITE, stripes
import icons
import scenes


def background(sheet, w, h):
    bg = sheet.linear([(0, "#0a1528"), (1, "#060d1a")])
    out = rect(0, 0, w, h, bg) + rect(0, 0, w, h, stripes(sheet))
    # left column: plain boards where the game writes (screen y = local y + 130)
    out += rect(3.5, 8.5, 339, 128, "#050b16", stroke=STEEL, stroke_width=1, rx=3)
    out += rect(3.5, 144.5, 352, 194, "#050b16", stroke=STEEL, stroke_width=1, rx=3)
    # right: the manager's office behind the page buttons
    wall = sheet.linear([(0, "#263a5e"), (1, "#15223c")])
    out += rect(360, 0, w - 360, 250, wall)
    out += rect(384, 18, 96, 70, "#0d1a30", stroke=GOLD_DK, stroke_width=3)  # window on the pitch
    out += scenes.pitch(sheet, 386, 54, 92, 32, 6, True)
    out += scenes.crowd(sheet, 386, 20, 92, 34, seed=41)
    out += rect(500, 22, 100, 64, "#f5f7fb", stroke=INK, stroke_width=1.5)  # tactics board
    for x, y in [(520, 40), (540, 66), (566, 44), (584, 70)]:
        out += circle(x, y, 3.5, "none", stroke="#2a66b8", stroke_width=1.8)
    out += path("M520,40 Q546,30 566,44 T584,70", stroke="#c4161f", stroke_width=1.4, stroke_dasharray="3,2")
    out += scenes.figure("talk", 452, 212, 2.7, "#20242c", shorts="#20242c", skin="#e8b48d", flip=True)
    out += rect(360, 180, w - 360, 70, "#5a3e28", stroke=INK, stroke_width=1.5)  # desk
    out += rect(360, 180, w - 360, 6, "#7a5636")
    out += group(icons.contract(0, 0, 40), 560, 200, rotate=(-12, 0, 0), scale=1.2)
    out += rect(420, 188, 28, 18, "#c9bf9f", stroke=INK, stroke_width=1, rx=2)  # coffee cup
    out += rect(360, 250, w - 360, h - 250, "#050b16")
    out += line(360, 250.5, w, 250.5, GOLD_DK, 1)
    return out
