"""The fifteen weapons and their board icons.

A weapon template's origin is where the right hand grips it, the barrel runs along +Z and +Y is up.
Besides the model it has the three nodes the character's rig uses: `LeftHandTarget` (where the left
hand holds), `LeftHandHint` (where the left elbow points) and `ShootPoint` (the muzzle). ShootPoint
faces back along the barrel: the muzzle flash is turned to look opposite to ShootPoint's forward,
which then points out of the muzzle.
"""
from .nodes import bar_along_z, component, mesh, node, template_file

BLACK = "#232528"
STEEL = "#4a4d52"
DARK = "#2f3136"
WOOD = "#8b5a2b"
TAN = "#c8a165"
OLIVE = "#556b2f"


def box(name, color, center, size, rotation=None):
    return mesh(name, "Box", color, position=center, scale=size, rotation=rotation)


def grip(color, angle=15, center=(0, -0.05, -0.01), size=(0.03, 0.11, 0.045)):
    return box("Grip", color, center, size, rotation=(angle, 0, 0))


def rifle_stock(color, length, y=0.03, height=0.08):
    return box("Stock", color, (0, y, -length / 2 - 0.06), (0.04, height, length))


# Each weapon: (parts, muzzle z and height, left hand target, left hand hint).
def glock():
    parts = [box("Slide", "#3b3f45", (0, 0.03, 0.05), (0.03, 0.035, 0.19)),
             box("Frame", DARK, (0, 0.005, 0.045), (0.028, 0.02, 0.16)),
             grip(DARK),
             box("TriggerGuard", DARK, (0, -0.015, 0.045), (0.012, 0.025, 0.04))]
    return parts, (0.145, 0.03), (-0.03, -0.05, 0.0), (-0.32, -0.3, -0.2)


def deagle():
    parts = [box("Slide", "#c0c4cc", (0, 0.038, 0.08), (0.036, 0.045, 0.27)),
             box("Frame", "#9ea3ab", (0, 0.005, 0.06), (0.034, 0.025, 0.2)),
             box("Rib", "#e0e3e8", (0, 0.063, 0.09), (0.012, 0.008, 0.24)),
             grip(BLACK, angle=18, size=(0.036, 0.12, 0.055)),
             box("TriggerGuard", "#9ea3ab", (0, -0.02, 0.055), (0.012, 0.03, 0.05))]
    return parts, (0.215, 0.038), (-0.035, -0.05, 0.0), (-0.32, -0.3, -0.2)


def sawed_gun():
    parts = [bar_along_z("LeftBarrel", STEEL, 0.036, 0.36, (-0.019, 0.03, 0.2)),
             bar_along_z("RightBarrel", STEEL, 0.036, 0.36, (0.019, 0.03, 0.2)),
             box("Receiver", "#3d3d3d", (0, 0.02, 0.0), (0.07, 0.06, 0.12)),
             box("Forend", WOOD, (0, 0.0, 0.16), (0.06, 0.03, 0.16)),
             grip(WOOD, angle=25, center=(0, -0.05, -0.07), size=(0.045, 0.12, 0.06))]
    return parts, (0.38, 0.03), (0, -0.02, 0.17), (-0.3, -0.32, -0.02)


def spas12():
    parts = [bar_along_z("Barrel", BLACK, 0.03, 0.55, (0, 0.05, 0.3)),
             bar_along_z("Magazine", "#1b1b1b", 0.032, 0.46, (0, 0.012, 0.26)),
             box("Pump", "#5a5d63", (0, 0.014, 0.27), (0.052, 0.05, 0.17)),
             box("Receiver", BLACK, (0, 0.035, 0.0), (0.055, 0.085, 0.22)),
             grip(BLACK, angle=20, center=(0, -0.05, -0.06)),
             box("StockTop", "#3a3a3a", (0, 0.05, -0.26), (0.015, 0.015, 0.3)),
             box("StockBottom", "#3a3a3a", (0, -0.02, -0.24), (0.015, 0.015, 0.26)),
             box("ButtPlate", "#3a3a3a", (0, 0.015, -0.41), (0.04, 0.1, 0.02))]
    return parts, (0.575, 0.05), (0, -0.01, 0.27), (-0.3, -0.32, 0.05)


def mp5():
    parts = [bar_along_z("Receiver", BLACK, 0.055, 0.36, (0, 0.05, 0.08)),
             box("Handguard", "#2b2b2b", (0, 0.03, 0.21), (0.05, 0.05, 0.14)),
             bar_along_z("Barrel", STEEL, 0.022, 0.1, (0, 0.05, 0.31)),
             box("Magazine", "#1a1a1a", (0, -0.06, 0.12), (0.025, 0.16, 0.05), rotation=(-16, 0, 0)),
             grip(BLACK, angle=12, center=(0, -0.04, -0.02)),
             rifle_stock("#2b2b2b", 0.22, y=0.04, height=0.06),
             box("RearSight", BLACK, (0, 0.085, -0.05), (0.02, 0.02, 0.03))]
    return parts, (0.36, 0.05), (0, 0.0, 0.2), (-0.3, -0.32, 0.02)


