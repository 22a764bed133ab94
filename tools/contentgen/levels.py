"""The shipped levels and the level list.

A level runs along world +X: stage 0's end point stands at x = 0 and each later one further along,
all facing +X. A stage's zombies stand beyond its end point, between it and the next one (the last
stage's beyond the last point), which is how grab-stage-enemies hands them out; the Enemies lists
written here are the ones that command computes. The "Stage" root holds the LevelDesignController,
the end points and the zombies; "Environment" holds the static ground, walls and props with their
colliders, on a lane about 10 units wide (z from -5 to 5), and the sun when lights are on.
"""
import random

from .nodes import USE_LIGHTS, box_collider, component, instance, mesh, node, num, upright

ZOMBIE_TEMPLATES = {kind: f"templates/enemies/{kind}.json" for kind in ("Walker", "Runner", "Exploder", "Armored")}
ARMOR_SETS = {name: f"configs/ArmorSet/{name}.json" for name in ("Light", "Medium", "Heavy")}
FACING_PLUS_X = (0, 90, 0)
FACING_MINUS_X = (0, -90, 0)
LANE_HALF_WIDTH = 6.0
CLEAR_LANE = 2.4      # props stay outside |z| < this, so the zombies' way to the player is open
FIRST_ZOMBIE_GAP = 7.0
LAST_STAGE_DEPTH = 15.0


# --- themes --------------------------------------------------------------------------------------

THEMES = {
    "street": dict(ground="#5b5f66", lane="#6c7079", line="#e0e0e0", wall="#a1553a", wall_top="#7f3f2a",
                   sun="#fff4e0", props=["car", "barrel", "crate", "lamp", "dumpster", "barrier"]),
    "farm": dict(ground="#6a994e", lane="#a68a64", line="#c9b48a", wall="#8d6e63", wall_top="#6d4c41",
                 sun="#fff1c1", props=["hay", "fence", "crate", "tree", "barrel"]),
    "industrial": dict(ground="#8d99ae", lane="#7d8799", line="#ffd166", wall="#6c757d", wall_top="#495057",
                       sun="#eef4ff", props=["container", "barrier", "barrel", "crate", "pallet"]),
    "desert": dict(ground="#d4a373", lane="#c8965f", line="#e9c46a", wall="#bc6c25", wall_top="#9c5a1f",
                   sun="#ffe8b0", props=["cactus", "rock", "crate", "wreck", "barrel"]),
    "night": dict(ground="#3d405b", lane="#4a4e6d", line="#f2cc8f", wall="#2b2d42", wall_top="#1d1e2c",
                  sun="#aab8ff", props=["car", "lamp", "dumpster", "barrel", "crate"]),
    "snow": dict(ground="#e8f1f2", lane="#cfdde3", line="#9fb3c8", wall="#a9bcd0", wall_top="#8aa1b8",
                 sun="#f2f8ff", props=["pine", "crate", "car", "rock", "barrier"]),
    "graveyard": dict(ground="#4a5d3a", lane="#5c5247", line="#8a7f6f", wall="#6d6875", wall_top="#514d57",
                      sun="#d7e3c8", props=["tombstone", "tree", "fence", "rock", "crate"]),
}


# --- props: each a root at its place on the ground, with one collider around its parts -----------

def prop(name, position, yaw, center, size, parts):
    return node(name, position=position, rotation=(0, yaw, 0), components=[box_collider(center, size)], children=parts)


def crate(name, position, yaw, rng, theme):
    side = rng.choice([0.8, 1.0, 1.2])
    wood = rng.choice(["#a0522d", "#b5651d", "#8b5a2b"])
    parts = [mesh("Box", "Box", wood, position=(0, side / 2, 0), scale=(side, side, side)),
             mesh("Band", "Box", "#5d3a1a", position=(0, side / 2, 0), scale=(side * 1.02, side * 0.12, side * 1.02))]
    if rng.random() < 0.4:
        top = side * 0.7
        parts.append(mesh("TopBox", "Box", wood, position=(0.05, side + top / 2, -0.05), scale=(top, top, top),
                          rotation=(0, 20, 0)))
        return prop(name, position, yaw, (0, (side + top) / 2, 0), (side, side + top, side), parts)
    return prop(name, position, yaw, (0, side / 2, 0), (side, side, side), parts)


