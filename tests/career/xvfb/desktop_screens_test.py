#!/usr/bin/env python3
"""The real game under Xvfb, driven with xdotool: a new career with charisma 105, then from the
career main screen to TRAINING (Shoot Practice and Weights planned, DONE), back, to CONTRACT (an
attitude, the COACH TALK page, the small talk, free at that charisma), back. F12 saves a
screenshot after every step; each is kept as an artifact with the headless rendering of the same
step and compared with it outside the club's name, the ranking and the parked pointer.

Runs in a temporary copy of the game folder with the tutorial seen. Every wait has a deadline.
Exit code 77 (skipped) when Xvfb or xdotool is missing."""

import os
import struct
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

NAME = "Xavi Testa"
MIN_PSNR = "48"  # the same step draws 53 dB or more; one changed number drops it to about 40
PARK = (630, 300)
BLINKING = {"training-plan", "training-done"}  # the selected slot blinks


def prefs_bytes():
    """Full volumes, full screen (the launcher unticks it), arcade saves, the tutorial seen."""
    return struct.pack("<hhBBBBBBh48x", 100, 100, 0, 0, 0, 1, 1, 0, 1)


def press(env, wid, x, y, held=0.15):
    xs.press(env, wid, x, y, held=held, settle=0.4)


def play(env, wid, take):
    """The same presses as career_screens_check render; `take(name)` takes a screenshot. Returns the
    screenshots' names."""
    press(env, wid, 444, 172)             # NEW CAREER
    press(env, wid, 588, 298, held=6.0)   # charisma + held: 21 steps to 105, 9 points left
    press(env, wid, 588, 244, held=4.0)   # reflexes + held: the last 9 points
    press(env, wid, 544, 425)             # NEXT
    xs.run(["xdotool", "windowfocus", wid], env)
    xs.run(["xdotool", "type", "--delay", "150", NAME], env)
    time.sleep(0.5)
    press(env, wid, 371, 180)             # ENGLAND
    press(env, wid, 511, 200)             # the first club of the list
    press(env, wid, 340, 356)             # START
    time.sleep(0.5)
    taken = [take("main")]
    press(env, wid, 481, 208)             # TRAINING
    press(env, wid, 100, 246)             # Shoot Practice into slot 1
    press(env, wid, 100, 284)             # Weights into slot 2
    taken.append(take("training-plan"))
    press(env, wid, 211, 145)             # DONE
    taken.append(take("training-done"))
    press(env, wid, 51, 74)               # back
    taken.append(take("main-trained"))
    press(env, wid, 402, 417)             # CONTRACT
    taken.append(take("contract"))
    press(env, wid, 170, 353)             # "I am pleased to stay here"
    taken.append(take("contract-attitude"))
    press(env, wid, 572, 428)             # COACH TALK
    taken.append(take("coach"))
    press(env, wid, 170, 275)             # the small talk
    taken.append(take("coach-talk"))
    press(env, wid, 51, 74)               # back
    taken.append(take("main-end"))
    return taken


def play_and_compare(session, checker):
    env, folder, log = session.env, session.folder, session.log
    with open(os.path.join(folder, "prefs"), "wb") as f:
        f.write(prefs_bytes())
    subprocess.run([checker, "render", folder, folder, NAME], check=True, timeout=120, stdout=log,
                   stderr=subprocess.STDOUT)
    session.launch()
    wid = xs.start_windowed(env, lambda launcher, x, y: press(env, launcher, x, y))
    xs.run(["xdotool", "windowfocus", wid], env)
    shots = xs.Shots(env, folder, wid, session.kept)

    def take(name):
        shots.take(name, PARK, keep=False)  # kept below, with its references
        return name

    taken = play(env, wid, take)
    failed = []
    for name in taken:
        refs = [f"ref-{name}.jpg"] + ([f"ref-{name}-lit.jpg"] if name in BLINKING else [])
        session.kept += [f"{name}.jpg"] + refs
        compared = subprocess.run([checker, "compare", os.path.join(folder, f"{name}.jpg")]
                                  + [os.path.join(folder, r) for r in refs] + [MIN_PSNR],
                                  timeout=60, capture_output=True, text=True)
        print(compared.stdout.strip(), compared.stderr.strip())
        if compared.returncode != 0:
            failed.append(name)
    if failed:
        raise RuntimeError(f"{failed} do not show what the headless game shows")
    print("desktop training and contract test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-screens-", play_and_compare))
