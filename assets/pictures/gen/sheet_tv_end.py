"""gfx/tv.jpg (the sports news on TV) and gfx/endofcareer.jpg (the farewell)."""

from svg import Sheet, rect, line, label, text, group, circle, ellipse, path, poly
from style import INK, GOLD, GOLD_DK, STEEL, NAVY, WHITE, RED
import scenes
import sheet_small
from sheet_launcher import logo


def studio(sheet, w, h):
    bg = sheet.linear([(0, "#0b2a5a"), (1, "#061634")])
    out = rect(0, 0, w, h, bg)
    for i in range(9):
        out += rect(i * 56 - 10, 20, 30, h, "#2a66b8", opacity=0.08)
    # the video wall behind the anchor shows a match
    out += rect(238, 26, 200, 120, INK) + group(scenes.stand_scene(sheet, 192, 112, 50, seed=81), 242, 30)
    out += scenes.figure("dive", 350, 130, 1.3, "#2f9e44", gloves="#b8f04a") + scenes.ball(300, 84, 4)
    out += rect(20, 30, 180, 36, RED) + text(110, 56, "SPORTS NEWS", 20, WHITE, style="italic")
    out += rect(20, 66, 180, 4, GOLD)
    # the anchor behind the desk
    out += path("M70,256 Q74,170 124,160 Q174,170 178,256 Z", fill="#20242c", stroke=INK, stroke_width=2)
    out += poly([(116, 162), (132, 162), (124, 196)], WHITE) + poly([(121, 168), (127, 168), (124, 190)], RED)
    out += rect(114, 132, 20, 32, "#c98c62")
    out += ellipse(124, 118, 24, 28, "#c98c62", stroke=INK, stroke_width=2)
    out += path("M100,116 Q98,84 124,86 Q150,84 148,116 Q140,96 124,98 Q108,96 100,116 Z", fill="#2a1a10")
    for x in (114, 134):
        out += circle(x, 118, 2.6, INK)
    out += path("M114,134 Q124,140 134,134", stroke="#6a2a20", stroke_width=2)
    desk = sheet.linear([(0, "#d8dde6"), (1, "#8a94a6")])
    out += rect(0, 214, w, h - 214, desk) + rect(0, 214, w, 5, GOLD)
    return out


def build_tv(w, h, regions):
    s = Sheet(w, h, "#000000")
    body = s.linear([(0, "#3a3f4a"), (1, "#1a1d24")])
    out = rect(0, 0, w, h, body, rx=18) + rect(3, 3, w - 6, h - 6, "none", rx=16, stroke="#5b6272", stroke_width=2)
    out += rect(18, 12, w - 36, 358, INK, rx=8)
    out += group(studio(s, w - 44, 262), 22, 16, clip=s.clip(w - 44, 262))
    l, t, r, b = regions["V-NEWS"]
    out += rect(22, 278 - 6, w - 44, 96, "#04102a") + rect(22, 272, w - 44, 3, RED)
    out += rect(l, t, r - l, b - t, "#04102a")
    l, t, r, b = regions["V-SKIP"]
    out += label(70, (t + b) / 2, "SH-TV", 10, fill="#9aa4b2")
    for x in (410, 440, 470):
        out += circle(x, (t + b) / 2, 6, "#0e1014", stroke="#5b6272", stroke_width=1.5)
    out += circle(486, (t + b) / 2 - 1, 2, "#3fbf4a")
    s.add(out)
    return s


def build_end(w, h, regions):
    s = Sheet(w, h)
    sky = s.linear([(0, "#1a1446"), (0.45, "#7a2e5a"), (0.75, "#e0703a"), (1, "#f5c060")])
    out = rect(0, 0, w, 300, sky)
    out += circle(400, 212, 46, "#ffd480", opacity=0.9)
    out += path("M0,230 L60,200 L180,210 L260,190 L420,205 L520,185 L640,200 L640,300 L0,300 Z", fill="#2a1838")
    for x in (90, 550):
        out += line(x, 120, x, 220, "#1a1024", 5) + rect(x - 18, 110, 36, 14, "#1a1024")
    out += scenes.crowd(s, 0, 226, w, 44, seed=91, dim=0.7)
    out += scenes.perspective_pitch(s, w, 270, 414) + rect(0, 270, w, 144, "#3a1c10", opacity=0.35)
    out += scenes.goal_frame(60, 210, 220, 90, post=6, net_step=11)
    out += group(sheet_small._glove(s, 0, False), 150, 206, scale=1.6)
    out += group(sheet_small._glove(s, 0, True), 192, 206, scale=1.6)
    out += scenes.shadow(450, 396, 30) + scenes.figure("talk", 450, 394, 3.4, "#2f9e44", shorts="#15202f", flip=True)
    out += logo(s, 470, 70, 40)
    out += label(470, 98, "THANK YOU, KEEPER", 14, fill="#fff1d0")
    out += rect(0, 406, w, 74, "#07060f") + line(0, 406.5, w, 406.5, GOLD_DK, 1.5)
    s.add(out)
    return s
