#!/usr/bin/env python3
"""The real game under Xvfb in the mouse game of the arcade save, driven with xdotool and the real X
pointer: a new career, NEXT MATCH, the match at the fast speed, and at each shot at the user's goal
the click that starts the save and then the pointer steered as a player steers it, from what the
window shows. The helper (arcade_save_check watch) reads the window from the X server many times a
second and says where the ball and the gloves are; the pointer puts the gloves onto the ball in one
shot and takes them away from it in another. What the game then shows must agree: the outcome
picture says saved for the one and conceded for the other, only the goal moves a score counter,
and the accuracy line matches the distance between ball and gloves seen when the ball arrived.

The game seeds its generator from the clock, so the shots come when they come: the save is tried
first (a goal may end the opponent's attacks), a shot that beats the gloves counts as the conceded
one, and a match that ends without both is finished and the next one played. A keeper hurt after
a match sits the match days out for weeks and may lose his place: when the game stays outside the
match that long, the run starts over with a new career, once. The window pictures of each shot
(the match just before, introduction, flight, arrival, result) are kept as artifacts, and outside
the match the first picture and the latest (every few seconds), which shows where a run that
never gets back to a match was held.

Runs in a temporary copy of the game folder with preferences for arcade saves and the tutorial
seen. Every wait has a deadline. Exit code 77 (skipped) when Xvfb or xdotool is missing."""

import os
import select
import struct
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
sys.path.insert(0, HERE)
import xvfb_session as xs  # noqa: E402
from desktop_match_test import NEXT_MATCH, FAST_ARROW  # noqa: E402

PLAY_SECONDS = 150      # for the shots, a second match included
HELD_SECONDS = 40       # outside the match this long, the keeper is sitting match days out
ATTEMPTS = 2
PLACE_AT = (320, 247)   # the pointer while the gloves are placed: they centre on the shots' start area
STEER_BOX = (130, 155, 470, 330)  # pointer positions that keep the gloves, turned, inside the goal area
GLOVES_HALF = 20        # the gloves' top-left corner follows the pointer; the picture is 40 pixels square
SAVE_REACH = 27         # the largest distance of a save, so 73 % is the lowest accuracy of one
SEEN_SLACK = 8          # how far the distance seen by the helper may be from the one the game used
SPEED_CLICK_EVERY = 1.5


def prefs_bytes():
    """Full volumes, full screen (the launcher unticks it, as on a first start), arcade saves, the
    tutorial seen, medium difficulty."""
    return struct.pack("<hhBBBBBBh48x", 100, 100, 0, 0, 0, 1, 1, 0, 1)


def click(env, wid, x, y):
    xs.press(env, wid, x, y, held=0.1, settle=0.1)


class Watcher:
    """The helper's look lines, read without blocking: the latest look, and the events in order."""

    def __init__(self, checker, game_dir, wid, folder, env):
        self.proc = subprocess.Popen([checker, "watch", game_dir, wid, folder, str(PLAY_SECONDS + 10)],
                                     stdout=subprocess.PIPE, env=env)
        self.log = open(os.path.join(folder, "watch.log"), "w")  # every look, for a failure's story
        self.pending = b""
        self.look = ("elsewhere", None, None)
        self.events = []
        self.looks = 0

    def poll(self, seconds):
        ready, _, _ = select.select([self.proc.stdout], [], [], seconds)
        if not ready:
            return
        chunk = os.read(self.proc.stdout.fileno(), 65536)
        if not chunk:
            raise RuntimeError("the window watcher stopped")
        self.pending += chunk
        *lines, self.pending = self.pending.split(b"\n")
        for line in lines:
            self.log.write(line.decode() + "\n")
            words = line.decode().split()
            if words[0] in ("landed", "result"):
                self.events.append(words)
            elif len(words) == 6:
                bx, by, gx, gy = (int(w) for w in words[2:])
                self.look = (words[1], (bx, by) if bx >= 0 else None, (gx, gy) if gx >= 0 else None)
                self.looks += 1

    def stop(self):
        self.log.close()
        self.proc.terminate()
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def inside_box(x, y):
    return (min(max(x, STEER_BOX[0]), STEER_BOX[2]), min(max(y, STEER_BOX[1]), STEER_BOX[3]))


