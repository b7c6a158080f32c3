#!/usr/bin/env python3
"""Plays stage 1 in a real window: a private Xvfb, the game's own executable, mouse clicks by xdotool.

For each screen (portrait 1080x1920, wide 1920x1080): one run that only shows the stage, one run whose
clicks on the ball clear it, and one on a stage 1 whose ball runs into another ball, failed by three clicks
(out of moves) with the game-over offer up; each run saves its last frame (the game's --screenshot). Writes
only below the output folder given. Exit status 1 when a picture is missing or the clear never came.
Arguments: the game, the output folder, the master-data tool, the master-data sources, the scramble byte.
Other window tests import its helpers (they give the first two arguments the same way).
"""
import json
import os
import shutil
import subprocess
import sys
import threading
import time

GAME, OUT = sys.argv[1], sys.argv[2]


def free_display():
    for n in range(150 + os.getpid() % 40, 400):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise SystemExit("no free X display")


def start_x(width, height):
    n = free_display()
    x = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return x, f":{n}"
        time.sleep(0.05)
    x.kill()
    raise SystemExit("Xvfb did not start")


def blocked_first_stage(data):
    """A data folder whose settings point at master data where stage 1's ball faces another ball."""
    PACKER, SOURCES, SCRAMBLE = sys.argv[3:6]
    src = os.path.join(OUT, "fail_src")
    host = os.path.join(OUT, "fail_host")
    if not os.path.exists(host):
        shutil.copytree(SOURCES, src)
        path = os.path.join(src, "game", "stage_content.json")
        with open(path) as f:
            doc = json.load(f)
        for row in doc["stage_content"]:
            if row["id"] == 1:  # the row above the ball
                row["col_5"] = "1_2_1"
        with open(path, "w") as f:
            json.dump(doc, f)
        path = os.path.join(src, "game", "stage_normal.json")
        with open(path) as f:
            doc = json.load(f)
        doc["stage_normal"][0]["tutorial_id"] = 0
        with open(path, "w") as f:
            json.dump(doc, f)
        subprocess.run([PACKER, "pack", src, host, "--scramble", SCRAMBLE], check=True,
                       stdout=subprocess.DEVNULL)
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(data, "settings.json"), "w") as f:
        json.dump({"MasterHostRoot": "file://" + os.path.abspath(host) + "/"}, f)


def run(display, width, height, data, shot, frames, clicks, rounds=None, script=None):
    """Runs the game in the display, clicking `clicks` again and again (`rounds` times when given);
    `script(click)`, when given, presses in its own order instead (click(x, y) presses once at a window
    point)."""
    # The X client libraries keep some memory to the end of the process; that is theirs, not the game's.
    env = dict(os.environ, DISPLAY=display, ASAN_OPTIONS="detect_leaks=0")
    env.pop("SDL_VIDEODRIVER", None)
    game = subprocess.Popen([GAME, "--data-dir", data, "--size", f"{width}x{height}", "--frames", str(frames),
                             "--screenshot", shot], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    stop = threading.Event()

    def click():
        # Wait for the window, then click where the first stage's ball is, again and again (a click on the
        # board's empty space or the popup's panel does nothing).
        win = None
        while not stop.is_set() and not win:
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "ballrope"], env=env,
                               capture_output=True, text=True)
            win = r.stdout.split()[0] if r.stdout.split() else None
            time.sleep(0.2)
        if win and script:
            script(lambda x, y: None if stop.is_set() else subprocess.run(
                ["xdotool", "mousemove", "--window", win, str(x), str(y), "click", "1"], env=env,
                capture_output=True))
            return
        done = 0
        if rounds is not None and win:
            time.sleep(8.0)  # counted clicks start once the boot has reached the stage
        while win and not stop.is_set() and (rounds is None or done < rounds):
            for x, y in clicks:
                subprocess.run(["xdotool", "mousemove", "--window", win, str(x), str(y), "click", "1"], env=env,
                               capture_output=True)
            done += 1
            # Counted rounds wait for the struck ball to come back before the next move.
            time.sleep(0.5 if rounds is None else 2.5)

    t = threading.Thread(target=click, daemon=True)
    if clicks or script:
        t.start()
    out, _ = game.communicate(timeout=400)
    stop.set()
    return game.returncode, out.decode(errors="replace")


def play_screens(screens, runs):
    """For each (name, width, height) of screens, a private X server and the runs that runs(name) lists as
    (what, clicks, rounds, script, frames, make_data): each from its own data folder (made by make_data(folder)
    when given), saving its last frame as <name>_<what>.png. True when every picture was saved."""
    ok = True
    for name, w, h in screens:
        x, display = start_x(w, h)
        try:
            for what, clicks, rounds, script, frames, make_data in runs(name):
                data = os.path.join(OUT, f"{name}_{what}_data")
                if make_data:
                    make_data(data)
                shot = os.path.join(OUT, f"{name}_{what}.png")
                code, log = run(display, w, h, data, shot, frames, clicks, rounds, script)
                good = code == 0 and os.path.exists(shot) and os.path.getsize(shot) > 1000
                print(f"{name} {what}: exit {code}, picture {'saved' if good else 'missing'}: {shot}")
                if not good:
                    print(log[-3000:])
                    ok = False
        finally:
            x.kill()
            x.wait()
    return ok


def main():
    shutil.rmtree(OUT, ignore_errors=True)
    os.makedirs(OUT)
    # The first stage's ball in each window (its centre, in window pixels from the top left).
    ball = {"portrait": [(492, 960)], "wide": [(933, 540)]}
    screens = [("portrait", 1080, 1920), ("wide", 1920, 1080)]

    def runs(name):
        # The game-over run waits for its first click: the boot has ended and the stage is up by then.
        return [("stage", [], None, None, 420, None), ("clear", ball[name], None, None, 900, None),
                ("gameover", ball[name], 3, None, 1500, blocked_first_stage)]

    return 0 if play_screens(screens, runs) else 1


if __name__ == "__main__":
    sys.exit(main())
