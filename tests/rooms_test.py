#!/usr/bin/env python3
"""The rooms of src/ and which way they depend: every include points down.

Each folder of src/ is a room with its place in the order below, from the ground up. A file may
include files of its own room and of rooms below it, never of a room above. No two files of
different pairs include each other (a header and its own source are one piece), and only the
program's start and the unattended run include the window's header: everything else reaches the
window through what it is given.

Usage: rooms_test.py SRC_FOLDER. Exits 0 when the house holds, 1 with every breach listed.
"""
import os
import re
import sys

ROOMS = ["base", "friends", "generate", "browser", "picture", "sites", "automation", "publish",
         "secrets", "task", "app", "program"]
WINDOW_HEADER = "app/FormMain.h"
MAY_INCLUDE_WINDOW = {"app/FormMain.cpp", "program/WindowRun.cpp", "program/AutoDemo.cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(top):
    for folder, _, names in os.walk(top):
        for name in names:
            if name.endswith((".h", ".cpp", ".h.in")):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, top).replace(os.sep, "/")


def piece(path):
    """A header and its source are one piece."""
    return re.sub(r"\.(h|cpp|h\.in)$", "", path)


def main(top):
    breaches = []
    includes = {}
    for path in sources(top):
        with open(os.path.join(top, path), encoding="utf-8") as f:
            includes[path] = INCLUDE.findall(f.read())
    for path, named in includes.items():
        room = path.split("/")[0]
        if room not in ROOMS:
            if "/" in path:
                breaches.append(f"{path}: room {room} has no place in the order")
            continue
        for target in named:
            target_room = target.split("/")[0]
            if target_room in ROOMS and ROOMS.index(target_room) > ROOMS.index(room):
                breaches.append(f"{path} includes {target}: {room} is below {target_room}")
            if target == WINDOW_HEADER and path not in MAY_INCLUDE_WINDOW:
                breaches.append(f"{path} includes the window's header")
    pieces = {}
    for path, named in includes.items():
        pieces.setdefault(piece(path), set()).update(piece(t) for t in named)
    for a, reached in pieces.items():
        for b in reached:
            if a < b and a in pieces.get(b, set()):
                breaches.append(f"{a} and {b} include each other")
    for line in sorted(breaches):
        print(line)
    print(f"{len(includes)} files in {len(ROOMS)} rooms: "
          f"{'no breach' if not breaches else str(len(breaches)) + ' breaches'}")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