def uzi():
    # Compact and square, the magazine in the grip, a folded wire stock behind.
    parts = [box("Receiver", "#3a4250", (0, 0.04, 0.07), (0.045, 0.055, 0.24)),
             box("TopCover", "#4b5566", (0, 0.072, 0.06), (0.04, 0.012, 0.2)),
             bar_along_z("Barrel", STEEL, 0.022, 0.05, (0, 0.04, 0.21)),
             box("Grip", "#2b313b", (0, -0.035, 0.01), (0.036, 0.08, 0.05)),
             box("Magazine", "#1f242c", (0, -0.1, 0.01), (0.028, 0.07, 0.04)),
             box("TriggerGuard", "#2b313b", (0, -0.012, 0.06), (0.012, 0.022, 0.05)),
             box("StockArm", "#6b7585", (0, 0.02, -0.1), (0.04, 0.012, 0.16)),
             box("StockButt", "#6b7585", (0, 0.0, -0.18), (0.045, 0.05, 0.012))]
    return parts, (0.235, 0.04), (-0.02, -0.03, 0.13), (-0.3, -0.32, -0.08)


def p90():
    # A bullpup with the see-through magazine along its top and the thumbhole grip below.
    parts = [box("Body", "#2f3136", (0, 0.02, 0.04), (0.06, 0.08, 0.46)),
             box("Nose", "#2f3136", (0, 0.0, 0.25), (0.055, 0.05, 0.08), rotation=(18, 0, 0)),
             box("Magazine", "#e6b450", (0, 0.078, 0.05), (0.05, 0.03, 0.32)),
             box("Thumbhole", "#4a4d52", (0, -0.045, -0.06), (0.055, 0.05, 0.18)),
             box("Grip", "#2f3136", (0, -0.07, 0.0), (0.04, 0.06, 0.05), rotation=(15, 0, 0)),
             bar_along_z("Barrel", BLACK, 0.022, 0.06, (0, 0.03, 0.3)),
             box("Sight", BLACK, (0, 0.11, 0.12), (0.03, 0.03, 0.07))]
    return parts, (0.33, 0.03), (0, -0.02, 0.2), (-0.3, -0.32, 0.0)


def ak12():
    parts = [box("Receiver", "#222222", (0, 0.04, 0.05), (0.05, 0.07, 0.3)),
             box("Handguard", "#2e2e2e", (0, 0.04, 0.32), (0.052, 0.055, 0.25)),
             bar_along_z("Barrel", STEEL, 0.022, 0.18, (0, 0.045, 0.53)),
             box("Magazine", "#a0522d", (0, -0.08, 0.13), (0.03, 0.2, 0.07), rotation=(-22, 0, 0)),
             grip("#222222"),
             rifle_stock("#2e2e2e", 0.26),
             box("Rail", BLACK, (0, 0.082, 0.15), (0.025, 0.015, 0.45))]
    return parts, (0.62, 0.045), (0, 0.0, 0.32), (-0.3, -0.32, 0.1)


def aa12():
    parts = [box("Receiver", OLIVE, (0, 0.03, 0.1), (0.07, 0.1, 0.45)),
             mesh("Drum", "Cylinder", "#3b4a1f", position=(0, -0.1, 0.15), scale=(0.2, 0.05, 0.2),
                  rotation=(0, 0, 90)),
             bar_along_z("Barrel", BLACK, 0.036, 0.3, (0, 0.05, 0.45)),
             grip("#33401c", center=(0, -0.06, -0.06)),
             rifle_stock("#33401c", 0.22, y=0.02, height=0.09),
             box("CarryRail", BLACK, (0, 0.09, 0.1), (0.03, 0.02, 0.35))]
    return parts, (0.6, 0.05), (0, -0.0, 0.33), (-0.3, -0.32, 0.1)


def famas():
    parts = [box("Body", "#4b5320", (0, 0.02, -0.02), (0.06, 0.09, 0.56)),
             box("CarryHandle", "#2e3314", (0, 0.11, 0.05), (0.03, 0.03, 0.4)),
             box("HandleFront", "#2e3314", (0, 0.08, 0.23), (0.03, 0.05, 0.03)),
             box("HandleBack", "#2e3314", (0, 0.08, -0.12), (0.03, 0.05, 0.03)),
             bar_along_z("Barrel", STEEL, 0.022, 0.14, (0, 0.03, 0.33)),
             box("Magazine", "#1f1f1f", (0, -0.07, -0.13), (0.026, 0.13, 0.05)),
             grip("#2e3314", center=(0, -0.05, 0.04))]
    return parts, (0.4, 0.03), (0, -0.02, 0.18), (-0.3, -0.32, 0.02)


