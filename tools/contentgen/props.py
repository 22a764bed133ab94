"""Level dressing: the colour themes of the levels and the props that line their sides.

A prop is a root node standing on the ground at its place, with one BoxCollider around all of its
parts (for physics and the navigation mesh) and its visible parts as children.
"""
from .nodes import box_collider, mesh, node, upright

# Per theme: the lane's colours, the prop kinds along its sides, the scenery beyond the walls, and
# the sky: `sky`, `horizon` (also the fog) and `below` (the sky under the horizon), the ambient
# light, the fog's range and the sun.
THEMES = {
    "street": dict(ground="#5b5f66", lane="#6c7079", line="#e0e0e0", wall="#a1553a", wall_top="#7f3f2a",
                   sun="#fff4e0", props=["car", "barrel", "crate", "lamp", "dumpster", "barrier"],
                   scenery="city", buildings=["#d9c7a7", "#c97b63", "#9fb3c8", "#e8d9b5", "#b0785a"],
                   outskirts="#9e9e9e", sky="#5c9ae6", horizon="#cfe3f5", below="#8a8f96", ambient="#8c95a8",
                   fog=(30, 120)),
    "farm": dict(ground="#6a994e", lane="#a68a64", line="#c9b48a", wall="#8d6e63", wall_top="#6d4c41",
                 sun="#fff1c1", props=["hay", "fence", "crate", "tree", "barrel"],
                 scenery="farm", hills=["#7cb35a", "#8fbf5f", "#6a9f48"], leaves=["#2d6a4f", "#40916c"],
                 outskirts="#79a85a", sky="#4fa3e8", horizon="#e6f2d9", below="#7aa35a", ambient="#909f88",
                 fog=(30, 130)),
    "industrial": dict(ground="#8d99ae", lane="#7d8799", line="#ffd166", wall="#6c757d", wall_top="#495057",
                       sun="#eef4ff", props=["container", "barrier", "barrel", "crate", "pallet"],
                       scenery="works", buildings=["#adb5bd", "#8e9aaf", "#cbc0d3", "#9aa5b1"],
                       outskirts="#7d8597", sky="#8fa7bf", horizon="#dde2e6", below="#858c96", ambient="#8f97a4",
                       fog=(25, 100)),
    "desert": dict(ground="#d4a373", lane="#c8965f", line="#e9c46a", wall="#bc6c25", wall_top="#9c5a1f",
                   sun="#ffe8b0", props=["cactus", "rock", "crate", "wreck", "barrel"], rock="#a1887f",
                   scenery="desert", rocks=["#b5654a", "#c47a53", "#a0522d"], hills=["#e0b382", "#d9a66b"],
                   outskirts="#dcae7c", sky="#5fa8e0", horizon="#f6dcb0", below="#d4a373", ambient="#b09a86",
                   fog=(35, 140)),
    "night": dict(ground="#3d405b", lane="#4a4e6d", line="#f2cc8f", wall="#2b2d42", wall_top="#1d1e2c",
                  sun="#aab8ff", props=["car", "lamp", "dumpster", "barrel", "crate"],
                  scenery="city", buildings=["#3a3f5c", "#44405e", "#2f3550", "#4a4a66"], windows="#ffd166",
                  roof="#1d1e2c", outskirts="#2f3247", sky="#0e1433", horizon="#3a3f73", below="#23253a",
                  ambient="#4f5585", fog=(18, 80), sun_intensity=0.7),
    "snow": dict(ground="#dce7ed", lane="#9fb1be", line="#e8f1f5", wall="#a9bcd0", wall_top="#8aa1b8",
                 sun="#f2f8ff", props=["pine", "crate", "car", "rock", "barrier"],
                 scenery="forest", leaves=["#1b4332"], snowcaps=True, hills=["#f4f8fb", "#e3edf3"],
                 outskirts="#e6eef2", sky="#9ec5e8", horizon="#f0f6fa", below="#dfe9ee", ambient="#98a6b8",
                 fog=(20, 90), sun_intensity=0.85),
    "graveyard": dict(ground="#4a5d3a", lane="#5c5247", line="#8a7f6f", wall="#6d6875", wall_top="#514d57",
                      sun="#d7e3c8", props=["tombstone", "tree", "fence", "rock", "crate"], leaves=["#3a3a32"],
                      scenery="graves", hills=["#3f5233", "#4a5d3a"], outskirts="#45573a", sky="#5d6b73",
                      horizon="#a9b5a4", below="#4a5d3a", ambient="#737d73", fog=(14, 70), sun_intensity=0.85),
}

