"""The shipped levels and the level list.

A level runs along world +X: stage 0's end point stands at x = 0 and each later one further along,
all facing +X. A stage's zombies stand beyond its end point, between it and the next one (the last
stage's beyond the last point), which is how grab-stage-enemies hands them out; the Enemies lists
written here are the ones that command computes. The "Stage" root holds the LevelDesignController,
the end points and the zombies; "Environment" holds the sun and the static ground, walls and props
with their colliders, on a lane about 10 units wide (z from -5 to 5), and the NavMeshSurface that
builds the level's navigation mesh from those colliders.
"""
import random

from .nodes import USE_LIGHTS, box_collider, component, instance, mesh, node, num
from .props import THEMES, line_sides
from .scenery import scenery

ARMOR_SETS = {name: f"configs/ArmorSet/{name}.json" for name in ("Light", "Medium", "Heavy")}
FACING_PLUS_X = (0, 90, 0)
FACING_MINUS_X = (0, -90, 0)
HALF_WIDTH = 6.0          # the side walls
CLEAR_LANE = 2.4          # props stay outside |z| < this, so the zombies' way to the player is open
ZOMBIE_LANE = 2.2         # zombies stand within |z| <= this
FIRST_ZOMBIE_GAP = 7.0    # the nearest zombie of a stage stands this far beyond its end point
LAST_STAGE_DEPTH = 15.0   # the last stage's zombies stand up to this far beyond its end point
FIRST_RANDOM_LEVEL = 7    # once the list is played through, only the longer levels come back at random


# --- the designed stages ---------------------------------------------------------------------------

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
    """Armoured zombies: which pieces they wear and how strong, set per instance."""
    fields = {"IsArmoredHead": head, "IsArmoredTorso": torso, "_armorSet": ARMOR_SETS[armor]}
    return [("Armored", {"ArmorData": fields})] * count


def mix(*groups):
    """Interleaves kinds so the specials come between walkers, never all at once."""
    queues = [list(group) for group in groups if group]
    result = []
    while any(queues):
        for queue in queues:
            if queue:
                result.append(queue.pop(0))
    return result


# (theme, distance between end points, stages). Levels 1 to 3 are a few walkers; then runners,
# exploders and armoured zombies join one kind at a time, the groups grow and come faster, and the
# armour hardens. The fights last about 20 s on level 1 and about a minute by level 10, and every
# stage of levels 7 to 10 (the ones that come back at random) opens the board, so the coins a stage
# pays are spent before the next.
LEVELS = [
    ("street", 16, [Stage(W(3), 1.6, 2),
                    Stage(W(4), 1.4, 3)]),
    ("farm", 16, [Stage(W(4), 1.5, 3),
                  Stage(W(5), 1.3, 3, merge=True)]),
    ("industrial", 15, [Stage(W(3), 1.4, 3),
                        Stage(W(3), 1.3, 3, merge=True),
                        Stage(W(4), 1.2, 3)]),
    ("desert", 15, [Stage(W(4), 1.3, 3),
                    Stage(mix(W(4), R(1)), 1.2, 3),
                    Stage(mix(W(4), R(2)), 1.1, 4, merge=True)]),
    ("night", 15, [Stage(mix(W(4), R(1)), 1.3, 3),
                   Stage(mix(W(4), E(1)), 1.3, 3, merge=True),
                   Stage(mix(W(5), R(2), E(1)), 1.1, 4)]),
    ("snow", 14, [Stage(mix(W(4), A(1, torso=False)), 1.2, 3),
                  Stage(mix(W(4), R(2)), 1.1, 4, merge=True),
                  Stage(mix(W(4), E(1)), 1.1, 4, merge=True),
                  Stage(mix(W(3), E(1), A(1)), 1.0, 4)]),
    ("graveyard", 14, [Stage(W(7), 1.2, 4, merge=True),
                       Stage(mix(R(3), W(3)), 1.1, 4, merge=True),
                       Stage(mix(W(3), E(2)), 1.1, 4, merge=True),
                       Stage(mix(W(5), A(2, torso=False), R(1)), 1.0, 4, merge=True)]),
    ("street", 15, [Stage(mix(W(6), R(2)), 1.2, 4, merge=True),
                    Stage(mix(W(4), E(1), R(2)), 1.1, 4, merge=True),
                    Stage(mix(W(5), A(2, torso=False)), 1.1, 4, merge=True),
                    Stage(mix(W(3), R(2), E(1), A(1)), 1.1, 4, merge=True)]),
    ("farm", 14, [Stage(mix(W(5), A(1, armor="Medium")), 1.2, 4, merge=True),
                  Stage(mix(R(3), E(1), W(3)), 1.1, 4, merge=True),
                  Stage(mix(W(5), A(2, torso=False, armor="Medium"), E(1)), 1.1, 5, merge=True),
                  Stage(mix(R(3), A(2, armor="Medium"), E(2), W(2)), 1.0, 5, merge=True)]),
    ("industrial", 14, [Stage(mix(W(6), R(2)), 1.3, 4, merge=True),
                        Stage(mix(W(4), A(2, armor="Medium"), E(2)), 1.3, 4, merge=True),
                        Stage(mix(R(4), E(2), A(1, head=False, armor="Medium"), W(3)), 1.2, 5, merge=True),
                        Stage(mix(W(5), A(2, armor="Medium"), R(3), E(2)), 1.2, 5, merge=True)]),
]


# --- the environment -------------------------------------------------------------------------------

def flat(name, color, position, scale):
    return mesh(name, "Box", color, position=position, scale=scale, cast_shadows=False)


