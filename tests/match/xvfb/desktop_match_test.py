#!/usr/bin/env python3
"""The real game under Xvfb, driven with xdotool: a new career, NEXT MATCH, the match played at the
fast speed with every strategic save answered by the middle option, the finish, the TV report and
the click back to the career main screen. F12 screenshots are kept as artifacts; the match before
kick-off and the report are compared with the headless game where they are the same in every run.

Runs in a temporary copy of the game folder with preferences for strategic saves and the tutorial
seen. Every wait has a deadline. Exit code 77 (skipped) when Xvfb or xdotool is missing."""

import os
import struct
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

MIN_PSNR = "35"
PARK = (600, 200)
NEXT_MATCH = (551, 116)
FAST_ARROW = (372, 463)  # after the final whistle the finish button lies under it
MIDDLE_OPTION = (318, 247)
MATCH_SECONDS = 180


def prefs_bytes():
    """Full volumes, full screen (the launcher unticks it, as on a first start), strategic saves, the
    tutorial seen, medium difficulty."""
    return struct.pack("<hhBBBBBBh48x", 100, 100, 0, 0, 0, 0, 1, 0, 1)


def press(env, wid, x, y, held=0.15, settle=0.3):
    xs.press(env, wid, x, y, held=held, settle=settle)


def agrees(checker, shot, ref, area):
    done = subprocess.run([checker, "compare", shot, ref, area, MIN_PSNR], timeout=60, capture_output=True,
                          text=True)
    if done.returncode == 2:
        raise RuntimeError(f"cannot compare {shot}: {done.stderr.strip()}")
    return done.returncode == 0, done.stdout.strip()


def play_and_compare(session, checker):
    env, folder, log = session.env, session.folder, session.log
    with open(os.path.join(folder, "prefs"), "wb") as f:
        f.write(prefs_bytes())
    subprocess.run([checker, "render", folder, folder], check=True, timeout=120, stdout=log,
                   stderr=subprocess.STDOUT)
    session.kept += ["ref-match.jpg", "ref-report.jpg"]
    session.launch()
    wid = xs.start_windowed(env, lambda launcher, x, y: press(env, launcher, x, y))
    xs.run(["xdotool", "windowfocus", wid], env)
    shots = xs.Shots(env, folder, wid, session.kept)
    xs.new_career(env, wid, "Xavi Testa")
    press(env, wid, *NEXT_MATCH)
    kick_off = shots.take("match-kick-off", PARK)
    same, said = agrees(checker, kick_off, os.path.join(folder, "ref-match.jpg"), "match")
    print(said)
    if not same:
        raise RuntimeError("the match screen does not show what the headless game shows")

    deadline = time.time() + MATCH_SECONDS
    at_report, step = False, 0
    while time.time() < deadline and not at_report:
        press(env, wid, *MIDDLE_OPTION)   # a strategic save waiting: the middle style
        press(env, wid, *FAST_ARROW)      # the speed; the click after a result; the finish button
        step += 1
        shot = shots.take(f"match-{step:02d}", PARK)
        at_report, said = agrees(checker, shot, os.path.join(folder, "ref-report.jpg"), "report")
    if not at_report:
        raise RuntimeError(f"no report within {MATCH_SECONDS} s")
    print(said)
    press(env, wid, 320, 240)             # any click leaves the report
    back = shots.take("career-main", PARK)
    still, _ = agrees(checker, back, os.path.join(folder, "ref-report.jpg"), "report")
    if still:
        raise RuntimeError("the click did not leave the report")
    print("desktop match test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-match-", play_and_compare))
