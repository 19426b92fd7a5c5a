#!/usr/bin/env python3
"""The real game under Xvfb, driven with xdotool from the launcher through a new career to the
career main screen: the skills are spent with held buttons, a face is picked, a name is typed,
ENGLAND and its first club are chosen and START is pressed. F12 saves a screenshot of every page;
each is kept as an artifact and compared with the headless rendering of the same page.

Runs in a temporary copy of the game folder. Every wait has a deadline. Exit code 77 (skipped)
when Xvfb or xdotool is missing."""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

NAME = "Xavi Testa"
MIN_PSNR = "40"
PARK = (335, 472)  # lights nothing and keeps the default hint; the headless pictures park there too


def press(env, wid, x, y, held=0.15):
    xs.press(env, wid, x, y, held=held, settle=0.4)


def play_and_compare(session, checker):
    env, folder, log = session.env, session.folder, session.log
    session.launch()
    wid = xs.start_windowed(env, lambda launcher, x, y: press(env, launcher, x, y))
    xs.run(["xdotool", "windowfocus", wid], env)
    shots = xs.Shots(env, folder, wid, session.kept)

    pages = [shots.take("page-1", PARK)]
    press(env, wid, 444, 172)             # NEW CAREER
    press(env, wid, 588, 217, held=6.0)   # handling + held: 21 steps to 105, 9 points left, then idle steps
    press(env, wid, 588, 244, held=4.0)   # reflexes + held: the last 9 points, then idle steps
    press(env, wid, 227, 52)              # next face
    pages.append(shots.take("page-2", PARK))
    press(env, wid, 544, 425)             # NEXT
    xs.run(["xdotool", "windowfocus", wid], env)
    xs.run(["xdotool", "type", "--delay", "150", NAME], env)
    time.sleep(0.5)
    press(env, wid, 371, 180)             # ENGLAND
    press(env, wid, 511, 200)             # the first club of the list
    pages.append(shots.take("page-3", PARK))
    press(env, wid, 340, 356)             # START
    time.sleep(0.5)
    pages.append(shots.take("page-4", PARK))

    subprocess.run([checker, "render", folder, folder, NAME], check=True, timeout=120,
                   stdout=log, stderr=subprocess.STDOUT)
    failed = []
    for page, shot in enumerate(pages, start=1):
        session.kept.append(f"ref-{page}.jpg")
        compared = subprocess.run([checker, "compare", shot, os.path.join(folder, f"ref-{page}.jpg"),
                                   str(page), MIN_PSNR], timeout=60, capture_output=True, text=True)
        print(compared.stdout.strip(), compared.stderr.strip())
        if compared.returncode != 0:
            failed.append(page)
    if failed:
        raise RuntimeError(f"pages {failed} do not show what the headless game shows")
    print("desktop new-career test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-newcareer-", play_and_compare))