def g3a4():
    parts = [box("Receiver", "#2a2a2a", (0, 0.04, 0.1), (0.045, 0.07, 0.4)),
             box("Handguard", "#3b5e2b", (0, 0.035, 0.42), (0.056, 0.06, 0.28)),
             bar_along_z("Barrel", STEEL, 0.022, 0.2, (0, 0.045, 0.64)),
             box("Magazine", "#1f1f1f", (0, -0.09, 0.15), (0.03, 0.2, 0.06), rotation=(-6, 0, 0)),
             grip("#3b5e2b"),
             rifle_stock("#3b5e2b", 0.3, y=0.02, height=0.09),
             box("FrontSight", BLACK, (0, 0.09, 0.6), (0.012, 0.03, 0.012))]
    return parts, (0.74, 0.045), (0, 0.0, 0.42), (-0.3, -0.32, 0.15)


def m4():
    parts = [box("Receiver", "#1f1f1f", (0, 0.04, 0.05), (0.045, 0.07, 0.3)),
             box("Rail", BLACK, (0, 0.082, 0.2), (0.025, 0.015, 0.55)),
             box("Handguard", "#2a2a2a", (0, 0.04, 0.32), (0.052, 0.052, 0.28)),
             bar_along_z("Barrel", STEEL, 0.02, 0.14, (0, 0.045, 0.53)),
             box("Magazine", TAN, (0, -0.08, 0.12), (0.028, 0.18, 0.065), rotation=(-10, 0, 0)),
             grip("#1f1f1f"),
             box("Buffer", "#1f1f1f", (0, 0.05, -0.16), (0.03, 0.03, 0.16)),
             box("Stock", TAN, (0, 0.03, -0.26), (0.04, 0.09, 0.12)),
             box("Optic", "#111111", (0, 0.11, 0.08), (0.035, 0.04, 0.09))]
    return parts, (0.6, 0.045), (0, 0.0, 0.32), (-0.3, -0.32, 0.1)


def m240():
    # Heavy and olive: a big receiver, a perforated barrel shroud, the ammunition box on the right.
    parts = [box("Receiver", "#4b5320", (0, 0.04, 0.1), (0.085, 0.12, 0.45)),
             box("FeedCover", "#3b4219", (0, 0.11, 0.12), (0.08, 0.02, 0.3)),
             bar_along_z("Barrel", STEEL, 0.036, 0.6, (0, 0.05, 0.62)),
             bar_along_z("BarrelShroud", "#2b2b2b", 0.06, 0.26, (0, 0.05, 0.45)),
             box("AmmoBox", OLIVE, (0.075, -0.07, 0.12), (0.08, 0.13, 0.16)),
             box("Belt", "#c9a227", (0.05, 0.03, 0.12), (0.03, 0.03, 0.09)),
             grip("#2b2b2b", center=(0, -0.06, -0.04)),
             rifle_stock("#4b5320", 0.3, y=0.02, height=0.12),
             box("LeftLeg", BLACK, (-0.05, -0.08, 0.7), (0.012, 0.2, 0.012), rotation=(0, 0, -20)),
             box("RightLeg", BLACK, (0.05, -0.08, 0.7), (0.012, 0.2, 0.012), rotation=(0, 0, 20)),
             box("CarryHandle", BLACK, (0, 0.14, 0.3), (0.02, 0.02, 0.14))]
    return parts, (0.92, 0.05), (0, -0.02, 0.36), (-0.3, -0.34, 0.12)


def pkm():
    # Black steel and a wooden skeleton stock; the ammunition box hangs below, a round drum.
    parts = [box("Receiver", "#262626", (0, 0.04, 0.1), (0.06, 0.09, 0.4)),
             bar_along_z("Barrel", STEEL, 0.028, 0.55, (0, 0.05, 0.57)),
             box("FlashHider", BLACK, (0, 0.05, 0.86), (0.04, 0.04, 0.05)),
             mesh("AmmoDrum", "Cylinder", "#4b5535", position=(0, -0.1, 0.12), scale=(0.16, 0.045, 0.16),
                  rotation=(0, 0, 90)),
             grip(WOOD, center=(0, -0.06, -0.04)),
             box("StockTop", WOOD, (0, 0.05, -0.25), (0.03, 0.03, 0.3)),
             box("StockBottom", WOOD, (0, -0.03, -0.23), (0.03, 0.03, 0.26)),
             box("ButtPlate", WOOD, (0, 0.01, -0.4), (0.035, 0.12, 0.03)),
             box("LeftLeg", BLACK, (-0.05, -0.08, 0.6), (0.012, 0.2, 0.012), rotation=(0, 0, -20)),
             box("RightLeg", BLACK, (0.05, -0.08, 0.6), (0.012, 0.2, 0.012), rotation=(0, 0, 20))]
    return parts, (0.885, 0.05), (0, -0.02, 0.33), (-0.3, -0.34, 0.1)


