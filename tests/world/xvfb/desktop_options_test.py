#!/usr/bin/env python3
"""The real game under Xvfb, driven with xdotool, as a new user would: a new career, OPTIONS from
the career main screen, a slot chosen and SAVE ("Game Saved"), EXIT. The game is started again:
CONTINUE GAME on the title menu, a damaged slot refused with its message window, the saved slot
loaded to the career main screen. The slot on disk stays byte for byte what the first run wrote;
saved again in the second run, it differs from it only in the label's time. The screenshots of the
refusal and of the loaded career are compared with the headless game loading the same files.

Runs in a temporary copy of the game folder. Every wait has a deadline. Exit code 77 (skipped)
when Xvfb or xdotool is missing."""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

MIN_PSNR = "35"
PARK = (335, 472)
SLOT_SIZE = 603219
LABEL = (34, 290)  # the career's slot label inside a slot file
SAVED_SLOT, DAMAGED_SLOT, SECOND_SLOT = 2, 5, 7


def press(env, wid, x, y, held=0.15, settle=0.4):
    xs.press(env, wid, x, y, held=held, settle=settle)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def agrees(checker, shot, ref):
    done = subprocess.run([checker, "compare", shot, ref, MIN_PSNR], timeout=60, capture_output=True, text=True)
    print(done.stdout.strip(), done.stderr.strip())
    if done.returncode == 2:
        raise RuntimeError(f"cannot compare {shot}")
    return done.returncode == 0


def reference(session, checker, what, slot, name):
    out = os.path.join(session.folder, name)
    subprocess.run([checker, what, session.folder, str(slot), out], check=True, timeout=120, stdout=session.log,
                   stderr=subprocess.STDOUT)
    session.kept.append(name)
    return out


def play_and_compare(session, checker):
    env, folder = session.env, session.folder

    def click(wid, x, y):
        press(env, wid, x, y)

    # The first run: a new career saved from the career main screen, then EXIT.
    session.launch()
    wid = xs.start_windowed(env, click)
    xs.run(["xdotool", "windowfocus", wid], env)
    shots = xs.Shots(env, folder, wid, session.kept)
    xs.new_career(env, wid, "Xavi Testa", settle=0.4)
    press(env, wid, 300, 120)             # closes the tutorial window
    press(env, wid, *xs.MAIN_OPTIONS)
    xs.save_to(env, wid, SAVED_SLOT, click, shots, "game-saved", PARK)
    xs.quit_game(session, wid, click)
    written = read(xs.slot_path(folder, SAVED_SLOT))
    if len(written) != SLOT_SIZE:
        raise RuntimeError(f"the slot has {len(written)} bytes")
    label = written[LABEL[0]:LABEL[1]].split(b"\0")[0].decode("latin-1")
    print(f"saved slot label: {label!r}")
    if not label.startswith("Xavi Testa (") or len(label.split("\n")[1]) != 25:
        raise RuntimeError(f"unexpected label {label!r}")
    with open(xs.slot_path(folder, DAMAGED_SLOT), "wb") as f:
        f.write(written[:100000])         # a slot cut short

    # The second run: CONTINUE GAME, the damaged slot refused, the saved one loaded.
    session.launch()
    wid = xs.start_again(env, click)
    shots = xs.Shots(env, folder, wid, session.kept)
    press(env, wid, *xs.CONTINUE_GAME)
    xs.load_from(env, wid, DAMAGED_SLOT, click)
    refused = shots.take("refused", PARK)
    session.log.flush()
    with open(session.log.name, errors="replace") as f:
        said = f.read()  # the game's own output so far: the checker has not run yet
    if f"save slot {DAMAGED_SLOT} (" not in said or "not loaded: the file has 100000 bytes" not in said:
        raise RuntimeError("the refusal was not told on standard error")
    if not agrees(checker, refused, reference(session, checker, "refused", DAMAGED_SLOT, "ref-refused.jpg")):
        raise RuntimeError("the refusal does not show what the headless game shows")
    press(env, wid, *xs.MESSAGE_OK)       # closes the message window
    xs.load_from(env, wid, SAVED_SLOT, click)
    loaded = shots.take("loaded", PARK)
    if not agrees(checker, loaded, reference(session, checker, "main", SAVED_SLOT, "ref-loaded.jpg")):
        raise RuntimeError("the career main screen does not show the saved career")

    # The loaded career saved again: the same bytes but for the label's time.
    press(env, wid, *xs.MAIN_OPTIONS)
    xs.save_to(env, wid, SECOND_SLOT, click)
    xs.quit_game(session, wid, click)
    if read(xs.slot_path(folder, SAVED_SLOT)) != written:
        raise RuntimeError("the saved slot changed")
    again = read(xs.slot_path(folder, SECOND_SLOT))
    if len(again) != SLOT_SIZE or again[:LABEL[0]] != written[:LABEL[0]] or again[LABEL[1]:] != written[LABEL[1]:]:
        raise RuntimeError("the career saved again differs from the one loaded")
    first_line = again[LABEL[0]:LABEL[1]].split(b"\n")[0]
    if first_line != written[LABEL[0]:LABEL[1]].split(b"\n")[0]:
        raise RuntimeError("the second label names another keeper or club")
    print("desktop options test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-options-", play_and_compare))
