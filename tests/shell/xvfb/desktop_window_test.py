#!/usr/bin/env python3
"""The real game's window under Xvfb with a window manager (openbox), seen from outside through the
X server: the launcher and the game window carry the game's icon; while another window has the
focus the game stands still and its window keeps showing the last frame, also after the other
window moved off it; back in front the game runs on. In full screen the window stays up when it
loses the focus.

Runs in a temporary copy of the game folder. Every wait has a deadline. Exit code 77 (skipped)
when Xvfb, xdotool, openbox or xev (x11-utils) is missing."""

import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

NEW_CAREER = (444, 172)  # lights up under the pointer
SAME_DB = "45"  # two pictures of one frame read from the server: identical but for nothing


def click(env, wid, x, y):
    xs.press(env, wid, x, y, held=0.4, settle=0.3)


def check(session, checker, *args):
    done = subprocess.run([checker, *args], timeout=60, capture_output=True, text=True, env=session.env)
    print(done.stdout.strip(), done.stderr.strip())
    return done.returncode == 0


def active_window(env):
    return xs.run(["xdotool", "getactivewindow"], env).stdout.strip()


class Helpers:
    """The window manager and the other windows of the run; all ended when the run ends."""

    def __init__(self, env):
        self.env, self.started = env, []

    def start(self, cmd):
        p = subprocess.Popen(cmd, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.started.append(p)
        return p

    def stop(self, p):
        p.terminate()
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
        self.started.remove(p)

    def stop_all(self):
        for p in list(self.started):
            self.stop(p)

    def window_manager(self):
        self.start(["openbox"])
        xs.wait_until("the window manager", lambda: "window id" in xs.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env).stdout, 15)

    def other_window(self, name, x, y):
        """xev's window, which the window manager puts in front with the focus; returns its id."""
        self.start(["xev", "-name", name, "-geometry", f"150x100+{x}+{y}"])
        return xs.wait_until(name, lambda: xs.run(["xdotool", "search", "--name", f"^{name}$"],
                                                  self.env).stdout.split(), 15)[0]


def window_name(env, wid):
    return xs.run(["xdotool", "getwindowname", wid], env).stdout.strip()


def windowed_run(session, checker, helpers):
    env, folder = session.env, session.folder
    icon = os.path.join(session.game_dir, "gfx", "icon.png")
    session.launch()
    launcher = xs.wait_until("the launcher window", lambda: xs.window_of_size(env, 400, 300), 20)
    time.sleep(0.5)
    if not check(session, checker, "icon", window_name(env, launcher), icon):
        raise RuntimeError("the launcher does not carry the game's icon")
    wid = xs.start_windowed(env, lambda w, x, y: click(env, w, x, y))
    title = window_name(env, wid)
    if not check(session, checker, "icon", title, icon):
        raise RuntimeError("the game window does not carry the game's icon")

    xs.run(["xdotool", "mousemove", "1020", "760"], env)  # off the window: the game draws no pointer
    xs.run(["xdotool", "windowactivate", "--sync", wid], env)
    time.sleep(0.6)
    pictures = {name: os.path.join(folder, name + ".png") for name in ("front", "away", "back")}
    session.kept += [name + ".png" for name in pictures]
    if not check(session, checker, "grab", title, pictures["front"]):
        raise RuntimeError("the game window shows nothing")

    other = helpers.other_window("other window", 300, 250)
    xs.wait_until("the other window in front", lambda: active_window(env) == other, 10)
    xs.run(["xdotool", "mousemove", "--window", wid, *map(str, NEW_CAREER)], env)  # would light it
    time.sleep(0.5)
    xs.run(["xdotool", "windowmove", "--sync", other, "0", "0"], env)  # uncovers most of the game
    time.sleep(0.8)
    if active_window(env) != other:
        raise RuntimeError("the other window lost the focus; the test did not run")
    check(session, checker, "grab", title, pictures["away"])
    if not check(session, checker, "compare", pictures["away"], pictures["front"], SAME_DB):
        raise RuntimeError("in the background the window did not keep showing its last frame")

    xs.run(["xdotool", "windowactivate", "--sync", wid], env)
    xs.run(["xdotool", "mousemove", "--window", wid, *map(str, NEW_CAREER)], env)
    time.sleep(0.8)
    check(session, checker, "grab", title, pictures["back"])
    if check(session, checker, "compare", pictures["back"], pictures["front"], SAME_DB):
        raise RuntimeError("back in front, the game did not light the button under the pointer")
    helpers.stop_all()


def full_screen_run(session, helpers):
    """A first start is full screen: START at once; another window takes the focus."""
    env = session.env
    session.launch()
    launcher = xs.wait_until("the launcher window", lambda: xs.window_of_size(env, 400, 300), 20)
    xs.run(["xdotool", "windowactivate", "--sync", launcher], env)
    click(env, launcher, 199, 270)
    wid = xs.wait_until("the full-screen window", lambda: xs.window_of_size(env, 1024, 768), 20)
    time.sleep(1.0)
    other = helpers.other_window("other window", 100, 100)
    xs.wait_until("the other window in front", lambda: active_window(env) == other, 10)
    time.sleep(0.8)
    state = xs.run(["xprop", "-id", wid, "_NET_WM_STATE", "WM_STATE"], env).stdout
    shown = xs.run(["xwininfo", "-id", wid], env).stdout
    print(state.strip())
    if "HIDDEN" in state or "Iconic" in state or "IsViewable" not in shown:
        raise RuntimeError("the full-screen window was minimized when it lost the focus")


def run_both(session, checker):
    # In a sanitizer build the X, D-Bus and GL libraries leave allocations behind at exit that are
    # not ours; the shell's own memory is leak-checked by the headless tests.
    asan = os.environ.get("ASAN_OPTIONS", "")
    session.env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    for tool in ("openbox", "xev", "xprop", "xwininfo"):
        if not shutil.which(tool):
            print(f"{tool} missing: skipped")
            return xs.SKIP
    helpers = Helpers(session.env)
    try:
        helpers.window_manager()
        windowed_run(session, checker, helpers)
        session.game.terminate()
        session.wait_for_exit(15)
        helpers.window_manager()
        os.remove(os.path.join(session.folder, "prefs"))  # a first start again: full screen
        full_screen_run(session, helpers)
    finally:
        helpers.stop_all()
    print("desktop window test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-window-", run_both))
