"""The one look of the game: palette and the widgets every screen shares."""

from svg import FONT, FONT_NARROW, label, rect, path, line, text, group, poly, circle

# Palette: night-stadium navy, floodlight gold, pitch green, quick-help red, cream paper.
INK = "#060c18"        # frame colour around every sprite
NAVY = "#0c1830"
NAVY2 = "#13233f"
PANEL = "#0f1d35"
STEEL = "#2b4468"
STEEL_LT = "#4f6f9a"
BLUE = "#2a66b8"
BLUE_DK = "#163a72"
GOLD = "#f3c33c"
GOLD_DK = "#a97a14"
GRASS = "#2f8a3c"
GRASS_DK = "#206a2c"
GRASS_LT = "#3da34b"
RED = "#c4161f"
RED_DK = "#7e0b12"
CREAM = "#efe8d2"
CREAM_DK = "#c9bf9f"
WHITE = "#f5f7fb"
SKIN = ["#f2d0b1", "#e8b48d", "#c98c62", "#a86b45", "#7a4a2c", "#f6dcc4", "#d9a077", "#8f5a36", "#efc4a0"]


def frame(w, h, colour=INK):
    return rect(0, 0, w, h, colour)


def button(sheet, w, h, lbl=None, size=None, icon=None, tone="blue", radius=6):
    """A lit button: dark frame, gradient plate, gold rim, white lettering. Faded, it reads as the normal look."""
    top, bottom = {"blue": ("#3f86e0", "#143a78"), "green": ("#45b552", "#1c6b29"),
                   "red": ("#e0413f", "#7a1010"), "steel": ("#5b7ca8", "#22385a")}[tone]
    fill = sheet.linear([(0, top), (1, bottom)])
    gloss = sheet.linear([(0, "#ffffff", 0.35), (1, "#ffffff", 0.0)])
    out = frame(w, h)
    out += rect(1.5, 1.5, w - 3, h - 3, fill, rx=radius, stroke=GOLD, stroke_width=2)
    out += rect(4, 3.5, w - 8, (h - 6) * 0.45, gloss, rx=max(1, radius - 2))
    if icon:
        out += icon
    if lbl:
        fs = size or min(h * 0.5, 15)
        cy = h / 2 if not icon else h - fs * 0.9 - 4
        out += label(w / 2, cy, lbl, fs, family=FONT if len(lbl) < 9 else FONT_NARROW)
    return out


def dark_plate(w, h, border=STEEL, fill=PANEL, inset=0):
    return rect(inset + 0.5, inset + 0.5, w - 2 * inset - 1, h - 2 * inset - 1, fill, stroke=border, stroke_width=1)


def light_plate(w, h):
    return rect(0.5, 0.5, w - 1, h - 1, CREAM, stroke=CREAM_DK, stroke_width=1)


def trough(x, y, w, h):
    """An empty bar trough: sunken dark slot with a light lower edge."""
    return (rect(x, y, w, h, "#050a14") + line(x, y + h - 0.5, x + w, y + h - 0.5, STEEL_LT, 1, cap="butt")
            + line(x, y + 0.5, x + w, y + 0.5, "#000000", 1, cap="butt"))


def red_bar(sheet, w=640, h=22):
    fill = sheet.linear([(0, "#d21d26"), (1, "#8c0d14")])
    return rect(0, 0, w, h, fill) + line(0, h - 0.5, w, h - 0.5, GOLD_DK, 1, cap="butt")


def gauge_fill(sheet, horizontal=True):
    stops = [(0, "#d3232a"), (0.45, "#f0c12f"), (1, "#3fbf4a")]
    return sheet.linear(stops, 0, 0, 1, 0) if horizontal else sheet.linear(stops, 0, 1, 0, 0)


def title_strip(sheet, w, h, s, size=24):
    """Screen title: dark strip with a gold edge and large italic lettering; bottom row kept plain."""
    fill = sheet.linear([(0, "#1c3560"), (1, "#0b1730")])
    out = rect(0, 0, w, h, NAVY)
    out += rect(0.5, 0.5, w - 1, h - 3, fill, stroke=GOLD, stroke_width=1)
    out += poly([(0, 0), (14, 0), (0, 14)], GOLD)
    out += label(w / 2, (h - 3) / 2, s, size, fill=GOLD, style="italic")
    return out


