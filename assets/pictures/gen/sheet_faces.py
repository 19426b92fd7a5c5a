"""The nine young goalkeepers: one drawing in a 176 x 208 frame, used big and shrunk to 73 x 85."""

from svg import Sheet, circle, ellipse, path, rect, group
from style import INK, SKIN

BIG_W, BIG_H = 176, 208

# skin, hair colour, hair style, eye colour, shirt, shirt trim, extra
KEEPERS = [
    (SKIN[0], "#6b3b1c", "side", "#3c6fb0", "#e8b818", "#1c1c1c", None),
    (SKIN[3], "#15110e", "curls", "#4a2d18", "#2f9e44", "#f2f2f2", None),
    (SKIN[5], "#e2b04a", "spikes", "#3a8a5c", "#d63a2f", "#ffffff", "freckles"),
    (SKIN[4], "#0e0b09", "buzz", "#3a2414", "#7a3fc0", "#f3c33c", "band"),
    (SKIN[1], "#2a1a10", "long", "#5a3a1c", "#1f78c8", "#ffffff", None),
    (SKIN[2], "#1a120c", "fade", "#2e1d10", "#f07a1a", "#1c1c1c", "stubble"),
    (SKIN[8], "#a2381c", "crop", "#4d7a3a", "#222a36", "#e8e8e8", "freckles"),
    (SKIN[7], "#0c0a08", "afro", "#3b2412", "#e6e6e6", "#c4161f", None),
    (SKIN[6], "#3e2616", "quiff", "#6a4a24", "#18a0a0", "#0c1830", "band"),
]


def _shade(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c * f))) for c in (r, g, b))


def _backdrop(sheet):
    bg = sheet.radial([(0, "#46699a"), (1, "#101d36")], cx=0.5, cy=0.38, r=0.75)
    return rect(0, 0, BIG_W, BIG_H, bg)


def _shoulders(sheet, shirt, trim):
    fill = sheet.linear([(0, shirt), (1, _shade(shirt, 0.65))])
    out = path("M6,208 Q10,176 48,166 L72,158 L104,158 L128,166 Q166,176 170,208 Z", fill=fill, stroke=INK,
               stroke_width=2)
    out += path("M70,160 L88,186 L106,160", fill="none", stroke=trim, stroke_width=6, stroke_linejoin="round")
    out += path("M30,196 L40,176 M146,196 L136,176", stroke=_shade(shirt, 0.5), stroke_width=3)
    return out


def _hair_back(style, colour):
    if style == "long":
        return path("M40,100 Q36,40 88,36 Q140,40 136,100 L138,140 Q124,120 126,96 L50,96 Q52,120 38,140 Z",
                    fill=colour)
    if style == "afro":
        return "".join(circle(88 + dx, 70 + dy, r, colour) for dx, dy, r in
                       [(0, -8, 46), (-34, 8, 26), (34, 8, 26), (-20, -24, 28), (20, -24, 28)])
    return ""


def _hair_front(style, colour):
    dark = _shade(colour, 0.7)
    if style == "side":
        return path("M44,96 Q40,44 90,42 Q136,44 134,92 Q124,66 96,62 Q70,72 44,96 Z", fill=colour) + \
            path("M64,56 Q90,52 118,62", stroke=dark, stroke_width=2)
    if style == "curls":
        return "".join(circle(52 + i * 9.2, 60 + (i % 2) * 6 - (0 if 2 < i < 7 else -8), 10, colour)
                       for i in range(10))
    if style == "spikes":
        pts = "M44,92 L42,62 L54,70 L56,40 L70,58 L80,32 L92,54 L104,32 L112,56 L126,40 L124,66 L136,62 L132,92 " \
              "Q120,70 88,66 Q58,70 44,92 Z"
        return path(pts, fill=colour, stroke=dark, stroke_width=1.5)
    if style == "buzz":
        return path("M46,88 Q46,46 88,46 Q130,46 130,88 Q118,62 88,60 Q58,62 46,88 Z", fill=colour, opacity=0.85)
    if style == "long":
        return path("M44,94 Q46,44 88,44 Q132,44 132,94 Q112,62 80,68 Q60,74 44,94 Z", fill=colour)
    if style == "fade":
        return path("M50,78 Q52,44 88,42 Q124,44 126,78 Q110,60 88,60 Q66,60 50,78 Z", fill=colour) + \
            path("M46,96 Q46,80 52,74 L52,96 Z M130,96 Q130,80 124,74 L124,96 Z", fill=colour, opacity=0.45)
    if style == "crop":
        return path("M44,90 Q42,46 88,44 Q134,46 132,90 L128,76 Q108,70 100,58 Q84,74 48,76 Z", fill=colour)
    if style == "afro":
        return path("M46,92 Q50,58 88,56 Q126,58 130,92 Q112,72 88,72 Q64,72 46,92 Z", fill=colour)
    if style == "quiff":
        return path("M44,92 Q40,56 62,46 Q80,24 118,34 Q136,42 132,92 Q126,64 104,60 Q76,58 44,92 Z",
                    fill=colour) + path("M70,44 Q92,30 116,38", stroke=_shade(colour, 1.35), stroke_width=2.5)
    return ""


