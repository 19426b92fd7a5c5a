"""The rectangle header script: the rows that must stop the build, and the names it writes.

    python3 make_regions_header_test.py <tools/regions/make_regions_header.py>
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None
HEADER = "file,id,kind,l,t,r,b,ref,flags"
GOOD_ROW = "gfx/a.png,A-ONE,region,1,2,30,40,,"


def run(table):
    """Runs the script on the table's lines; returns (exit code, error text, header text or None)."""
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "table.csv")
        target = os.path.join(tmp, "art", "regions.h")
        with open(source, "w", encoding="utf-8") as f:
            f.write("\n".join(table) + "\n")
        done = subprocess.run([sys.executable, SCRIPT, source, target], capture_output=True, text=True)
        written = None
        if os.path.exists(target):
            with open(target, encoding="utf-8") as f:
                written = f.read()
        return done.returncode, done.stderr, written


class Refused(unittest.TestCase):
    def test_each_malformed_row_stops_with_its_line_and_writes_nothing(self):
        cases = {
            "too few columns": ("gfx/a.png,A-TWO,region,1,2,30,40,", "expected 9 columns, found 8"),
            "too many columns": ("gfx/a.png,A-TWO,region,1,2,30,40,,,", "expected 9 columns, found 10"),
            "a word for a number": ("gfx/a.png,A-TWO,region,1,two,30,40,,", "column t is not an integer"),
            "a fraction": ("gfx/a.png,A-TWO,region,1,2,30.5,40,,", "column r is not an integer"),
            "an empty number": ("gfx/a.png,A-TWO,region,1,2,,40,,", "column r is not an integer"),
            "the same id": ("gfx/b.png,A-ONE,region,1,2,30,40,,", "repeats the name of line 3"),
            "an id that makes the same name": ("gfx/a.png,A_ONE,area,1,2,30,40,,", "repeats the name of line 3"),
            "right on left": ("gfx/a.png,A-TWO,region,30,2,30,40,,", "A-TWO is empty"),
            "right before left": ("gfx/a.png,A-TWO,region,31,2,30,40,,", "A-TWO is empty"),
            "bottom on top": ("gfx/a.png,A-TWO,region,1,40,30,40,,", "A-TWO is empty"),
            "an unknown kind": ("gfx/a.png,A-TWO,sprite,1,2,30,40,,", "unknown kind 'sprite'"),
            "an id that is no name": ("gfx/a.png,2-A,region,1,2,30,40,,", "does not make a C++ name"),
            "a quote in the file": ('gfx/a".png,A-TWO,region,1,2,30,40,,', "bad picture file name"),
        }
        for what, (row, message) in cases.items():
            with self.subTest(what):
                code, error, written = run(["# a comment", HEADER, GOOD_ROW, "", row])
                self.assertNotEqual(code, 0)
                self.assertIn("table.csv:5:", error)
                self.assertIn(message, error)
                self.assertIsNone(written)

    def test_a_table_without_its_header_line_is_refused(self):
        for table in ([GOOD_ROW], ["file,id,kind,l,t,r,b", GOOD_ROW], []):
            with self.subTest(table=table):
                code, error, written = run(table)
                self.assertNotEqual(code, 0)
                self.assertIn("the first line must be the header", error)
                self.assertIsNone(written)


class Written(unittest.TestCase):
    def test_every_row_becomes_a_named_constant_and_a_table_entry(self):
        code, error, written = run(["# a comment", HEADER, GOOD_ROW, "gfx/b.jpg,B-TWO-SITE,site,0,5,6,7,A-ONE,"])
        self.assertEqual(code, 0, error)
        self.assertIn("inline constexpr Region A_ONE{1, 2, 30, 40};", written)
        self.assertIn("inline constexpr Region B_TWO_SITE{0, 5, 6, 7};", written)
        entries = written[written.index("kAll[]"):]
        self.assertLess(entries.index('{"A-ONE", "gfx/a.png", A_ONE}'),
                        entries.index('{"B-TWO-SITE", "gfx/b.jpg", B_TWO_SITE}'))


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