def barrel(name, position, yaw, rng, theme):
    color = rng.choice(["#c62828", "#1565c0", "#2e7d32", "#f9a825"])
    parts = [upright("Drum", color, 0.6, 0.9, (0, 0, 0)),
             upright("RingLow", "#424242", 0.62, 0.04, (0, 0.22, 0)),
             upright("RingHigh", "#424242", 0.62, 0.04, (0, 0.64, 0))]
    return prop(name, position, yaw, (0, 0.45, 0), (0.6, 0.9, 0.6), parts)


def car(name, position, yaw, rng, theme):
    paint = rng.choice(["#e53935", "#1e88e5", "#fdd835", "#43a047", "#eceff1", "#8e24aa"])
    parts = [mesh("Body", "Box", paint, position=(0, 0.6, 0), scale=(4.0, 0.75, 1.8)),
             mesh("Cabin", "Box", paint, position=(-0.25, 1.3, 0), scale=(2.2, 0.65, 1.6)),
             mesh("Windows", "Box", "#90caf9", position=(-0.25, 1.32, 0), scale=(2.24, 0.45, 1.62), cast_shadows=False),
             mesh("Bumper", "Box", "#424242", position=(2.02, 0.45, 0), scale=(0.08, 0.2, 1.7))]
    for x in (-1.3, 1.3):
        for z in (-0.9, 0.9):
            parts.append(mesh(f"Wheel{'F' if x > 0 else 'R'}{'L' if z > 0 else 'R'}", "Cylinder", "#212121",
                              position=(x, 0.35, z), scale=(0.7, 0.12, 0.7), rotation=(90, 0, 0)))
    return prop(name, position, yaw, (0, 0.85, 0), (4.0, 1.7, 1.9), parts)


def wreck(name, position, yaw, rng, theme):
    parts = [mesh("Body", "Box", "#5d4037", position=(0, 0.45, 0), scale=(3.8, 0.7, 1.7), rotation=(0, 0, 4)),
             mesh("Cabin", "Box", "#3e2723", position=(-0.3, 1.05, 0), scale=(2.0, 0.55, 1.5)),
             mesh("Rust", "Box", "#8d6e63", position=(1.0, 0.82, 0.2), scale=(1.0, 0.05, 0.9), cast_shadows=False)]
    return prop(name, position, yaw, (0, 0.7, 0), (3.8, 1.4, 1.8), parts)


def lamp(name, position, yaw, rng, theme):
    parts = [upright("Pole", "#37474f", 0.14, 4.0, (0, 0, 0)),
             mesh("Arm", "Box", "#37474f", position=(0, 3.95, 0.4), scale=(0.1, 0.1, 0.9)),
             mesh("Lamp", "Sphere", "#fff59d", position=(0, 3.8, 0.8), scale=(0.35, 0.22, 0.35), cast_shadows=False)]
    return prop(name, position, yaw, (0, 2.0, 0), (0.3, 4.0, 0.3), parts)


def dumpster(name, position, yaw, rng, theme):
    color = rng.choice(["#2e7d32", "#1565c0", "#455a64"])
    parts = [mesh("Bin", "Box", color, position=(0, 0.65, 0), scale=(1.8, 1.2, 1.1)),
             mesh("Lid", "Box", "#263238", position=(0, 1.3, -0.05), scale=(1.85, 0.08, 1.15), rotation=(-8, 0, 0))]
    return prop(name, position, yaw, (0, 0.68, 0), (1.85, 1.36, 1.15), parts)


