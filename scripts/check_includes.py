#!/usr/bin/env python3
"""Checks the include rules between the game's layers (docs/architecture.md).

Usage: check_includes.py [SOURCE_ROOT]   (default: the folder above this script)

Every #include of a file in a layer is checked: a quoted include is resolved the way the
compiler does (next to the including file, then from the source root) and the layer of
the header it names must be one the including layer may use; a library header (Bullet,
Recast/Detour, SDL, OpenGL) belongs to its backend alone, and the system's own headers
(POSIX, the browser's) to the backends. The build enforces the same
rules through each layer's include tree; this check also catches what a system include
path or a relative path would let through. Prints one line per broken rule, naming the
file and line, and exits with 1 when there is any. tests/ and bench/ are not checked.
"""
import os
import re
import sys

# The layers, most specific folder first: (folder prefix, layer). A file directly inside
# platform/ is the engine core.
LAYER_FOLDERS = [
    ("platform/store/", "store"),
    ("platform/bullet/", "bullet"),
    ("platform/recast/", "recast"),
    ("platform/sim/", "sim"),
    ("platform/gl/", "gl"),
    ("platform/posix/", "posix"),
    ("platform/sdl/", "sdl"),
    ("platform/web/", "web"),
    ("art/", "art"),
    ("state/", "game"),
    ("taxi/", "game"),
    ("vehicle/", "game"),
    ("levels/", "game"),
    ("menus/", "game"),
    ("ads/", "game"),
    ("scenes/", "scenes"),
    ("app/", "app"),
    ("tools/", "tools"),
]

BACKENDS = ["bullet", "recast", "sim", "gl", "posix", "sdl", "web"]

# The layers each layer may include (itself included).
ALLOWED = {
    "core": {"core"},
    "store": {"core", "store"},
    "bullet": {"core", "bullet"},
    "recast": {"core", "recast"},
    "sim": {"core", "sim"},
    "gl": {"core", "gl"},
    "posix": {"core", "posix"},
    "sdl": {"core", "gl", "posix", "sdl"},  # posix: the save folder's rules
    "web": {"core", "store", "web"},  # saves after each write of the store's files
    "art": {"core", "art"},
    "game": {"core", "game"},
    "scenes": {"core", "game", "art", "scenes"},
    "app": {"core", "store", "game", "art", "scenes", "app", *BACKENDS},  # the store: the browser's main
    "tools": {"core", "art", "scenes", *BACKENDS, "app", "tools"},  # scenes: the menus' pictures; app: the nav bake plays the game's set-up
}

LAYER_NAMES = {
    "core": "engine core", "store": "store", "art": "art", "game": "game",
    "scenes": "scenes", "app": "app", "tools": "tools",
    **{b: b + " backend" for b in BACKENDS},
}

# Library headers (angle includes) and the one layer that may include them.
LIBRARY_HEADERS = [
    (re.compile(r"^(bt[A-Z]\w*\.h|Bullet\w*/|LinearMath/|bullet/)"), "bullet", "Bullet"),
    (re.compile(r"^(Recast\w*\.h|Detour\w*\.h|DetourCrowd/|recast/)"), "recast", "Recast/Detour"),
    (re.compile(r"^(SDL\w*\.h|SDL2/)"), "sdl", "SDL"),
    (re.compile(r"^(GL|GLES\d*|EGL|KHR)/"), "gl", "OpenGL"),
]

# The system's own headers (POSIX and the browser's), which only the backends include: the
# rest of the game reaches the device through its interfaces (platform/device.h).
SYSTEM_HEADERS = re.compile(r"^(unistd|fcntl|pwd|grp|poll|signal|spawn|dirent|termios|dlfcn|syslog|netdb)\.h$"
                            r"|^(sys|arpa|netinet)/|^emscripten")
# Files outside the backends that still call the system: the careful file access under the
# store (its writes, the save folder's lock, the small-file reader) and the browser's main loop.
SYSTEM_CALLERS = {"platform/small_file.h", "platform/save_folder_lock.cpp", "platform/store/preference_files.cpp",
                  "app/web_main.cpp"}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    """The layer of a path relative to the source root, or None outside the layers."""
    for prefix, layer in LAYER_FOLDERS:
        if path.startswith(prefix):
            return layer
    if path.startswith("platform/") and "/" not in path[len("platform/"):]:
        return "core"
    return None


def resolve(root, including, name):
    """The root-relative path a quoted include opens, or None when no file is found."""
    here = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(os.path.join(root, here)) and not here.startswith(".."):
        return here
    if os.path.isfile(os.path.join(root, name)):
        return os.path.normpath(name)
    return None


def check_file(root, path):
    layer = layer_of(path)
    allowed = ALLOWED[layer]
    problems = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quoted, name = m.group(1) == '"', m.group(2)
            where = f"{path}:{number}"
            if quoted:
                target = resolve(root, path, name)
                if target is None:
                    problems.append(f'{where}: "{name}" is not a file of the source tree')
                    continue
                other = layer_of(target)
                if other is None:
                    problems.append(f'{where}: "{name}" is outside the layers ({target})')
                elif other not in allowed:
                    problems.append(f'{where}: {LAYER_NAMES[layer]} includes {LAYER_NAMES[other]} header "{name}"')
                continue
            if SYSTEM_HEADERS.match(name) and layer not in (*BACKENDS, "tools") and path not in SYSTEM_CALLERS:
                problems.append(f"{where}: {LAYER_NAMES[layer]} includes system header <{name}> (only the backends may)")
            for pattern, owner, library in LIBRARY_HEADERS:
                if pattern.match(name) and layer != owner:
                    problems.append(f"{where}: {LAYER_NAMES[layer]} includes {library} header <{name}>"
                                    f" (only the {LAYER_NAMES[owner]} may)")
    return problems


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    checked = 0
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "build")
        for name in sorted(files):
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
            if name.endswith(SOURCE_SUFFIXES) and layer_of(path):
                checked += 1
                problems += check_file(root, path)
    for p in problems:
        print(p)
    if problems:
        print(f"include rules: {len(problems)} broken (docs/architecture.md says who may include what)")
        return 1
    print(f"include rules: {checked} files follow them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
