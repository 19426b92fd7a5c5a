"""Icons drawn centred on (cx, cy) at size s (about the icon's width), white/gold on dark buttons."""

from svg import rect, circle, ellipse, line, path, poly, polyline, text, FONT
from style import INK, GOLD, WHITE, RED, GRASS_LT, BLUE
import scenes


def ball(cx, cy, s):
    return scenes.ball(cx, cy, s / 2)


def whistle(cx, cy, s):
    k = s / 40
    return (circle(cx - 4 * k, cy + 4 * k, 11 * k, GOLD, stroke=INK, stroke_width=1.5)
            + rect(cx - 2 * k, cy - 7 * k, 22 * k, 9 * k, GOLD, stroke=INK, stroke_width=1.5)
            + circle(cx - 4 * k, cy + 4 * k, 4 * k, INK)
            + path(f"M{cx - 12 * k},{cy - 4 * k} Q{cx - 20 * k},{cy - 16 * k} {cx - 8 * k},{cy - 18 * k}",
                   stroke=WHITE, stroke_width=2))


def cone(cx, cy, s):
    k = s / 40
    return (poly([(cx - 12 * k, cy + 14 * k), (cx, cy - 16 * k), (cx + 12 * k, cy + 14 * k)], "#f07a1a",
                 stroke=INK, stroke_width=1.5)
            + rect(cx - 16 * k, cy + 13 * k, 32 * k, 5 * k, "#f07a1a", stroke=INK, stroke_width=1.5)
            + poly([(cx - 6.5 * k, cy), (cx + 6.5 * k, cy), (cx + 8.2 * k, cy + 5 * k), (cx - 8.2 * k, cy + 5 * k)],
                   WHITE))


def bars(cx, cy, s):
    k = s / 40
    out = line(cx - 18 * k, cy + 16 * k, cx + 18 * k, cy + 16 * k, WHITE, 2)
    for i, hgt in enumerate((12, 22, 17, 30)):
        x = cx - 16 * k + i * 9 * k
        out += rect(x, cy + 15 * k - hgt * k, 7 * k, hgt * k, [GOLD, GRASS_LT, "#5aa0ee", RED][i], stroke=INK,
                    stroke_width=1)
    return out


def contract(cx, cy, s):
    k = s / 40
    out = poly([(cx - 13 * k, cy - 17 * k), (cx + 7 * k, cy - 17 * k), (cx + 13 * k, cy - 11 * k),
                (cx + 13 * k, cy + 17 * k), (cx - 13 * k, cy + 17 * k)], "#f5f1e2", stroke=INK, stroke_width=1.5)
    for i in range(5):
        out += line(cx - 9 * k, cy - 9 * k + i * 5 * k, cx + (9 - (i == 4) * 8) * k, cy - 9 * k + i * 5 * k,
                    "#7d8796", 1.4)
    out += path(f"M{cx - 8 * k},{cy + 13 * k} q3,-5 6,0 t6,-1", stroke=BLUE, stroke_width=1.6)
    out += line(cx + 4 * k, cy + 18 * k, cx + 17 * k, cy + 2 * k, GOLD, 3.4 * k, cap="butt")
    out += line(cx + 4 * k, cy + 18 * k, cx + 6 * k, cy + 15.5 * k, INK, 3.4 * k, cap="butt")
    return out


def gear(cx, cy, s):
    import math
    k = s / 40
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r = (17 if (i // 2) % 2 == 0 else 12.5) * k
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, "#cfd7e3", stroke=INK, stroke_width=1.5) + circle(cx, cy, 6 * k, INK) + \
        circle(cx, cy, 3 * k, "#5b7ca8")


def back_arrow(cx, cy, s):
    k = s / 40
    pts = [(cx - 18 * k, cy), (cx - 2 * k, cy - 15 * k), (cx - 2 * k, cy - 6 * k), (cx + 17 * k, cy - 6 * k),
           (cx + 17 * k, cy + 6 * k), (cx - 2 * k, cy + 6 * k), (cx - 2 * k, cy + 15 * k)]
    return poly(pts, WHITE, stroke=INK, stroke_width=1.8)


def door(cx, cy, s):
    k = s / 40
    out = rect(cx - 14 * k, cy - 18 * k, 22 * k, 36 * k, "#2a1a10", stroke=INK, stroke_width=1.5)
    out += poly([(cx - 14 * k, cy - 18 * k), (cx + 2 * k, cy - 13 * k), (cx + 2 * k, cy + 22 * k),
                 (cx - 14 * k, cy + 18 * k)], "#b0753a", stroke=INK, stroke_width=1.5)
    out += circle(cx - 2 * k, cy + 3 * k, 1.8 * k, GOLD)
    out += poly([(cx + 9 * k, cy - 5 * k), (cx + 19 * k, cy + 1 * k), (cx + 9 * k, cy + 7 * k)], GOLD,
                stroke=INK, stroke_width=1.2)
    out += line(cx + 4 * k, cy + 1 * k, cx + 10 * k, cy + 1 * k, GOLD, 3 * k, cap="butt")
    return out


def keeper_star(cx, cy, s):
    k = s / 40
    out = circle(cx, cy - 8 * k, 7 * k, "#d9a077", stroke=INK, stroke_width=1.4)
    out += path(f"M{cx - 15 * k},{cy + 16 * k} Q{cx - 14 * k},{cy} {cx},{cy} Q{cx + 14 * k},{cy} {cx + 15 * k},{cy + 16 * k} Z",
                fill="#2f9e44", stroke=INK, stroke_width=1.4)
    out += star(cx + 12 * k, cy - 12 * k, 9 * k)
    return out


def star(cx, cy, r):
    import math
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, GOLD, stroke=INK, stroke_width=1)


