"""gfx/launcher.png: the start-up window's background and its three sprites."""

from svg import Sheet, rect, line, label, text, group, FONT
from style import INK, GOLD, GOLD_DK, PANEL, STEEL, NAVY, button, stripes
import scenes
import icons


def logo(sheet, cx, cy, size):
    """The game's name in gold italic capitals with a dark outline, a ball for the dot between."""
    out = text(cx + 2, cy + 3, "SAFE HANDS", size, "#000000", style="italic", opacity=0.6)
    grad = sheet.linear([(0, "#fff1a8"), (0.5, GOLD), (1, GOLD_DK)])
    out += text(cx, cy, "SAFE HANDS", size, grad, style="italic", stroke=INK, stroke_width=1.5)
    return out


def background(sheet, w, h):
    out = scenes.stand_scene(sheet, w, 160, 118, seed=11)
    out += rect(0, 0, w, 160, "#000000", opacity=0.15)
    out += logo(sheet, w / 2, 78, 46)
    out += label(w / 2, 100, "THE GOALKEEPER CAREER GAME", 11, fill="#dfe6ee")
    out += scenes.figure("dive", 70, 150, 1.1, "#2f9e44", shorts="#15202f", gloves="#b8f04a")
    out += scenes.ball(36, 118, 5)
    out += scenes.figure("kick", 340, 152, 0.9, "#c4161f")
    panel = sheet.linear([(0, "#101e38"), (1, "#070e1c")])
    out += rect(0, 160, w, h - 160, panel)
    out += rect(0, 160, w, h - 160, stripes(sheet))
    out += line(0, 160.5, w, 160.5, GOLD_DK, 1, cap="butt")
    out += rect(20, 186, 360, 32, "#ffffff", opacity=0.03)
    return out


def tick_box(w, h):
    return rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, "#0a1426", stroke=GOLD, stroke_width=1.6, rx=2)


def build(w, h, regions):
    s = Sheet(w, h)
    bw, bh = regions.size("L-BG")
    s.at(regions["L-BG"], background(s, bw, bh))
    s.at(regions["L-BOX"], tick_box(*regions.size("L-BOX")))
    s.at(regions["L-START"], button(s, *regions.size("L-START"), "START", size=15, tone="green"))
    s.at(regions["L-TICK"], icons.tick_mark(*regions.size("L-TICK")))
    return s
