"""The nine young goalkeepers: one drawing in a 176 x 208 frame, used big and shrunk to 73 x 85.

Each keeper is his own person: head shape and build, skin, hair, brows, nose, mouth, facial hair
and a keeper's shirt of his own pattern and collar. Hair and facial hair are drawn for a head of
the standard size (half width 42, crown at y 48, chin at y 162) and fitted to the keeper's head.
"""

from svg import Sheet, circle, ellipse, line, path, rect, group
from style import INK, SKIN

BIG_W, BIG_H = 176, 208
CX = 88
STD_HALF_W, STD_TOP, STD_CHIN = 42, 48, 162


def keeper(skin, hair, style, eyes, head, build, nose, mouth, brows, shirt, trim, pattern, collar, extras=()):
    """head = (half width, crown y, chin y, jaw); build = (neck half width, shoulder half width, shoulder y);
    brows = (thickness, arch)."""
    return dict(skin=skin, hair=hair, style=style, eyes=eyes, head=head, build=build, nose=nose, mouth=mouth,
                brows=brows, shirt=shirt, trim=trim, pattern=pattern, collar=collar, extras=set(extras))


KEEPERS = [
    keeper(SKIN[0], "#6b3b1c", "side", "#3c6fb0", (40, 48, 160, "round"), (14, 80, 176), "straight", "smile",
           (3.4, 7), "#e8b818", "#1c1c1c", "hoops", "crew"),
    keeper(SKIN[3], "#15110e", "locs", "#4a2d18", (44, 50, 166, "square"), (19, 88, 168), "broad", "grin",
           (4.4, 4), "#2f9e44", "#f2f2f2", "chevron", "v", ("goatee",)),
    keeper(SKIN[5], "#e2b04a", "spikes", "#3a8a5c", (36, 50, 162, "narrow"), (12, 70, 186), "long", "smirk",
           (2.6, 8), "#d63a2f", "#ffffff", "sash", "crew", ("freckles",)),
    keeper(SKIN[4], "#0e0b09", "shaved", "#3a2414", (46, 46, 166, "square"), (21, 90, 166), "broad", "flat",
           (4.8, 3), "#7a3fc0", "#f3c33c", "yokes", "polo", ("beard",)),
    keeper(SKIN[1], "#2a1a10", "bun", "#5a3a1c", (38, 48, 164, "narrow"), (13, 74, 182), "straight", "smile",
           (3.0, 6), "#1f78c8", "#ffffff", "stripes", "v", ("stubble",)),
    keeper(SKIN[2], "#1a120c", "fade", "#2e1d10", (42, 48, 162, "square"), (16, 82, 174), "button", "grin",
           (3.8, 5), "#f07a1a", "#0c1830", "halves", "crew"),
    keeper(SKIN[8], "#a2381c", "crop", "#4d7a3a", (47, 52, 164, "round"), (18, 86, 172), "button", "smile",
           (3.0, 6), "#222a36", "#9fb2cc", "band", "polo", ("freckles",)),
    keeper(SKIN[7], "#0c0a08", "afro", "#3b2412", (41, 48, 160, "round"), (15, 80, 176), "broad", "smile",
           (4.0, 6), "#e6e6e6", "#c4161f", "plain", "v"),
    keeper(SKIN[6], "#3e2616", "quiff", "#6a4a24", (37, 44, 168, "narrow"), (13, 76, 180), "long", "smirk",
           (3.2, 9), "#18a0a0", "#0c1830", "diagonal", "polo", ("band",)),
]


def _shade(hex_colour, f):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c * f))) for c in (r, g, b))