def trophy(cx, cy, s):
    k = s / 40
    out = path(f"M{cx - 11 * k},{cy - 16 * k} L{cx + 11 * k},{cy - 16 * k} Q{cx + 11 * k},{cy + 2 * k} {cx},{cy + 4 * k} "
               f"Q{cx - 11 * k},{cy + 2 * k} {cx - 11 * k},{cy - 16 * k} Z", fill=GOLD, stroke=INK, stroke_width=1.5)
    out += path(f"M{cx - 11 * k},{cy - 12 * k} q-8,0 -6,6 q2,5 7,5 M{cx + 11 * k},{cy - 12 * k} q8,0 6,6 q-2,5 -7,5",
                stroke=GOLD, stroke_width=2.2)
    out += rect(cx - 2.5 * k, cy + 3 * k, 5 * k, 7 * k, GOLD, stroke=INK, stroke_width=1)
    out += rect(cx - 10 * k, cy + 10 * k, 20 * k, 6 * k, "#7a4a1c", stroke=INK, stroke_width=1.2)
    out += text(cx, cy - 3 * k, "1", 11 * k, INK)
    return out


def table_rows(cx, cy, s):
    k = s / 40
    out = rect(cx - 17 * k, cy - 15 * k, 34 * k, 30 * k, "#f5f1e2", stroke=INK, stroke_width=1.5)
    out += rect(cx - 17 * k, cy - 15 * k, 34 * k, 7 * k, RED, stroke=INK, stroke_width=1)
    for i in range(4):
        y = cy - 5 * k + i * 5.5 * k
        out += rect(cx - 14 * k, y, 4 * k, 3.4 * k, [GOLD, "#7d8796", "#7d8796", RED][i])
        out += line(cx - 8 * k, y + 1.7 * k, cx + 8 * k, y + 1.7 * k, "#3a3f4a", 1.6)
        out += rect(cx + 10 * k, y, 4 * k, 3.4 * k, "#3a3f4a")
    return out


def boot_ball(cx, cy, s):
    k = s / 40
    out = path(f"M{cx - 18 * k},{cy - 8 * k} L{cx - 8 * k},{cy - 8 * k} L{cx - 6 * k},{cy + 2 * k} Q{cx + 6 * k},{cy + 2 * k} "
               f"{cx + 8 * k},{cy + 8 * k} L{cx + 8 * k},{cy + 11 * k} L{cx - 18 * k},{cy + 11 * k} Z",
               fill="#20242c", stroke=WHITE, stroke_width=1.4)
    out += line(cx - 14 * k, cy + 13 * k, cx + 4 * k, cy + 13 * k, GOLD, 2.5 * k, cap="butt",
                stroke_dasharray=f"{3 * k},{3 * k}")
    out += scenes.ball(cx + 12 * k, cy - 8 * k, 7.5 * k)
    return out


def calendar(cx, cy, s):
    k = s / 40
    out = rect(cx - 16 * k, cy - 14 * k, 32 * k, 30 * k, "#f5f1e2", stroke=INK, stroke_width=1.5, rx=2)
    out += rect(cx - 16 * k, cy - 14 * k, 32 * k, 8 * k, RED, stroke=INK, stroke_width=1)
    for i in range(2):
        out += rect(cx - 10 * k + i * 17 * k, cy - 18 * k, 3 * k, 7 * k, "#7d8796", stroke=INK, stroke_width=0.8)
    for r in range(3):
        for c in range(4):
            out += rect(cx - 13 * k + c * 7 * k, cy - 3 * k + r * 6 * k, 5 * k, 4 * k,
                        GRASS_LT if (r, c) == (1, 2) else "#9aa4b2")
    return out