def onto(ball):
    return inside_box(ball[0] - GLOVES_HALF, ball[1] - GLOVES_HALF)


def away_from(ball):
    """The corner of the panel farthest from the ball."""
    bx, by = ball
    middle_x = (STEER_BOX[0] + STEER_BOX[2]) // 2 + GLOVES_HALF
    middle_y = (STEER_BOX[1] + STEER_BOX[3]) // 2 + GLOVES_HALF
    return (STEER_BOX[2] if bx < middle_x else STEER_BOX[0], STEER_BOX[3] if by < middle_y else STEER_BOX[1])


class Player:
    def __init__(self, env, wid):
        self.env, self.wid = env, wid
        self.plan = None
        self.ball_seen = False  # in the shot being played
        self.away = None        # where the gloves go in the shot to be conceded
        self.pointer = None
        self.shots = {}      # shot number -> {"plan", "landed", "outcome"}
        self.last_click = time.monotonic()  # NEXT MATCH was just clicked

    def move(self, x, y):
        if self.pointer and abs(self.pointer[0] - x) < 2 and abs(self.pointer[1] - y) < 2:
            return
        xs.run(["xdotool", "mousemove", "--window", self.wid, str(x), str(y)], self.env)
        self.pointer = (x, y)

    def wanted(self):
        done = {s["outcome"] for s in self.shots.values()}
        return [o for o in ("saved", "conceded") if o not in done]

    def start_save(self):
        """The introduction: the click that starts the save, where the gloves are to be placed."""
        self.plan = self.wanted()[0]
        xs.press(self.env, self.wid, *PLACE_AT, held=0.1, settle=0.05)
        self.pointer = PLACE_AT

    def handle(self, event):
        shot = self.shots.setdefault(int(event[1]), {"plan": self.plan, "landed": None, "outcome": None})
        if event[0] == "landed":
            shot["landed"] = int(event[2])
            return
        shot["outcome"] = event[2]
        print(f"shot {event[1]}: tried {shot['plan']}, {shot['outcome']}, distance seen {shot['landed']}")
        self.plan, self.ball_seen, self.away = None, False, None
        time.sleep(0.3)
        click(self.env, self.wid, *PLACE_AT)  # the click that ends the attack

    def act(self, look):
        what, ball, _ = look
        now = time.monotonic()
        if what in ("placing", "flight"):
            if self.plan is None:  # a speed click took the introduction away
                self.plan = self.wanted()[0]
            if ball:
                self.ball_seen = True
                if self.plan == "saved":
                    self.move(*onto(ball))
                elif not self.away:  # a player picks his way out once
                    self.away = away_from(ball)
                    self.move(*self.away)
            elif not self.ball_seen:
                self.move(*PLACE_AT)
        elif what == "intro" and self.plan is None:
            self.start_save()
        elif what == "match" and now - self.last_click > SPEED_CLICK_EVERY:
            click(self.env, self.wid, *FAST_ARROW)  # the speed; after the whistle the finish button
            self.last_click = now
        elif what == "elsewhere" and now - self.last_click > 2 * SPEED_CLICK_EVERY:
            click(self.env, self.wid, 320, 240)  # leaves the report, closes a message
            click(self.env, self.wid, *NEXT_MATCH)
            self.last_click = now