class Head:
    """Where the features of one keeper's head sit."""

    def __init__(self, half_w, top, chin, jaw):
        self.hw, self.top, self.chin, self.jaw = half_w, top, chin, jaw
        self.eye_y = top + 0.5 * (chin - top)
        self.mouth_y = self.eye_y + 0.6 * (chin - self.eye_y)
        self.eye_dx = half_w * 0.41

    def outline(self):
        l, r, top, chin, hw, ey = CX - self.hw, CX + self.hw, self.top, self.chin, self.hw, self.eye_y
        crown = (f"M{l},{ey - 8} C{l},{top + 12} {CX - hw * 0.55},{top} {CX},{top} "
                 f"C{CX + hw * 0.55},{top} {r},{top + 12} {r},{ey - 8} ")
        if self.jaw == "square":
            return crown + (f"C{r},{ey + 24} {r - 3},{chin - 18} {CX + hw * 0.55},{chin - 4} "
                            f"Q{CX},{chin + 3} {CX - hw * 0.55},{chin - 4} "
                            f"C{l + 3},{chin - 18} {l},{ey + 24} {l},{ey - 8} Z")
        if self.jaw == "narrow":
            return crown + (f"C{r},{ey + 26} {CX + hw * 0.38},{chin} {CX},{chin} "
                            f"C{CX - hw * 0.38},{chin} {l},{ey + 26} {l},{ey - 8} Z")
        return crown + (f"C{r},{ey + 36} {CX + hw * 0.55},{chin} {CX},{chin} "
                        f"C{CX - hw * 0.55},{chin} {l},{ey + 36} {l},{ey - 8} Z")

    def fitted(self, content):
        """Content drawn for the standard head, moved and stretched onto this one."""
        sx = self.hw / STD_HALF_W
        sy = (self.chin - self.top) / (STD_CHIN - STD_TOP)
        return (f'<g transform="translate({CX},{self.top}) scale({sx:.3f},{sy:.3f}) '
                f'translate({-CX},{-STD_TOP})">{content}</g>')


def _backdrop(sheet):
    bg = sheet.radial([(0, "#46699a"), (1, "#101d36")], cx=0.5, cy=0.38, r=0.75)
    return rect(0, 0, BIG_W, BIG_H, bg)


# Shirt -----------------------------------------------------------------------------------------

def _shirt_outline(head, build, collar):
    nw, sw, sy = build
    ny = head.chin - 6  # the neckline starts behind the chin
    if collar == "crew":
        neckline = f"Q{CX},{ny + 13} {CX + nw + 3},{ny}"
    else:
        neckline = f"L{CX},{ny + (24 if collar == 'v' else 16)} L{CX + nw + 3},{ny}"
    return (f"M{CX - sw},{BIG_H} Q{CX - sw + 4},{sy} {CX - nw - 26},{ny + 9} L{CX - nw - 3},{ny} {neckline} "
            f"L{CX + nw + 26},{ny + 9} Q{CX + sw - 4},{sy} {CX + sw},{BIG_H} Z")


def _pattern(pattern, trim, head, build):
    nw, sw, sy = build
    top = head.chin - 6
    if pattern == "hoops":
        return "".join(rect(0, y, BIG_W, 9, trim, opacity=0.85) for y in (top + 22, top + 40))
    if pattern == "stripes":
        return "".join(rect(CX - 7 + dx, top, 8, BIG_H, trim, opacity=0.8) for dx in range(-80, 90, 24))
    if pattern == "sash":
        return path(f"M{CX - sw},{top + 6} L{CX - sw + 22},{top} L{CX + sw},{BIG_H - 10} L{CX + sw - 22},{BIG_H + 8} Z",
                    fill=trim, opacity=0.9)
    if pattern == "chevron":
        return path(f"M{CX - sw},{top + 12} L{CX},{top + 40} L{CX + sw},{top + 12} L{CX + sw},{top + 26} "
                    f"L{CX},{top + 54} L{CX - sw},{top + 26} Z", fill=trim, opacity=0.85)
    if pattern == "yokes":
        return path(f"M0,{top} L{CX - nw - 6},{top} L{CX - sw + 26},{BIG_H} L0,{BIG_H} Z "
                    f"M{BIG_W},{top} L{CX + nw + 6},{top} L{CX + sw - 26},{BIG_H} L{BIG_W},{BIG_H} Z",
                    fill=trim, opacity=0.9)
    if pattern == "halves":
        return rect(0, top, CX, BIG_H, trim, opacity=0.9)
    if pattern == "band":
        return rect(0, top + 26, BIG_W, 14, trim, opacity=0.85) + rect(0, top + 42, BIG_W, 3, trim, opacity=0.6)
    if pattern == "diagonal":
        return "".join(line(x, BIG_H + 10, x + 60, top - 10, trim, 5, cap="butt", opacity=0.55)
                       for x in range(-60, 200, 20))
    return ""  # plain