# Props that lie along the level instead of turning any way, and how far they reach from their
# centre across the lane (the rest reach 0.6).
LONG_PROPS = ("car", "wreck", "container")
HALF_DEPTHS = {"car": 0.95, "wreck": 0.9, "container": 1.2, "dumpster": 0.6, "tree": 1.0, "pine": 0.9}


def prop(name, position, yaw, center, size, parts):
    return node(name, position=position, rotation=(0, yaw, 0), components=[box_collider(center, size)],
                children=parts)


def crate(name, position, yaw, rng, theme):
    side = rng.choice([0.8, 1.0, 1.2])
    wood = rng.choice(["#a0522d", "#b5651d", "#8b5a2b"])
    parts = [mesh("Box", "Box", wood, position=(0, side / 2, 0), scale=(side, side, side)),
             mesh("Band", "Box", "#5d3a1a", position=(0, side / 2, 0),
                  scale=(side * 1.02, side * 0.12, side * 1.02))]
    if rng.random() < 0.4:
        top = side * 0.7
        parts.append(mesh("TopBox", "Box", wood, position=(0.05, side + top / 2, -0.05),
                          scale=(top, top, top), rotation=(0, 20, 0)))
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
             mesh("Windows", "Box", "#90caf9", position=(-0.25, 1.32, 0), scale=(2.24, 0.45, 1.62),
                  cast_shadows=False),
             mesh("Bumper", "Box", "#424242", position=(2.02, 0.45, 0), scale=(0.08, 0.2, 1.7))]
    for x, end in ((1.3, "F"), (-1.3, "R")):
        for z, side in ((0.9, "L"), (-0.9, "R")):
            parts.append(mesh(f"Wheel{end}{side}", "Cylinder", "#212121", position=(x, 0.35, z),
                              scale=(0.7, 0.12, 0.7), rotation=(90, 0, 0)))
    return prop(name, position, yaw, (0, 0.85, 0), (4.0, 1.7, 1.9), parts)


def wreck(name, position, yaw, rng, theme):
    parts = [mesh("Body", "Box", "#5d4037", position=(0, 0.45, 0), scale=(3.8, 0.7, 1.7), rotation=(0, 0, 4)),
             mesh("Cabin", "Box", "#3e2723", position=(-0.3, 1.05, 0), scale=(2.0, 0.55, 1.5)),
             mesh("Rust", "Box", "#8d6e63", position=(1.0, 0.82, 0.2), scale=(1.0, 0.05, 0.9),
                  cast_shadows=False)]
    return prop(name, position, yaw, (0, 0.7, 0), (3.8, 1.4, 1.8), parts)


def lamp(name, position, yaw, rng, theme):
    parts = [upright("Pole", "#37474f", 0.14, 4.0, (0, 0, 0)),
             mesh("Arm", "Box", "#37474f", position=(0, 3.95, 0.4), scale=(0.1, 0.1, 0.9)),
             mesh("Lamp", "Sphere", "#fff59d", position=(0, 3.8, 0.8), scale=(0.35, 0.22, 0.35),
                  cast_shadows=False)]
    return prop(name, position, yaw, (0, 2.0, 0), (0.3, 4.0, 0.3), parts)


def dumpster(name, position, yaw, rng, theme):
    color = rng.choice(["#2e7d32", "#1565c0", "#455a64"])
    parts = [mesh("Bin", "Box", color, position=(0, 0.65, 0), scale=(1.8, 1.2, 1.1)),
             mesh("Lid", "Box", "#263238", position=(0, 1.3, -0.05), scale=(1.85, 0.08, 1.15),
                  rotation=(-8, 0, 0))]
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
        parts.append(mesh(f"Rib{i + 1}", "Box", "#00000033", position=(-2.4 + i * 1.2, 1.3, 1.21),
                          scale=(0.1, 2.5, 0.02), cast_shadows=False))
    return prop(name, position, yaw, (0, 1.3, 0), (6.0, 2.6, 2.4), parts)


def pallet(name, position, yaw, rng, theme):
    parts = [mesh("Deck", "Box", "#c8a165", position=(0, 0.12, 0), scale=(1.2, 0.1, 1.0)),
             mesh("Load", "Box", "#8d99ae", position=(0, 0.6, 0), scale=(1.0, 0.86, 0.9))]
    return prop(name, position, yaw, (0, 0.52, 0), (1.2, 1.04, 1.0), parts)


def hay(name, position, yaw, rng, theme):
    parts = [mesh("Bale", "Cylinder", "#e9c46a", position=(0, 0.6, 0), scale=(1.2, 0.7, 1.2),
                  rotation=(0, 0, 90)),
             mesh("Strap", "Cylinder", "#bc8a3c", position=(0, 0.6, 0), scale=(1.22, 0.05, 1.22),
                  rotation=(0, 0, 90))]
    return prop(name, position, yaw, (0, 0.6, 0), (1.4, 1.2, 1.2), parts)


