#!/usr/bin/env python3
"""The real game under Xvfb, driven with xdotool, from a career whose season has ended to the next
season at another club and back from the disk:

safehands-sim makes a career at a club of NETHERLAND and sits its 34 league days out; the slot goes
into the game folder's save/. The game is started, CONTINUE GAME loads the slot to the career main
screen ("Season has Ended"), NEXT MATCH opens the season end: its summary page (F4 there must leave
it as it is), the press that opens the offers page on the third offer, ACCEPT, the new season's
window and the new club's main screen. OPTIONS saves the career to another slot and EXIT ends the
game. The helper replays the same presses on the headless game and requires the saved slot byte for
byte (the offers and the keeper's new condition, drawn from the real clock, taken from the slot; the
label left out), the career at the offered club. The game is started again and CONTINUE GAME loads
the new slot: the main screen must show what the headless game shows for the same file.

F12 screenshots are kept as artifacts. Every wait has a deadline. Exit code 77 (skipped) when Xvfb or
xdotool is missing."""

import os
import struct
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import xvfb_session as xs  # noqa: E402

MIN_PSNR = "35"
NETHERLAND, LEAGUE_DAYS = 5, 34
SIM_SEED, SIM_CLOCK = "4711", "90000"
PREPARED_SLOT, NEW_SLOT = 3, 8
NEXT_MATCH = (551, 116)
THIRD_OFFER = (480, 183)
ACCEPT = (487, 459)
PARK = {"summary": (100, 200), "offers": (600, 300), "main": (60, 200), "loaded": (335, 472)}
CLOSE_WINDOW = PARK["main"]  # closes the new season's window and presses nothing else


def press(env, wid, x, y, held=0.15, settle=0.4):
    xs.press(env, wid, x, y, held=held, settle=settle)


def prefs_bytes():
    """Full volumes, full screen (the launcher unticks it, as on a first start), strategic saves, the
    tutorial seen, medium difficulty: the real game and the headless one read the same file."""
    return struct.pack("<hhBBBBBBh48x", 100, 100, 0, 0, 0, 0, 1, 0, 1)


def prepare_slot(session):
    """A career at the first club NETHERLAND offers, its whole season sat out."""
    sim, data = session.args.sim, session.args.game_dir
    made = os.path.join(session.folder, "new-career")
    common = ["--data", data, "--seed", SIM_SEED, "--clock", SIM_CLOCK]
    for step in (["new", "--nation", str(NETHERLAND), "--team-row", "0", "--name", "Xavi Testa", "--out", made],
                 ["advance", "--in", made, "--days", str(LEAGUE_DAYS), "--sit-out", "--out",
                  xs.slot_path(session.folder, PREPARED_SLOT)]):
        subprocess.run([sim] + step + common, check=True, timeout=60, stdout=session.log, stderr=subprocess.STDOUT)


def agrees(checker, shot, ref, page=None):
    command = [checker, "compare", shot, ref] + ([page] if page else []) + [MIN_PSNR]
    done = subprocess.run(command, timeout=60, capture_output=True, text=True)
    print(done.stdout.strip(), done.stderr.strip())
    if done.returncode == 2:
        raise RuntimeError(f"cannot compare {shot}")
    return done.returncode == 0


def expect_page(checker, shot, folder, page, what):
    if not agrees(checker, shot, os.path.join(folder, f"ref-{page}.jpg"), page):
        raise RuntimeError(what)


def expect_loaded(session, shot, slot, what):
    """The main screen after CONTINUE GAME loaded `slot`, as the headless game shows it."""
    loader, name = session.args.loader, f"ref-loaded-slot{slot}.jpg"
    ref = os.path.join(session.folder, name)
    subprocess.run([loader, "main", session.folder, str(slot), ref], check=True, timeout=120, stdout=session.log,
                   stderr=subprocess.STDOUT)
    session.kept.append(name)
    if not agrees(loader, shot, ref):
        raise RuntimeError(what)


