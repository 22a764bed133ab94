"""The player character and the zombies: jointed low-poly humanoids.

Every joint is an unscaled node at its pivot (Hips, Spine, Chest, Neck, Head, the upper and lower
arms and legs, hands, feet), so later animation can turn it; the visible parts are scaled leaves
below the joints. The game finds bones by part of their name ("Head", "Spine", and "Helmet" and
"Armor" on armoured zombies), depth first, so no other node above or before them carries those
words. Zombie models are separate templates (the kinds' `VisualRandomPrefabs`, and the built-in
model of each zombie template); their root is always called "Model".
"""
import math
from dataclasses import dataclass, field, replace

from .nodes import box_collider, component, instance, mesh, node, template_file

HIT = "templates/fx/Hit.json"
HEAD_HIT = "templates/fx/HeadHit.json"
APPEAR = "templates/fx/Appear.json"


@dataclass(frozen=True)
class Build:
    """Proportions, in metres, and the rest pose, in degrees."""
    hip_height: float = 0.95
    pelvis: tuple = (0.34, 0.16, 0.2)
    abdomen: tuple = (0.3, 0.2, 0.18)
    chest: tuple = (0.4, 0.3, 0.22)
    shoulder: float = 0.24
    neck: float = 0.08
    head: tuple = (0.24, 0.26, 0.25)
    upper_arm: float = 0.28
    lower_arm: float = 0.26
    arm: float = 0.1
    upper_leg: float = 0.42
    leg: float = 0.14
    foot: tuple = (0.12, 0.08, 0.25)
    belly: float = 0.0           # a bloated sphere in front of the abdomen
    lean: float = 0.0            # forward bend, split over spine and chest
    head_tilt: float = 0.0
    left_arm: tuple = (0, 0, -8)  # the upper arms' rotations; outward is -Z on the left
    right_arm: tuple = (0, 0, 8)
    left_elbow: float = 0.0      # about X; negative bends the forearm forward
    right_elbow: float = 0.0
    stance: float = 0.0          # legs turned out (about Z)
    twist: float = 0.0           # the chest turned right about Y (left shoulder forward), the head back


@dataclass(frozen=True)
class Look:
    skin: str
    shirt: str
    pants: str
    shoes: str
    eyes: str = "#1b1b1b"
    hair: str = ""
    mouth: str = ""
    sleeves: bool = True         # the shirt colour on the upper arms
    belly: str = ""              # the colour of a bloated belly; the skin's when empty
    extras: tuple = field(default=())


def segment(name, length, thickness, color, position, rotation=(0, 0, 0), children=(), hit_zone=False):
    """A limb joint hanging down its length: the capsule below the pivot, the next joint at its end."""
    parts = [mesh(name + "Mesh", "Capsule", color, position=(0, -length / 2, 0),
                  scale=(thickness, length / 2, thickness))]
    if hit_zone:
        parts.append(node("HitZone", layer="HitZone", components=[
            box_collider(center=(0, -length / 2, 0), size=(thickness * 1.3, length, thickness * 1.3),
                         trigger=True),
            component("ShootableTrigger", {"BodyPart": "Other"})]))
    return node(name, position=position, rotation=rotation, children=parts + list(children))


def arm(side, build, look, pose, elbow, hit_zones, hand_children=()):
    sign = -1 if side == "Left" else 1
    upper_color = look.shirt if look.sleeves else look.skin
    hand = node(side + "Hand", position=(0, -build.lower_arm, 0), children=[
        mesh(side + "HandMesh", "Box", look.skin, position=(0, -0.05, 0),
             scale=(build.arm * 0.85, 0.1, build.arm * 0.55))] + list(hand_children))
    lower = segment(side + "LowerArm", build.lower_arm, build.arm * 0.9, look.skin, (0, -build.upper_arm, 0),
                    rotation=(elbow, 0, 0), children=[hand], hit_zone=hit_zones)
    shoulder = (sign * build.shoulder, build.chest[1] * 0.85, 0)
    return segment(side + "UpperArm", build.upper_arm, build.arm, upper_color, shoulder, rotation=pose,
                   children=[lower], hit_zone=hit_zones)


