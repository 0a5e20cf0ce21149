#!/usr/bin/env python3
"""Checks what the compiler cannot: which room includes which, that no UTF-8 literal reaches the screen, and that a
unit is written one way in every text that the programs show or print."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
DATA = SOURCES.parent / "data"
# Code page 437 has the square but no higher power: m², while m3 and m4 keep their digit.
SQUARE_WITHOUT_SIGN = re.compile(r"(?<=[A-Za-z/\[ ])m2\b")
COMMENT_OR_LITERAL = re.compile(
    r"""//[^\n]* | /\*.*?\*/ | (?<![0-9a-fA-F])U?'(?:\\.|[^'\\\n])+'
      | (?P<text>(?:(?:R"(?P<fence>\w*)\(.*?\)(?P=fence)" | U?"(?:\\.|[^"\\\n])*")(?:_cp)?\s*)+)""",
    re.DOTALL | re.VERBOSE,
)


def declared_rooms():
    declarations = re.findall(r"tessora_room\((\S+?)(?: USES ([^)]*))?\)", (SOURCES / "CMakeLists.txt").read_text())
    return {room: uses.split() for room, uses in declarations}


def reach(room, rooms):
    return {room}.union(*(reach(used, rooms) for used in rooms[room] if used in rooms))


def room_of(path, rooms):
    return next((room for room in rooms if path.startswith(room + "/")), None)


def include_faults(code, room, rooms):
    for header in re.findall(r'^#include "(.+)"', code, re.MULTILINE):
        if room and (SOURCES / header).exists() and room_of(header, rooms) not in reach(room, rooms):
            yield f"{room} may not include {header}"
    for header in re.findall(r"^#include <(.+)>", code, re.MULTILINE):
        if header.startswith("Q") and room != "desktop":
            yield f"only desktop may include <{header}>"
        if header.endswith(".h") and room not in ("platform", "desktop"):
            yield f"only platform may include <{header}>"


def literal_faults(code):
    for token in COMMENT_OR_LITERAL.finditer(code):
        text = token["text"]
        if text and not text.isascii() and not text.startswith("U") and '"_cp' not in text:
            yield f"{text.strip()} needs the suffix _cp"


def unit_faults():
    for path in sorted(DATA.rglob("*.txt")) + sorted(DATA.rglob("*.TXT")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line.startswith("//") and SQUARE_WITHOUT_SIGN.search(line):
                yield f"{path.relative_to(DATA.parent).as_posix()}:{number}: write m² for m2"


def main():
    rooms = declared_rooms()
    faults = list(unit_faults())
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        name, code = path.relative_to(SOURCES).as_posix(), path.read_text(encoding="utf-8")
        room = room_of(name, rooms)
        found = list(include_faults(code, room, rooms))
        if room != "desktop":
            found += literal_faults(code)
        faults += [f"src/{name}: {fault}" for fault in found]
    print("\n".join(faults))
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main())
