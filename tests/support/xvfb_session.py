"""What the desktop runs of the real game share: a virtual X server of their own, a throw-away copy
of the game folder, and xdotool helpers. Every wait has a deadline."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77  # the exit code CTest reads as "skipped"


def tools_missing():
    return not shutil.which("Xvfb") or not shutil.which("xdotool")


def run(cmd, env, timeout=15):
    return subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=timeout)


def wait_until(what, test, seconds, poll=0.1):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = test()
        if value:
            return value
        time.sleep(poll)
    raise RuntimeError(f"timed out waiting for {what}")


def start_xvfb(screen="1024x768x24"):
    """A server on a display number of its own choosing (-displayfd), so parallel runs never clash.
    -noreset: otherwise the server starts afresh each time its last client leaves, and whatever a
    helper set up before the game connected (the keys of the accented letters) is gone again."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
                             "-noreset"], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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


def stop_xvfb(xvfb):
    xvfb.terminate()
    try:
        xvfb.wait(timeout=5)
    except subprocess.TimeoutExpired:
        xvfb.kill()


def desktop_env(display):
    """Software GL and no sound device: the same picture on every machine. In a sanitizer build the
    X, D-Bus and GL libraries leave allocations behind at exit that are not ours, so the leak check
    is off for the real game; the shell's own memory is leak-checked by the headless tests."""
    asan = os.environ.get("ASAN_OPTIONS", "")
    return dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy",
                ASAN_OPTIONS=(asan + ":" if asan else "") + "detect_leaks=0")


def fill_game_folder(folder, game, game_dir):
    """The game beside links to the built data/, gfx/ and snd/, and an empty save/ of its own."""
    shutil.copy2(game, folder)
    for sub in ("data", "gfx", "snd"):
        os.symlink(os.path.abspath(os.path.join(game_dir, sub)), os.path.join(folder, sub))
    os.mkdir(os.path.join(folder, "save"))
    return os.path.join(folder, os.path.basename(game))


def window_of_size(env, width, height):
    found = run(["xdotool", "search", "--name", "^Safe Hands"], env)
    for wid in found.stdout.split():
        geometry = run(["xdotool", "getwindowgeometry", wid], env).stdout
        if f"{width}x{height}" in geometry:
            return wid
    return None


def press(env, wid, x, y, held, settle):
    """The game reads the live button once a frame: the button is held for several frames."""
    run(["xdotool", "mousemove", "--window", wid, str(x), str(y)], env)
    time.sleep(settle)
    run(["xdotool", "mousedown", "1"], env)
    time.sleep(held)
    run(["xdotool", "mouseup", "1"], env)
    time.sleep(settle)


def new_career(env, wid, name, settle=0.3):
    """From the title menu to the career main screen: NEW CAREER, the skill points held out, NEXT,
    `name` typed, ENGLAND, the first club of the list, START."""
    def at(x, y, held=0.15):
        press(env, wid, x, y, held=held, settle=settle)
    at(444, 172)              # NEW CAREER
    at(588, 217, held=6.0)    # handling + held
    at(588, 244, held=4.0)    # reflexes + held: the last points
    at(544, 425)              # NEXT
    run(["xdotool", "windowfocus", wid], env)
    run(["xdotool", "type", "--delay", "150", name], env)
    time.sleep(0.5)
    at(371, 180)              # ENGLAND
    at(511, 200)              # the first club of the list
    at(340, 356)              # START
    time.sleep(0.5)


def start_windowed(env, click):
    """From the launcher to the game window: "Fullscreen mode" is unticked (a first start is full
    screen), then START. `click(wid, x, y)` presses the mouse button."""
    launcher = launcher_up(env)
    click(launcher, 215, 200)  # "Fullscreen mode"
    wid = press_start(env, launcher, click)
    time.sleep(1.0)
    return wid


def start_again(env, click):
    """A later start: the first one left the game windowed in prefs, so only START."""
    launcher = launcher_up(env)
    wid = press_start(env, launcher, click)
    time.sleep(1.0)
    run(["xdotool", "windowfocus", wid], env)
    return wid


def launcher_up(env):
    """The start-up window, focused, once the game had time to draw it and read its input: the X
    server maps the window before the game's first frame, and a press before that may be lost."""
    launcher = wait_until("the launcher window", lambda: window_of_size(env, 400, 300), 20)
    time.sleep(1.5)
    run(["xdotool", "windowfocus", launcher], env)
    return launcher