def _collar(collar, trim, head, build):
    nw = build[0]
    ny = head.chin - 6
    if collar == "v":
        return path(f"M{CX - nw - 3},{ny} L{CX},{ny + 24} L{CX + nw + 3},{ny}", stroke=trim, stroke_width=6,
                    stroke_linejoin="round")
    if collar == "crew":
        return path(f"M{CX - nw - 3},{ny} Q{CX},{ny + 13} {CX + nw + 3},{ny}", stroke=trim, stroke_width=6)
    # polo: two flaps over a short placket with its buttons
    out = line(CX, ny + 16, CX, ny + 34, _shade(trim, 0.7), 2)
    out += circle(CX, ny + 24, 1.6, _shade(trim, 0.7)) + circle(CX, ny + 31, 1.6, _shade(trim, 0.7))
    for k in (-1, 1):
        out += path(f"M{CX + k * (nw + 4)},{ny - 3} L{CX + k * (nw + 14)},{ny + 14} L{CX + k * 2},{ny + 18} Z",
                    fill=trim, stroke=INK, stroke_width=1.5, stroke_linejoin="round")
    return out


def _shirt(sheet, k, head):
    outline = _shirt_outline(head, k["build"], k["collar"])
    fill = sheet.linear([(0, k["shirt"]), (1, _shade(k["shirt"], 0.65))])
    out = path(outline, fill=fill)
    out += group(_pattern(k["pattern"], k["trim"], head, k["build"]), clip=sheet.clip_shape(outline))
    nw, sw, sy = k["build"]
    seams = f"M{CX - sw + 24},{BIG_H - 8} L{CX - sw + 34},{sy + 8} M{CX + sw - 24},{BIG_H - 8} L{CX + sw - 34},{sy + 8}"
    out += path(seams, stroke=_shade(k["shirt"], 0.5), stroke_width=3)
    out += path(outline, fill="none", stroke=INK, stroke_width=2, stroke_linejoin="round")
    return out + _collar(k["collar"], k["trim"], head, k["build"])


# Hair, drawn for the standard head -------------------------------------------------------------

def _hair_back(style, colour):
    if style == "afro":
        return "".join(circle(88 + dx, 70 + dy, r, colour) for dx, dy, r in
                       [(0, -8, 46), (-34, 8, 26), (34, 8, 26), (-20, -24, 28), (20, -24, 28)])
    if style == "locs":
        out = ""
        for x0, x1, y1 in [(50, 38, 132), (58, 42, 144), (66, 50, 150), (110, 126, 150), (118, 134, 144),
                           (126, 138, 132), (44, 34, 118), (132, 142, 118)]:
            out += line(x0, 64, x1, y1, INK, 10) + line(x0, 64, x1, y1, colour, 7.5)
        return out
    if style == "bun":
        return circle(88, 34, 15, colour, stroke=INK, stroke_width=1.5) + \
            path("M78,30 Q88,24 98,30", stroke=_shade(colour, 1.6), stroke_width=1.5)
    return ""


def _hair_front(style, colour):
    dark = _shade(colour, 0.7)
    light = _shade(colour, 1.45)
    if style == "side":
        return path("M44,96 Q40,44 90,42 Q136,44 134,92 Q124,66 96,62 Q70,72 44,96 Z", fill=colour) + \
            path("M64,56 Q90,52 118,62", stroke=dark, stroke_width=2)
    if style == "locs":
        out = path("M44,90 Q42,46 88,44 Q134,46 132,90 Q120,64 88,62 Q56,64 44,90 Z", fill=colour)
        for x0, x1 in ((62, 56), (76, 72), (92, 94), (108, 114)):
            out += line(x0, 52, x1, 74, INK, 9) + line(x0, 52, x1, 74, colour, 6.5)
            out += line(x0 + 1, 56, x1 + 1, 66, light, 1.2, opacity=0.5)
        return out
    if style == "spikes":
        pts = "M44,92 L42,62 L54,70 L56,40 L70,58 L80,32 L92,54 L104,32 L112,56 L126,40 L124,66 L136,62 L132,92 " \
              "Q120,70 88,66 Q58,70 44,92 Z"
        return path(pts, fill=colour, stroke=dark, stroke_width=1.5)
    if style == "shaved":
        return path("M46,88 Q46,46 88,46 Q130,46 130,88 Q118,60 88,58 Q58,60 46,88 Z", fill=colour, opacity=0.35) + \
            ellipse(74, 60, 14, 6, "#ffffff", opacity=0.22)
    if style == "bun":
        return path("M44,92 Q44,44 88,44 Q132,44 132,92 Q126,62 88,58 Q50,62 44,92 Z", fill=colour) + \
            path("M58,52 Q88,40 118,52 M64,60 Q88,50 112,60", stroke=light, stroke_width=1.3, opacity=0.6)
    if style == "fade":
        return path("M50,78 Q52,44 88,42 Q124,44 126,78 Q110,60 88,60 Q66,60 50,78 Z", fill=colour) + \
            path("M46,96 Q46,80 52,74 L52,96 Z M130,96 Q130,80 124,74 L124,96 Z", fill=colour, opacity=0.45)
    if style == "crop":
        return path("M44,90 Q42,46 88,44 Q134,46 132,90 L128,76 Q108,70 100,58 Q84,74 48,76 Z", fill=colour)
    if style == "afro":
        return path("M46,92 Q50,58 88,56 Q126,58 130,92 Q112,72 88,72 Q64,72 46,92 Z", fill=colour)
    if style == "quiff":
        return path("M44,92 Q40,56 62,46 Q80,24 118,34 Q136,42 132,92 Q126,64 104,60 Q76,58 44,92 Z",
                    fill=colour) + path("M70,44 Q92,30 116,38", stroke=light, stroke_width=2.5)
    return ""


