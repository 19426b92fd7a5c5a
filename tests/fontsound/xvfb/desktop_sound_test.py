#!/usr/bin/env python3
"""The real game under Xvfb with SDL's disk audio driver, which writes what the sound device would
play into a file: the title theme plays for a few seconds, then the pointer moves onto NEW CAREER
and the hover sound plays over it. The checker compares the file with the sound meter's rendering
of the same files, which the sound tests and sound-report measure.

Runs in a temporary copy of the game folder. Every wait has a deadline. Exit code 77 (skipped)
when Xvfb or xdotool is missing."""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

PARK = (335, 472)         # lights nothing on the title menu
NEW_CAREER = (444, 172)


def capture_and_compare(session, checker):
    capture = os.path.join(session.folder, "device.raw")
    session.env = dict(session.env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=capture)
    session.launch()
    wid = xs.start_windowed(session.env, lambda w, x, y: xs.press(session.env, w, x, y, held=0.15, settle=0.4))
    xs.run(["xdotool", "mousemove", "--window", wid, str(PARK[0]), str(PARK[1])], session.env)
    time.sleep(4.0)
    xs.run(["xdotool", "mousemove", "--window", wid, str(NEW_CAREER[0]), str(NEW_CAREER[1])], session.env)
    time.sleep(1.5)  # the file is read while the game still runs: what the device was given so far
    compared = subprocess.run([checker, capture, session.game_dir], timeout=120, capture_output=True, text=True)
    print(compared.stdout.strip(), compared.stderr.strip())
    if compared.returncode != 0:
        raise RuntimeError("the sound device does not play what the meter measures")
    print("desktop sound test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-sound-", capture_and_compare))