def walls(theme, start, end):
    middle, span = (start + end) / 2, end - start
    result = []
    for name, z in (("Wall Left", HALF_WIDTH), ("Wall Right", -HALF_WIDTH)):
        parts = [mesh("Bricks", "Box", theme["wall"], position=(0, 1.4, 0), scale=(span, 2.8, 0.5)),
                 mesh("Coping", "Box", theme["wall_top"], position=(0, 2.9, 0), scale=(span, 0.2, 0.6))]
        collider = box_collider((0, 1.5, 0), (span, 3, 0.5))
        result.append(node(name, position=(middle, 0, z), components=[collider], children=parts))
    across = HALF_WIDTH * 2
    for name, x in (("Wall Back", start), ("Wall End", end)):
        result.append(node(name, position=(x, 0, 0), components=[box_collider((0, 1.5, 0), (0.5, 3, across))],
                           children=[mesh("Bricks", "Box", theme["wall"], position=(0, 1.5, 0),
                                          scale=(0.5, 3, across))]))
    return node("Walls", children=result)


def environment(theme, length):
    start, end = -6.0, length
    middle, span = (start + end) / 2, end - start
    rng = random.Random(f"{length}:{theme['ground']}")
    ground = node("Ground", layer="Ground", position=(middle, -0.1, 0), scale=(span, 0.2, HALF_WIDTH * 2 + 2),
                  components=[component("MeshRenderer", {"mesh": "Box", "color": theme["ground"],
                                                         "castShadows": False}),
                              box_collider()])
    stripes = [flat(f"Stripe {i + 1}", theme["line"], (start + 2 + i * 4, 0.012, 0), (1.6, 0.01, 0.15))
               for i in range(int((span - 3) // 4))]
    children = [ground,
                flat("Lane", theme["lane"], (middle, 0.005, 0), (span, 0.01, 4.4)),
                node("Stripes", children=stripes),
                walls(theme, start, end),
                node("Props", children=line_sides(theme, length, rng, CLEAR_LANE, HALF_WIDTH)),
                scenery(theme, start, end, HALF_WIDTH, rng)]
    if USE_LIGHTS:
        children.insert(0, sun_and_sky(theme))
    # The navigation mesh is built from the colliders below: the ground's layer is walkable, every
    # other solid collider (walls, props) an obstacle.
    surface = component("NavMeshSurface", {"walkableLayers": ["Ground"], "agentRadius": 0.4, "agentHeight": 1.8})
    return node("Environment", components=[surface], children=children)


def sun_and_sky(theme):
    fog_start, fog_end = theme["fog"]
    light = {"color": theme["sun"]}
    if "sun_intensity" in theme:
        light["intensity"] = theme["sun_intensity"]
    sky = component("RenderSettings", {"ambientColor": theme["ambient"], "skyColor": theme["sky"],
                                       "horizonColor": theme["horizon"], "groundColor": theme["below"],
                                       "fogStart": fog_start, "fogEnd": fog_end})
    return node("Sun", rotation=(50, 60, 0), components=[component("Light", light), sky])


# --- one level ---------------------------------------------------------------------------------------

def zombie_places(count, from_x, to_x, rng):
    """Spread positions in the lane between two x values, a little apart from each other."""
    places = []
    attempts = 0
    while len(places) < count:
        attempts += 1
        x = round(rng.uniform(from_x, to_x), 1)
        z = round(rng.uniform(-ZOMBIE_LANE, ZOMBIE_LANE), 1)
        if all((x - px) ** 2 + (z - pz) ** 2 >= 1.2 ** 2 for px, pz in places) or attempts > 500:
            places.append((x, z))
    return places


def level(index, theme_name, spacing, stages):
    rng = random.Random(index)
    points = [i * spacing for i in range(len(stages))]
    end_points = [node(f"EndRunPoint {i + 1}", position=(x, 0, 0), rotation=FACING_PLUS_X)
                  for i, x in enumerate(points)]
    zombies, stage_data, counts = [], [], {}
    for i, stage in enumerate(stages):
        merge = stage.merge or i == 0  # every level opens with the board: coins are spent before fighting
        near = points[i] + FIRST_ZOMBIE_GAP
        far = points[i + 1] - 1.0 if i + 1 < len(points) else points[i] + LAST_STAGE_DEPTH
        paths = []
        places = zombie_places(len(stage.zombies), near, far, rng)
        for (kind, overrides), (x, z) in zip(stage.zombies, places):
            counts[kind] = counts.get(kind, 0) + 1
            name = f"{kind} {counts[kind]}"
            zombies.append(instance(f"templates/enemies/{kind}.json", name=name, position=(x, 0, z),
                                    rotation=FACING_MINUS_X, overrides=overrides))
            paths.append(f"Stage/Zombies/{name}")
        group = {"Enemies": paths, "SpawnDelay": num(stage.delay), "SimultaneouslyAmount": stage.simultaneous}
        stage_data.append({"EndRunPoint": f"Stage/EndRunPoints/EndRunPoint {i + 1}",
                           "HasMergeOnStage": merge, "EnemiesGroup": group})
    stage_root = node("Stage", components=[component("LevelDesignController", {"Stages": stage_data})],
                      children=[node("EndRunPoints", children=end_points), node("Zombies", children=zombies)])
    name = f"Level{index:02d}"
    length = points[-1] + LAST_STAGE_DEPTH + 3
    return name, {"name": name, "nodes": [stage_root, environment(THEMES[theme_name], length)]}


def files():
    result = {}
    entries = []
    for index, (theme, spacing, stages) in enumerate(LEVELS, start=1):
        name, scene = level(index, theme, spacing, stages)
        result[f"scenes/levels/{name}.json"] = scene
        entries.append({"sceneName": name, "isAllowForRandomSelection": index >= FIRST_RANDOM_LEVEL})
    result["configs/LevelsPreset.json"] = {"levels": entries}
    return result