def leg(side, build, look, hit_zones):
    sign = -1 if side == "Left" else 1
    pelvis_w, pelvis_h, _ = build.pelvis
    hip_y = -pelvis_h * 0.3
    foot_w, foot_h, foot_d = build.foot
    lower_length = build.hip_height + hip_y - build.upper_leg - foot_h
    foot = node(side + "Foot", position=(0, -lower_length, 0), children=[
        mesh(side + "FootMesh", "Box", look.shoes, position=(0, -foot_h / 2, foot_d * 0.25),
             scale=(foot_w, foot_h, foot_d))])
    lower = segment(side + "LowerLeg", lower_length, build.leg * 0.85, look.pants, (0, -build.upper_leg, 0),
                    children=[foot], hit_zone=hit_zones)
    hip = (sign * pelvis_w * 0.28, hip_y, 0)
    return segment(side + "UpperLeg", build.upper_leg, build.leg, look.pants, hip,
                   rotation=(0, 0, sign * build.stance), children=[lower], hit_zone=hit_zones)


def head(build, look, extras):
    width, height, depth = build.head
    parts = [mesh("HeadMesh", "Box", look.skin, position=(0, height / 2, 0), scale=build.head)]
    for sign, side in ((-1, "Left"), (1, "Right")):
        parts.append(mesh(side + "Eye", "Sphere", look.eyes,
                          position=(sign * width * 0.22, height * 0.58, depth / 2),
                          scale=(0.05, 0.05, 0.03), cast_shadows=False))
    if look.hair:
        parts.append(mesh("Hair", "Box", look.hair, position=(0, height * 0.95, -depth * 0.05),
                          scale=(width * 1.06, height * 0.18, depth * 1.04)))
    if look.mouth:
        parts.append(mesh("Mouth", "Box", look.mouth, position=(0, height * 0.22, depth / 2),
                          scale=(width * 0.5, height * 0.1, 0.02), cast_shadows=False))
    return node("Head", position=(0, build.neck, 0), rotation=(build.head_tilt, 0, 0),
                children=parts + list(extras))


def model(build, look, hit_zones=False, chest_extras=(), head_extras=(), right_hand=(), left_hand=(),
          layer=None, components=None, extra_children=()):
    """The visible humanoid: a "Model" root with the joint tree below it (and its animator)."""
    chest_w, chest_h, chest_d = build.chest
    neck = node("Neck", position=(0, chest_h, 0), rotation=(0, -build.twist, 0), children=[
        mesh("NeckMesh", "Cylinder", look.skin, position=(0, build.neck / 2, 0),
             scale=(chest_w * 0.28, build.neck / 2 + 0.01, chest_w * 0.28)),
        head(build, look, head_extras)])
    chest = node("Chest", position=(0, build.abdomen[1], 0), rotation=(build.lean / 2, build.twist, 0), children=[
        mesh("ChestMesh", "Box", look.shirt, position=(0, chest_h / 2, 0), scale=build.chest)]
        + list(chest_extras)
        + [arm("Left", build, look, build.left_arm, build.left_elbow, hit_zones, left_hand),
           arm("Right", build, look, build.right_arm, build.right_elbow, hit_zones, right_hand),
           neck])
    _, abdomen_h, abdomen_d = build.abdomen
    spine_parts = [mesh("SpineMesh", "Box", look.shirt, position=(0, abdomen_h / 2, 0), scale=build.abdomen)]
    if build.belly > 0:
        spine_parts.append(mesh("Belly", "Sphere", look.belly or look.skin,
                                position=(0, abdomen_h * 0.45, abdomen_d * 0.35),
                                scale=(build.belly, build.belly * 0.9, build.belly * 0.85)))
    spine = node("Spine", position=(0, build.pelvis[1] / 2, 0), rotation=(build.lean / 2, 0, 0),
                 children=spine_parts + list(look.extras) + [chest])
    hips = node("Hips", position=(0, build.hip_height, 0), children=[
        mesh("HipsMesh", "Box", look.pants, scale=build.pelvis),
        spine,
        leg("Left", build, look, hit_zones),
        leg("Right", build, look, hit_zones)])
    return node("Model", layer=layer, components=components, children=[hips] + list(extra_children))


# --- the player ----------------------------------------------------------------------------------

