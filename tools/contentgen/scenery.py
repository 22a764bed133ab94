"""The scenery beyond a level's walls: rows of buildings, barns, mesas or trees along both sides
and across the far end, so that the lane reads as a street, a farm track or a canyon instead of a
box under the sky. Nothing can reach it, so it carries no colliders; it stands on an outer ground
that runs to the fog.

Each piece is built with its front toward local -Z and its back along +Z, standing on y = 0, and is
turned to face the lane.
"""
from .nodes import mesh, node

FACING_LANE = {"left": 0, "right": 180, "end": 90}


def box(name, color, center, size, rotation=None, cast_shadows=True):
    return mesh(name, "Box", color, position=center, scale=size, rotation=rotation, cast_shadows=cast_shadows)


def ridge_roof(name, color, width, depth, base, rise):
    """A pitched roof: a box turned 45 degrees about its ridge, squashed to the rise."""
    return box(name, color, (0, base, depth / 2), (width + 0.3, rise, rise), rotation=(45, 0, 0))


# --- the pieces ------------------------------------------------------------------------------------

def building(width, rng, theme):
    depth = rng.uniform(4.0, 7.0)
    height = rng.choice([5.5, 7.0, 8.5, 10.0, 12.5])
    body = rng.choice(theme["buildings"])
    glass = theme.get("windows", "#a9cfe8")
    parts = [box("Block", body, (0, height / 2, depth / 2), (width, height, depth)),
             box("Roof", theme.get("roof", "#4a4e57"), (0, height + 0.15, depth / 2), (width + 0.2, 0.3, depth + 0.2))]
    floors = int((height - 1.6) // 2.6)
    for floor in range(floors):
        parts.append(box(f"Windows{floor + 1}", glass, (0, 2.0 + floor * 2.6, -0.04), (width * 0.78, 1.0, 0.08),
                         cast_shadows=False))
    parts.append(box("Door", "#3e2f28", (rng.uniform(-width / 4, width / 4), 1.0, -0.05), (1.1, 2.0, 0.1),
                     cast_shadows=False))
    return parts


def warehouse(width, rng, theme):
    depth = rng.uniform(6.0, 9.0)
    height = rng.uniform(5.0, 8.0)
    parts = [box("Hall", rng.choice(theme["buildings"]), (0, height / 2, depth / 2), (width, height, depth)),
             box("Stripe", rng.choice(["#ffb300", "#e76f51", "#2a9d8f"]), (0, height * 0.75, -0.04),
                 (width, 0.6, 0.08), cast_shadows=False),
             box("Gate", "#5c6370", (0, 1.8, -0.05), (min(width * 0.5, 4.0), 3.6, 0.1), cast_shadows=False),
             box("Roof", theme.get("roof", "#4a4e57"), (0, height + 0.2, depth / 2), (width + 0.3, 0.4, depth + 0.3))]
    if rng.random() < 0.35:
        stack = rng.uniform(11.0, 15.0)
        parts.append(mesh("Chimney", "Cylinder", "#8d6e63", position=(width * 0.3, stack / 2, depth * 0.7),
                          scale=(1.0, stack / 2, 1.0)))
        parts.append(mesh("ChimneyBand", "Cylinder", "#e53935", position=(width * 0.3, stack - 0.8, depth * 0.7),
                          scale=(1.04, 0.35, 1.04)))
    return parts


def barn(width, rng, theme):
    depth = rng.uniform(5.0, 7.0)
    height = rng.uniform(3.5, 4.5)
    wood = rng.choice(["#b23a2e", "#c0392b", "#a0522d"])
    parts = [box("Barn", wood, (0, height / 2, depth / 2), (width, height, depth)),
             ridge_roof("Roof", "#5d4037", width, depth, height, depth * 0.72),
             box("Doors", "#f5f0e6", (0, 1.5, -0.05), (2.4, 3.0, 0.1), cast_shadows=False),
             box("DoorCross", wood, (0, 1.5, -0.11), (0.25, 3.1, 0.04), rotation=(0, 0, 38), cast_shadows=False)]
    if rng.random() < 0.5:
        silo = rng.uniform(7.0, 9.0)
        parts.append(mesh("Silo", "Cylinder", "#cfd8dc", position=(width / 2 + 1.6, silo / 2, depth * 0.6),
                          scale=(2.6, silo / 2, 2.6)))
        parts.append(mesh("SiloTop", "Sphere", "#90a4ae", position=(width / 2 + 1.6, silo, depth * 0.6),
                          scale=(2.6, 1.6, 2.6)))
    return parts


def hill(width, rng, theme):
    height = rng.uniform(3.0, 6.0)
    return [mesh("Hill", "Sphere", rng.choice(theme["hills"]), position=(0, 0, width * 0.5),
                 scale=(width * 1.5, height * 2, width * 1.1))]


def grove(width, rng, theme):
    parts = []
    for i in range(int(width // 2.2) + 1):
        x = -width / 2 + 1.1 + i * 2.2 + rng.uniform(-0.4, 0.4)
        z = rng.uniform(0.5, 3.0)
        height = rng.uniform(3.0, 5.5)
        parts.append(mesh(f"Trunk{i + 1}", "Cylinder", "#5d4037", position=(x, height / 4, z),
                          scale=(0.35, height / 4, 0.35)))
        parts.append(mesh(f"Crown{i + 1}", "Sphere", rng.choice(theme["leaves"]), position=(x, height * 0.65, z),
                          scale=(2.4, height * 0.6, 2.4)))
    return parts


def pines(width, rng, theme):
    parts = []
    for i in range(int(width // 2.8) + 1):
        x = -width / 2 + 1.4 + i * 2.8 + rng.uniform(-0.3, 0.3)
        z = rng.uniform(0.3, 3.5)
        height = rng.uniform(4.0, 7.0)
        parts.append(mesh(f"Trunk{i + 1}", "Cylinder", "#4e342e", position=(x, 0.6, z), scale=(0.3, 0.6, 0.3)))
        for tier, (share, spread) in enumerate(((0.35, 1.0), (0.6, 0.72), (0.82, 0.45))):
            parts.append(box(f"Needles{i + 1}_{tier + 1}", theme["leaves"][0], (x, height * share, z),
                             (2.6 * spread, height * 0.28, 2.6 * spread), rotation=(0, 45, 0)))
            if theme.get("snowcaps") and tier < 2:
                parts.append(box(f"Snow{i + 1}_{tier + 1}", "#f8f9fa", (x, height * share + height * 0.15, z),
                                 (1.7 * spread, 0.12, 1.7 * spread), rotation=(0, 45, 0), cast_shadows=False))
    return parts


def mesa(width, rng, theme):
    depth = rng.uniform(5.0, 9.0)
    height = rng.uniform(4.0, 9.0)
    rock = rng.choice(theme["rocks"])
    return [box("Rock", rock, (0, height / 2, depth / 2), (width, height, depth)),
            box("Strata", "#e9c46a", (0, height * 0.55, -0.04), (width * 1.001, height * 0.1, 0.1), cast_shadows=False),
            box("Cap", rock, (width * 0.1, height + 0.6, depth / 2), (width * 0.7, 1.2, depth * 0.8))]


def dead_tree(width, rng, theme):
    parts = []
    for i in range(int(width // 3.0) + 1):
        x = -width / 2 + 1.5 + i * 3.0 + rng.uniform(-0.5, 0.5)
        z = rng.uniform(0.5, 3.0)
        height = rng.uniform(3.5, 6.0)
        parts.append(mesh(f"Trunk{i + 1}", "Cylinder", "#3b3228", position=(x, height / 2, z),
                          scale=(0.35, height / 2, 0.35)))
        for b, (y, turn) in enumerate(((0.6, 40), (0.8, -35))):
            parts.append(mesh(f"Branch{i + 1}_{b + 1}", "Cylinder", "#3b3228",
                              position=(x + (0.5 if turn > 0 else -0.5), height * y, z), scale=(0.15, 0.8, 0.15),
                              rotation=(0, 0, -turn)))
        parts.append(mesh(f"Leaves{i + 1}", "Sphere", theme["leaves"][0], position=(x, height, z),
                          scale=(1.8, 1.2, 1.8)))
    return parts


def chapel(width, rng, theme):
    depth = 7.0
    stone = "#7d7885"
    return [box("Nave", stone, (0, 2.5, depth / 2), (width, 5.0, depth)),
            ridge_roof("Roof", "#3d3a44", width, depth, 5.0, depth * 0.75),
            box("Tower", stone, (-width / 2 + 1.2, 5.0, 1.2), (2.4, 10.0, 2.4)),
            box("Spire", "#3d3a44", (-width / 2 + 1.2, 10.8, 1.2), (1.7, 1.7, 1.7), rotation=(45, 45, 0)),
            box("Window", "#ffcf70", (0, 3.0, -0.05), (1.0, 2.0, 0.1), cast_shadows=False),
            box("Door", "#2b2118", (width / 4, 1.1, -0.05), (1.2, 2.2, 0.1), cast_shadows=False)]


# What stands in each theme's rows: [(piece, weight)]; widths are drawn per piece.
ROWS = {
    "city": [(building, 1)],
    "works": [(warehouse, 3), (building, 1)],
    "farm": [(barn, 2), (grove, 3), (hill, 2)],
    "desert": [(mesa, 3), (hill, 1)],
    "forest": [(pines, 4), (hill, 1)],
    "graves": [(dead_tree, 3), (hill, 1), (chapel, 1)],
}
WIDTHS = {building: (4.5, 8.0), warehouse: (7.0, 11.0), barn: (6.0, 8.0), grove: (5.0, 9.0), hill: (7.0, 12.0),
          pines: (5.0, 9.0), mesa: (6.0, 12.0), dead_tree: (5.0, 9.0), chapel: (7.0, 8.0)}


def pick(kinds, rng):
    total = sum(weight for _, weight in kinds)
    roll = rng.uniform(0, total)
    for kind, weight in kinds:
        roll -= weight
        if roll <= 0:
            return kind
    return kinds[-1][0]


def row(side, first, last, line, theme, rng, counts):
    """Pieces side by side from `first` to `last` along the row, their fronts `line` from the lane's
    middle (along z for the side rows, along x for the end row)."""
    pieces = []
    at = first
    kinds = ROWS[theme["scenery"]]
    while at < last:
        kind = pick(kinds, rng)
        width = rng.uniform(*WIDTHS[kind])
        middle = at + width / 2
        counts[kind.__name__] = counts.get(kind.__name__, 0) + 1
        name = f"{kind.__name__.replace('_', ' ').title()} {counts[kind.__name__]}"
        if side == "end":
            position = (line, 0, middle)
        else:
            position = (middle, 0, line if side == "left" else -line)
        pieces.append(node(name, position=position, rotation=(0, FACING_LANE[side], 0),
                           children=kind(width, rng, theme)))
        at += width + rng.uniform(0.3, 1.5)
    return pieces


def scenery(theme, start, end, half_width, rng):
    counts = {}
    side_line = half_width + 1.5
    pieces = (row("left", start - 12, end + 6, side_line, theme, rng, counts)
              + row("right", start - 12, end + 6, side_line, theme, rng, counts)
              + row("end", -side_line - 4, side_line + 4, end + 2.5, theme, rng, counts))
    outskirts = mesh("Outskirts", "Box", theme.get("outskirts", theme["ground"]),
                     position=((start + end) / 2 + 4, -0.15, 0), scale=(end - start + 60, 0.1, 70), cast_shadows=False)
    return node("Scenery", children=[outskirts] + pieces)