def shirt(cx, cy, s, colour="#c4161f", trim=WHITE, number=None):
    k = s / 40
    out = path(f"M{cx - 8 * k},{cy - 16 * k} L{cx - 19 * k},{cy - 9 * k} L{cx - 14 * k},{cy} L{cx - 10 * k},{cy - 3 * k} "
               f"L{cx - 10 * k},{cy + 17 * k} L{cx + 10 * k},{cy + 17 * k} L{cx + 10 * k},{cy - 3 * k} L{cx + 14 * k},{cy} "
               f"L{cx + 19 * k},{cy - 9 * k} L{cx + 8 * k},{cy - 16 * k} Q{cx},{cy - 10 * k} {cx - 8 * k},{cy - 16 * k} Z",
               fill=colour, stroke=INK, stroke_width=1.5)
    out += path(f"M{cx - 6 * k},{cy - 15 * k} Q{cx},{cy - 9 * k} {cx + 6 * k},{cy - 15 * k}", stroke=trim, stroke_width=2)
    if number:
        out += text(cx, cy + 10 * k, number, 14 * k, trim)
    return out


def coach(cx, cy, s):
    k = s / 40
    out = path(f"M{cx - 15 * k},{cy + 18 * k} Q{cx - 14 * k},{cy} {cx},{cy} Q{cx + 14 * k},{cy} {cx + 15 * k},{cy + 18 * k} Z",
               fill="#20242c", stroke=INK, stroke_width=1.4)
    out += poly([(cx - 3 * k, cy), (cx + 3 * k, cy), (cx, cy + 12 * k)], RED)
    out += circle(cx, cy - 8 * k, 7.5 * k, "#e8b48d", stroke=INK, stroke_width=1.4)
    out += path(f"M{cx - 7 * k},{cy - 10 * k} Q{cx},{cy - 19 * k} {cx + 7 * k},{cy - 10 * k}", fill="#8a8f99")
    out += bubble(cx + 12 * k, cy - 14 * k, 10 * k)
    return out


def bubble(cx, cy, s, fill=WHITE, dots=True):
    out = ellipse(cx, cy, s, s * 0.7, fill, stroke=INK, stroke_width=1.2)
    out += poly([(cx - s * 0.5, cy + s * 0.5), (cx - s * 0.9, cy + s * 1.1), (cx - s * 0.1, cy + s * 0.62)], fill,
                stroke=INK, stroke_width=1)
    if dots:
        for i in (-1, 0, 1):
            out += circle(cx + i * s * 0.42, cy, s * 0.13, INK)
    return out


def dumbbell(cx, cy, s):
    k = s / 40
    out = rect(cx - 12 * k, cy - 2 * k, 24 * k, 4 * k, "#cfd7e3", stroke=INK, stroke_width=1)
    for sx in (-1, 1):
        out += rect(cx + sx * 12 * k - (6 * k if sx < 0 else 0), cy - 11 * k, 6 * k, 22 * k, "#3a3f4a", stroke=INK,
                    stroke_width=1.2, rx=1.5)
        out += rect(cx + sx * 18 * k - (4 * k if sx < 0 else 0), cy - 7 * k, 4 * k, 14 * k, "#5b6272", stroke=INK,
                    stroke_width=1.2, rx=1)
    return out


def bed(cx, cy, s):
    k = s / 40
    out = rect(cx - 18 * k, cy + 2 * k, 36 * k, 8 * k, "#5b7ca8", stroke=INK, stroke_width=1.2)
    out += rect(cx - 18 * k, cy - 6 * k, 5 * k, 22 * k, "#8a5a3a", stroke=INK, stroke_width=1.2)
    out += rect(cx + 14 * k, cy + 0 * k, 4 * k, 16 * k, "#8a5a3a", stroke=INK, stroke_width=1.2)
    out += ellipse(cx - 8 * k, cy - 1 * k, 5 * k, 3 * k, WHITE, stroke=INK, stroke_width=1)
    out += path(f"M{cx - 3 * k},{cy + 2 * k} Q{cx + 5 * k},{cy - 6 * k} {cx + 14 * k},{cy + 2 * k}", fill="#c4161f",
                stroke=INK, stroke_width=1)
    out += text(cx + 4 * k, cy - 8 * k, "Z", 9 * k, WHITE) + text(cx + 11 * k, cy - 14 * k, "Z", 7 * k, WHITE)
    return out


def running(cx, cy, s):
    return scenes.figure("run", cx, cy + s * 0.45, s / 46, "#2a66b8", shorts="#f5f7fb", skin="#d9a077")


def keeper_dive(cx, cy, s):
    out = scenes.figure("dive", cx + s * 0.1, cy + s * 0.3, s / 52, "#2f9e44", shorts="#15202f", skin="#d9a077",
                        gloves="#b8f04a")
    return out + scenes.ball(cx - s * 0.4, cy - s * 0.3, s * 0.12)


def tick_mark(w, h):
    """Launcher tick: a bold check mark with a dark edge on transparent."""
    d = f"M3,{h - 11} L8,{h - 15} L11,{h - 9} L{w - 5},3 L{w - 1},7 L11,{h - 1} Z"
    return path(d, fill="#48d35a", stroke=INK, stroke_width=1.5, stroke_linejoin="round")