def read_result(checker, game_dir, folder, number, shot):
    done = subprocess.run([checker, "read", game_dir, os.path.join(folder, f"shot{number}-before.png"),
                           os.path.join(folder, f"shot{number}-result.png"), str(max(shot["landed"], 0))],
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise RuntimeError(f"cannot read the result of shot {number}: {done.stderr.strip()}")
    said = dict(line.split(" ", 1) for line in done.stdout.strip().splitlines())
    accuracy, mismatch = said["accuracy"].split()
    return said["outcome"], said["score"], int(accuracy), float(mismatch)


def check_shot(checker, game_dir, folder, number, shot):
    outcome, score, accuracy, mismatch = read_result(checker, game_dir, folder, number, shot)
    print(f"shot {number} as shown: {outcome}, score changed: {score}, accuracy {accuracy} % "
          f"(line matched to {mismatch:.2f}), distance seen {shot['landed']}")
    faults = []
    if outcome != shot["outcome"]:
        faults.append(f"the result picture says {outcome}")
    if mismatch > 6:
        faults.append("the accuracy line matches no drawing of it")
    if (outcome == "saved") != (accuracy >= 100 - SAVE_REACH):
        faults.append(f"{outcome} with an accuracy of {accuracy} %")
    if (score == "none") != (outcome == "saved") or score == "both":
        faults.append(f"{outcome} and the score counters changed: {score}")
    if shot["landed"] < 0 or abs((100 - accuracy) - shot["landed"]) > SEEN_SLACK:
        faults.append(f"the accuracy {accuracy} % disagrees with the distance seen, {shot['landed']}")
    if faults:
        raise RuntimeError(f"shot {number}: " + "; ".join(faults))


def forget_pictures(folder, kinds=("shot", "elsewhere")):
    """The watcher's pictures of an earlier run (whose shots may be more) or of a run given up
    would mislead."""
    if folder and os.path.isdir(folder):
        for name in os.listdir(folder):
            if name.endswith(".png") and name.startswith(kinds):
                os.remove(os.path.join(folder, name))


def start_career(session):
    """A first start of the game with the test's preferences, a new career, NEXT MATCH."""
    env = session.env
    with open(os.path.join(session.folder, "prefs"), "wb") as f:
        f.write(prefs_bytes())
    session.launch()
    wid = xs.start_windowed(env, lambda launcher, x, y: click(env, launcher, x, y))
    xs.run(["xdotool", "windowfocus", wid], env)
    xs.new_career(env, wid, "Xavi Testa")
    click(env, wid, *NEXT_MATCH)
    return wid


def play(session, checker, wid):
    """Plays until a shot of each outcome has been seen, the time is up or the game has stayed
    outside the match for HELD_SECONDS. Returns the player and whether the game was held."""
    env, folder = session.env, session.folder
    watcher = Watcher(checker, session.game_dir, wid, folder, env)
    player = Player(env, wid)
    deadline = time.monotonic() + PLAY_SECONDS
    elsewhere_since = None
    held = False
    try:
        while player.wanted() and time.monotonic() < deadline and not held:
            watcher.poll(0.02)
            for event in watcher.events:
                player.handle(event)
            watcher.events.clear()
            player.act(watcher.look)
            now = time.monotonic()
            if watcher.look[0] != "elsewhere":
                elsewhere_since = None
            elif elsewhere_since is None:
                elsewhere_since = now
            held = elsewhere_since is not None and now - elsewhere_since > HELD_SECONDS
    finally:
        watcher.stop()
    print(f"{watcher.looks} looks at the window")
    return player, held


def play_and_check(session, checker):
    folder = session.folder
    forget_pictures(session.artifacts, ("shot", "elsewhere", "held"))
    try:
        for attempt in range(1, ATTEMPTS + 1):
            player, held = play(session, checker, start_career(session))
            if not held or attempt == ATTEMPTS:
                break
            print(f"outside the match for {HELD_SECONDS} s (the keeper sits match days out): a new career")
            session.stop_game()
            held_picture = os.path.join(folder, "elsewhere-last.png")
            if os.path.exists(held_picture):  # where the game was held, kept apart
                os.replace(held_picture, os.path.join(folder, f"held-{attempt}.png"))
                session.kept.append(f"held-{attempt}.png")
            forget_pictures(folder)
    finally:
        session.kept += ["watch.log", "elsewhere.png", "elsewhere-last.png"]
        session.kept += sorted(n for n in os.listdir(folder) if n.startswith("shot") and n.endswith(".png"))
    if player.wanted():
        how = f"the game stayed outside the match for {HELD_SECONDS} s" if held else f"within {PLAY_SECONDS} s"
        raise RuntimeError(f"no shot {' and none '.join(player.wanted())}: {how}")
    for outcome in ("saved", "conceded"):
        number, shot = next((n, s) for n, s in player.shots.items() if s["outcome"] == outcome)
        check_shot(checker, session.game_dir, folder, number, shot)
    print("desktop arcade save test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-arcade-", play_and_check))