# Face ------------------------------------------------------------------------------------------

def _eyes(head, colour):
    out = ""
    for k in (-1, 1):
        ex, ey = CX + k * head.eye_dx, head.eye_y
        out += ellipse(ex, ey, 9, 5.6, "#fbfbf8", stroke=INK, stroke_width=1.2)
        out += circle(ex + 1, ey, 4.4, colour) + circle(ex + 1, ey, 2.1, "#0a0a0a")
        out += circle(ex + 2.4, ey - 1.6, 1.2, "#ffffff")
    return out


def _brows(head, hair, thickness, arch):
    colour = _shade(hair, 0.75)
    out = ""
    for k in (-1, 1):
        inner, outer = CX + k * 6, CX + k * (head.eye_dx + 11)
        y = head.eye_y - 10
        out += path(f"M{inner},{y} Q{(inner + outer) / 2},{y - arch} {outer},{y + 1}", stroke=colour,
                    stroke_width=thickness, stroke_linecap="round")
    return out


def _nose(head, skin, kind):
    y = head.eye_y
    shade = _shade(skin, 0.62)
    if kind == "broad":
        return path(f"M{CX - 1},{y + 4} L{CX - 4},{y + 18} M{CX - 9},{y + 20} Q{CX - 8},{y + 26} {CX},{y + 25} "
                    f"Q{CX + 8},{y + 26} {CX + 9},{y + 20}", stroke=shade, stroke_width=2.4) + \
            "".join(ellipse(CX + dx, y + 22, 2.2, 1.4, _shade(skin, 0.45)) for dx in (-5, 5))
    if kind == "long":
        return path(f"M{CX},{y + 2} L{CX - 5},{y + 25} Q{CX},{y + 29} {CX + 6},{y + 25}", stroke=shade,
                    stroke_width=2.2)
    if kind == "button":
        return path(f"M{CX - 5},{y + 19} Q{CX},{y + 25} {CX + 5},{y + 19}", stroke=shade, stroke_width=2.4) + \
            circle(CX, y + 17, 3.2, _shade(skin, 1.08))
    return path(f"M{CX},{y + 4} L{CX - 4},{y + 22} Q{CX},{y + 26} {CX + 6},{y + 22}", stroke=shade, stroke_width=2.2)


def _mouth(head, kind):
    y, lip = head.mouth_y, "#7a2e26"
    if kind == "grin":
        return path(f"M{CX - 15},{y - 1} Q{CX},{y + 13} {CX + 15},{y - 1} Q{CX},{y + 3} {CX - 15},{y - 1} Z",
                    fill="#fbfbf8", stroke=lip, stroke_width=2.2, stroke_linejoin="round")
    if kind == "flat":
        return path(f"M{CX - 11},{y + 1} Q{CX},{y + 4} {CX + 11},{y + 1}", stroke=lip, stroke_width=2.8)
    if kind == "smirk":
        return path(f"M{CX - 12},{y + 2} Q{CX + 2},{y + 6} {CX + 13},{y - 3}", stroke=lip, stroke_width=2.6)
    return path(f"M{CX - 14},{y} Q{CX},{y + 10} {CX + 14},{y}", stroke=lip, stroke_width=2.6)


