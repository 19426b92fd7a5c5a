#!/usr/bin/env python3
"""The real game's window at a whole-number scale under Xvfb with a window manager (openbox).

The side file window-scale asks for 2x: the start-up window opens at 800 x 600 and its START
button is clicked where it is drawn; the game window opens at 1280 x 960. Read from the X
server, every 2 x 2 block of it is one colour, and one pixel of each block is the headless
rendering of the title menu with the pointer at the point of the game under the real pointer
(so the picture is the game's, doubled, and the pointer and the lit menu item are where the
player points). F11 steps to 3x (1920 x 1440), checked the same way. Alt+Enter goes full screen,
where the picture is scaled to fit with bars, and a click on QUIT GAME where it is drawn there ends
the game: the preferences say full screen, window-scale says 3.

Exit code 77 (skipped) when Xvfb, xdotool, openbox or xprop is missing."""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

SCREEN = (2048, 1600)
NEW_CAREER = (444, 172)  # a point of the title menu's first item, which lights up under the pointer
BESIDE = (444, 236)  # a point of the menu between items
QUIT_GAME = (444, 302)
START = (199, 270)  # the start-up window's START button
MATCHING_DB = 45  # the desktop and headless renderings of one frame agree far above this
APART_DB = 3  # the pointer one game pixel off must match clearly worse


def check(env, checker, *args):
    done = subprocess.run([checker, *args], timeout=60, capture_output=True, text=True, env=env)
    print(done.stdout.strip(), done.stderr.strip())
    return done.returncode, done.stdout


def psnr_of(output):
    return float(output.split(":")[-1].split("dB")[0])


def start_window_manager(env, started):
    started.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    xs.wait_until("the window manager", lambda: "window id" in xs.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env).stdout, 15)


def point_at(env, wid, game_point, scale, offset=(0, 0)):
    """The window pixel in the middle of the game pixel's block."""
    x = int(offset[0] + game_point[0] * scale + scale / 2)
    y = int(offset[1] + game_point[1] * scale + scale / 2)
    xs.run(["xdotool", "mousemove", "--window", wid, str(x), str(y)], env)
    return x, y


def click_at(env, wid, game_point, scale, offset=(0, 0)):
    point_at(env, wid, game_point, scale, offset)
    time.sleep(0.3)
    xs.run(["xdotool", "mousedown", "1"], env)
    time.sleep(0.4)
    xs.run(["xdotool", "mouseup", "1"], env)
    time.sleep(0.3)


def title_of(env, wid):
    return xs.run(["xdotool", "getwindowname", wid], env).stdout.strip()


def check_scaled_frame(session, checker, wid, scale, where):
    """The window at `scale`, with the pointer on the game point `where`."""
    env, folder = session.env, session.folder
    point_at(env, wid, where, scale)
    time.sleep(0.8)
    grabbed = os.path.join(folder, f"grab-{scale}x.png")
    session.kept.append(os.path.basename(grabbed))
    code, _ = check(env, checker, "grab", title_of(env, wid), str(scale), grabbed)
    if code != 0:
        raise RuntimeError(f"the window at {scale}x is not the picture scaled by whole pixels")
    scores = []
    for dx in (0, 1):
        reference = os.path.join(folder, f"reference-{scale}x-{dx}.png")
        session.kept.append(os.path.basename(reference))
        if check(env, checker, "render", session.game_dir, str(where[0] + dx), str(where[1] + dx), reference)[0]:
            raise RuntimeError("the headless rendering failed")
        code, out = check(env, checker, "compare", grabbed, reference, "0")
        if code == 2:
            raise RuntimeError("the pictures cannot be compared")
        scores.append(psnr_of(out))
    if scores[0] < MATCHING_DB or scores[0] < scores[1] + APART_DB:
        raise RuntimeError(f"at {scale}x the window does not show the frame with the pointer at {where} "
                           f"({scores[0]:.1f} dB, one pixel off {scores[1]:.1f} dB)")


def wait_for_size(env, width, height):
    return xs.wait_until(f"a window of {width} x {height}", lambda: xs.window_of_size(env, width, height), 20)


def scaled_run(session, checker):
    env, folder = session.env, session.folder
    session.kept += ["prefs", "window-scale"]
    with open(os.path.join(folder, "window-scale"), "w") as f:
        f.write("2\n")
    prefs = bytearray(60)
    struct.pack_into("<hh", prefs, 0, 100, 100)
    prefs[5], prefs[7], prefs[8], prefs[10] = 1, 1, 1, 1  # windowed, arcade, tutorial seen, medium
    with open(os.path.join(folder, "prefs"), "wb") as f:
        f.write(prefs)
    asan = env.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    started = []
    try:
        start_window_manager(env, started)
        session.launch()
        launcher = wait_for_size(env, 800, 600)
        xs.run(["xdotool", "windowfocus", launcher], env)
        time.sleep(0.5)
        click_at(env, launcher, START, 2)
        game = wait_for_size(env, 1280, 960)
        time.sleep(0.8)
        check_scaled_frame(session, checker, game, 2, NEW_CAREER)
        check_scaled_frame(session, checker, game, 2, BESIDE)

        xs.run(["xdotool", "windowfocus", game], env)
        xs.run(["xdotool", "keydown", "F11"], env)  # the game reads the key as held, once a frame
        time.sleep(0.3)
        xs.run(["xdotool", "keyup", "F11"], env)
        wait_for_size(env, 1920, 1440)
        time.sleep(0.8)
        check_scaled_frame(session, checker, game, 3, NEW_CAREER)

        xs.run(["xdotool", "windowfocus", game], env)
        xs.run(["xdotool", "key", "alt+Return"], env)
        wait_for_size(env, *SCREEN)
        time.sleep(0.8)
        fit = min(SCREEN[0] / 640, SCREEN[1] / 480)
        bars = ((SCREEN[0] - 640 * fit) / 2, (SCREEN[1] - 480 * fit) / 2)
        click_at(env, game, QUIT_GAME, fit, bars)
        code = session.wait_for_exit(15)
    finally:
        for p in started:
            p.terminate()
            p.wait(timeout=5)
    if code != 0:
        raise RuntimeError(f"the game ended with exit code {code}")
    with open(os.path.join(folder, "prefs"), "rb") as f:
        written = f.read()
    with open(os.path.join(folder, "window-scale")) as f:
        scale = f.read()
    if len(written) != 60 or written[5] != 0 or scale != "3\n":
        raise RuntimeError(f"after Alt+Enter and F11: prefs windowed {written[5]}, window-scale {scale!r}")
    print("desktop scale test passed")
    return 0


def main():
    parser = argparse.ArgumentParser()
    for name in ("--game", "--game-dir", "--checker", "--artifacts"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    if xs.tools_missing() or not shutil.which("openbox") or not shutil.which("xprop"):
        print("Xvfb, xdotool, openbox or xprop missing: skipped")
        return xs.SKIP
    try:
        screen = f"{SCREEN[0]}x{SCREEN[1]}x24"
        with xs.GameRun(args.game, args.game_dir, "safehands-scale-", args.artifacts, screen) as session:
            return scaled_run(session, args.checker)
    except (RuntimeError, subprocess.SubprocessError, OSError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