def _face(sheet, skin, eye, extra, seed):
    shade = _shade(skin, 0.82)
    out = rect(74, 138, 28, 30, shade)
    out += ellipse(46, 108, 7, 12, shade, stroke=INK, stroke_width=1.5)
    out += ellipse(130, 108, 7, 12, shade, stroke=INK, stroke_width=1.5)
    head = sheet.radial([(0, _shade(skin, 1.06)), (1, shade)], cx=0.42, cy=0.4, r=0.7)
    out += path("M46,98 Q46,152 88,162 Q130,152 130,98 Q130,48 88,48 Q46,48 46,98 Z", fill=head, stroke=INK,
                stroke_width=2)
    for ex in (71, 105):
        out += ellipse(ex, 106, 9, 5.6, "#fbfbf8", stroke=INK, stroke_width=1.2)
        out += circle(ex + 1, 106, 4.4, eye) + circle(ex + 1, 106, 2.1, "#0a0a0a")
        out += circle(ex + 2.4, 104.4, 1.2, "#ffffff")
    brow = _shade(skin, 0.45)
    tilt = (seed % 3) - 1
    out += path(f"M60,{96 + tilt} Q71,{89 + tilt} 82,{95}", stroke=brow, stroke_width=3.6)
    out += path(f"M94,95 Q105,{89 + tilt} 116,{96 + tilt}", stroke=brow, stroke_width=3.6)
    out += path("M88,110 L84,128 Q88,132 94,128", stroke=_shade(skin, 0.62), stroke_width=2.2)
    smile = 4 + seed % 3
    out += path(f"M74,140 Q88,{140 + smile + 4} 102,140", stroke="#7a2e26", stroke_width=2.6, fill="none")
    out += ellipse(64, 126, 7, 4, "#e0605a", opacity=0.18) + ellipse(112, 126, 7, 4, "#e0605a", opacity=0.18)
    if extra == "freckles":
        for x, y in [(62, 118), (68, 122), (58, 123), (108, 118), (114, 122), (118, 117)]:
            out += circle(x, y, 1.1, _shade(skin, 0.6))
    if extra == "stubble":
        out += path("M58,132 Q62,156 88,160 Q114,156 118,132 Q110,150 88,152 Q66,150 58,132 Z",
                    fill=_shade(skin, 0.55), opacity=0.45)
    # soft shadow on the far cheek gives the flat drawing some depth
    out += path("M118,70 Q132,100 122,140 Q112,156 96,160 Q124,130 118,70 Z", fill="#000000", opacity=0.10)
    return out


def draw(sheet, n):
    """Face n (1..9) in the 176 x 208 design frame."""
    skin, hair, style, eye, shirt, trim, extra = KEEPERS[n - 1]
    out = _backdrop(sheet) + _shoulders(sheet, shirt, trim) + _hair_back(style, hair)
    out += _face(sheet, skin, eye, extra, n)
    out += _hair_front(style, hair)
    if extra == "band":
        out += path("M46,82 Q88,64 130,82", stroke="#f5f7fb", stroke_width=6)
    out += rect(1, 1, BIG_W - 2, BIG_H - 2, "none", stroke=INK, stroke_width=2)
    return out


def silhouette(sheet):
    """The empty portrait shown before a face is chosen."""
    out = _backdrop(sheet)
    grey = "#2a3a55"
    out += path("M6,208 Q10,176 48,166 L72,158 L104,158 L128,166 Q166,176 170,208 Z", fill=grey)
    out += path("M46,98 Q46,152 88,162 Q130,152 130,98 Q130,48 88,48 Q46,48 46,98 Z", fill=grey)
    out += rect(74, 138, 28, 30, grey)
    out += path("M78,92 Q78,80 88,80 Q98,80 98,92 Q98,100 90,104 L90,112 M90,122 L90,124", stroke="#4b6186",
                stroke_width=5)
    out += rect(1, 1, BIG_W - 2, BIG_H - 2, "none", stroke=INK, stroke_width=2)
    return out


def small(sheet, content, w=73, h=85):
    return group(content, scale=(w / BIG_W, h / BIG_H))


def build_big(n, w, h, regions):
    s = Sheet(w, h)
    s.add(group(draw(s, n), scale=(w / BIG_W, h / BIG_H)))
    return s
