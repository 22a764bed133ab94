#!/usr/bin/env python3
"""Checks that includes point one way: app -> game -> framework -> engine.

Inside the game, each folder may include only the folders it builds on. A violation prints the file,
the line and the include, and exits 1.
"""
import pathlib
import re
import sys

GAME = {"core", "screens", "merge", "data", "combat", "persistence", "services"}
# Which top-level folders each folder may include (itself always allowed).
ALLOWED = {
    "engine": set(),
    "framework": {"engine"},
    "persistence": {"engine", "framework"},
    "data": {"engine", "framework", "persistence"},
    "services": {"engine", "framework", "persistence"},
    "screens": {"engine", "framework", "persistence", "data"},
    "merge": {"engine", "framework", "core", "screens", "data", "persistence"},
    "combat": {"engine", "framework", "core", "screens", "merge", "data", "persistence"},
    "core": {"engine", "framework"} | GAME,
    "app": {"engine", "framework"} | GAME,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        folder = path.relative_to(src).parts[0]
        allowed = ALLOWED.get(folder, set()) | {folder}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) in ALLOWED and match.group(1) not in allowed:
                problems.append(f"{path}:{number}: {folder}/ must not include {match.group(1)}/")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