def m200():
    parts = [box("Receiver", "#a89060", (0, 0.03, 0.1), (0.06, 0.08, 0.45)),
             bar_along_z("Barrel", "#3a3a3a", 0.04, 0.7, (0, 0.045, 0.68)),
             box("MuzzleBrake", BLACK, (0, 0.045, 1.05), (0.055, 0.04, 0.06)),
             bar_along_z("Scope", "#111111", 0.05, 0.36, (0, 0.115, 0.08)),
             bar_along_z("ScopeLens", "#4fc3f7", 0.056, 0.02, (0, 0.115, 0.27)),
             box("Magazine", BLACK, (0, -0.05, 0.12), (0.03, 0.08, 0.08)),
             grip("#8a764c", center=(0, -0.06, -0.05)),
             rifle_stock("#a89060", 0.34, y=0.0, height=0.12),
             box("LeftLeg", BLACK, (-0.05, -0.08, 0.6), (0.012, 0.22, 0.012), rotation=(0, 0, -20)),
             box("RightLeg", BLACK, (0.05, -0.08, 0.6), (0.012, 0.22, 0.012), rotation=(0, 0, 20))]
    return parts, (1.08, 0.045), (0, -0.03, 0.3), (-0.3, -0.34, 0.08)


# In WeaponType order, with the family whose icon frame it wears.
WEAPONS = [
    ("Glock_17", glock, "pistol"),
    ("DEagle", deagle, "pistol"),
    ("SawedGun", sawed_gun, "shotgun"),
    ("SPAS12", spas12, "shotgun"),
    ("MP5", mp5, "smg"),
    ("UZI", uzi, "smg"),
    ("P90", p90, "smg"),
    ("AK12", ak12, "rifle"),
    ("AA12", aa12, "shotgun"),
    ("Famas", famas, "rifle"),
    ("G3A4", g3a4, "rifle"),
    ("M4_8", m4, "rifle"),
    ("M240", m240, "machinegun"),
    ("PKM", pkm, "machinegun"),
    ("M200", m200, "sniper"),
]

# The board icons (sprite definitions, see docs/content.md): the picture of the weapon's own model,
# rendered by `zombie-merge-tool weapon-icons` into sprites/weapons/pictures/, on a plate whose
# colour and frame show its tier: five tiers of three along the chain, from grey through green, blue
# and purple to gold, each frame a little wider and brighter than the one before.
ICON_TIERS = [
    # (fill, frame)
    ("#607d8b", "#cfd8dc"),
    ("#2e7d32", "#a5d6a7"),
    ("#1565c0", "#90caf9"),
    ("#6a1b9a", "#e1bee7"),
    ("#ef6c00", "#ffe082"),
]
ICON_SIZE = 256
ICON_FRAME_WIDTHS = [8, 10, 12, 14, 16]


def weapon(name, builder):
    parts, (muzzle_z, muzzle_y), left_target, left_hint = builder()
    nodes = {part: f"{name}/{part}" for part in ("LeftHandTarget", "LeftHandHint", "ShootPoint")}
    root = node(name, components=[component("WeaponContainer", nodes)], children=[
        node("Model", children=parts),
        node("LeftHandTarget", position=left_target),
        node("LeftHandHint", position=left_hint),
        node("ShootPoint", position=(0, muzzle_y, muzzle_z), rotation=(0, 180, 0))])
    return template_file(root)


def icon(index, name):
    tier = index // 3
    fill, frame = ICON_TIERS[tier]
    width = ICON_FRAME_WIDTHS[tier]
    return {"size": [ICON_SIZE, ICON_SIZE], "shape": "RoundedRectangle", "cornerRadius": 44, "color": fill,
            "shade": 0.45, "borderWidth": width, "borderColor": frame,
            "image": f"sprites/weapons/pictures/{name}.png", "imageInset": width + 6}


def files():
    result = {}
    for index, (name, builder, _family) in enumerate(WEAPONS):
        result[f"templates/weapons/{name}.json"] = weapon(name, builder)
        result[f"sprites/weapons/{name}.json"] = icon(index, name)
    return result