def point(p):
    return f"{p[0]},{p[1]}"


def season_end_to_new_club(env, wid, shots, checker, folder):
    press(env, wid, *NEXT_MATCH)
    expect_page(checker, shots.take("summary", PARK["summary"]), folder, "summary",
                "NEXT MATCH did not open the season's summary")
    xs.run(["xdotool", "windowfocus", wid], env)
    xs.run(["xdotool", "key", "F4"], env)
    time.sleep(0.5)
    expect_page(checker, shots.take("summary-after-f4", PARK["summary"]), folder, "summary",
                "F4 left the season's summary")
    press(env, wid, *THIRD_OFFER)
    expect_page(checker, shots.take("offers", PARK["offers"]), folder, "offers",
                "the press did not open the offers page")
    press(env, wid, *ACCEPT)
    shots.take("new-season-window", PARK["main"])
    press(env, wid, *CLOSE_WINDOW)
    expect_page(checker, shots.take("new-club-main", PARK["main"]), folder, "main",
                "ACCEPT did not lead to the new club's main screen")


def play_and_compare(session, checker):
    env, folder, log = session.env, session.folder, session.log

    def click(wid, x, y):
        press(env, wid, x, y)

    prepare_slot(session)
    with open(os.path.join(folder, "prefs"), "wb") as f:
        f.write(prefs_bytes())
    subprocess.run([checker, "render", folder, folder], check=True, timeout=120, stdout=log, stderr=subprocess.STDOUT)
    session.kept += [f"ref-{page}.jpg" for page in ("summary", "offers", "main")]

    # The first run: the prepared career loaded, its season ended, an offer taken and saved.
    began = time.monotonic()
    session.launch()
    wid = xs.start_windowed(env, click)
    xs.run(["xdotool", "windowfocus", wid], env)
    shots = xs.Shots(env, folder, wid, session.kept)
    press(env, wid, *xs.CONTINUE_GAME)
    xs.load_from(env, wid, PREPARED_SLOT, click)
    expect_loaded(session, shots.take("prepared-loaded", PARK["loaded"]), PREPARED_SLOT,
                  "CONTINUE GAME did not load the prepared career")
    season_end_to_new_club(env, wid, shots, checker, folder)
    press(env, wid, *xs.MAIN_OPTIONS)
    xs.save_to(env, wid, NEW_SLOT, click)
    xs.quit_game(session, wid, click)
    print(f"the first run took {time.monotonic() - began:.0f} s")

    replay = subprocess.run([checker, "replay", folder, str(PREPARED_SLOT), xs.slot_path(folder, NEW_SLOT),
                             point(NEXT_MATCH), point(THIRD_OFFER), point(ACCEPT), point(CLOSE_WINDOW)],
                            timeout=120, capture_output=True, encoding="latin-1")
    print(replay.stdout.strip(), replay.stderr.strip())
    session.kept += [os.path.join("save", f"slot{slot}") for slot in (PREPARED_SLOT, NEW_SLOT)]
    if replay.returncode != 0:
        raise RuntimeError("the saved slot is not what the same presses give on the headless game")

    # The second run: the new slot loaded to the new club's main screen.
    session.launch()
    wid = xs.start_again(env, click)
    shots = xs.Shots(env, folder, wid, session.kept)
    press(env, wid, *xs.CONTINUE_GAME)
    xs.load_from(env, wid, NEW_SLOT, click)
    expect_loaded(session, shots.take("new-club-loaded", PARK["loaded"]), NEW_SLOT,
                  "the saved slot did not load to the new club's main screen")
    press(env, wid, *xs.MAIN_OPTIONS)
    xs.quit_game(session, wid, click)
    print(f"both runs took {time.monotonic() - began:.0f} s")
    print("desktop season test passed")
    return 0


if __name__ == "__main__":
    sys.exit(xs.test_main("safehands-season-", play_and_compare, extra=("--loader", "--sim")))
