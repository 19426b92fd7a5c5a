#!/usr/bin/env python3
"""The real game under Xvfb: the launcher's fullscreen tick and start button are clicked with
xdotool, F12 on the title menu saves screenshot.jpg, which must match the headless rendering of
the same frame; then the menu's quit item ends the game, which writes its preferences.

Runs in a temporary copy of the game folder. Every wait has a deadline. Exit code 77 (skipped)
when Xvfb or xdotool is missing."""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402


def click(env, wid, x, y):
    xs.press(env, wid, x, y, held=0.4, settle=0.3)


def check_title_and_quit(session, checker):
    session.kept += ["screenshot.jpg", "reference.jpg"]
    env, folder = session.env, session.folder
    # In a sanitizer build the X, D-Bus and GL libraries leave allocations behind at exit that are
    # not ours; the shell's own memory is leak-checked by the headless tests.
    asan = os.environ.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    session.launch()

    title = xs.start_windowed(env, lambda wid, x, y: click(env, wid, x, y))
    xs.run(["xdotool", "mousemove", "1020", "760"], env)  # off the window: no pointer in the picture
    shot = os.path.join(folder, "screenshot.jpg")

    def press_f12():
        # Without a window manager the new window only gets the keyboard when asked for it.
        xs.run(["xdotool", "windowfocus", title], env)
        xs.run(["xdotool", "key", "F12"], env)
        time.sleep(0.5)
        return os.path.exists(shot) and os.path.getsize(shot) > 0

    xs.wait_until("screenshot.jpg", press_f12, 15)
    time.sleep(0.5)

    # Through the same JPEG encoder as the screenshot, so only the two backends' drawing differs.
    reference = os.path.join(folder, "reference.jpg")
    subprocess.run([checker, "render", folder, reference], check=True, timeout=60,
                   stdout=session.log, stderr=subprocess.STDOUT)
    compared = subprocess.run([checker, "compare", shot, reference, "40"], timeout=60,
                              capture_output=True, text=True)
    print(compared.stdout.strip(), compared.stderr.strip())
    if compared.returncode != 0:
        raise RuntimeError("the screenshot does not show the title menu")

    click(env, title, 444, 302)  # "QUIT GAME"
    code = session.wait_for_exit(15)
    if code != 0:
        raise RuntimeError(f"the game ended with exit code {code}")
    with open(os.path.join(folder, "prefs"), "rb") as f:
        prefs = f.read()
    if len(prefs) != 60 or prefs[5] != 1:
        raise RuntimeError(f"prefs not written as chosen ({len(prefs)} bytes)")
    print("desktop title test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-xvfb-", check_title_and_quit))