# The rifle hold: the chest bladed (left shoulder forward), the right hand at the chest with the elbow
# down and out, so that the left hand reaches a long gun's fore-grip.
PLAYER_BUILD = Build(right_arm=(-10, -55, 0), right_elbow=-105, left_arm=(-62, 28, 0), left_elbow=-40,
                     upper_arm=0.3, lower_arm=0.28, twist=30, head=(0.24, 0.26, 0.25))
PLAYER_LOOK = Look(skin="#f1c27d", shirt="#1e88e5", pants="#37474f", shoes="#212121", hair="#4e342e",
                   eyes="#263238")


def animator(graph):
    return component("Animator", {"controller": f"animation/{graph}.json"})


CHEST = "PlayerCharacter/Model/Hips/Spine/Chest"


# --- rotations as 3x3 matrices, Euler (x, y, z) degrees applied Z, then X, then Y ------------------

def _rx(degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return ((1, 0, 0), (0, c, -s), (0, s, c))


def _ry(degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return ((c, 0, s), (0, 1, 0), (-s, 0, c))


def _rz(degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return ((c, -s, 0), (s, c, 0), (0, 0, 1))


def _mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def _transposed(a):
    return tuple(zip(*a))


def _euler(x, y, z):
    return _mul(_ry(y), _mul(_rx(x), _rz(z)))


def _to_euler(m):
    """The Euler degrees of a rotation matrix (R = Ry * Rx * Rz), rounded for the content file."""
    x = math.atan2(-m[1][2], math.hypot(m[1][0], m[1][1]))
    y = math.atan2(m[0][2], m[2][2])
    z = math.atan2(m[1][0], m[1][1])
    return tuple(round(math.degrees(a), 3) + 0.0 for a in (x, y, z))


def _forward_in(m):
    """The model's forward (+Z) seen from a bone whose rest rotation, relative to the model, is m."""
    return [round(value, 4) + 0.0 for value in m[2]]


def _gun_hand(build):
    """The right hand's rest rotation in the chest's frame."""
    return _mul(_euler(*build.right_arm), _rx(build.right_elbow))


def weapon_mount(build):
    """A weapon's origin is its grip and its barrel runs along +Z: the mount turns back what the arm
    and the bladed chest turned, so that a weapon on it points straight forward at rest."""
    rotation = _mul(_transposed(_gun_hand(build)), _ry(-build.twist))
    return node("WeaponPoint", position=(0, -0.07, 0.02), rotation=_to_euler(rotation))


def player_rig(build):
    """Layer 0 of the rig: the body and the gun arm turn toward the aim target, the left hand grips
    the weapon's fore-grip (the skin sets the IK's target and hint to the mounted weapon's nodes).
    Each aim axis is the gun's line as the bone sees it at rest, so aiming the bone aims the gun."""
    aim_target = [{"object": "PlayerCharacter/AimTarget", "weight": 1}]
    chest = _ry(build.twist)
    return node("Rig", children=[
        node("BodyAim", components=[component("MultiAimConstraint", {
            "weight": 0.6, "constrainedObject": CHEST, "aimAxis": _forward_in(chest),
            "sourceObjects": aim_target, "maxAngle": 60})]),
        node("RightHandAim", components=[component("MultiAimConstraint", {
            "constrainedObject": f"{CHEST}/RightUpperArm",
            "aimAxis": _forward_in(_mul(chest, _euler(*build.right_arm))), "sourceObjects": aim_target,
            "maxAngle": 90})]),
        node("LeftHandIK", components=[component("TwoBoneIKConstraint", {
            "root": f"{CHEST}/LeftUpperArm", "mid": f"{CHEST}/LeftUpperArm/LeftLowerArm",
            "tip": f"{CHEST}/LeftUpperArm/LeftLowerArm/LeftHand", "targetRotationWeight": 0})])])


def player_character():
    mount = weapon_mount(PLAYER_BUILD)
    vest = node("Vest", children=[
        mesh("VestFront", "Box", "#263238", position=(0, 0.16, 0.03), scale=(0.42, 0.26, 0.22)),
        mesh("Badge", "Box", "#ffca28", position=(-0.1, 0.22, 0.145), scale=(0.06, 0.06, 0.01),
             cast_shadows=False)])
    cap = node("Cap", children=[
        mesh("CapTop", "Box", "#1565c0", position=(0, 0.26, -0.005), scale=(0.26, 0.07, 0.27)),
        mesh("CapBrim", "Box", "#0d47a1", position=(0, 0.235, 0.16), scale=(0.22, 0.02, 0.1))])
    skin = component("PlayerSkin", {
        "_weaponChildPoint": f"{CHEST}/RightUpperArm/RightLowerArm/RightHand/WeaponPoint",
        "_bodyAim": "PlayerCharacter/Model/Rig/BodyAim",
        "_rightHandAim": "PlayerCharacter/Model/Rig/RightHandAim"})
    figure = model(PLAYER_BUILD, PLAYER_LOOK, chest_extras=[vest], head_extras=[cap], right_hand=[mount],
                   layer="Player", extra_children=[player_rig(PLAYER_BUILD)],
                   components=[animator("Player"),
                               component("RigBuilder", {"layers": [{"rig": "PlayerCharacter/Model/Rig"}]}),
                               skin])
    # The agent stops exactly on its goal (no stopping distance), which the run's arrival test needs.
    controller = component("PlayerCharacterContainer", {"_aimTarget": "PlayerCharacter/AimTarget"})
    agent = component("NavMeshAgent", {"radius": 0.4, "height": 1.8, "speed": 5, "acceleration": 20,
                                       "angularSpeed": 720, "stoppingDistance": 0})
    root = node("PlayerCharacter", layer="Player", components=[controller, agent], children=[
        figure,
        node("AimTarget", position=(0, 1.45, 10))])
    return template_file(root)


# --- zombies -------------------------------------------------------------------------------------

ZOMBIE_ARMS = dict(left_arm=(-78, 6, 0), right_arm=(-84, -6, 0), left_elbow=-8, right_elbow=-14)

WALKER_BUILD = Build(lean=14, head_tilt=10, stance=3, **ZOMBIE_ARMS)
# Tall and thin, bent into a sprint with the arms pumping.
RUNNER_BUILD = Build(hip_height=1.02, pelvis=(0.3, 0.15, 0.18), abdomen=(0.26, 0.22, 0.16),
                     chest=(0.34, 0.28, 0.19), shoulder=0.2, head=(0.22, 0.25, 0.23), upper_arm=0.31,
                     lower_arm=0.29, arm=0.08, upper_leg=0.47, leg=0.11, foot=(0.1, 0.07, 0.24), lean=30,
                     head_tilt=-12, left_arm=(-55, 0, -10), right_arm=(40, 0, 10), left_elbow=-60,
                     right_elbow=-50)
# Short and bloated, the arms held out from the swollen belly.
EXPLODER_BUILD = Build(hip_height=0.82, pelvis=(0.44, 0.18, 0.3), abdomen=(0.46, 0.26, 0.34),
                       chest=(0.5, 0.3, 0.32), shoulder=0.3, head=(0.3, 0.28, 0.3), upper_arm=0.24,
                       lower_arm=0.22, arm=0.13, upper_leg=0.34, leg=0.17, belly=0.62, lean=4, head_tilt=6,
                       left_arm=(-20, 0, -35), right_arm=(-20, 0, 35), left_elbow=-30, right_elbow=-30,
                       stance=8)
# Broad and heavy, upright, reaching forward.
ARMORED_BUILD = Build(hip_height=0.98, pelvis=(0.4, 0.18, 0.24), abdomen=(0.38, 0.22, 0.22),
                      chest=(0.5, 0.32, 0.28), shoulder=0.3, head=(0.26, 0.27, 0.26), upper_arm=0.29,
                      lower_arm=0.27, arm=0.13, upper_leg=0.43, leg=0.16, foot=(0.14, 0.1, 0.28), lean=8,
                      head_tilt=4, left_arm=(-68, 8, 0), right_arm=(-74, -8, 0), left_elbow=-10,
                      right_elbow=-12, stance=4)

ZOMBIE_EYES = "#ff3d00"
ZOMBIE_MOUTH = "#4a0e0e"


def wounds(colors, spots):
    return tuple(mesh(f"Wound{i + 1}", "Sphere", colors, position=spot, scale=(0.08, 0.08, 0.04),
                      cast_shadows=False)
                 for i, spot in enumerate(spots))


WALKER_LOOKS = {
    "Walker_A": Look(skin="#8fb573", shirt="#7d5a3c", pants="#3e4a5c", shoes="#2b2b2b", eyes=ZOMBIE_EYES,
                     mouth=ZOMBIE_MOUTH, hair="#3b3024", extras=wounds("#7a1f1f", [(0.08, 0.12, 0.1)])),
    "Walker_B": Look(skin="#9dbb7e", shirt="#4a6a8a", pants="#5b4636", shoes="#3a2a1d", eyes=ZOMBIE_EYES,
                     mouth=ZOMBIE_MOUTH, sleeves=False, extras=wounds("#7a1f1f", [(-0.09, 0.08, 0.1)])),
    "Walker_C": Look(skin="#86a66b", shirt="#8a3b3b", pants="#2f3b2f", shoes="#1f1f1f", eyes=ZOMBIE_EYES,
                     mouth=ZOMBIE_MOUTH, hair="#6d6d6d"),
}
RUNNER_LOOKS = {
    "Runner_A": Look(skin="#b7c9a0", shirt="#e0671f", pants="#262626", shoes="#e8e8e8", eyes=ZOMBIE_EYES,
                     mouth=ZOMBIE_MOUTH, sleeves=False),
    "Runner_B": Look(skin="#aebf95", shirt="#d4c12a", pants="#35394a", shoes="#c62828", eyes=ZOMBIE_EYES,
                     mouth=ZOMBIE_MOUTH, hair="#212121", sleeves=False),
}
# Warning colours: a glowing orange belly under a torn shirt, yellow eyes and blisters.
EXPLODER_LOOK = Look(skin="#a4c639", shirt="#6b3f2a", pants="#4e3b2b", shoes="#2b1d12", eyes="#ffea00",
                     mouth="#ff6d00", sleeves=False, belly="#ff5722")
# The armour is light steel (or army olive) over dark clothes, so the pieces that the first shots
# knock off read at a glance.
ARMORED_LOOKS = {
    "Armored_A": (Look(skin="#7e9a6a", shirt="#3e4a3d", pants="#2e3a2e", shoes="#1c1c1c", eyes=ZOMBIE_EYES,
                       mouth=ZOMBIE_MOUTH), "#607d8b", "#cfd8dc"),
    "Armored_B": (Look(skin="#87a070", shirt="#4d4033", pants="#3b3226", shoes="#1c1c1c", eyes=ZOMBIE_EYES,
                       mouth=ZOMBIE_MOUTH), "#78834a", "#d7c98f"),
}


def exploder_pustules():
    """Glowing blisters on the bloated belly and back: the kind that must be shot far away."""
    spots = [(0.0, 0.1, 0.42), (0.16, 0.18, 0.36), (-0.18, 0.06, 0.36), (0.1, -0.04, 0.4),
             (-0.06, 0.24, 0.34), (0.2, 0.02, -0.12), (-0.22, 0.16, -0.1)]
    sizes = [0.14, 0.1, 0.12, 0.08, 0.09, 0.1, 0.11]
    return tuple(mesh(f"Pustule{i + 1}", "Sphere", "#ff9100" if i % 2 == 0 else "#ffd600", position=spot,
                      scale=(size, size, size), cast_shadows=False)
                 for i, (spot, size) in enumerate(zip(spots, sizes)))


PAD = (0.18, 0.07, 0.22)


def armour_pieces(build, plate, trim):
    """The body armour around the chest ("Armor") and the helmet on the head ("Helmet")."""
    chest_w, chest_h, chest_d = build.chest
    vest = node("Armor", children=[
        mesh("Vest", "Box", plate, position=(0, chest_h * 0.48, 0),
             scale=(chest_w * 1.12, chest_h * 0.98, chest_d * 1.3)),
        mesh("Plate", "Box", trim, position=(0, chest_h * 0.55, chest_d * 0.66),
             scale=(chest_w * 0.7, chest_h * 0.6, 0.04)),
        mesh("LeftPad", "Box", plate, position=(-build.shoulder, chest_h * 0.95, 0), scale=PAD),
        mesh("RightPad", "Box", plate, position=(build.shoulder, chest_h * 0.95, 0), scale=PAD)])
    width, height, depth = build.head
    helmet = node("Helmet", children=[
        mesh("Shell", "Sphere", plate, position=(0, height * 0.8, -0.01),
             scale=(width * 1.3, height * 0.8, depth * 1.3)),
        mesh("Brim", "Box", trim, position=(0, height * 0.62, 0), scale=(width * 1.32, 0.03, depth * 1.32)),
        mesh("Visor", "Box", "#1c2429", position=(0, height * 0.55, depth * 0.6),
             scale=(width * 0.9, 0.06, 0.03), cast_shadows=False)])
    return vest, helmet


def zombie_skins():
    skins = {}
    for name, look in WALKER_LOOKS.items():
        skins[name] = model(WALKER_BUILD, look, hit_zones=True, layer="Enemy", components=[animator("Walker")])
    for name, look in RUNNER_LOOKS.items():
        skins[name] = model(RUNNER_BUILD, look, hit_zones=True, layer="Enemy", components=[animator("Runner")])
    skins["Exploder_A"] = model(EXPLODER_BUILD, replace(EXPLODER_LOOK, extras=exploder_pustules()),
                                hit_zones=True, layer="Enemy", components=[animator("Exploder")])
    for name, (look, plate, trim) in ARMORED_LOOKS.items():
        vest, helmet = armour_pieces(ARMORED_BUILD, plate, trim)
        skins[name] = model(ARMORED_BUILD, look, hit_zones=True, chest_extras=[vest], head_extras=[helmet],
                            layer="Enemy", components=[animator("Armored")])
    return {f"templates/enemies/skins/{name}.json": template_file(root) for name, root in skins.items()}


# The zombie kinds: the root carries the controller (and the armour for the armoured kind), the
# built-in model is an instance of the kind's first skin.
KINDS = {
    "Walker": ("Walker_A", 2.15, None),
    "Runner": ("Runner_A", 2.25, None),
    "Exploder": ("Exploder_A", 2.0, None),
    "Armored": ("Armored_A", 2.3, "configs/ArmorSet/Light.json"),
}


def zombie(kind):
    skin, bar_height, armor_set = KINDS[kind]
    components = [component("EnemyController", {
        "_configs": f"configs/EnemyConfigs/{kind}.json",
        "_hitParticle": HIT,
        "_headHitParticle": HEAD_HIT,
        "_appearParticle": APPEAR,
        "_healthbarPoint": f"{kind}/HealthbarPoint"}),
        # Speed comes from the kind's tuning at Init; the radius keeps a crowd shoulder to shoulder.
        component("NavMeshAgent", {"radius": 0.35, "height": 1.9, "acceleration": 10.0,
                                   "angularSpeed": 540.0})]
    if armor_set:
        components.append(component("ArmorData", {"IsArmoredHead": True, "IsArmoredTorso": True,
                                                   "_armorSet": armor_set}))
    root = node(kind, layer="Enemy", components=components, children=[
        instance(f"templates/enemies/skins/{skin}.json"),
        node("HealthbarPoint", position=(0, bar_height, 0))])
    return template_file(root)


def body_part_zones():
    """The head and torso hit zones that every zombie gets at Init, under its "Head" and "Spine"."""
    head_zone = node("BodyPartHead", layer="HitZone", components=[
        box_collider(center=(0, 0.13, 0.01), size=(0.3, 0.3, 0.3), trigger=True),
        component("ShootableTrigger", {"BodyPart": "Head"})])
    torso_zone = node("BodyPartTorso", layer="HitZone", components=[
        box_collider(center=(0, 0.28, 0.02), size=(0.48, 0.62, 0.34), trigger=True),
        component("ShootableTrigger", {"BodyPart": "Torso"})])
    return {"templates/enemies/BodyPartHead.json": template_file(head_zone),
            "templates/enemies/BodyPartTorso.json": template_file(torso_zone)}


def files():
    result = {"templates/PlayerCharacter.json": player_character()}
    result.update(zombie_skins())
    for kind in KINDS:
        result[f"templates/enemies/{kind}.json"] = zombie(kind)
    result.update(body_part_zones())
    return result