def _facial_hair(sheet, head, hair, extras):
    """Beard, stubble or goatee; the caller clips it to the head."""
    y, my, chin = head.eye_y, head.mouth_y, head.chin
    cheeks = (f"M0,{y + 14} Q{CX - 30},{y + 30} {CX},{y + 26} Q{CX + 30},{y + 30} {BIG_W},{y + 14} "
              f"L{BIG_W},{BIG_H} L0,{BIG_H} Z")
    out = ""
    if "beard" in extras:
        out += path(cheeks, fill=hair) + ellipse(CX, my + 1, 19, 8, _shade(hair, 1.6), opacity=0.35)
    if "stubble" in extras:
        dots = "".join(circle(x, yy, 0.7, hair) for x, yy in ((1, 1), (4, 2.5), (2, 4.5), (5, 5.5)))
        fade = sheet.linear([(0, "#ffffff", 0), (0.35, "#ffffff", 1), (1, "#ffffff", 1)])
        mask = sheet.uid("m")
        sheet.defs.append(f'<mask id="{mask}"><rect x="0" y="{y + 10}" width="{BIG_W}" height="{BIG_H - y}" '
                          f'fill="{fade}"/></mask>')
        out += f'<g mask="url(#{mask})">' + path(cheeks, fill=sheet.pattern(6, 6, dots), opacity=0.7) + \
            path(cheeks, fill=hair, opacity=0.1) + "</g>"
    if "goatee" in extras:
        out += path(f"M{CX - 12},{my + 6} Q{CX},{my + 4} {CX + 12},{my + 6} L{CX + 9},{chin + 2} "
                    f"L{CX - 9},{chin + 2} Z", fill=hair)
    if extras & {"beard", "goatee"}:
        out += path(f"M{CX - 15},{my - 1} Q{CX - 10},{my - 9} {CX},{my - 7} Q{CX + 10},{my - 9} {CX + 15},{my - 1} "
                    f"Q{CX},{my - 4} {CX - 15},{my - 1} Z", fill=hair)
    return out


def _head(sheet, k, head):
    skin = k["skin"]
    shade = _shade(skin, 0.82)
    outline = head.outline()
    out = ""
    for side in (-1, 1):
        out += ellipse(CX + side * head.hw, head.eye_y + 3, 7, 12, shade, stroke=INK, stroke_width=1.5)
    fill = sheet.radial([(0, _shade(skin, 1.06)), (1, shade)], cx=0.42, cy=0.4, r=0.7)
    out += path(outline, fill=fill)
    inside = ellipse(CX - head.hw * 0.57, head.eye_y + 20, 7, 4, "#e0605a", opacity=0.18)
    inside += ellipse(CX + head.hw * 0.57, head.eye_y + 20, 7, 4, "#e0605a", opacity=0.18)
    # soft shadow on the far cheek gives the flat drawing some depth
    far = sheet.linear([(0, "#000000", 0), (0.55, "#000000", 0.03), (1, "#000000", 0.2)], 0, 0, 1, 0)
    inside += rect(CX, head.top, head.hw, head.chin - head.top, far)
    inside += _facial_hair(sheet, head, k["hair"], k["extras"])
    if "freckles" in k["extras"]:
        for dx, dy in [(-26, 12), (-20, 16), (-30, 17), (20, 12), (26, 16), (30, 11)]:
            inside += circle(CX + dx * head.hw / STD_HALF_W, head.eye_y + dy, 1.1, _shade(skin, 0.6))
    out += group(inside, clip=sheet.clip_shape(outline))
    out += path(outline, fill="none", stroke=INK, stroke_width=2)
    out += _eyes(head, k["eyes"]) + _brows(head, k["hair"], *k["brows"])
    out += _nose(head, skin, k["nose"]) + _mouth(head, k["mouth"])
    return out


def _neck(k, head):
    nw = k["build"][0]
    return rect(CX - nw, head.eye_y + 20, 2 * nw, head.chin - head.eye_y + 14, _shade(k["skin"], 0.78))


def draw(sheet, n):
    """Face n (1..9) in the 176 x 208 design frame."""
    k = KEEPERS[n - 1]
    head = Head(*k["head"])
    out = _backdrop(sheet) + head.fitted(_hair_back(k["style"], k["hair"]))
    out += _neck(k, head) + _shirt(sheet, k, head)
    out += _head(sheet, k, head)
    out += head.fitted(_hair_front(k["style"], k["hair"]))
    if "band" in k["extras"]:
        out += head.fitted(path("M46,82 Q88,64 130,82", stroke="#f5f7fb", stroke_width=6))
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
