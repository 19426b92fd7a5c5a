#!/usr/bin/env python3
"""The real game under Xvfb: a name with accented letters is typed into the name field with
xdotool, at 30 ms a key and at full speed, and a club of the start list is clicked the moment the
last key is typed (the click's wait for the release used to swallow the letters still waiting).
Each time the name field must show what the headless game shows for the name typed once.

Runs in a temporary copy of the game folder. Every wait has a deadline. Exit code 77 (skipped)
when Xvfb or xdotool is missing."""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

NAME = "José Müller-Ångström"
MIN_PSNR = "35"
CLUB = (511, 200)


def press(env, wid, x, y, held=0.15):
    xs.press(env, wid, x, y, held=held, settle=0.4)


def shoot(env, folder, wid, name):
    shot = os.path.join(folder, "screenshot.jpg")
    if os.path.exists(shot):
        os.remove(shot)

    def press_f12():
        xs.run(["xdotool", "windowfocus", wid], env)
        xs.run(["xdotool", "key", "F12"], env)
        time.sleep(0.5)
        return os.path.exists(shot) and os.path.getsize(shot) > 0

    xs.wait_until(f"the screenshot {name}", press_f12, 15)
    time.sleep(0.3)
    target = os.path.join(folder, name)
    os.replace(shot, target)
    return target


def type_and_compare(session, checker):
    env, folder, log = session.env, session.folder, session.log
    # In a sanitizer build the X, D-Bus and GL libraries leave allocations behind at exit that are
    # not ours; the shell's own memory is leak-checked by the headless tests.
    asan = os.environ.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    reference = os.path.join(folder, "reference.jpg")
    rendered = subprocess.run([checker, "name", session.game_dir, reference, NAME], check=True, timeout=120,
                              capture_output=True, text=True)
    name_end = rendered.stdout.strip()
    session.kept.append("reference.jpg")
    # Letters of a keyboard layout that has them: xdotool need not remap keys while it types.
    subprocess.run([checker, "keys", NAME], check=True, timeout=30, env=env)

    session.launch()
    wid = xs.start_windowed(env, lambda launcher, x, y: press(env, launcher, x, y))
    # Keys that went missing on the way would not fail loudly: xdotool would remap keys instead,
    # and drop or mistype some of the letters.
    if subprocess.run([checker, "bound", NAME], timeout=30, env=env).returncode != 0:
        raise RuntimeError("the accented letters are no longer on keys of their own now that the game is up")
    xs.run(["xdotool", "windowfocus", wid], env)
    press(env, wid, 444, 172)             # NEW CAREER
    press(env, wid, 588, 217, held=6.0)   # handling + held
    press(env, wid, 588, 244, held=4.0)   # reflexes + held
    press(env, wid, 544, 425)             # NEXT
    press(env, wid, 371, 180)             # ENGLAND
    failed = []
    for delay in ("30", "0"):
        xs.run(["xdotool", "windowfocus", wid], env)
        if delay != "30":
            xs.run(["xdotool", "key", "Return"], env)  # committed: the next letter starts a new name
        xs.run(["xdotool", "type", "--delay", delay, NAME], env)
        xs.run(["xdotool", "mousemove", "--window", wid, *map(str, CLUB), "mousedown", "1", "sleep", "0.15",
                "mouseup", "1"], env)
        time.sleep(0.5)
        shot = shoot(env, folder, wid, f"typed-{delay}ms.jpg")
        session.kept.append(os.path.basename(shot))
        compared = subprocess.run([checker, "name-box", shot, reference, name_end, MIN_PSNR], timeout=60,
                                  capture_output=True, text=True)
        print(f"{delay} ms a key:", compared.stdout.strip(), compared.stderr.strip())
        if compared.returncode != 0:
            failed.append(delay)
    if failed:
        raise RuntimeError(f"typed at {failed} ms a key, the name field does not show the name")
    print("desktop typing test passed", file=log)
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-typing-", type_and_compare))
