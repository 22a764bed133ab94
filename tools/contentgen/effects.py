"""The effects: muzzle flashes, bullet trails, hits, the appear burst, the explosion and the two
bursts of the merge board. Every effect that is spawned and forgotten removes itself once played
(stopAction Destroy); the ordinary hit effect is the exception: each zombie keeps one copy and plays
it again at every hit point."""
from .nodes import USE_PARTICLES, component, node, template_file

UP = (-90, 0, 0)  # turns an emitter's +Z up


def particles(count, lifetime, speed, size, colors, shape="Cone", angle=25.0, gravity=0.0, end_size=1.0,
              destroy=True, play_on_awake=True, duration=None, seed=0):
    start_color, end_color = colors
    fields = {
        "duration": duration if duration is not None else lifetime[1],
        "looping": False,
        "playOnAwake": play_on_awake,
        "startLifetime": list(lifetime),
        "startSpeed": list(speed),
        "startSize": list(size),
        "endSizeScale": end_size,
        "startColor": start_color,
        "endColor": end_color,
        "gravityModifier": gravity,
        "emissionRate": 0,
        "bursts": [{"time": 0, "count": count}],
        "shape": shape,
        "shapeAngle": angle,
        "maxParticles": count,
        "stopAction": "Destroy" if destroy else "None",
    }
    if seed:
        fields["randomSeed"] = seed
    return component("ParticleSystem", fields)


def effect(name, system, rotation=None, children=None):
    """The root's system is the one that plays longest: when it stops, the root removes itself and
    its children with it."""
    if not USE_PARTICLES:
        return template_file(node(name, rotation=rotation))
    return template_file(node(name, rotation=rotation, components=[system], children=children))


def trail(name, width, color):
    line = component("LineRenderer", {"positions": [[0, 0, 0], [0, 0, 0]], "startWidth": width,
                                      "endWidth": round(width * 0.4, 3), "startColor": color,
                                      "endColor": color[:7] + "40"})
    return template_file(node(name, components=[line] if USE_PARTICLES else None))


FLASH = ("#fff59d", "#ff6f0000")

# name: (count, lifetime, speed, size, cone half angle)
MUZZLES = {
    "Pistol": (6, (0.04, 0.07), (1.5, 3.0), (0.06, 0.12), 18),
    "Shotgun": (14, (0.05, 0.09), (2.0, 4.0), (0.1, 0.18), 32),
    "Smg": (5, (0.03, 0.05), (1.5, 3.0), (0.05, 0.1), 16),
    "Rifle": (8, (0.04, 0.07), (2.0, 4.0), (0.08, 0.14), 15),
    "MachineGun": (10, (0.04, 0.07), (2.5, 4.5), (0.1, 0.16), 16),
    "Sniper": (18, (0.06, 0.1), (3.0, 6.0), (0.14, 0.24), 12),
}


def files():
    result = {}
    for name, (count, lifetime, speed, size, angle) in MUZZLES.items():
        result[f"templates/fx/muzzle/{name}.json"] = effect(
            f"Muzzle{name}", particles(count, lifetime, speed, size, FLASH, angle=angle, end_size=0.3))
    result["templates/fx/BulletTrail.json"] = trail("BulletTrail", 0.025, "#fff59dff")
    result["templates/fx/BulletTrailHeavy.json"] = trail("BulletTrailHeavy", 0.06, "#ffe082ff")
    result["templates/fx/Hit.json"] = effect("Hit", particles(
        10, (0.2, 0.35), (1.5, 3.5), (0.08, 0.14), ("#d32f2f", "#6d0a0a00"), shape="Hemisphere", gravity=1.0,
        destroy=False, play_on_awake=False))
    result["templates/fx/HeadHit.json"] = effect("HeadHit", particles(
        26, (0.3, 0.6), (2.0, 5.0), (0.1, 0.18), ("#e53935", "#6d0a0a00"), shape="Sphere", gravity=1.2))
    result["templates/fx/Appear.json"] = effect("Appear", particles(
        18, (0.4, 0.8), (1.5, 3.5), (0.14, 0.28), ("#795548", "#3e272300"), shape="Hemisphere",
        gravity=1.0), UP)
    # A white-hot flash inside a ball of fire that rolls out into smoke: the danger the player was
    # warned of.
    flash = node("Flash", components=[particles(
        14, (0.25, 0.45), (0.5, 2.0), (0.8, 1.4), ("#fffde7", "#ff6d0000"), shape="Sphere", end_size=1.4,
        destroy=False, seed=7)])
    result["templates/fx/ZombieExplosion.json"] = effect("ZombieExplosion", particles(
        60, (0.4, 0.9), (3.0, 8.0), (0.3, 0.7), ("#ffc400", "#3e2f2a00"), shape="Sphere", gravity=0.3,
        end_size=1.8), children=[flash])
    result["templates/fx/MergeFX.json"] = effect("MergeFX", particles(
        24, (0.3, 0.6), (1.0, 3.0), (0.08, 0.16), ("#ffd54f", "#fff8e100"), shape="Sphere", end_size=0.2))
    result["templates/fx/CharacterUpgradeFX.json"] = effect("CharacterUpgradeFX", particles(
        30, (0.5, 0.9), (1.5, 3.0), (0.1, 0.2), ("#4dd0e1", "#e0f7fa00"), angle=35, gravity=-0.2,
        end_size=0.4), UP)
    return result
