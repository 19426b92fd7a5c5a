#!/usr/bin/env python3
"""The real game under Xvfb with an empty snd/theme.ogg: the title menu opens with the game's own
notice window naming the file (no system message box, no process of its own), standard error
names the file and the reason, and SIGTERM ends the game at once, the way closing it does: the
preferences are written and no process is left behind.

Runs in a temporary copy of the game folder. Every wait has a deadline. Exit code 77 (skipped)
when Xvfb or xdotool is missing."""

import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

# Inside the notice window (320 x 120, centred on the 640 x 480 window): a spot of its red title
# bar left of the title text, and one of its dark body below the text.
TITLE_BAR = (166, 184, 180, 190)
BODY = (170, 276, 300, 292)


def empty_theme(folder, game_dir):
    """snd/ as a folder of links to the built sounds, with theme.ogg an empty file of its own."""
    snd = os.path.join(folder, "snd")
    os.remove(snd)
    os.mkdir(snd)
    for name in os.listdir(os.path.join(game_dir, "snd")):
        if name != "theme.ogg":
            os.symlink(os.path.abspath(os.path.join(game_dir, "snd", name)), os.path.join(snd, name))
    open(os.path.join(snd, "theme.ogg"), "wb").close()


def children_of(pid):
    found = []
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/children") as f:
            found += f.read().split()
    return found


def processes_in(folder):
    """Processes whose program or command line names the folder."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if folder.encode() in f.read():
                    found.append(pid)
        except OSError:
            pass  # gone meanwhile
    return found


def mean_colour(checker, shot, box):
    out = subprocess.run([checker, "mean", shot] + [str(v) for v in box], capture_output=True, text=True,
                         timeout=60, check=True).stdout
    return [float(v) for v in out.split()]


def check_notice_and_sigterm(session, checker, game_dir):
    session.kept += ["screenshot.jpg"]
    env, folder = session.env, session.folder
    asan = os.environ.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    empty_theme(folder, game_dir)
    session.launch()
    title = xs.start_windowed(env, lambda wid, x, y: xs.press(env, wid, x, y, held=0.4, settle=0.3))
    xs.run(["xdotool", "mousemove", "1020", "760"], env)

    pid = session.game.pid
    if children_of(pid):
        raise RuntimeError(f"the game started processes of its own: {children_of(pid)}")
    if xs.run(["xdotool", "search", "--name", "^error$"], env).stdout.strip():
        raise RuntimeError("a system message box is open")

    shot = os.path.join(folder, "screenshot.jpg")

    def press_f12():
        xs.run(["xdotool", "windowfocus", title], env)
        xs.run(["xdotool", "key", "F12"], env)
        time.sleep(0.5)
        return os.path.exists(shot) and os.path.getsize(shot) > 0

    xs.wait_until("screenshot.jpg", press_f12, 15)
    time.sleep(0.5)
    red, body = mean_colour(checker, shot, TITLE_BAR), mean_colour(checker, shot, BODY)
    print("notice title bar", red, "body", body)
    if not (red[0] > 120 and red[1] < 60 and red[2] < 60 and max(body) < 60):
        raise RuntimeError("the screenshot shows no notice window")

    started = time.monotonic()
    session.game.terminate()
    code = session.wait_for_exit(5)
    print(f"SIGTERM ended the game in {time.monotonic() - started:.2f} s with exit code {code}")
    if code != 0:
        raise RuntimeError(f"the game ended with exit code {code}")
    if not os.path.exists(os.path.join(folder, "prefs")):
        raise RuntimeError("the game did not shut down in order: no prefs written")
    left = processes_in(folder)
    if left:
        raise RuntimeError(f"processes left behind: {left}")
    session.log.flush()
    with open(os.path.join(folder, "game.log")) as f:
        log = f.read()
    if "snd/theme.ogg: is empty" not in log:
        raise RuntimeError("standard error does not name the music file and the reason:\n" + log)
    print("desktop refusal test passed")
    return 0


if __name__ == "__main__":
    game_dir = sys.argv[sys.argv.index("--game-dir") + 1]
    sys.exit(xs.test_main("safehands-refusal-", lambda s, c: check_notice_and_sigterm(s, c, game_dir)))
