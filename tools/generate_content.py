#!/usr/bin/env python3
"""Writes the first-pass art and levels of the game as content files.

Everything is built from the engine's unit primitives (Box, Sphere, Capsule, Cylinder, Plane, Quad)
sized by node scales: the player character and the zombie kinds as jointed humanoids, the fifteen
weapons, coins, the ground hole, the loose armour pieces, the effects, the weapon icon sprites, the
level scenes and the level list. The output is plain content: the build never runs this script.

    python3 tools/generate_content.py [CONTENT_DIR]     (default: the content/ folder of the tree)

Files are laid out the way engine::ContentJsonWriter lays them out (the same rule, the same number
notation), so that `zombie-merge-tool grab-stage-enemies` on a generated level changes nothing.
"""
import pathlib
import sys

from contentgen import animation, characters, effects, items, levels, weapons
from contentgen.layout import write_json


def main() -> int:
    default = pathlib.Path(__file__).resolve().parent.parent / "content"
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    files = {}
    for module in (characters, animation, weapons, items, effects, levels):
        files.update(module.files())
    for path, document in sorted(files.items()):
        write_json(root / path, document)
    print(f"wrote {len(files)} files under {root}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
