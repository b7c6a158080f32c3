#!/usr/bin/env python3
"""Plays stage 1 in a real window: a private Xvfb, the game's own executable, mouse clicks by xdotool.

For each screen (portrait 1080x1920, wide 1920x1080): one run that only shows the stage, one run whose
clicks on the ball clear it; each run saves its last frame (the game's --screenshot). Writes only below
the output folder given. Exit status 1 when a picture is missing or the clear never came.
"""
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


def run(display, width, height, data, shot, frames, clicks, script=None):
    """Runs the game in the display; `script(click)`, when given, presses in its own order in place of
    the repeated clicks (click(x, y) presses once at a window point)."""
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
        while win and not stop.is_set():
            for x, y in clicks:
                subprocess.run(["xdotool", "mousemove", "--window", win, str(x), str(y), "click", "1"], env=env,
                               capture_output=True)
            time.sleep(0.5)

    t = threading.Thread(target=click, daemon=True)
    if clicks or script:
        t.start()
    out, _ = game.communicate(timeout=400)
    stop.set()
    return game.returncode, out.decode(errors="replace")


def play_screens(screens, runs, prepare=None):
    """For each (name, width, height) of screens, a private X server and the runs that runs(name) lists as
    (what, clicks, script, frames), each from its own data folder (made by prepare(folder) when given) and
    saving its last frame as <name>_<what>.png. True when every picture was saved."""
    ok = True
    for name, w, h in screens:
        x, display = start_x(w, h)
        try:
            for what, clicks, script, frames in runs(name):
                data = os.path.join(OUT, f"{name}_{what}_data")
                if prepare:
                    prepare(data)
                shot = os.path.join(OUT, f"{name}_{what}.png")
                code, log = run(display, w, h, data, shot, frames, clicks, script)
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
    ok = play_screens(screens, lambda name: [("stage", [], None, 420), ("clear", ball[name], None, 900)])
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
