#!/usr/bin/env python3
"""The real game under Xvfb, driven with xdotool: a new career at a club of NETHERLAND (the
shortest season, 34 league days), every match of the season played at Instant, then NEXT MATCH
opens the season end: its summary page (F4 there must leave it as it is), the press that opens the
offers page on the third offer, ACCEPT, the new season's greeting and the new club's main screen.
F12 screenshots are kept as artifacts and compared with the headless game where the screens are
the same in every career.

There is no loading a prepared career in the game yet, so the season is played through, each
match at Instant and each day the coach drops the keeper sat out. Every wait has a deadline. Exit code 77 (skipped) when Xvfb or xdotool is missing."""

import os
import struct
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

MIN_PSNR = "35"
LEAGUE_DAYS = 34
NEXT_MATCH = (551, 116)
# Below the stay and accept buttons of the offers page, and on nothing of the main screen.
INSTANT = (480, 478)
FINISH = (300, 478)      # after the final whistle
ANYWHERE = (600, 300)    # leaves the report; on the main screen only the condition hint
HALF_SECONDS = 2.8       # a half at Instant lasts 45 minutes of 50 ms
THIRD_OFFER = (480, 183)
ACCEPT = (487, 459)
PARK = {"summary": (100, 200), "offers": (600, 300), "main": (60, 200)}


def prefs_bytes():
    """Full volumes, full screen (the launcher unticks it, as on a first start), strategic saves, the
    tutorial seen, medium difficulty."""
    return struct.pack("<hhBBBBBBh48x", 100, 100, 0, 0, 0, 0, 1, 0, 1)


def press(env, wid, x, y, held=0.15, settle=0.25):
    xs.press(env, wid, x, y, held=held, settle=settle)


class Shots:
    def __init__(self, env, folder, wid, kept):
        self.env, self.folder, self.wid, self.kept = env, folder, wid, kept

    def take(self, name, park, keep=True):
        shot = os.path.join(self.folder, "screenshot.jpg")
        if os.path.exists(shot):
            os.remove(shot)
        xs.run(["xdotool", "mousemove", "--window", self.wid, str(park[0]), str(park[1])], self.env)
        time.sleep(0.2)

        def press_f12():
            xs.run(["xdotool", "windowfocus", self.wid], self.env)
            xs.run(["xdotool", "key", "F12"], self.env)
            time.sleep(0.3)
            return os.path.exists(shot) and os.path.getsize(shot) > 0

        xs.wait_until(f"the screenshot {name}", press_f12, 15)
        time.sleep(0.1)
        target = os.path.join(self.folder, f"{name}.jpg")
        os.replace(shot, target)
        if keep:
            self.kept.append(os.path.basename(target))
        return target


def agrees(checker, shot, ref, page):
    done = subprocess.run([checker, "compare", shot, ref, page, MIN_PSNR], timeout=60, capture_output=True,
                          text=True)
    if done.returncode == 2:
        raise RuntimeError(f"cannot compare {shot}: {done.stderr.strip()}")
    return done.returncode == 0, done.stdout.strip()


def new_career(env, wid):
    press(env, wid, 444, 172, settle=0.4)             # NEW CAREER
    press(env, wid, 588, 217, held=6.0, settle=0.4)   # handling + held
    press(env, wid, 588, 244, held=4.0, settle=0.4)   # reflexes + held: the last points
    press(env, wid, 544, 425, settle=0.4)             # NEXT
    xs.run(["xdotool", "windowfocus", wid], env)
    xs.run(["xdotool", "type", "--delay", "150", "Xavi Testa"], env)
    time.sleep(0.5)
    press(env, wid, 371, 284, settle=0.4)             # NETHERLAND
    press(env, wid, 511, 200, settle=0.4)             # the first club of the list
    press(env, wid, 340, 356, settle=0.4)             # START
    time.sleep(0.5)


def the_match(env, wid):
    """The match at Instant to its finish and the report left."""
    press(env, wid, *INSTANT)
    time.sleep(HALF_SECONDS)
    press(env, wid, *INSTANT)
    time.sleep(HALF_SECONDS)
    press(env, wid, *FINISH)
    press(env, wid, *ANYWHERE)


def play_the_season(env, wid, shots, checker, folder):
    """NEXT MATCH, then a screenshot says what it opened: a warning window (closed), the report of a
    day sat out (left), the match (played at Instant) or the season's summary (the end)."""
    def shows(shot, page):
        return agrees(checker, shot, os.path.join(folder, f"ref-{page}.jpg"), page)[0]

    for press_number in range(4 * LEAGUE_DAYS):
        press(env, wid, *NEXT_MATCH)
        shot = shots.take("after-next-match", PARK["summary"], keep=False)
        if shows(shot, "summary"):
            os.replace(shot, os.path.join(folder, "summary.jpg"))
            shots.kept.append("summary.jpg")
            print(f"the summary after {press_number + 1} presses of NEXT MATCH")
            return
        if shows(shot, "window"):
            press(env, wid, *PARK["main"])
        elif shows(shot, "report"):
            press(env, wid, *ANYWHERE)
        else:
            the_match(env, wid)
    raise RuntimeError("no season end after the season's league days")


def expect(checker, shot, folder, page, what):
    same, said = agrees(checker, shot, os.path.join(folder, f"ref-{page}.jpg"), page)
    print(said)
    if not same:
        raise RuntimeError(what)


def play_and_compare(session, checker):
    env, folder, log = session.env, session.folder, session.log
    with open(os.path.join(folder, "prefs"), "wb") as f:
        f.write(prefs_bytes())
    subprocess.run([checker, "render", folder, folder], check=True, timeout=120, stdout=log,
                   stderr=subprocess.STDOUT)
    session.kept += [f"ref-{page}.jpg" for page in ("summary", "offers", "main", "window", "report")]
    session.launch()
    began = time.monotonic()
    wid = xs.start_windowed(env, lambda launcher, x, y: press(env, launcher, x, y, settle=0.4))
    xs.run(["xdotool", "windowfocus", wid], env)
    shots = Shots(env, folder, wid, session.kept)
    new_career(env, wid)
    expect(checker, shots.take("career-main", PARK["main"]), folder, "main", "no career main screen")

    play_the_season(env, wid, shots, checker, folder)
    print(f"the season played in {time.monotonic() - began:.0f} s")
    xs.run(["xdotool", "windowfocus", wid], env)
    xs.run(["xdotool", "key", "F4"], env)
    time.sleep(0.5)
    expect(checker, shots.take("summary-after-f4", PARK["summary"]), folder, "summary",
           "F4 left the season's summary")

    press(env, wid, *THIRD_OFFER)
    offers = shots.take("offers", PARK["offers"])
    expect(checker, offers, folder, "offers", "the press did not open the offers page")
    press(env, wid, *ACCEPT)
    shots.take("new-season-greeting", PARK["main"])
    press(env, wid, *PARK["main"])        # closes the greeting and does nothing else
    expect(checker, shots.take("new-club-main", PARK["main"]), folder, "main",
           "ACCEPT did not lead to the new club's main screen")
    print("desktop season test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-season-", play_and_compare))
