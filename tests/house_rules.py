#!/ usr / bin / env python3
"""Checks what the compiler cannot: which room includes which, that no UTF-8 literal reaches the screen, that no room
makes process-wide state of its own, and that a unit is written one way in every text that the programs show or
print."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
DATA = SOURCES.parent / "data"
ARCHITECTURE = SOURCES.parent / "docs" / "architecture.md"
# The screen's records, which the mask library keeps process-wide. What a program works on is its session's.
PROCESS_RECORDS = {"ScreenRecord"}
PROCESS_RECORD = re.compile(r"processRecord<\s*([\w:]+)\s*>")
# Accessors that reached the running session, or a part of it, from anywhere. The session is handed to whoever
# needs it; the file layer reaches its part through `files::runningSession()` alone.
GONE_ACCESSORS = re.compile(r"\b(allgpf|comdru|commal|compos|fieldBindings|LoadBind|session)\s*\(")
# Code page 437 has the square but no higher power: m², while m3 and m4 keep their digit.
SQUARE_WITHOUT_SIGN = re.compile(r"(?<=[A-Za-z/\[ ])m2\b")
COMMENT_OR_LITERAL = re.compile(
    r"""//[^\n]* | /\*.*?\*/ | (?<![0-9a-fA-F])U?'(?:\\.|[^'\\\n])+'
      | (?P<text>(?:(?:R"(?P<fence>\w*)\(.*?\)(?P=fence)" | U?"(?:\\.|[^"\\\n])*")(?:_cp)?\s*)+)""",
    re.DOTALL | re.VERBOSE,
)


def declared_rooms():
    declarations = re.findall(r"tessora_room\((\S+?)(?: USES ([^)]*))?\)", (SOURCES / "CMakeLists.txt").read_text())
    return {
room: uses.split() for room, uses in declarations}


def reach(room, rooms):
    return {room}.union(*(reach(used, rooms) for used in rooms[room] if used in rooms))


def room_of(path, rooms):
    return next((room for room in rooms if path.startswith(room + "/")), None)


def narrowed_uses(rooms):
    """What architecture.md allows a room of a room below it, where that is less than the whole room: a row such as
    | `forms` | … | `mask`, and of `project` only `project/session` | lets forms include of project only that."""
    narrowed = {}
    for row in re.findall(r"^\| `([^`|]+)` \|[^|\n]*\|([^|\n]*)\|$", ARCHITECTURE.read_text(), re.MULTILINE):
        room, touches = row
        for part in re.findall(r"`([^`]+)`", touches):
            used = room_of(part, rooms)
            if room in rooms and used and part not in rooms:
                narrowed.setdefault(room, {}).setdefault(used, []).append(part)
    return narrowed


def include_faults(code, room, rooms, narrowed):
    for header in re.findall(r'^#include "(.+)"', code, re.MULTILINE):
        used = room_of(header, rooms)
        if room and (SOURCES / header).exists() and used not in reach(room, rooms):
            yield f"{room} may not include {header}"
        allowed = narrowed.get(room, {}).get(used)
        if allowed and not any(header == part or header.startswith(part + "/") for part in allowed):
            yield f"{room} may include of {used} only {', '.join(allowed)}, not {header}"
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


def record_faults(code):
    for record in PROCESS_RECORD.findall(code):
        if record.split("::")[-1] not in PROCESS_RECORDS and record != "Record":
            yield f"{record} may not be a process-wide record: it belongs to the session"


def accessor_faults(code):
    for accessor in GONE_ACCESSORS.findall(COMMENT_OR_LITERAL.sub(" ", code)):
        yield f"{accessor}() is gone: hand the session, or the part of it that is needed"


def unit_faults():
    for path in sorted(DATA.rglob("*.txt")) + sorted(DATA.rglob("*.TXT")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line.startswith("//") and SQUARE_WITHOUT_SIGN.search(line):
                yield f"{path.relative_to(DATA.parent).as_posix()}:{number}: write m² for m2"


def main():
    rooms = declared_rooms()
    narrowed = narrowed_uses(rooms)
    faults = list(unit_faults())
    for path in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        name, code = path.relative_to(SOURCES).as_posix(), path.read_text(encoding="utf-8")
        room = room_of(name, rooms)
        found = list(include_faults(code, room, rooms, narrowed)) + list(record_faults(code))
        if room != "desktop":
            found += literal_faults(code)
        faults += [f"src/{name}: {fault}" for fault in found + list(accessor_faults(code))]
    for path in sorted([*(SOURCES.parent / "tests").rglob("*.cpp"), *(SOURCES.parent / "bench").rglob("*.cpp")]):
        name = path.relative_to(SOURCES.parent).as_posix()
        faults += [f"{name}: {fault}" for fault in accessor_faults(path.read_text(encoding="utf-8"))]
    print("\n".join(faults))
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main())
