"""Pieces of football scenery in the game's flat illustrated style: stadium, pitch, goal, players."""

import math

from svg import rect, circle, ellipse, line, path, poly, group, rng
from style import INK, GRASS, GRASS_DK, GRASS_LT, NAVY, WHITE

CROWD_COLOURS = ["#c4161f", "#f5f7fb", "#2a66b8", "#f3c33c", "#3a3f4a", "#7d8796", "#1f3a66", "#e07a2a"]


def crowd(sheet, x, y, w, h, seed=1, dim=0.55):
    """Rows of spectators as a repeating tile of heads and shoulders, darkened for night."""
    r = rng(seed)
    tile = ""
    for row in range(3):
        for col in range(8):
            cx = col * 6 + (3 if row % 2 else 0) + r() * 2
            cy = row * 6 + 3
            c = CROWD_COLOURS[int(r() * len(CROWD_COLOURS))]
            tile += rect(cx - 2.2, cy + 0.5, 4.4, 3.5, c)
            tile += circle(cx, cy - 0.2, 1.6, "#d9b08c" if r() > 0.3 else "#8a5a3a")
    fill = sheet.pattern(48, 18, tile)
    shade = sheet.linear([(0, "#000000", 0.15), (1, "#000000", dim)])
    return rect(x, y, w, h, fill) + rect(x, y, w, h, shade)


def night_sky(sheet, w, h):
    sky = sheet.linear([(0, "#050a18"), (0.6, "#0f2144"), (1, "#1d3766")])
    return rect(0, 0, w, h, sky)


def floodlight(sheet, x, y, s=1.0):
    glow = sheet.radial([(0, "#fffbe0", 0.9), (0.3, "#fff2b0", 0.35), (1, "#fff2b0", 0)])
    out = circle(x, y, 60 * s, glow)
    out += line(x, y + 8 * s, x, y + 90 * s, "#1a2336", 4 * s, cap="butt")
    out += rect(x - 16 * s, y - 8 * s, 32 * s, 16 * s, "#273249", stroke=INK, stroke_width=1)
    for i in range(4):
        for j in range(2):
            out += circle(x - 11 * s + i * 7.3 * s, y - 3.5 * s + j * 7 * s, 2.6 * s, "#fffbe8")
    return out


def pitch(sheet, x, y, w, h, stripes=10, vertical=False):
    out = rect(x, y, w, h, GRASS)
    for i in range(0, stripes, 2):
        if vertical:
            out += rect(x + i * w / stripes, y, w / stripes, h, GRASS_DK, opacity=0.55)
        else:
            out += rect(x, y + i * h / stripes, w, h / stripes, GRASS_DK, opacity=0.55)
    return out


def perspective_pitch(sheet, w, top, bottom, stripes=8):
    """A pitch seen from the stand: stripes widening towards the viewer."""
    out = rect(0, top, w, bottom - top, GRASS)
    ys = [top + (bottom - top) * ((i / stripes) ** 1.6) for i in range(stripes + 1)]
    for i in range(0, stripes, 2):
        out += rect(0, ys[i], w, ys[i + 1] - ys[i], GRASS_DK, opacity=0.6)
    return out


def goal_frame(x, y, w, h, post=6, net_step=10, net_colour="#dfe6ee"):
    """A goal seen from the field: net mesh, then posts and crossbar on top."""
    out = rect(x, y, w, h, "#0d2a18", opacity=0.55)
    for gx in range(int(x + net_step), int(x + w), net_step):
        out += line(gx, y, gx, y + h, net_colour, 1, cap="butt", opacity=0.35)
    for gy in range(int(y + net_step), int(y + h), net_step):
        out += line(x, gy, x + w, gy, net_colour, 1, cap="butt", opacity=0.35)
    out += rect(x - post, y - post, w + 2 * post, post, WHITE, stroke=INK, stroke_width=1)
    out += rect(x - post, y - post, post, h + post, WHITE, stroke=INK, stroke_width=1)
    out += rect(x + w, y - post, post, h + post, WHITE, stroke=INK, stroke_width=1)
    return out


def ball(cx, cy, r):
    out = circle(cx, cy, r, WHITE, stroke=INK, stroke_width=max(1, r * 0.14))
    pts = [(cx + r * 0.42 * math.cos(math.radians(-90 + 72 * i)), cy + r * 0.42 * math.sin(math.radians(-90 + 72 * i)))
           for i in range(5)]
    out += poly(pts, "#151b26")
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        out += line(cx + r * 0.42 * math.cos(a), cy + r * 0.42 * math.sin(a), cx + r * 0.9 * math.cos(a),
                    cy + r * 0.9 * math.sin(a), "#151b26", max(0.8, r * 0.12))
    return out


