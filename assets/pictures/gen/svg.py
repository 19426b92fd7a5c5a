"""Small SVG writing helpers shared by every sheet."""

import csv
import math
import os

FONT = "DejaVu Sans"
FONT_NARROW = "DejaVu Sans Condensed"


def load_table(path):
    with open(path, newline="") as f:
        lines = [line for line in f if line.strip() and not line.startswith("#")]
    return list(csv.DictReader(lines))


class Regions:
    """The rectangles of regions.csv by id, as (l, t, r, b)."""

    def __init__(self, path):
        self.rows = {row["id"]: row for row in load_table(path)}

    def __getitem__(self, rid):
        row = self.rows[rid]
        return tuple(int(row[k]) for k in ("l", "t", "r", "b"))

    def size(self, rid):
        l, t, r, b = self[rid]
        return r - l, b - t


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def attrs(**kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        out.append(f'{name}="{value}"')
    return " ".join(out)


def rect(x, y, w, h, fill, rx=None, **kw):
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)}/>"


def circle(cx, cy, r, fill, **kw):
    return f"<circle {attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)}/>"


def ellipse(cx, cy, rx, ry, fill, **kw):
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)}/>"


def line(x1, y1, x2, y2, stroke, width=1, cap="round", **kw):
    return f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=width, stroke_linecap=cap, **kw)}/>"


def path(d, fill="none", **kw):
    return f"<path {attrs(d=d, fill=fill, **kw)}/>"


def poly(points, fill, **kw):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f"<polygon {attrs(points=pts, fill=fill, **kw)}/>"


def polyline(points, stroke, width=1, **kw):
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f"<polyline {attrs(points=pts, fill='none', stroke=stroke, stroke_width=width, stroke_linejoin='round', stroke_linecap='round', **kw)}/>"


def text(x, y, s, size, fill="#ffffff", anchor="middle", weight="bold", family=FONT, style=None, **kw):
    return (f"<text {attrs(x=x, y=y, font_family=family, font_size=size, font_weight=weight, font_style=style, text_anchor=anchor, fill=fill, **kw)}>"
            f"{esc(s)}</text>")


def label(cx, cy, s, size, fill="#ffffff", shadow="#050a14", family=FONT, anchor="middle", **kw):
    """Lettering centred on (cx, cy) with a one-pixel drop shadow."""
    base = cy + size * 0.36
    out = ""
    if shadow:
        out += text(cx + 1, base + 1, s, size, shadow, anchor=anchor, family=family, **kw)
    return out + text(cx, base, s, size, fill, anchor=anchor, family=family, **kw)


def group(content, dx=0, dy=0, opacity=None, scale=None, rotate=None, clip=None):
    tf = []
    if dx or dy:
        tf.append(f"translate({dx},{dy})")
    if rotate is not None:
        tf.append(f"rotate({rotate[0]},{rotate[1]},{rotate[2]})")
    if scale is not None:
        tf.append(f"scale({scale[0]},{scale[1]})" if isinstance(scale, tuple) else f"scale({scale})")
    a = attrs(transform=" ".join(tf) if tf else None, opacity=opacity,
              clip_path=f"url(#{clip})" if clip else None)
    return f"<g {a}>{content}</g>"


def _stops(stops):
    out = []
    for stop in stops:
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        out.append(f'<stop offset="{stop[0]}" stop-color="{stop[1]}"{opacity}/>')
    return "".join(out)


class Sheet:
    """One picture file: a canvas with gradients/clips in defs and placed regions."""

    def __init__(self, width, height, background=None):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self.ids = 0
        if background:
            self.body.append(rect(0, 0, width, height, background))

    def uid(self, stem):
        self.ids += 1
        return f"{stem}{self.ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        s = _stops(stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self.uid("r")
        s = _stops(stops)
        extra = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{extra}>{s}</radialGradient>')
        return f"url(#{gid})"

    def pattern(self, w, h, content):
        pid = self.uid("p")
        self.defs.append(f'<pattern id="{pid}" width="{w}" height="{h}" patternUnits="userSpaceOnUse">{content}</pattern>')
        return f"url(#{pid})"

    def clip(self, w, h):
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}"><rect x="0" y="0" width="{w}" height="{h}"/></clipPath>')
        return cid

    def clip_shape(self, d):
        """A clip path of any outline, in the coordinates of what it clips."""
        cid = self.uid("c")
        self.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return cid

    def add(self, content):
        self.body.append(content)

    def at(self, box, content, opacity=None):
        """Places local content (origin top-left) clipped to box = (l, t, r, b)."""
        l, t, r, b = box
        self.body.append(group(content, l, t, opacity=opacity, clip=self.clip(r - l, b - t)))

    def save(self, filename):
        os.makedirs(os.path.dirname(filename), exist_ok=True)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
               f'viewBox="0 0 {self.width} {self.height}"><defs>{"".join(self.defs)}</defs>'
               f'{"".join(self.body)}</svg>\n')
        old = None
        if os.path.exists(filename):
            with open(filename) as f:
                old = f.read()
        if old != svg:
            with open(filename, "w") as f:
                f.write(svg)


def rng(seed):
    """A tiny deterministic generator so scattered detail is the same on every build."""
    state = [seed & 0xFFFFFFFF or 1]

    def next_float():
        x = state[0]
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        state[0] = x
        return x / 4294967296.0
    return next_float


def arc_points(cx, cy, r, a0, a1, steps=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
