"""Writes the C++ header of named rectangles from assets/pictures/regions.csv.

    python3 make_regions_header.py <regions.csv> <out/art/regions.h>

Each row becomes `inline constexpr Region <ID>` in namespace sh::regions, the id with '-' turned
into '_' (T-CRED becomes regions::T_CRED). A malformed row stops the build with its line number.
"""

import os
import re
import sys

COLUMNS = ["file", "id", "kind", "l", "t", "r", "b", "ref", "flags"]
KINDS = {"region", "site", "area"}
IDENTIFIER = re.compile(r"[A-Za-z][A-Za-z0-9_]*$")
INTEGER = re.compile(r"-?[0-9]+$")
FILE_NAME = re.compile(r'[^"\\]+$')  # written into a C++ string literal as it is


class BadTable(Exception):
    pass


def data_lines(text):
    """(line number, line) of every line that is neither blank nor a comment."""
    for number, line in enumerate(text.splitlines(), start=1):
        if line and not line.startswith("#"):
            yield number, line


def to_int(cell, column, where):
    if not INTEGER.match(cell):
        raise BadTable(f"{where}: column {column} is not an integer: {cell!r}")
    return int(cell)


def parse_row(cells, where):
    row = dict(zip(COLUMNS, cells))
    if row["kind"] not in KINDS:
        raise BadTable(f"{where}: unknown kind {row['kind']!r}")
    if not FILE_NAME.match(row["file"]):
        raise BadTable(f"{where}: bad picture file name {row['file']!r}")
    name = row["id"].replace("-", "_")
    if not IDENTIFIER.match(name):
        raise BadTable(f"{where}: id {row['id']!r} does not make a C++ name")
    l, t, r, b = (to_int(row[c], c, where) for c in "ltrb")
    if r <= l or b <= t:
        raise BadTable(f"{where}: {row['id']} is empty (right {r}, left {l}, bottom {b}, top {t})")
    return {"file": row["file"], "id": row["id"], "name": name, "rect": (l, t, r, b)}


def read_rows(path):
    with open(path, encoding="utf-8") as f:
        lines = data_lines(f.read())
    first = next(lines, None)
    if first is None or first[1].split(",") != COLUMNS:
        raise BadTable(f"{path}: the first line must be the header {','.join(COLUMNS)}")
    rows, seen = [], {}
    for number, line in lines:
        where = f"{path}:{number}"
        cells = line.split(",")
        if len(cells) != len(COLUMNS):
            raise BadTable(f"{where}: expected {len(COLUMNS)} columns, found {len(cells)}")
        row = parse_row(cells, where)
        if row["name"] in seen:
            raise BadTable(f"{where}: id {row['id']} repeats the name of line {seen[row['name']]}")
        seen[row["name"]] = number
        rows.append(row)
    return rows


HEAD = """\
// Written by tools/regions/make_regions_header.py from assets/pictures/regions.csv; edit the table.
#pragma once

namespace sh::regions {

// A rectangle of a picture, in picture pixels, right and bottom exclusive.
struct Region {
    int left, top, right, bottom;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
};

// A row of the table: its id, the picture it belongs to, its rectangle.
struct NamedRegion {
    const char* id;
    const char* file;
    Region rect;
};
"""


def header_text(rows):
    out = [HEAD]
    file = None
    for row in rows:
        if row["file"] != file:
            file = row["file"]
            out.append(f"\n// {file}\n")
        out.append("inline constexpr Region {}{{{}, {}, {}, {}}};\n".format(row["name"], *row["rect"]))
    out.append("\ninline constexpr NamedRegion kAll[] = {\n")
    for row in rows:
        out.append(f'    {{"{row["id"]}", "{row["file"]}", {row["name"]}}},\n')
    out.append("};\n\n}  // namespace sh::regions\n")
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_regions_header.py <regions.csv> <header>")
    source, target = sys.argv[1], sys.argv[2]
    try:
        text = header_text(read_rows(source))
    except BadTable as problem:
        sys.exit(f"make_regions_header: {problem}")
    os.makedirs(os.path.dirname(target) or ".", exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