def press_start(env, launcher, click, seconds=60):
    """START, pressed again while the launcher is still up after a few seconds: on a loaded machine
    a sanitizer build may map its window before it takes the first press."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if window_of_size(env, 400, 300) == launcher:
            click(launcher, 199, 270)
        try:
            return wait_until("the game window", lambda: window_of_size(env, 640, 480), 5)
        except RuntimeError:
            pass
    raise RuntimeError("timed out waiting for the game window")


class Shots:
    """F12 screenshots of the game window, each moved to NAME.jpg in the game folder and named in
    `kept` (the run's artifacts). The pointer is parked first, where the picture compared ignores it."""

    def __init__(self, env, folder, wid, kept):
        self.env, self.folder, self.wid, self.kept = env, folder, wid, kept

    def take(self, name, park, keep=True):
        shot = os.path.join(self.folder, "screenshot.jpg")
        if os.path.exists(shot):
            os.remove(shot)
        run(["xdotool", "mousemove", "--window", self.wid, str(park[0]), str(park[1])], self.env)
        time.sleep(0.4)

        def press_f12():
            run(["xdotool", "windowfocus", self.wid], self.env)
            run(["xdotool", "key", "F12"], self.env)
            time.sleep(0.5)
            return os.path.exists(shot) and os.path.getsize(shot) > 0

        wait_until(f"the screenshot {name}", press_f12, 15)
        time.sleep(0.2)
        target = os.path.join(self.folder, f"{name}.jpg")
        os.replace(shot, target)
        if keep:
            self.kept.append(os.path.basename(target))
        return target


# The options screen, reached by CONTINUE GAME on the title menu or OPTIONS on the career main screen.
CONTINUE_GAME = (444, 237)
MAIN_OPTIONS = (50, 73)
LOAD, SAVE, EXIT = (540, 42), (540, 92), (51, 397)
MESSAGE_OK = (320, 470)  # closes "Game Saved" and the other message windows


def slot_row(slot):
    return (270, 79 + 34 * slot + 17)


def slot_path(folder, slot):
    return os.path.join(folder, "save", f"slot{slot}")


def save_to(env, wid, slot, click, shots=None, name=None, park=None):
    """The slot's row, SAVE, and "Game Saved" closed (screenshot `name` of it when shots are given)."""
    click(wid, *slot_row(slot))
    click(wid, *SAVE)
    if shots:
        shots.take(name, park)
    click(wid, *MESSAGE_OK)


def load_from(env, wid, slot, click):
    click(wid, *slot_row(slot))
    click(wid, *LOAD)


def quit_game(session, wid, click):
    click(wid, *EXIT)
    code = session.wait_for_exit(30)
    if code != 0:
        raise RuntimeError(f"the game ended with {code}")


class GameRun:
    """The game in a temporary copy of its folder, on an X server of its own. Leaving the `with`
    block ends the game and the server, copies the files named in `kept` (game.log, the game's
    output, to begin with) into `artifacts` and removes the folder."""

    def __init__(self, game, game_dir, prefix, artifacts=None, screen="1024x768x24"):
        self.game_file, self.game_dir, self.artifacts, self.screen = game, game_dir, artifacts, screen
        self.folder = tempfile.mkdtemp(prefix=prefix)
        self.kept = ["game.log"]
        self.log = open(os.path.join(self.folder, "game.log"), "w")
        self.xvfb = self.game = self.env = self.exe = None

    def __enter__(self):
        try:
            self.exe = fill_game_folder(self.folder, self.game_file, self.game_dir)
            self.xvfb, display = start_xvfb(self.screen)
        except BaseException:
            self.close()
            raise
        self.env = desktop_env(display)
        return self

    def __exit__(self, *failure):
        self.close()
        return False

    def launch(self):
        self.game = subprocess.Popen([self.exe], cwd=self.folder, env=self.env, stdout=self.log,
                                     stderr=subprocess.STDOUT)

    def wait_for_exit(self, seconds):
        code = self.game.wait(timeout=seconds)
        self.game = None
        return code

    def stop_game(self):
        """Ends the game, if it runs, and leaves the server up for another start."""
        if self.game is not None:
            self.game.terminate()
            try:
                self.game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.game.kill()
                self.game.wait()
            self.game = None

    def close(self):
        self.stop_game()
        if self.xvfb is not None:
            stop_xvfb(self.xvfb)
            self.xvfb = None
        self.log.close()
        if self.artifacts is not None:
            os.makedirs(self.artifacts, exist_ok=True)
            for name in self.kept:
                path = os.path.join(self.folder, name)
                if os.path.exists(path):
                    shutil.copy2(path, self.artifacts)
        shutil.rmtree(self.folder, ignore_errors=True)


def test_main(prefix, body, extra=()):
    """The command line of the desktop tests (--game, --game-dir, --checker, --artifacts and the
    options named in `extra`, kept in session.args): runs body(session, checker) in a GameRun; its
    result is the exit code, a failure exits with 1."""
    parser = argparse.ArgumentParser()
    for option in ("--game", "--game-dir", "--checker", "--artifacts") + tuple(extra):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    if tools_missing():
        print("Xvfb or xdotool missing: skipped")
        return SKIP
    try:
        with GameRun(args.game, args.game_dir, prefix, args.artifacts) as session:
            session.args = args
            return body(session, args.checker)
    except (RuntimeError, subprocess.SubprocessError, OSError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
