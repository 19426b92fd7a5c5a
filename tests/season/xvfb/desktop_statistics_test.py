#!/usr/bin/env python3
"""The real game under Xvfb, driven with xdotool: a new career, the STATISTICS button of the career
main screen, every page of the statistics screen with some paging on each, and the back button to
the career main screen. F12 screenshots are kept as artifacts. The keeper's record of a new career
is the same in every run, so the first page is compared whole with the headless game; every other
page must show the same frame around a page of its own, and each arrow must change the page.

Runs in a temporary copy of the game folder with preferences that have the tutorial seen. Every
wait has a deadline. Exit code 77 (skipped) when Xvfb or xdotool is missing."""

import os
import struct
import subprocess
import sys

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

MIN_PSNR = "35"
PARK = (630, 150)  # lights nothing on either screen
STATISTICS = (431, 308)
BACK = (51, 74)
PREVIOUS, NEXT = (33, 150), (371, 150)
PAGE_BUTTONS = {1: (462, 229), 2: (582, 229), 3: (462, 329), 4: (582, 329), 5: (462, 429), 6: (582, 429)}
PAGE_NAMES = {1: "career", 2: "ranking", 3: "table", 4: "scorers", 5: "fixtures", 6: "team"}
# The arrows pressed on each page, each expected to change the page (True) or, at an end, not.
PAGING = {
    1: [(NEXT, True), (PREVIOUS, True), (PREVIOUS, False)],
    2: [(NEXT, True), (NEXT, True), (PREVIOUS, True)],
    3: [(NEXT, True), (PREVIOUS, True)],
    4: [(PREVIOUS, True)],
    5: [(PREVIOUS, False), (NEXT, True)],
    6: [(NEXT, True), (PREVIOUS, True)],
}


def prefs_bytes():
    """Full volumes, full screen (the launcher unticks it), strategic saves, the tutorial seen, medium."""
    return struct.pack("<hhBBBBBBh48x", 100, 100, 0, 0, 0, 0, 1, 0, 1)


def press(env, wid, x, y, held=0.15, settle=0.3):
    xs.press(env, wid, x, y, held=held, settle=settle)


def agrees(checker, shot, ref, area):
    done = subprocess.run([checker, "compare", shot, ref, area, MIN_PSNR], timeout=60, capture_output=True,
                          text=True)
    if done.returncode == 2:
        raise RuntimeError(f"cannot compare {shot}: {done.stderr.strip()}")
    print(f"{os.path.basename(shot)} / {os.path.basename(ref)}: {done.stdout.strip()}")
    return done.returncode == 0


def expect(checker, shot, ref, area, same, what):
    if agrees(checker, shot, ref, area) != same:
        raise RuntimeError(what)


def visit_pages(env, wid, shots, checker, ref):
    for page in range(2, 7):
        press(env, wid, *PAGE_BUTTONS[page])
        shot = shots.take(f"stats-{page}-{PAGE_NAMES[page]}", PARK)
        expect(checker, shot, ref, "frame", True, f"page {page}: the frame is not the statistics screen's")
        expect(checker, shot, ref, "page", False, f"page {page}: still the first page")
        for step, (arrow, moves) in enumerate(PAGING[page], 1):
            press(env, wid, *arrow)
            after = shots.take(f"stats-{page}-{PAGE_NAMES[page]}-arrow{step}", PARK)
            expect(checker, after, shot, "page", not moves,
                   f"page {page}, arrow {step}: the page {'did not change' if moves else 'changed at its end'}")
            shot = after


def browse(session, checker):
    env, folder = session.env, session.folder
    with open(os.path.join(folder, "prefs"), "wb") as f:
        f.write(prefs_bytes())
    subprocess.run([checker, "render", folder, folder], check=True, timeout=120, stdout=session.log,
                   stderr=subprocess.STDOUT)
    session.kept += ["ref-main.jpg", "ref-statistics.jpg"]
    ref_main, ref_stats = os.path.join(folder, "ref-main.jpg"), os.path.join(folder, "ref-statistics.jpg")
    session.launch()
    wid = xs.start_windowed(env, lambda launcher, x, y: press(env, launcher, x, y))
    xs.run(["xdotool", "windowfocus", wid], env)
    shots = xs.Shots(session.env, session.folder, wid, session.kept)
    xs.new_career(env, wid, "Rita Stats")
    main = shots.take("career-main", PARK)
    expect(checker, main, ref_main, "hub", True, "the new career did not reach the career main screen")

    press(env, wid, *STATISTICS)
    first = shots.take("stats-1-career", PARK)
    expect(checker, first, ref_stats, "screen", True, "the first page is not the headless game's")
    shot = first
    for step, (arrow, moves) in enumerate(PAGING[1], 1):
        press(env, wid, *arrow)
        after = shots.take(f"stats-1-career-arrow{step}", PARK)
        expect(checker, after, shot, "page", not moves, f"page 1, arrow {step}")
        shot = after
    visit_pages(env, wid, shots, checker, ref_stats)
    press(env, wid, *PAGE_BUTTONS[1])
    again = shots.take("stats-1-career-again", PARK)
    expect(checker, again, ref_stats, "screen", True, "the first page button did not bring the record back")

    press(env, wid, *BACK)
    back = shots.take("career-main-back", PARK)
    expect(checker, back, ref_main, "hub", True, "the back button did not return to the career main screen")
    expect(checker, back, ref_stats, "frame", False, "the statistics frame is still shown")
    print("desktop statistics test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-statistics-", browse))
