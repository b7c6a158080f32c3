#!/usr/bin/env python3
"""The include checker fails on an upward include, a test support file using a test folder and a loop of
app/ folders, and passes a tree that keeps the rules. Trees are made in a temporary folder."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "check-includes")


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        p = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)
        return p.returncode, p.stdout + p.stderr


CLEAN = {
    "engine/core/A.h": "#pragma once\n#include <vector>\n",
    "sdk/ads/B.h": '#include "engine/core/A.h"\n',
    "app/mvvm/C.h": '#include "sdk/ads/B.h"\n',
    "app/scene/D.h": '#include "app/mvvm/C.h"\n',
    "data/model/E.h": '#include "app/scene/D.h"\n',
    "outgame/wallet/F.h": '#include "ingame/board/G.h"\n#include "data/model/E.h"\n',
    "ingame/board/G.h": '#include "data/model/E.h"\n#include "Near.h"\n',
    "game/H.cpp": '#include "outgame/wallet/F.h"\n',
    "tests/engine/T.cpp": '#include "engine/core/A.h"\n#include "tests/support/S.h"\n',
    "tests/support/S.h": '#include "engine/core/A.h"\n',
    "tests/data/U.cpp": '#include "tools/masterdata/P.h"\n#include "tests/engine_render/Frame.h"\n',
}


class CheckIncludes(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        rc, out = run(CLEAN)
        self.assertEqual(rc, 0, out)

    def test_upward_includes_fail(self):
        cases = [
            ("engine/core/Up.h", '#include "sdk/ads/B.h"\n'),
            ("app/mvvm/Up.h", '#include "data/model/E.h"\n'),
            ("data/model/Up.h", '#include "ingame/board/G.h"\n'),
            ("ingame/board/Up.h", '#include "outgame/wallet/F.h"\n'),
            ("uikit/x/Up.h", '#include "data/model/E.h"\n'),
            ("outgame/wallet/Up.cpp", '#include "game/H.h"\n'),
            ("tests/engine_ui/Up.cpp", '#include "app/mvvm/C.h"\n'),
            ("tests/support/Up.h", '#include "tests/data/Fixture.h"\n'),
        ]
        for path, text in cases:
            with self.subTest(path=path):
                rc, out = run({**CLEAN, path: text})
                self.assertEqual(rc, 1, out)
                self.assertIn(path + ":1:", out)

    def test_a_loop_of_app_folders_fails(self):
        rc, out = run({**CLEAN, "app/mvvm/Loop.h": '#include "app/scene/D.h"\n'})
        self.assertEqual(rc, 1, out)
        self.assertIn("mvvm, scene include each other in a loop", out)


if __name__ == "__main__":
    unittest.main()
