"""Writes one SVG per picture of files.csv (maker "pictures") into the output folder.

    python3 make_svgs.py <assets/pictures> <out-dir>
"""

import os
import sys

from svg import Regions, load_table
import sheet_small
import sheet_faces
import sheet_launcher
import sheet_select
import sheet_main
import sheet_main2
import sheet_match
import sheet_office
import sheet_tv_end

BUILDERS = {
    "gfx/launcher.png": sheet_launcher.build,
    "gfx/select.jpg": sheet_select.build,
    "gfx/main.jpg": sheet_main.build,
    "gfx/main2.jpg": sheet_main2.build,
    "gfx/match.jpg": sheet_match.build,
    "gfx/office.jpg": sheet_office.build,
    "gfx/tv.jpg": sheet_tv_end.build_tv,
    "gfx/endofcareer.jpg": sheet_tv_end.build_end,
    "gfx/gloves.png": sheet_small.build_gloves,
    "gfx/ball.png": sheet_small.build_ball,
    "gfx/pointer2.png": sheet_small.build_pointer_normal,
    "gfx/Pointer.png": sheet_small.build_pointer_over,
    "gfx/Pointer_s.tga": sheet_small.build_pointer_shadow,
    "gfx/icon.png": sheet_small.build_icon,
}
for n in range(1, 10):
    BUILDERS[f"gfx/gface{n}.jpg"] = (lambda k: lambda w, h, reg: sheet_faces.build_big(k, w, h, reg))(n)


def svg_name(file):
    return os.path.splitext(os.path.basename(file))[0] + ".svg"


def main():
    src, out = sys.argv[1], sys.argv[2]
    regions = Regions(os.path.join(src, "regions.csv"))
    files = [row for row in load_table(os.path.join(src, "files.csv")) if row["maker"] == "pictures"]
    for row in files:
        build = BUILDERS.get(row["file"])
        if build is None:
            sys.exit(f"make_svgs: no drawing for {row['file']}")
        sheet = build(int(row["render_w"]), int(row["render_h"]), regions)
        sheet.save(os.path.join(out, svg_name(row["file"])))


if __name__ == "__main__":
    main()
