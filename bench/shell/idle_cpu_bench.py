#!@SH_BENCH_PYTHON@
"""CPU use of the real game idling on the title menu, under Xvfb with Mesa software GL: starts
the game in a temporary copy of its folder, clicks the launcher's start button, waits two seconds,
then reads the process's user + system time from /proc over ten seconds. Also reports how long the
launcher window took to appear. Target: under 5 % of one core."""

import os
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, "@CMAKE_SOURCE_DIR@/tests/support")
import xvfb_session as xs  # noqa: E402

GAME = "@SH_BENCH_GAME@"
SECONDS = 10.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime, stime
    return ticks / os.sysconf("SC_CLK_TCK")


def find_window(env, width, height):
    # Polled often: the launcher's time to appear is one of the figures.
    return xs.wait_until(f"a {width}x{height} window", lambda: xs.window_of_size(env, width, height), 20, poll=0.02)


def main():
    if xs.tools_missing():
        print("idle_cpu_bench: Xvfb or xdotool missing, skipped")
        return 0
    with xs.GameRun(GAME, os.path.dirname(GAME), "safehands-idle-") as session:
        env = session.env
        with open(os.path.join(session.folder, "prefs"), "wb") as f:
            f.write(bytes([100, 0, 100, 0, 0, 1, 0, 1, 1, 0, 1, 0]) + bytes(48))  # windowed, tutorial seen
        started = time.monotonic()
        session.launch()
        launcher = find_window(env, 400, 300)
        print(f"launcher window after {1000 * (time.monotonic() - started):.0f} ms (desktop, Xvfb)")
        xs.run(["xdotool", "windowfocus", launcher], env)
        xs.press(env, launcher, 199, 270, held=0.4, settle=0.3)  # start
        title = find_window(env, 640, 480)
        xs.run(["xdotool", "windowfocus", title], env)
        xs.run(["xdotool", "mousemove", "--window", title, "100", "100"], env)
        time.sleep(2.0)
        before, t0 = cpu_seconds(session.game.pid), time.monotonic()
        time.sleep(SECONDS)
        used, elapsed = cpu_seconds(session.game.pid) - before, time.monotonic() - t0
        percent = 100.0 * used / elapsed
        print(f"idle title menu: {percent:.1f} % of one core over {elapsed:.1f} s (target < 5 %)")
        return 0


if __name__ == "__main__":
    sys.exit(main())
