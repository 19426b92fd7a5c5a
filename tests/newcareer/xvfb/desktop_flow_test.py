#!/usr/bin/env python3
"""The real game under Xvfb, driven with xdotool from the launcher through a new career to the
career main screen: the skills are spent with held buttons, a face is picked, a name is typed,
ENGLAND and its first club are chosen and START is pressed. F12 saves a screenshot of every page;
each is kept as an artifact and compared with the headless rendering of the same page.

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
NAME = "Xavi Testa"
MIN_PSNR = "40"
PARK = (335, 472)


def run(cmd, env, timeout=15):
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


def press(env, wid, x, y, held=0.15):
    run(["xdotool", "mousemove", "--window", wid, str(x), str(y)], env)
    time.sleep(0.4)
    run(["xdotool", "mousedown", "1"], env)
    time.sleep(held)
    run(["xdotool", "mouseup", "1"], env)
    time.sleep(0.4)


class Shots:
    """F12 on each page; the picture is moved aside as page-N.jpg before the next one."""

    def __init__(self, env, folder, wid):
        self.env, self.folder, self.wid = env, folder, wid

    def take(self, page):
        shot = os.path.join(self.folder, "screenshot.jpg")
        if os.path.exists(shot):
            os.remove(shot)
        # A spot that lights nothing and keeps the default hint; the headless pictures park there too.
        run(["xdotool", "mousemove", "--window", self.wid, str(PARK[0]), str(PARK[1])], self.env)
        time.sleep(0.4)

        def press_f12():
            run(["xdotool", "windowfocus", self.wid], self.env)
            run(["xdotool", "key", "F12"], self.env)
            time.sleep(0.5)
            return os.path.exists(shot) and os.path.getsize(shot) > 0

        wait_until(f"the screenshot of page {page}", press_f12, 15)
        time.sleep(0.3)
        target = os.path.join(self.folder, f"page-{page}.jpg")
        os.replace(shot, target)
        return target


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

    folder = tempfile.mkdtemp(prefix="safehands-newcareer-")
    xvfb = game = None
    log = open(os.path.join(folder, "game.log"), "w")
    kept = ["game.log"]
    try:
        shutil.copy2(args.game, folder)
        for sub in ("data", "gfx", "snd"):
            os.symlink(os.path.abspath(os.path.join(args.game_dir, sub)), os.path.join(folder, sub))
        os.mkdir(os.path.join(folder, "save"))

        xvfb, display = start_xvfb()
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
        game = subprocess.Popen([os.path.join(folder, os.path.basename(args.game))], cwd=folder, env=env,
                                stdout=log, stderr=subprocess.STDOUT)

        launcher = wait_until("the launcher window", lambda: window_of_size(env, 400, 300), 20)
        run(["xdotool", "windowfocus", launcher], env)
        press(env, launcher, 215, 200)  # "Fullscreen mode": a first start is full screen, now windowed
        press(env, launcher, 199, 270)  # start
        wid = wait_until("the game window", lambda: window_of_size(env, 640, 480), 20)
        time.sleep(1.0)
        run(["xdotool", "windowfocus", wid], env)
        shots = Shots(env, folder, wid)

        pages = [shots.take(1)]
        press(env, wid, 444, 172)             # NEW CAREER
        press(env, wid, 588, 217, held=6.0)   # handling + held: 21 steps to 105, 9 points left, then idle steps
        press(env, wid, 588, 244, held=4.0)   # reflexes + held: the last 9 points, then idle steps
        press(env, wid, 227, 52)              # next face
        pages.append(shots.take(2))
        press(env, wid, 544, 425)             # NEXT
        run(["xdotool", "windowfocus", wid], env)
        run(["xdotool", "type", "--delay", "150", NAME], env)
        time.sleep(0.5)
        press(env, wid, 371, 180)             # ENGLAND
        press(env, wid, 511, 200)             # the first club of the list
        pages.append(shots.take(3))
        press(env, wid, 340, 356)             # START
        time.sleep(0.5)
        pages.append(shots.take(4))
        kept += [os.path.basename(p) for p in pages]

        subprocess.run([args.checker, "render", folder, folder, NAME], check=True, timeout=120,
                       stdout=log, stderr=subprocess.STDOUT)
        failed = []
        for page, shot in enumerate(pages, start=1):
            kept.append(f"ref-{page}.jpg")
            compared = subprocess.run([args.checker, "compare", shot, os.path.join(folder, f"ref-{page}.jpg"),
                                       str(page), MIN_PSNR], timeout=60, capture_output=True, text=True)
            print(compared.stdout.strip(), compared.stderr.strip())
            if compared.returncode != 0:
                failed.append(page)
        if failed:
            raise RuntimeError(f"pages {failed} do not show what the headless game shows")
        print("desktop new-career test passed")
        return 0
    except (RuntimeError, subprocess.SubprocessError, OSError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    finally:
        if game is not None:
            game.terminate()
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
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
        for name in kept:
            path = os.path.join(folder, name)
            if os.path.exists(path):
                shutil.copy2(path, args.artifacts)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