def barrier(name, position, yaw, rng, theme):
    color = rng.choice(["#ffb300", "#eceff1", "#ef6c00"])
    parts = [mesh("Base", "Box", "#9e9e9e", position=(0, 0.25, 0), scale=(2.0, 0.5, 0.6)),
             mesh("Top", "Box", color, position=(0, 0.7, 0), scale=(2.0, 0.4, 0.3))]
    return prop(name, position, yaw, (0, 0.45, 0), (2.0, 0.9, 0.6), parts)


def container(name, position, yaw, rng, theme):
    color = rng.choice(["#2a9d8f", "#e76f51", "#264653", "#e9c46a"])
    parts = [mesh("Shell", "Box", color, position=(0, 1.3, 0), scale=(6.0, 2.6, 2.4))]
    for i in range(5):
        parts.append(mesh(f"Rib{i + 1}", "Box", "#00000033", position=(-2.4 + i * 1.2, 1.3, 1.21), scale=(0.1, 2.5, 0.02),
                          cast_shadows=False))
    return prop(name, position, yaw, (0, 1.3, 0), (6.0, 2.6, 2.4), parts)


def pallet(name, position, yaw, rng, theme):
    parts = [mesh("Deck", "Box", "#c8a165", position=(0, 0.12, 0), scale=(1.2, 0.1, 1.0)),
             mesh("Load", "Box", "#8d99ae", position=(0, 0.6, 0), scale=(1.0, 0.86, 0.9))]
    return prop(name, position, yaw, (0, 0.52, 0), (1.2, 1.04, 1.0), parts)


def hay(name, position, yaw, rng, theme):
    parts = [mesh("Bale", "Cylinder", "#e9c46a", position=(0, 0.6, 0), scale=(1.2, 0.7, 1.2), rotation=(0, 0, 90)),
             mesh("Strap", "Cylinder", "#bc8a3c", position=(0, 0.6, 0), scale=(1.22, 0.05, 1.22), rotation=(0, 0, 90))]
    return prop(name, position, yaw, (0, 0.6, 0), (1.4, 1.2, 1.2), parts)


def fence(name, position, yaw, rng, theme):
    length = rng.choice([3.0, 4.0])
    posts = int(length) + 1
    parts = [mesh(f"Post{i + 1}", "Box", theme["wall_top"], position=(-length / 2 + i * length / (posts - 1), 0.6, 0),
                  scale=(0.12, 1.2, 0.12)) for i in range(posts)]
    parts.append(mesh("RailLow", "Box", theme["wall"], position=(0, 0.4, 0), scale=(length, 0.1, 0.05)))
    parts.append(mesh("RailHigh", "Box", theme["wall"], position=(0, 0.9, 0), scale=(length, 0.1, 0.05)))
    return prop(name, position, 0, (0, 0.6, 0), (length, 1.2, 0.15), parts)


def tree(name, position, yaw, rng, theme):
    leaves = "#2d6a4f" if theme is not THEMES["graveyard"] else "#3a3a32"
    height = rng.uniform(2.2, 3.2)
    parts = [upright("Trunk", "#6d4c41", 0.3, height, (0, 0, 0)),
             mesh("Crown", "Sphere", leaves, position=(0, height + 0.6, 0), scale=(1.8, 1.6, 1.8)),
             mesh("CrownTop", "Sphere", leaves, position=(0.2, height + 1.3, -0.1), scale=(1.1, 1.0, 1.1))]
    return prop(name, position, yaw, (0, height / 2, 0), (0.4, height, 0.4), parts)


def pine(name, position, yaw, rng, theme):
    parts = [upright("Trunk", "#5d4037", 0.25, 1.0, (0, 0, 0))]
    for i, (width, y) in enumerate(((1.8, 1.3), (1.3, 2.1), (0.8, 2.8))):
        parts.append(mesh(f"Layer{i + 1}", "Box", "#1b4332", position=(0, y, 0), scale=(width, 0.8, width),
                          rotation=(0, 45, 0)))
        parts.append(mesh(f"Snow{i + 1}", "Box", "#f8f9fa", position=(0, y + 0.42, 0), scale=(width * 0.8, 0.08, width * 0.8),
                          rotation=(0, 45, 0), cast_shadows=False))
    return prop(name, position, yaw, (0, 1.6, 0), (1.4, 3.2, 1.4), parts)