def checkbox(w, h, ticked):
    """Options check box; the ticked one replaces the empty one pixel for pixel."""
    out = rect(0, 0, w, h, INK) + rect(2.5, 3.5, w - 5, h - 7, "#0a1426", stroke=GOLD, stroke_width=2, rx=3)
    if ticked:
        out += path(f"M6,{h/2} L11,{h-8} L{w-5},7", stroke="#48d35a", stroke_width=3.5,
                    stroke_linecap="round", stroke_linejoin="round")
    return out


def radio(w, h, selected):
    out = rect(0, 0, w, h, INK) + circle(w / 2, h / 2, 9.5, "#0a1426", stroke=GOLD, stroke_width=2)
    if selected:
        out += circle(w / 2, h / 2, 5.5, "#48d35a") + circle(w / 2 - 1.5, h / 2 - 1.5, 1.8, "#c8f5cc")
    return out


def sign_button(sheet, w, h, sign):
    """Small square - or + button."""
    out = button(sheet, w, h, radius=4)
    cx, cy = w / 2, h / 2
    out += line(cx - 5.5, cy, cx + 5.5, cy, WHITE, 3.2, cap="round")
    if sign == "+":
        out += line(cx, cy - 5.5, cx, cy + 5.5, WHITE, 3.2, cap="round")
    return out


def arrow_button(sheet, w, h, direction):
    out = button(sheet, w, h, radius=5)
    cx, cy, s = w / 2, h / 2, min(w, h) * 0.26
    pts = [(cx - s * 0.8, cy - s), (cx + s, cy), (cx - s * 0.8, cy + s)]
    if direction < 0:
        pts = [(w - x, y) for x, y in pts]
    return out + poly(pts, WHITE, stroke=INK, stroke_width=1)


def stripes(sheet, colour="#ffffff", opacity=0.025, step=8):
    """Soft diagonal texture for plain panels: keeps them plain but not dead flat."""
    tile = line(0, step, step, 0, colour, 2, cap="butt", opacity=opacity)
    return sheet.pattern(step, step, tile)


def _tile_plate(sheet, w, h, icon_fn, tone, icon_size):
    out = button(sheet, w, h, tone=tone, radius=9)
    return out + icon_fn(w / 2, h * 0.42, icon_size or min(w, h) * 0.52)


def _tile_label(w, h, lbl, size):
    return label(w / 2, h - 12, lbl, size or (11 if len(lbl) <= 8 else 10), family=FONT_NARROW)


def tile_button(sheet, w, h, lbl, icon_fn, tone="blue", icon_size=None, label_size=None):
    """Big square button: icon in the upper part, label along the bottom."""
    return _tile_plate(sheet, w, h, icon_fn, tone, icon_size) + _tile_label(w, h, lbl, label_size)


RESTING_PLATE = 0.6  # how bright a resting tile's plate and icon are against its lit copy


def resting_tile(sheet, w, h, lbl, icon_fn, tone="blue", icon_size=None, label_size=None):
    """The normal look of a tile button that the game draws faded and lights under the pointer: the
    plate and icon dimmed, the label at full strength, so the faded copy on top brightens it a little
    and the lit copy reads as the highlight."""
    out = frame(w, h) + group(_tile_plate(sheet, w, h, icon_fn, tone, icon_size), opacity=RESTING_PLATE)
    return out + _tile_label(w, h, lbl, label_size)


def icon_tile(sheet, w, h, icon):
    """Training slot icon: a framed square with a soft spotlight behind the picture."""
    bg = sheet.radial([(0, "#2f5590"), (1, "#0c1830")])
    return rect(0, 0, w, h, INK) + rect(1.5, 1.5, w - 3, h - 3, bg, stroke=GOLD_DK, stroke_width=1.5, rx=3) + icon
