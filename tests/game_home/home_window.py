#!/usr/bin/env python3
"""The full home in a real window: a private Xvfb, the game's own executable, mouse clicks by xdotool.

Arguments: the game, the output folder, the home test program. The test program first writes a player save
that starts in the home with the day's login bonus due, and where the buttons are in each window. Then, for
each screen (portrait 1080x1920, wide 1920x1080), runs from a fresh copy of that save keep their last frame:
the login-bonus popup, the home panel, the shop opened from the header, the stage its play button starts, and
the skin panel reached by home -> that stage -> back home -> the skin tab. Writes only below the output folder. Exit status 1 when the save could
not be made or a picture is missing.
"""
import json
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game_window"))
import window_play  # noqa: E402  (its helpers; it reads the game from the same first argument)

GAME, OUT, TESTS = sys.argv[1], sys.argv[2], sys.argv[3]


def prepare():
    env = dict(os.environ, KEL_HOME_WINDOW_OUT=os.path.join(OUT, "prepared"), SDL_VIDEODRIVER="dummy")
    r = subprocess.run([TESTS, "--gtest_also_run_disabled_tests", "--gtest_filter=HomeWindowSave.*"], env=env,
                       capture_output=True, text=True, timeout=300)
    points = os.path.join(OUT, "prepared", "points.json")
    if r.returncode != 0 or not os.path.exists(points):
        print(r.stdout[-3000:], r.stderr[-3000:])
        raise SystemExit("the save could not be prepared")
    with open(points) as f:
        return json.load(f)


def presses(steps):
    """A script of (seconds after the window shows, point or None) for window_play.run."""
    def script(click):
        start = time.time()
        for at, point in steps:
            time.sleep(max(0.0, start + at - time.time()))
            if point:
                click(*point)
    return script


def main():
    shutil.rmtree(OUT, ignore_errors=True)
    os.makedirs(OUT)
    points = prepare()

    def runs(name):
        p = points[name]
        # The day's bonus is received first (the popup closes itself 1.5 s later).
        receive = [(t, p["bonus_receive"]) for t in (8.0, 9.0, 10.0)]
        return [
            ("login_bonus", [], None, None, 600, fresh_save),
            ("home_panel", [], None, presses(receive), 900, fresh_save),
            ("shop", [], None, presses(receive + [(14.0, p["coin_add"]), (18.0, None)]), 1260, fresh_save),
            ("stage", [], None, presses(receive + [(14.0, p["play"]), (21.0, None)]), 1320, fresh_save),
            ("skin_panel", [], None, presses(receive + [(14.0, p["play"]), (22.0, p["stage_home"]),
                                                        (30.0, p["skin_tab"]), (34.0, None)]), 2280, fresh_save),
        ]

    def fresh_save(data):
        shutil.copytree(os.path.join(OUT, "prepared", "save"), data)

    screens = [("portrait", 1080, 1920), ("wide", 1920, 1080)]
    return 0 if window_play.play_screens(screens, runs) else 1


if __name__ == "__main__":
    sys.exit(main())
