"""Pointers, the gloves and the ball: small sprites on transparent backgrounds."""

from svg import Sheet, path, circle, poly, rect, group
from style import INK, GOLD, WHITE

# The arrow with its tip on pixel (0, 0), the pointer's hot spot.
ARROW = [(0.5, 0.5), (0.5, 21.5), (5.5, 16.5), (9.5, 25.5), (13.5, 23.5), (9.5, 15), (16.5, 15)]


def _pointer(w, h, fill, glow=None):
    s = Sheet(w, h)
    if glow:
        s.add(poly(ARROW, "none", stroke=glow, stroke_width=4, stroke_linejoin="round", opacity=0.55))
    s.add(poly(ARROW, fill, stroke=INK, stroke_width=1.4, stroke_linejoin="round"))
    s.add(poly([(2.5, 4.5), (2.5, 12), (6, 8.5)], "#ffffff", opacity=0.55))
    return s


def build_pointer_normal(w, h, regions):
    return _pointer(w, h, "#e9eef6")


def build_pointer_over(w, h, regions):
    return _pointer(w, h, GOLD, glow="#fff3a0")


def build_pointer_shadow(w, h, regions):
    s = Sheet(w, h)
    s.add(poly(ARROW, "#000000", stroke="#000000", stroke_width=1.4, stroke_linejoin="round"))
    return s


def _glove(sheet, cx, mirror):
    """One glove, palm to the viewer, fingers up; drawn for the left hand and mirrored for the right."""
    palm = sheet.linear([(0, "#b8f04a"), (1, "#4f9a12")])
    k = -1 if mirror else 1
    g = ""
    fingers = [(-5.2, 6.0, 9.0), (-1.6, 3.0, 8.0), (2.0, 3.8, 8.6), (5.4, 7.0, 9.6)]
    for fx, top, _ in fingers:
        g += path(f"M{fx - 1.7},{20} L{fx - 1.7},{top + 1.7} A1.7,1.7 0 0 1 {fx + 1.7},{top + 1.7} L{fx + 1.7},20 Z",
                  fill=palm, stroke=INK, stroke_width=1.3)
    g += path("M-7.3,17 L7.4,17 L7.4,29 Q7.4,33 3.5,33 L-3.5,33 Q-7.3,33 -7.3,29 Z", fill=palm, stroke=INK,
              stroke_width=1.3)
    g += path("M-7.0,22 Q-11.5,19 -11.0,15 Q-10.0,13.5 -8.2,15 L-5.0,20", fill=palm, stroke=INK, stroke_width=1.3)
    g += rect(-7.3, 33, 14.7, 5, "#1d2f52", stroke=INK, stroke_width=1.3)
    g += rect(-6.3, 34.4, 12.7, 1.4, GOLD)
    g += path("M-4,24 L4,24 M-4,28 L4,28", stroke="#2d5d08", stroke_width=1)
    return f'<g transform="translate({cx},0) scale({k},1)">{g}</g>'


def build_gloves(w, h, regions):
    s = Sheet(w, h)
    # Palms to the viewer: the thumbs point inwards, towards each other.
    s.add(_glove(s, 10.0, True))
    s.add(_glove(s, 30.0, False))
    return s


def build_ball(w, h, regions):
    s = Sheet(w, h)
    shade = s.radial([(0, "#ffffff"), (0.7, "#e4e8ee"), (1, "#9aa4b2")], cx=0.4, cy=0.35, r=0.7)
    s.add(circle(10, 10, 9.3, shade, stroke=INK, stroke_width=1.3))
    s.add(poly([(10, 6.2), (13.6, 8.8), (12.2, 13), (7.8, 13), (6.4, 8.8)], "#151b26"))
    for pts in ([(10, 0.9), (12.6, 2.2), (10, 4.2), (7.4, 2.2)],
                [(19, 8.2), (18.6, 12.6), (16.0, 11.2), (16.2, 7.6)],
                [(1.0, 8.2), (1.4, 12.6), (4.0, 11.2), (3.8, 7.6)],
                [(5.2, 17.6), (8.6, 16.2), (8.0, 18.9)],
                [(14.8, 17.6), (11.4, 16.2), (12.0, 18.9)]):
        s.add(poly(pts, "#151b26"))
    return s


def emblem(sheet, cx, cy, k):
    """Two gloves gripping a ball: the game's emblem, k = size of one glove unit (the gloves picture is 40)."""
    import scenes
    out = ellipse_shadow(cx, cy + 16 * k, 20 * k)
    for side, angle in ((-1, -24), (1, 24)):
        g = _glove(sheet, 0, side < 0)
        out += (f'<g transform="translate({cx + side * 13 * k},{cy}) rotate({angle}) scale({k}) '
                f'translate(0,-20)">{g}</g>')
    out += scenes.ball(cx, cy + 2 * k, 9 * k)
    return out


def ellipse_shadow(cx, cy, rx):
    from svg import ellipse
    return ellipse(cx, cy, rx, rx * 0.22, "#000000", opacity=0.35)


def build_icon(w, h, regions):
    """The window's icon: the emblem on a rounded night-blue badge with a gold rim."""
    s = Sheet(w, h)
    sky = s.linear([(0, "#1c3560"), (1, "#0b1730")])
    s.add(rect(1, 1, w - 2, h - 2, sky, rx=w * 0.18, stroke=GOLD, stroke_width=w / 32))
    s.add(emblem(s, w / 2, h * 0.47, w / 60))
    return s
