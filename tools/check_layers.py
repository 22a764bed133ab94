#!/usr/bin/env python3
"""Checks that includes point one way: tools -> app -> game -> framework -> engine.

Usage: check_layers.py SRC [TOOLS]

Each file belongs to a unit: its folder under src/ (engine/<folder> for the engine, the game's folders,
core/statemachine and core/flow as leaves of their own), or tools/. A unit may include itself and the
units it builds on, nothing else. The short list of deliberate exceptions below names each file and
include it allows, and why; docs/architecture.md (Layers) says the same.

Every forbidden include prints the file, the line and the include; every cycle among the units (the
includes without the exceptions) is printed too, and so is an exception that no longer matches any
include.
Any of these exits 1.
"""
import pathlib
import re
import sys

# The engine's folders, lowest first: each may include the ones before it.
ENGINE_ORDER = [
    "math", "input", "platform", "events", "automation", "storage", "scene", "time", "haptics", "tween", "content",
    "runtime", "audio",
    "physics", "nav", "anim", "fx", "render", "ui", "components", "window",
]
ENGINE = {f"engine/{folder}" for folder in ENGINE_ORDER}

# The leaves every game folder may include: the state-machine kit, and the flow as the lower folders
# see it (enter a state by type, the shared between-states record, the panel base).
LEAVES = {"core/statemachine", "core/flow"}
BASE = ENGINE | {"framework"}
# Which units each game unit may include besides itself. Only core (the flow) sits above merge and
# combat.
# sound/ (the game's sound facade) builds on the engine alone, so every game folder may play sounds.
SOUND = {"sound"}
GAME_ALLOWED = {
    "core/statemachine": BASE,
    "core/flow": BASE | {"core/statemachine"},
    "sound": BASE,
    "persistence": BASE | LEAVES | SOUND,
    "data": BASE | LEAVES | SOUND | {"persistence"},
    "services": BASE | LEAVES | SOUND | {"persistence"},
    "screens": BASE | LEAVES | SOUND | {"persistence", "data"},
    "merge": BASE | LEAVES | SOUND | {"persistence", "data", "screens"},
    "combat": BASE | LEAVES | SOUND | {"persistence", "data", "screens", "merge"},
    "core": BASE | LEAVES | SOUND | {"persistence", "data", "services", "screens", "merge", "combat"},
}
GAME = set(GAME_ALLOWED)

ALLOWED = {
    **{unit: {f"engine/{below}" for below in ENGINE_ORDER[:index]}
       for index, unit in enumerate(f"engine/{folder}" for folder in ENGINE_ORDER)},
    "framework": ENGINE,
    **GAME_ALLOWED,
    "app": BASE | GAME,
    "tools": BASE | GAME | {"app"},
}

# Deliberate includes against the order: (file, include prefix, why).
EXCEPTIONS = [
    ("engine/scene/Component.h", "engine/time/Routine.h",
     "a component hosts routines: StartRoutine takes a Routine and gives a RoutineHandle, while the "
     "scheduler in time/ holds each routine's host by handle"),
    ("engine/scene/Component.cpp", "engine/runtime/Engine.h",
     "a component reaches the engine that runs it for its routines and its deferred destruction"),
    ("engine/scene/Node.cpp", "engine/runtime/Engine.h",
     "a node reaches the engine that runs it for its deferred destruction and to say that the "
     "hierarchy changed"),
    ("engine/scene/Scene.cpp", "engine/runtime/Engine.h",
     "a scene tells the engine that runs it that its roots changed, so the kept component lists "
     "are collected again"),
    ("engine/render/FrameBuilder.cpp", "engine/ui/",
     "the frame draws the canvases, and a canvas places itself in front of its camera (render/Camera)"),
    ("engine/render/CanvasBatcher.cpp", "engine/ui/",
     "the canvas batcher turns the UI elements of a canvas into quads"),
    ("engine/runtime/Engine.cpp", "engine/ui/PointerEventSystem.h",
     "the frame delivers the UI's pointer events in its input step and the release exits after "
     "LateUpdate; the header only declares the system"),
    ("engine/runtime/Engine.cpp", "engine/anim/AnimationSystem.h",
     "the frame runs the animators and rig builders in its animation step; the header only declares "
     "the system"),
    ("engine/runtime/Engine.cpp", "engine/physics/PhysicsWorld.h",
     "the engine owns the physics world, which steps in the frame's fixed steps and syncs its "
     "colliders after animation; the header only declares the world"),
    ("screens/LobbyPanel.cpp", "combat/LevelDesignController.h",
     "the lobby's start button asks whether the level's first stage opens with a merge phase"),
    ("engine/runtime/Engine.cpp", "engine/nav/NavigationWorld.h",
     "the engine owns the navigation world and steps its crowd in the frame's Navigation phase; the "
     "header only declares the world"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def unit_of_include(include: str):
    parts = include.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return f"engine/{parts[1]}"
    if parts[0] == "core" and len(parts) > 2 and f"core/{parts[1]}" in LEAVES:
        return f"core/{parts[1]}"
    return parts[0] if parts[0] in ALLOWED and len(parts) > 1 else None


def unit_of_file(relative: pathlib.PurePosixPath, root_name: str):
    if root_name == "tools":
        return "tools"
    return unit_of_include(str(relative))


def find_cycles(edges):
    """The strongly connected groups of more than one unit (Tarjan), each as a sorted list."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def main() -> int:
    roots = [pathlib.Path(argument) for argument in sys.argv[1:]]
    problems, edges, used = [], {}, set()
    for root in roots:
        for path in sorted(root.rglob("*")):
            if path.suffix not in {".h", ".cpp"}:
                continue
            relative = pathlib.PurePosixPath(path.relative_to(root).as_posix())
            unit = unit_of_file(relative, root.name)
            if unit is None:
                continue
            file_key = str(relative)
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                target = unit_of_include(match.group(1)) if match else None
                if target is None or target == unit:
                    continue
                if unit not in ALLOWED:
                    problems.append(f"{path}: {unit}/ has no place in the written order of folders")
                    break
                if target not in ALLOWED[unit]:
                    exception = next((i for i, (file, prefix, _) in enumerate(EXCEPTIONS)
                                      if file == file_key and match.group(1).startswith(prefix)), None)
                    if exception is not None:
                        used.add(exception)
                        continue
                    problems.append(f"{path}:{number}: {unit}/ must not include {match.group(1)}")
                edges.setdefault(unit, set()).add(target)
    for group in find_cycles(edges):
        problems.append("cycle: " + " <-> ".join(group))
    for index, (file, prefix, _) in enumerate(EXCEPTIONS):
        if index not in used:
            problems.append(f"exception no longer needed: {file} -> {prefix}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