def cactus(name, position, yaw, rng, theme):
    height = rng.uniform(1.6, 2.4)
    parts = [upright("Stem", "#2d6a4f", 0.4, height, (0, 0, 0), shape="Capsule"),
             upright("LeftArm", "#2d6a4f", 0.25, 0.7, (-0.35, height * 0.45, 0), shape="Capsule"),
             upright("RightArm", "#2d6a4f", 0.25, 0.6, (0.35, height * 0.3, 0), shape="Capsule")]
    return prop(name, position, yaw, (0, height / 2, 0), (1.0, height, 0.4), parts)


def rock(name, position, yaw, rng, theme):
    size = rng.uniform(0.8, 1.6)
    color = "#9e9e9e" if theme is not THEMES["desert"] else "#a1887f"
    parts = [mesh("Stone", "Sphere", color, position=(0, size * 0.35, 0), scale=(size * 1.3, size * 0.8, size)),
             mesh("Chip", "Sphere", color, position=(size * 0.5, size * 0.2, size * 0.2), scale=(size * 0.5, size * 0.4, size * 0.5))]
    return prop(name, position, yaw, (0, size * 0.35, 0), (size * 1.3, size * 0.8, size), parts)


def tombstone(name, position, yaw, rng, theme):
    parts = [mesh("Stone", "Box", "#9a9a9a", position=(0, 0.45, 0), scale=(0.6, 0.9, 0.15)),
             mesh("Top", "Cylinder", "#9a9a9a", position=(0, 0.9, 0), scale=(0.6, 0.075, 0.6), rotation=(90, 0, 0)),
             mesh("Mound", "Box", "#3b2f24", position=(0, 0.05, 0.7), scale=(0.7, 0.1, 1.2), cast_shadows=False)]
    return prop(name, position, 0, (0, 0.6, 0), (0.6, 1.2, 0.2), parts)


PROPS = {"crate": crate, "barrel": barrel, "car": car, "wreck": wreck, "lamp": lamp, "dumpster": dumpster,
         "barrier": barrier, "container": container, "pallet": pallet, "hay": hay, "fence": fence, "tree": tree,
         "pine": pine, "cactus": cactus, "rock": rock, "tombstone": tombstone}
PROP_HALF_DEPTH = {"car": 0.95, "wreck": 0.9, "container": 1.2, "dumpster": 0.6, "tree": 1.0, "pine": 0.9}


def props(theme, length, rng):
    result = []
    counts = {}
    for side in (-1, 1):
        x = -3.0 + rng.uniform(0, 2)
        while x < length:
            kind = rng.choice(theme["props"])
            counts[kind] = counts.get(kind, 0) + 1
            depth = PROP_HALF_DEPTH.get(kind, 0.6)
            z = round(side * rng.uniform(CLEAR_LANE + depth, LANE_HALF_WIDTH - 0.4 - depth), 2)
            # Long props lie along the level; the others turn any way.
            is_long = kind in ("car", "wreck", "container")
            yaw = round(rng.uniform(-8, 8) if is_long else rng.choice([0, 90, 180, 270]) + rng.uniform(-12, 12))
            name = f"{kind.capitalize()} {counts[kind]}"
            result.append(PROPS[kind](name, (round(x, 2), 0, z), yaw, rng, theme))
            x += rng.uniform(3.0, 6.0) + (3.0 if kind in ("car", "container", "wreck") else 0)
    return result


