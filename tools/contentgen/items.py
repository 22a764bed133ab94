"""Small templates: the coin, the ground hole, the loose armour pieces, the fight's queue limiter and
the first-pass UI pieces (health bar, curtain, board icon)."""
from .nodes import bar_along_x, box_collider, component, mesh, node, rigidbody, template_file

GOLD = "#ffc83d"


def flying_money():
    # A coin standing on its edge, so it reads as a coin from the side camera, with a raised face
    # and a bright bar on both sides, whichever way it spins.
    parts = [mesh("Coin", "Cylinder", GOLD, position=(0, 0.2, 0), scale=(0.32, 0.025, 0.32), rotation=(90, 0, 0)),
             mesh("Rim", "Cylinder", "#e0a800", position=(0, 0.2, 0), scale=(0.36, 0.018, 0.36),
                  rotation=(90, 0, 0)),
             mesh("Face", "Cylinder", "#ffd966", position=(0, 0.2, 0), scale=(0.24, 0.03, 0.24),
                  rotation=(90, 0, 0), cast_shadows=False)]
    for side, z in (("Front", -0.031), ("Back", 0.031)):
        parts.append(mesh(f"Mark{side}", "Box", "#fff3b0", position=(0, 0.2, z), scale=(0.05, 0.15, 0.01),
                          cast_shadows=False))
    return template_file(node("FlyingMoney", children=parts))


def appeared_hole():
    # The first renderer is the one that fades out once the zombie has climbed out.
    root = node("AppearedHole", children=[
        mesh("Hole", "Cylinder", "#1b120c", scale=(1.15, 0.004, 1.15), cast_shadows=False),
        mesh("Rim", "Cylinder", "#5d4037", position=(0, -0.002, 0), scale=(1.45, 0.003, 1.45),
             cast_shadows=False)])
    return template_file(root)


def helmet_piece(name, shell, trim, scale):
    collider = box_collider(center=(0, 0.1, 0), size=(0.36 * scale, 0.24 * scale, 0.38 * scale))
    # Thrown off a zombie when the armour breaks: the body flies and tumbles onto the ground.
    root = node(name, layer="Debris", components=[collider, rigidbody()], children=[
        mesh("Shell", "Sphere", shell, position=(0, 0.1, 0),
             scale=(0.34 * scale, 0.22 * scale, 0.36 * scale)),
        mesh("Brim", "Box", trim, position=(0, 0.02 * scale, 0), scale=(0.36 * scale, 0.03, 0.38 * scale))])
    return template_file(root)


def vest_piece(name, plate, trim, heavy):
    size = (0.58, 0.34, 0.38) if heavy else (0.54, 0.31, 0.34)
    children = [mesh("Vest", "Box", plate, scale=size),
                mesh("Plate", "Box", trim, position=(0, 0.01, size[2] / 2 + 0.02), scale=(0.36, 0.2, 0.04))]
    if heavy:
        children.append(mesh("BackPlate", "Box", trim, position=(0, 0.01, -size[2] / 2 - 0.02),
                             scale=(0.36, 0.2, 0.04)))
        children.append(bar_along_x("Collar", plate, 0.1, 0.4, (0, size[1] / 2, 0)))
    collider = box_collider(size=(size[0], size[1], size[2] + 0.08))
    root = node(name, layer="Debris", components=[collider, rigidbody(1.5 if heavy else 1.0)], children=children)
    return template_file(root)


def enemies_queue_limiter():
    return template_file(node("EnemiesQueueLimiter"))


def healthbar():
    """A world-space canvas a metre wide: the slider stretches the white fill, which Init tints."""
    def rect(fields=None):
        stretch = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
        stretch.update(fields or {})
        return component("RectTransform", stretch)

    def image(color):
        return component("Image", {"color": color, "raycastTarget": False})

    fill = node("Fill", components=[rect(), image("#ffffff")])
    area = node("FillArea", components=[rect({"sizeDelta": [-4, -4]})], children=[fill])
    background = node("Background", components=[rect(), image("#1a1a1acc")])
    root = node("Healthbar", scale=(0.01, 0.01, 0.01), components=[
        component("RectTransform", {"sizeDelta": [90, 12]}),
        component("Canvas", {"renderMode": "WorldSpace"}),
        component("Slider", {"fillRect": "Healthbar/FillArea/Fill"}),
        component("HealthbarContainer", {"_slider": "Healthbar", "_healthbarImage": "Healthbar/FillArea/Fill"})],
        children=[background, area])
    return template_file(root)


def files():
    return {
        "templates/FlyingMoney.json": flying_money(),
        "templates/fx/AppearedHole.json": appeared_hole(),
        "templates/armor/HelmetPiece.json": helmet_piece("HelmetPiece", "#607d8b", "#cfd8dc", 1.0),
        "templates/armor/HeavyHelmetPiece.json": helmet_piece("HeavyHelmetPiece", "#37474f", "#ffb300", 1.12),
        "templates/armor/VestPiece.json": vest_piece("VestPiece", "#607d8b", "#cfd8dc", heavy=False),
        "templates/armor/HeavyVestPiece.json": vest_piece("HeavyVestPiece", "#37474f", "#ffb300", heavy=True),
        "templates/EnemiesQueueLimiter.json": enemies_queue_limiter(),
        "templates/ui/Healthbar.json": healthbar(),
        "templates/ui/Curtain.json": template_file(node("Curtain")),
        "templates/ui/WeaponUIIcon.json": template_file(node("WeaponUIIcon")),
    }
