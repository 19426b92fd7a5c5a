#!/usr/bin/env python3
"""The game as a player installs it, in two ways:

  --mode tree     cmake --install into a temporary prefix; the menu entry and the metainfo pass
                  desktop-file-validate and appstreamcli validate --no-net --strict, the icons and
                  screenshots they name are there
  --mode package  cpack -G DEB; its Depends name the package of every library the executables
                  load; the package is unpacked with dpkg -x

Either way the tree is made read-only and the installed game is run from another folder under
Xvfb (as the user nobody when the test runs as root, since root writes anywhere): started with
--windowed over preferences that say full screen, it opens a window; F12 writes its screenshot
into the pictures folder; QUIT GAME ends it. The preferences are in ~/.local/share/safehands,
nothing was written into the tree, standard error named both folders once, and a save slot put
into the user folder beside a temporary file an interrupted save left is kept byte for byte while
the temporary file is removed (the game's slots are the user folder's).

Exit code 77 (skipped) when a tool it needs is missing. Every wait has a deadline."""

import argparse
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import xvfb_session as xs  # noqa: E402

APP_ID = "org.safehands.SafeHands"
ICON_SIZES = (48, 128, 256)
NOBODY = 65534
SANITIZER_LIBRARIES = ("libasan", "libubsan", "liblsan", "libtsan")  # only sanitizer builds load them


def fail(message):
    raise RuntimeError(message)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        fail(f"{path} is not a PNG file")
    return struct.unpack(">II", head[16:24])


def check_desktop_files(root):
    """The menu entry and the metainfo validate; what they name is installed."""
    share = os.path.join(root, "share")
    desktop = os.path.join(share, "applications", APP_ID + ".desktop")
    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    for cmd in (["desktop-file-validate", desktop], ["appstreamcli", "validate", "--no-net", "--strict", metainfo]):
        done = subprocess.run(cmd, capture_output=True, text=True, timeout=60)
        print(" ".join(cmd[:-1]), "->", done.returncode, done.stdout.strip(), done.stderr.strip())
        if done.returncode != 0:
            fail(f"{os.path.basename(cmd[-1])} does not validate")
    with open(desktop) as f:
        entry = dict(line.strip().split("=", 1) for line in f if "=" in line)
    if entry.get("Categories") != "Game;SportsGame;" or entry.get("Icon") != APP_ID:
        fail(f"menu entry: Categories {entry.get('Categories')}, Icon {entry.get('Icon')}")
    if not os.access(os.path.join(root, "bin", entry["Exec"].split()[0]), os.X_OK):
        fail(f"the menu entry starts {entry['Exec']}, which is not in bin")
    for size in ICON_SIZES:
        icon = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
        if not os.path.exists(icon) or png_size(icon) != (size, size):
            fail(f"no {size} x {size} icon at {icon}")
    shots = [image.text.rsplit("/", 1)[-1] for image in ET.parse(metainfo).getroot().iter("image")]
    for name in shots:
        path = os.path.join(share, "safehands", "screenshots", name)
        if not os.path.exists(path) or png_size(path) != (640, 480):
            fail(f"the metainfo names the screenshot {name}, which is not installed at 640 x 480")
    if not shots:
        fail("the metainfo names no screenshot")


def needed_libraries(executable):
    out = subprocess.run(["readelf", "-d", executable], capture_output=True, text=True, timeout=30).stdout
    return re.findall(r"\(NEEDED\).*\[(.+)\]", out)


def package_of(library):
    """The Debian package that holds the library the dynamic linker would load."""
    found = re.search(r"\s" + re.escape(library) + r" \(.*x86-64.*\) => (\S+)", subprocess.run(
        ["ldconfig", "-p"], capture_output=True, text=True, timeout=30).stdout)
    if not found:
        fail(f"the library {library} is not installed")
    path = found.group(1)
    candidates = {path, os.path.realpath(path)}
    for p in list(candidates):
        candidates.add(p[4:] if p.startswith("/usr/") else "/usr" + p)
    for p in candidates:
        done = subprocess.run(["dpkg", "-S", p], capture_output=True, text=True, timeout=30)
        if done.returncode == 0:
            return done.stdout.split(":")[0]
    fail(f"no package holds {path}")


def check_depends(deb, root):
    depends = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], capture_output=True, text=True,
                             timeout=30).stdout
    listed = {re.split(r"[ (]", d.strip())[0] for d in depends.split(",") if d.strip()}
    print("Depends:", ", ".join(sorted(listed)))
    for exe in glob.glob(os.path.join(root, "bin", "*")):
        for library in needed_libraries(exe):
            if library.startswith(SANITIZER_LIBRARIES):
                continue
            package = package_of(library)
            if package not in listed:
                fail(f"{os.path.basename(exe)} loads {library} from {package}, which Depends does not name")


def install_tree(build, work):
    root = os.path.join(work, "prefix")
    done = subprocess.run(["cmake", "--install", build, "--prefix", root], capture_output=True, text=True,
                          timeout=120)
    if done.returncode != 0:
        fail("cmake --install failed: " + done.stderr)
    check_desktop_files(root)
    return root


def unpack_package(build, work):
    done = subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B",
                           os.path.join(work, "deb")], capture_output=True, text=True, timeout=300)
    debs = glob.glob(os.path.join(work, "deb", "*.deb"))
    if done.returncode != 0 or len(debs) != 1:
        fail("cpack -G DEB failed: " + done.stdout[-2000:] + done.stderr[-2000:])
    unpacked = os.path.join(work, "unpacked")
    subprocess.run(["dpkg", "-x", debs[0], unpacked], check=True, timeout=120)
    root = os.path.join(unpacked, "usr")
    check_depends(debs[0], root)
    return root