def environment(theme, length):
    start, end = -6.0, length
    middle, span = (start + end) / 2, end - start
    rng = random.Random(f"{length}:{theme['ground']}")
    ground = node("Ground", layer="Ground", position=(middle, -0.1, 0), scale=(span, 0.2, LANE_HALF_WIDTH * 2 + 2),
                  components=[component("MeshRenderer", {"mesh": "Box", "color": theme["ground"], "castShadows": False}),
                              box_collider()])
    lane = mesh("Lane", "Box", theme["lane"], position=(middle, 0.005, 0), scale=(span, 0.01, 4.4), cast_shadows=False)
    stripes = [mesh(f"Stripe {i + 1}", "Box", theme["line"], position=(start + 2 + i * 4, 0.012, 0), scale=(1.6, 0.01, 0.15),
                    cast_shadows=False) for i in range(int((span - 3) // 4))]
    walls = []
    for name, z in (("Wall Left", LANE_HALF_WIDTH), ("Wall Right", -LANE_HALF_WIDTH)):
        walls.append(node(name, position=(middle, 0, z), components=[box_collider((0, 1.5, 0), (span, 3, 0.5))], children=[
            mesh("Bricks", "Box", theme["wall"], position=(0, 1.4, 0), scale=(span, 2.8, 0.5)),
            mesh("Coping", "Box", theme["wall_top"], position=(0, 2.9, 0), scale=(span, 0.2, 0.6))]))
    for name, x in (("Wall Back", start), ("Wall End", end)):
        walls.append(node(name, position=(x, 0, 0), components=[box_collider((0, 1.5, 0), (0.5, 3, LANE_HALF_WIDTH * 2))],
                          children=[mesh("Bricks", "Box", theme["wall"], position=(0, 1.5, 0), scale=(0.5, 3, LANE_HALF_WIDTH * 2))]))
    children = [ground, lane, node("Stripes", children=stripes), node("Walls", children=walls),
                node("Props", children=props(theme, length, rng))]
    if USE_LIGHTS:
        children.insert(0, node("Sun", rotation=(50, 60, 0), components=[component("Light", {"color": theme["sun"]})]))
    return node("Environment", children=children)


# --- stages and zombies --------------------------------------------------------------------------

class Stage:
    """One stage as designed: its zombies in wake-up order, its pace and whether the board opens."""

    def __init__(self, zombies, delay, simultaneous, merge=False):
        self.zombies = zombies      # [(kind, overrides or None)]
        self.delay = delay
        self.simultaneous = simultaneous
        self.merge = merge


def W(count):
    return [("Walker", None)] * count


def R(count):
    return [("Runner", None)] * count


def E(count):
    return [("Exploder", None)] * count


def A(count, head=True, torso=True, armor="Light"):
    overrides = {"ArmorData": {"IsArmoredHead": head, "IsArmoredTorso": torso, "_armorSet": ARMOR_SETS[armor]}}
    return [("Armored", overrides)] * count


def mix(*groups):
    """Interleaves kinds so the specials come between walkers, never all at once."""
    queues = [list(group) for group in groups if group]
    result = []
    while any(queues):
        for queue in queues:
            if queue:
                result.append(queue.pop(0))
    return result


LEVELS = [
    ("street", 16, [Stage(W(3), 1.6, 2, merge=True), Stage(W(4), 1.4, 3)]),
    ("farm", 16, [Stage(W(4), 1.5, 3), Stage(W(5), 1.3, 3, merge=True)]),
    ("industrial", 15, [Stage(W(3), 1.4, 3), Stage(W(4), 1.3, 3, merge=True), Stage(W(5), 1.2, 3)]),
    ("desert", 15, [Stage(W(4), 1.3, 3), Stage(mix(W(3), R(1)), 1.2, 3), Stage(mix(W(4), R(2)), 1.1, 4, merge=True)]),
    ("night", 15, [Stage(mix(W(4), R(1)), 1.2, 3), Stage(mix(W(3), E(1)), 1.2, 3, merge=True),
                   Stage(mix(W(4), R(2), E(1)), 1.0, 4)]),
    ("snow", 15, [Stage(mix(W(4), A(1, torso=False)), 1.2, 3), Stage(mix(W(3), R(2)), 1.1, 4, merge=True),
                  Stage(mix(W(3), E(1), A(1)), 1.0, 4)]),
    ("graveyard", 14, [Stage(W(5), 1.1, 4), Stage(mix(R(3), W(2)), 1.0, 4),
                       Stage(mix(W(3), E(2)), 1.0, 4, merge=True), Stage(mix(W(3), A(2, head=True, torso=False), R(1)), 0.9, 4)]),
    ("street", 15, [Stage(mix(R(4), W(2)), 1.0, 4), Stage(mix(W(2), E(2), R(2)), 0.9, 4, merge=True),
                    Stage(mix(R(4), E(2), A(1)), 0.9, 5)]),
    ("farm", 14, [Stage(mix(W(4), A(1, armor="Medium")), 1.0, 4), Stage(mix(R(3), E(1), W(2)), 0.9, 4, merge=True),
                  Stage(mix(W(3), A(2, torso=False, armor="Medium"), E(1)), 0.9, 5),
                  Stage(mix(R(3), A(2, armor="Medium"), E(2), W(2)), 0.8, 5)]),
    ("industrial", 14, [Stage(mix(W(5), R(2)), 0.9, 4), Stage(mix(W(2), A(2, armor="Medium"), E(2)), 0.9, 4, merge=True),
                        Stage(mix(R(4), E(2), A(1, head=False, armor="Medium"), W(2)), 0.8, 5),
                        Stage(mix(W(3), A(3, armor="Heavy"), R(3), E(2)), 0.8, 5)]),
]


def zombie_places(count, from_x, to_x, rng):
    """Spread positions in the lane between two x values, at least a metre apart."""
    places = []
    attempts = 0
    while len(places) < count:
        attempts += 1
        x = round(rng.uniform(from_x, to_x), 1)
        z = round(rng.uniform(-2.2, 2.2), 1)
        if all((x - px) ** 2 + (z - pz) ** 2 >= 1.2 ** 2 for px, pz in places) or attempts > 500:
            places.append((x, z))
    return places


def level(index, theme_name, spacing, stages):
    theme = THEMES[theme_name]
    rng = random.Random(index)
    points = [i * spacing for i in range(len(stages))]
    length = points[-1] + LAST_STAGE_DEPTH + 3
    end_points = [node(f"EndRunPoint {i + 1}", position=(x, 0, 0), rotation=FACING_PLUS_X) for i, x in enumerate(points)]
    zombies, stage_data, counts = [], [], {}
    for i, stage in enumerate(stages):
        near = points[i] + FIRST_ZOMBIE_GAP
        far = points[i + 1] - 1.0 if i + 1 < len(points) else points[i] + LAST_STAGE_DEPTH
        paths = []
        for (kind, overrides), (x, z) in zip(stage.zombies, zombie_places(len(stage.zombies), near, far, rng)):
            counts[kind] = counts.get(kind, 0) + 1
            name = f"{kind} {counts[kind]}"
            zombies.append(instance(ZOMBIE_TEMPLATES[kind], name=name, position=(x, 0, z), rotation=FACING_MINUS_X,
                                    overrides=overrides))
            paths.append(f"Stage/Zombies/{name}")
        stage_data.append({
            "EndRunPoint": f"Stage/EndRunPoints/EndRunPoint {i + 1}",
            "HasMergeOnStage": stage.merge,
            "EnemiesGroup": {"Enemies": paths, "SpawnDelay": num(stage.delay), "SimultaneouslyAmount": stage.simultaneous}})
    stage_root = node("Stage", components=[component("LevelDesignController", {"Stages": stage_data})],
                      children=[node("EndRunPoints", children=end_points), node("Zombies", children=zombies)])
    name = f"Level{index:02d}"
    return name, {"name": name, "nodes": [stage_root, environment(theme, length)]}


def files():
    result = {}
    names = []
    for index, (theme, spacing, stages) in enumerate(LEVELS, start=1):
        name, scene = level(index, theme, spacing, stages)
        result[f"scenes/levels/{name}.json"] = scene
        names.append(name)
    result["configs/LevelsPreset.json"] = {
        "levels": [{"sceneName": name, "isAllowForRandomSelection": True} for name in names]}
    return result