# Poses: joint positions in a figure box about 40 units tall (head at the top, feet at y 40).
POSES = {
    "stand": dict(head=(0, 3), neck=(0, 8), hip=(0, 22), lh=(-6, 21), rh=(6, 21), le=(-5, 14), re=(5, 14),
                  lk=(-3, 31), rk=(3, 31), lf=(-4, 40), rf=(4, 40)),
    "run": dict(head=(2, 3), neck=(1, 8), hip=(-1, 22), lh=(-8, 14), rh=(9, 19), le=(-6, 12), re=(7, 12),
                lk=(-8, 29), rk=(5, 30), lf=(-13, 36), rf=(3, 40)),
    "kick": dict(head=(-3, 3), neck=(-2, 8), hip=(0, 22), lh=(-11, 12), rh=(9, 14), le=(-8, 12), re=(6, 12),
                 lk=(-2, 31), rk=(8, 28), lf=(-4, 40), rf=(15, 26)),
    "dive": dict(head=(-17, 2), neck=(-12, 5), hip=(3, 12), lh=(-28, -2), rh=(-27, 6), le=(-21, -1), re=(-20, 5),
                 lk=(12, 13), rk=(11, 18), lf=(21, 12), rf=(19, 22)),
    "catch": dict(head=(0, 3), neck=(0, 8), hip=(0, 22), lh=(-4, 12), rh=(4, 12), le=(-8, 14), re=(8, 14),
                  lk=(-4, 30), rk=(4, 30), lf=(-6, 40), rf=(6, 40)),
    "block": dict(head=(0, 9), neck=(0, 13), hip=(0, 25), lh=(-13, 25), rh=(13, 25), le=(-9, 18), re=(9, 18),
                  lk=(-9, 31), rk=(9, 31), lf=(-12, 40), rf=(12, 40)),
    "jump": dict(head=(0, 3), neck=(0, 8), hip=(0, 21), lh=(-6, -6), rh=(6, -6), le=(-5, 1), re=(5, 1),
                 lk=(-4, 29), rk=(5, 27), lf=(-6, 37), rf=(2, 35)),
    "header": dict(head=(1, 2), neck=(0, 8), hip=(-1, 22), lh=(-9, 11), rh=(9, 11), le=(-7, 10), re=(7, 10),
                   lk=(-4, 30), rk=(4, 29), lf=(-5, 37), rf=(6, 35)),
    "talk": dict(head=(0, 3), neck=(0, 8), hip=(0, 22), lh=(-6, 21), rh=(11, 9), le=(-5, 14), re=(8, 13),
                 lk=(-3, 31), rk=(3, 31), lf=(-4, 40), rf=(4, 40)),
    "lift": dict(head=(0, 3), neck=(0, 8), hip=(0, 22), lh=(-10, -1), rh=(10, -1), le=(-10, 8), re=(10, 8),
                 lk=(-5, 31), rk=(5, 31), lf=(-6, 40), rf=(6, 40)),
}


def figure(pose, x, y, s, shirt, shorts="#f5f7fb", skin="#d9a077", socks=None, gloves=None, flip=False):
    """A player: limbs as thick rounded strokes with a dark outline, head on top. (x, y) = feet centre."""
    p = POSES[pose]
    k = -1 if flip else 1

    def pt(name):
        px, py = p[name]
        return x + k * px * s, y + (py - 40) * s

    socks = socks or shirt
    out = ""
    limb = 4.2 * s
    parts = [("hip", "lk", shorts), ("lk", "lf", socks), ("hip", "rk", shorts), ("rk", "rf", socks),
             ("neck", "le", shirt), ("le", "lh", skin if not gloves else gloves),
             ("neck", "re", shirt), ("re", "rh", skin if not gloves else gloves)]
    for a, b, _ in parts:
        out += line(*pt(a), *pt(b), INK, limb + 2 * s)
    for a, b, c in parts:
        out += line(*pt(a), *pt(b), c, limb)
    out += line(*pt("neck"), *pt("hip"), INK, 9.5 * s)
    out += line(*pt("neck"), *pt("hip"), shirt, 7.5 * s)
    out += circle(*pt("lf"), 1.8 * s, INK) + circle(*pt("rf"), 1.8 * s, INK)
    hx, hy = pt("head")
    out += circle(hx, hy, 3.6 * s, skin, stroke=INK, stroke_width=s)
    out += path(f"M{hx - 3.4 * s},{hy - 0.6 * s} Q{hx},{hy - 5.2 * s} {hx + 3.4 * s},{hy - 0.6 * s}", fill="#2a1a10")
    return out


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry or rx * 0.25, "#000000", opacity=0.3)


def stand_scene(sheet, w, h, horizon, seed=3, lights=True):
    """Night stadium: sky, floodlights, a crowded stand and the pitch from the horizon down."""
    out = night_sky(sheet, w, horizon)
    if lights:
        out += floodlight(sheet, w * 0.12, horizon * 0.18, 0.8) + floodlight(sheet, w * 0.88, horizon * 0.18, 0.8)
    stand_top = horizon * 0.45
    out += rect(0, stand_top - 4, w, 4, "#3a4660")
    out += crowd(sheet, 0, stand_top, w, horizon - stand_top - 6, seed)
    out += rect(0, horizon - 6, w, 6, "#1b2a48")
    for i in range(0, int(w), 80):
        out += rect(i + 6, horizon - 5, 60, 4, ["#c4161f", "#2a66b8", "#f3c33c"][(i // 80) % 3], opacity=0.85)
    out += perspective_pitch(sheet, w, horizon, h)
    return out