def listing(root):
    return sorted(os.path.relpath(os.path.join(d, n), root) for d, dirs, files in os.walk(root) for n in dirs + files)


def make_read_only(root):
    for d, dirs, files in os.walk(root):
        for n in files:
            os.chmod(os.path.join(d, n), os.stat(os.path.join(d, n)).st_mode & 0o555)
        os.chmod(d, 0o555)


def player_folder(path, as_root):
    os.makedirs(path, exist_ok=True)
    if as_root:
        os.chown(path, NOBODY, NOBODY)
    return path


def give_to_player(path, as_root):
    if as_root:
        for d, dirs, files in os.walk(path):
            for n in dirs + files:
                os.chown(os.path.join(d, n), NOBODY, NOBODY)
        os.chown(path, NOBODY, NOBODY)


def run_installed(root, work, artifacts):
    as_root = os.geteuid() == 0
    os.chmod(work, 0o755)  # the player must reach the tree and his home inside it
    home = player_folder(os.path.join(work, "home"), as_root)
    pictures = os.path.join(home, "Pictures")
    user = os.path.join(home, ".local", "share", "safehands")
    os.makedirs(os.path.join(user, "save"))
    os.makedirs(pictures)
    game = os.path.join(root, "bin", "safehands")
    data = os.path.join(root, "share", "safehands")

    # A career made by the installed tool from the installed data, as a slot of the user folder.
    slot = os.path.join(user, "save", "slot2")
    subprocess.run([os.path.join(root, "bin", "safehands-sim"), "new", "--data", data, "--seed", "7", "--clock", "1",
                    "--nation", "1", "--team-row", "0", "--out", slot], check=True, capture_output=True, timeout=60)
    with open(slot, "rb") as f:
        slot_bytes = f.read()
    with open(slot + ".tmp", "wb") as f:
        f.write(slot_bytes[:1000])  # what a save cut short leaves
    prefs = bytearray(60)
    struct.pack_into("<hh", prefs, 0, 100, 100)
    prefs[5], prefs[7], prefs[8], prefs[10] = 0, 1, 1, 1  # full screen; --windowed changes it
    with open(os.path.join(user, "prefs"), "wb") as f:
        f.write(prefs)
    give_to_player(home, as_root)
    make_read_only(root)
    before = listing(root)
    elsewhere = player_folder(os.path.join(work, "elsewhere"), as_root)

    xvfb, display = xs.start_xvfb()
    env = dict(xs.desktop_env(display), HOME=home, XDG_PICTURES_DIR=pictures)
    for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME"):
        env.pop(name, None)
    asan = env.get("ASAN_OPTIONS", "")
    env["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    drop = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] if as_root else []
    log_path = os.path.join(work, "game.log")
    log = open(log_path, "w")
    process = subprocess.Popen(drop + [game, "--windowed"], cwd=elsewhere, env=env, stdout=log,
                               stderr=subprocess.STDOUT)
    try:
        def click(wid, x, y):
            xs.press(env, wid, x, y, held=0.4, settle=0.3)

        launcher = xs.launcher_up(env)
        title = xs.press_start(env, launcher, click)  # --windowed already unticked "Fullscreen mode"
        time.sleep(1.0)
        shot = os.path.join(pictures, "safehands-screenshot.jpg")

        def press_f12():
            xs.run(["xdotool", "windowfocus", title], env)
            xs.run(["xdotool", "key", "F12"], env)
            time.sleep(0.5)
            return os.path.exists(shot) and os.path.getsize(shot) > 0

        xs.wait_until("the screenshot in the pictures folder", press_f12, 15)
        click(title, 444, 302)  # QUIT GAME
        code = process.wait(timeout=15)
        process = None
    finally:
        if process is not None:
            process.kill()
            process.wait()
        xs.stop_xvfb(xvfb)
        log.close()
        if artifacts:
            os.makedirs(artifacts, exist_ok=True)
            shutil.copy2(log_path, artifacts)
    with open(log_path) as f:
        said = f.read()
    print(said.strip())
    if code != 0:
        fail(f"the installed game ended with exit code {code}")
    with open(os.path.join(user, "prefs"), "rb") as f:
        written = f.read()
    if len(written) != 60 or written[5] != 1:
        fail("the preferences in the user folder do not say windowed after --windowed")
    if os.path.exists(slot + ".tmp"):
        fail("the interrupted save in the user folder was not removed: the game looked for its slots elsewhere")
    with open(slot, "rb") as f:
        if f.read() != slot_bytes:
            fail("the slot in the user folder changed")
    if listing(root) != before:
        fail("the game wrote into its installed tree")
    for line in (f"saves and preferences go to {user}", f"screenshots go to {shot}"):
        if said.count(line) != 1:
            fail(f"standard error does not say once: {line}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=("tree", "package"), required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--artifacts")
    args = parser.parse_args()
    tools = ["Xvfb", "xdotool"] + (["desktop-file-validate", "appstreamcli"] if args.mode == "tree" else
                                   ["cpack", "dpkg-deb", "readelf"])
    missing = [t for t in tools if not shutil.which(t)]
    if os.geteuid() == 0 and not shutil.which("setpriv"):
        missing.append("setpriv")
    if missing:
        print("missing:", " ".join(missing), "- skipped")
        return xs.SKIP
    work = tempfile.mkdtemp(prefix=f"safehands-{args.mode}-")
    try:
        root = install_tree(args.build, work) if args.mode == "tree" else unpack_package(args.build, work)
        run_installed(root, work, args.artifacts)
        print(f"installed game test ({args.mode}) passed")
        return 0
    except (RuntimeError, subprocess.SubprocessError, OSError) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    finally:
        for d, dirs, files in os.walk(work):
            os.chmod(d, 0o755)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