def fence(name, position, yaw, rng, theme):
    # Fences run along the level whatever the yaw drawn for them.
    length = rng.choice([3.0, 4.0])
    posts = int(length) + 1
    step = length / (posts - 1)
    parts = [mesh(f"Post{i + 1}", "Box", theme["wall_top"], position=(-length / 2 + i * step, 0.6, 0),
                  scale=(0.12, 1.2, 0.12)) for i in range(posts)]
    parts.append(mesh("RailLow", "Box", theme["wall"], position=(0, 0.4, 0), scale=(length, 0.1, 0.05)))
    parts.append(mesh("RailHigh", "Box", theme["wall"], position=(0, 0.9, 0), scale=(length, 0.1, 0.05)))
    return prop(name, position, 0, (0, 0.6, 0), (length, 1.2, 0.15), parts)


def tree(name, position, yaw, rng, theme):
    leaves = theme.get("leaves", ["#2d6a4f"])[0]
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
        parts.append(mesh(f"Snow{i + 1}", "Box", "#f8f9fa", position=(0, y + 0.42, 0),
                          scale=(width * 0.8, 0.08, width * 0.8), rotation=(0, 45, 0), cast_shadows=False))
    return prop(name, position, yaw, (0, 1.6, 0), (1.4, 3.2, 1.4), parts)


def cactus(name, position, yaw, rng, theme):
    height = rng.uniform(1.6, 2.4)
    parts = [upright("Stem", "#2d6a4f", 0.4, height, (0, 0, 0), shape="Capsule"),
             upright("LeftArm", "#2d6a4f", 0.25, 0.7, (-0.35, height * 0.45, 0), shape="Capsule"),
             upright("RightArm", "#2d6a4f", 0.25, 0.6, (0.35, height * 0.3, 0), shape="Capsule")]
    return prop(name, position, yaw, (0, height / 2, 0), (1.0, height, 0.4), parts)


def rock(name, position, yaw, rng, theme):
    size = rng.uniform(0.8, 1.6)
    color = theme.get("rock", "#9e9e9e")
    parts = [mesh("Stone", "Sphere", color, position=(0, size * 0.35, 0),
                  scale=(size * 1.3, size * 0.8, size)),
             mesh("Chip", "Sphere", color, position=(size * 0.5, size * 0.2, size * 0.2),
                  scale=(size * 0.5, size * 0.4, size * 0.5))]
    return prop(name, position, yaw, (0, size * 0.35, 0), (size * 1.3, size * 0.8, size), parts)


def tombstone(name, position, yaw, rng, theme):
    parts = [mesh("Stone", "Box", "#9a9a9a", position=(0, 0.45, 0), scale=(0.6, 0.9, 0.15)),
             mesh("Top", "Cylinder", "#9a9a9a", position=(0, 0.9, 0), scale=(0.6, 0.075, 0.6),
                  rotation=(90, 0, 0)),
             mesh("Mound", "Box", "#3b2f24", position=(0, 0.05, 0.7), scale=(0.7, 0.1, 1.2),
                  cast_shadows=False)]
    return prop(name, position, 0, (0, 0.6, 0), (0.6, 1.2, 0.2), parts)


BUILDERS = {"crate": crate, "barrel": barrel, "car": car, "wreck": wreck, "lamp": lamp, "dumpster": dumpster,
            "barrier": barrier, "container": container, "pallet": pallet, "hay": hay, "fence": fence,
            "tree": tree, "pine": pine, "cactus": cactus, "rock": rock, "tombstone": tombstone}


def line_sides(theme, length, rng, clear_lane, half_width):
    """Props along both sides of the lane, from just behind the start to the far wall."""
    result = []
    counts = {}
    for side in (-1, 1):
        x = -3.0 + rng.uniform(0, 2)
        while x < length:
            kind = rng.choice(theme["props"])
            counts[kind] = counts.get(kind, 0) + 1
            depth = HALF_DEPTHS.get(kind, 0.6)
            z = round(side * rng.uniform(clear_lane + depth, half_width - 0.4 - depth), 2)
            is_long = kind in LONG_PROPS
            turn = rng.uniform(-8, 8) if is_long else rng.choice([0, 90, 180, 270]) + rng.uniform(-12, 12)
            yaw = round(turn)
            name = f"{kind.capitalize()} {counts[kind]}"
            result.append(BUILDERS[kind](name, (round(x, 2), 0, z), yaw, rng, theme))
            x += rng.uniform(3.0, 6.0) + (3.0 if is_long else 0)
    return result
