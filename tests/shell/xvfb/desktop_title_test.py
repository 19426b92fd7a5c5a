#!/usr/bin/env python3
"""The real game under Xvfb: the launcher's fullscreen tick and start button are clicked with
xdotool, F12 on the title menu saves screenshot.jpg, which must match the headless rendering of
the same frame; then the menu's quit item ends the game, which writes its preferences.

Runs in a temporary copy of the game folder. Every wait has a deadline. Exit code 77 (skipped)
when Xvfb or xdotool is missing."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def run(cmd, env, timeout=10):
    return subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=timeout)


def wait_until(what, test, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    raise RuntimeError(f"timed out waiting for {what}")


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 15
    os.set_blocking(read_end, False)
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        try:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        except BlockingIOError:
            time.sleep(0.05)
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


def window_of_size(env, width, height):
    found = run(["xdotool", "search", "--name", "^Safe Hands"], env)
    for wid in found.stdout.split():
        geometry = run(["xdotool", "getwindowgeometry", wid], env).stdout
        if f"{width}x{height}" in geometry:
            return wid
    return None


def click(env, wid, x, y):
    run(["xdotool", "mousemove", "--window", wid, str(x), str(y)], env)
    time.sleep(0.3)
    run(["xdotool", "mousedown", "1"], env)
    time.sleep(0.4)  # the game reads the live button once a frame: hold it for several frames
    run(["xdotool", "mouseup", "1"], env)
    time.sleep(0.3)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--game-dir", required=True)
    parser.add_argument("--checker", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("Xvfb or xdotool missing: skipped")
        return SKIP

    folder = tempfile.mkdtemp(prefix="safehands-xvfb-")
    xvfb = game = None
    log = open(os.path.join(folder, "game.log"), "w")
    try:
        shutil.copy2(args.game, folder)
        for sub in ("data", "gfx", "snd"):
            os.symlink(os.path.abspath(os.path.join(args.game_dir, sub)), os.path.join(folder, sub))
        os.mkdir(os.path.join(folder, "save"))

        xvfb, display = start_xvfb()
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
        # In a sanitizer build the X, D-Bus and GL libraries leave allocations behind at exit that are
        # not ours; the shell's own memory is leak-checked by the headless tests.
        asan = os.environ.get("ASAN_OPTIONS", "")
        env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
        game = subprocess.Popen([os.path.join(folder, os.path.basename(args.game))], cwd=folder, env=env,
                                stdout=log, stderr=subprocess.STDOUT)

        launcher = wait_until("the launcher window", lambda: window_of_size(env, 400, 300), 20)
        run(["xdotool", "windowfocus", launcher], env)
        click(env, launcher, 215, 200)  # "Fullscreen mode": a first start is full screen, now windowed
        click(env, launcher, 199, 270)  # start

        title = wait_until("the game window", lambda: window_of_size(env, 640, 480), 20)
        time.sleep(1.0)
        run(["xdotool", "mousemove", "1020", "760"], env)  # off the window: no pointer in the picture
        shot = os.path.join(folder, "screenshot.jpg")

        def press_f12():
            # Without a window manager the new window only gets the keyboard when asked for it.
            run(["xdotool", "windowfocus", title], env)
            run(["xdotool", "key", "F12"], env)
            time.sleep(0.5)
            return os.path.exists(shot) and os.path.getsize(shot) > 0

        wait_until("screenshot.jpg", press_f12, 15)
        time.sleep(0.5)

        # Through the same JPEG encoder as the screenshot, so only the two backends' drawing differs.
        reference = os.path.join(folder, "reference.jpg")
        subprocess.run([args.checker, "render", folder, reference], check=True, timeout=60,
                       stdout=log, stderr=subprocess.STDOUT)
        compared = subprocess.run([args.checker, "compare", shot, reference, "40"], timeout=60,
                                  capture_output=True, text=True)
        print(compared.stdout.strip(), compared.stderr.strip())
        if compared.returncode != 0:
            raise RuntimeError("the screenshot does not show the title menu")

        click(env, title, 444, 302)  # "QUIT GAME"
        code = game.wait(timeout=15)
        game = None
        if code != 0:
            raise RuntimeError(f"the game ended with exit code {code}")
        with open(os.path.join(folder, "prefs"), "rb") as f:
            prefs = f.read()
        if len(prefs) != 60 or prefs[5] != 1:
            raise RuntimeError(f"prefs not written as chosen ({len(prefs)} bytes)")
        print("desktop title test passed")
        return 0
    except (RuntimeError, subprocess.SubprocessError, OSError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    finally:
        if game is not None:
            game.kill()
            game.wait()
        if xvfb is not None:
            xvfb.terminate()
            try:
                xvfb.wait(timeout=5)
            except subprocess.TimeoutExpired:
                xvfb.kill()
        log.close()
        os.makedirs(args.artifacts, exist_ok=True)
        for name in ("screenshot.jpg", "reference.jpg", "game.log"):
            path = os.path.join(folder, name)
            if os.path.exists(path):
                shutil.copy2(path, args.artifacts)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
