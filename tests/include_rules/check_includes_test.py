#!/usr/bin/env python3
"""The include check catches each kind of broken rule in a small tree (fixture/), names
the file and line, and fails; a tree that keeps the rules passes."""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check_includes.py")

EXPECTED = [
    'platform/engine.h:5: engine core includes game header "taxi/Meter.h"',
    "scenes/Town.cpp:2: scenes includes system header <sys/stat.h> (only the backends may)",
    'scenes/Town.cpp:3: scenes includes bullet backend header "platform/bullet/world.h"',
    "taxi/Meter.h:3: game includes SDL header <SDL2/SDL.h> (only the sdl backend may)",
    'taxi/Meter.h:4: game includes bullet backend header "../platform/bullet/world.h"',
    'taxi/Meter.h:6: "taxi/Fare.h" is not a file of the source tree',
]


def run(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


def main():
    failures = []
    code, lines = run(os.path.join(HERE, "fixture"))
    if code != 1:
        failures.append(f"broken tree: exit code {code}, expected 1")
    if lines[:-1] != EXPECTED:
        failures.append("broken tree: reported\n  " + "\n  ".join(lines) + "\nexpected\n  " + "\n  ".join(EXPECTED))

    # The same kinds of file, keeping the rules.
    with tempfile.TemporaryDirectory() as root:
        files = {
            "platform/clock.h": "#pragma once\n#include <vector>\n",
            "platform/bullet/world.h": '#include <btBulletDynamicsCommon.h>\n#include "platform/clock.h"\n',
            "platform/posix/device.cpp": '#include <unistd.h>\n#include <sys/stat.h>\n#include "platform/clock.h"\n',
            "taxi/Meter.h": '#include "platform/clock.h"\n#include "Fare.h"\n',
            "taxi/Fare.h": "#pragma once\n",
            "scenes/Town.cpp": '#include "taxi/Meter.h"\n',
            "app/Setup.cpp": '#include "platform/bullet/world.h"\n#include "scenes/Town.cpp"\n',
        }
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        code, lines = run(root)
        if code != 0:
            failures.append(f"good tree: exit code {code}, reported\n  " + "\n  ".join(lines))

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
