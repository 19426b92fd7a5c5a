#!@SH_BENCH_PYTHON@
"""CPU use of the real game idling on the title menu, under Xvfb with Mesa software GL: starts
the game in a temporary copy of its folder, clicks the launcher's start button, waits two seconds,
then reads the process's user + system time from /proc over ten seconds. Also reports how long the
launcher window took to appear. Target: under 5 % of one core."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

GAME = "@SH_BENCH_GAME@"
SECONDS = 10.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime, stime
    return ticks / os.sysconf("SC_CLK_TCK")


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, timeout=10).stdout


def find_window(env, size, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for wid in xdotool(env, "search", "--name", "^Safe Hands").split():
            if size in xdotool(env, "getwindowgeometry", wid):
                return wid
        time.sleep(0.02)
    raise RuntimeError(f"no {size} window")


def main():
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("idle_cpu_bench: Xvfb or xdotool missing, skipped")
        return 0
    game_dir = os.path.dirname(GAME)
    folder = tempfile.mkdtemp(prefix="safehands-idle-")
    display = ":%d" % (90 + os.getpid() % 100)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(1.0)
        shutil.copy2(GAME, folder)
        for sub in ("data", "gfx", "snd"):
            os.symlink(os.path.join(game_dir, sub), os.path.join(folder, sub))
        with open(os.path.join(folder, "prefs"), "wb") as f:
            f.write(bytes([100, 0, 100, 0, 0, 1, 0, 1, 1, 0, 1, 0]) + bytes(48))  # windowed, tutorial seen
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
        started = time.monotonic()
        game = subprocess.Popen([os.path.join(folder, os.path.basename(GAME))], cwd=folder, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        launcher = find_window(env, "400x300")
        print(f"launcher window after {1000 * (time.monotonic() - started):.0f} ms (desktop, Xvfb)")
        xdotool(env, "windowfocus", launcher)
        xdotool(env, "mousemove", "--window", launcher, "199", "270")
        time.sleep(0.3)
        xdotool(env, "mousedown", "1")  # held long enough for a frame to see it
        time.sleep(0.4)
        xdotool(env, "mouseup", "1")
        title = find_window(env, "640x480")
        xdotool(env, "windowfocus", title)
        xdotool(env, "mousemove", "--window", title, "100", "100")
        time.sleep(2.0)
        before, t0 = cpu_seconds(game.pid), time.monotonic()
        time.sleep(SECONDS)
        used, elapsed = cpu_seconds(game.pid) - before, time.monotonic() - t0
        percent = 100.0 * used / elapsed
        print(f"idle title menu: {percent:.1f} % of one core over {elapsed:.1f} s (target < 5 %)")
        return 0
    finally:
        if game is not None:
            game.kill()
            game.wait()
        xvfb.terminate()
        xvfb.wait(timeout=5)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
