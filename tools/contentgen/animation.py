"""The animation clips and animator graphs of the player and the zombies (content/animation/).

Clip curves are turns (Euler degrees) and moves (metres) away from each bone's rest pose, so one
clip fits every build of the humanoid skeleton (tools/contentgen/characters.py). Axes as the model
sees them: a leg or arm hanging down swings forward with a negative turn about X, the spine leans
forward with a positive one, a lower leg bends back with a positive one.

Looping clips are written with tangents taken across the loop's seam, so a cycle has no kink where
it starts again.
"""

CLIPS = "animation/clips"
ZOMBIE_WALKS = 4
ZOMBIE_DEATHS = 4


def _num(value):
    rounded = round(float(value), 3)
    return int(rounded) if rounded == int(rounded) else rounded


def _curve(keys, length, loop):
    """keys: [(time, value)] in time order; a loop's last key should repeat its first."""
    result = []
    count = len(keys)
    for i, (time, value) in enumerate(keys):
        if count == 1:
            result.append([_num(time), _num(value)])
            continue
        if loop:
            prev_t, prev_v = keys[i - 1] if i > 0 else (keys[-2][0] - length, keys[-2][1])
            next_t, next_v = keys[i + 1] if i + 1 < count else (keys[1][0] + length, keys[1][1])
        else:
            prev_t, prev_v = keys[max(i - 1, 0)]
            next_t, next_v = keys[min(i + 1, count - 1)]
            if i == 0 or i == count - 1:
                result.append([_num(time), _num(value), 0, 0])
                continue
        slope = (next_v - prev_v) / (next_t - prev_t)
        result.append([_num(time), _num(value), _num(slope), _num(slope)])
    return result


def cycle(length, values):
    """Evenly spaced values over a loop; the first is repeated at the end."""
    step = length / len(values)
    return [(i * step, v) for i, v in enumerate(values)] + [(length, values[0])]


def clip(length, bones, loop=True, events=()):
    """bones: {bone: {"rotationX": keys, ...}} with keys [(time, value)]."""
    result = {"length": _num(length), "loop": loop, "bones": []}
    for name, curves in bones.items():
        bone = {"name": name}
        for field, keys in curves.items():
            bone[field] = _curve(keys, length, loop)
        result["bones"].append(bone)
    if events:
        result["events"] = [{"time": _num(t), "function": f} for t, f in events]
    return result


def keys(*pairs):
    return list(pairs)


# --- zombies -------------------------------------------------------------------------------------

WALK = 1.2  # seconds per cycle at a speed multiplier of 1


def zombie_idle():
    n = 2.4
    return clip(n, {
        "Spine": {"rotationX": cycle(n, [2, 5, 2, -1]), "rotationZ": cycle(n, [0, 2, 0, -2])},
        "Chest": {"rotationY": cycle(n, [0, 4, 0, -4])},
        "Head": {"rotationZ": cycle(n, [-6, 0, 6, 0]), "rotationX": cycle(n, [4, 8, 4, 0])},
        "LeftUpperArm": {"rotationX": cycle(n, [0, 6, 0, -4])},
        "RightUpperArm": {"rotationX": cycle(n, [0, -4, 0, 6])},
        "Hips": {"positionY": cycle(n, [0, -0.015, 0, -0.015])},
    })


def zombie_walk(variant):
    """Four shambles: a plain drag, a limp, a hunched lurch and a swaying stagger."""
    n = WALK
    stride, knee, roll, lean, arm, bob, yaw = [
        (24, 30, 5, 0, 8, 0.035, 6),
        (18, 20, 10, 4, 5, 0.06, 4),
        (20, 34, 4, 14, 16, 0.04, 8),
        (16, 26, 12, 6, 10, 0.03, 10),
    ][variant]
    left = [-stride, 0, stride, 0]
    right = [stride, 0, -stride, 0]
    if variant == 1:
        # The left leg drags stiffly; the body drops onto the good leg.
        left = [-stride * 0.4, 0, stride * 0.4, 0]
    bones = {
        "LeftUpperLeg": {"rotationX": cycle(n, left)},
        "RightUpperLeg": {"rotationX": cycle(n, right)},
        "LeftLowerLeg": {"rotationX": cycle(n, [knee * (0.3 if variant == 1 else 1), 0, 5, knee * 0.6])},
        "RightLowerLeg": {"rotationX": cycle(n, [5, knee * 0.6, knee, 0])},
        "Hips": {"positionY": cycle(n, [0, -bob, 0, -bob * (1.8 if variant == 1 else 1)]),
                 "rotationY": cycle(n, [yaw, 0, -yaw, 0]),
                 "rotationZ": cycle(n, [0, roll * 0.5, 0, -roll * 0.5])},
        "Spine": {"rotationX": cycle(n, [lean, lean + 3, lean, lean + 3]),
                  "rotationZ": cycle(n, [0, -roll, 0, roll])},
        "Head": {"rotationZ": cycle(n, [roll, 0, -roll, 0]), "rotationX": cycle(n, [0, 6, 0, 6])},
        "LeftUpperArm": {"rotationX": cycle(n, [arm, 0, -arm, 0]), "rotationZ": cycle(n, [0, -3, 0, 3])},
        "RightUpperArm": {"rotationX": cycle(n, [-arm, 0, arm, 0]), "rotationZ": cycle(n, [0, 3, 0, -3])},
        "LeftLowerArm": {"rotationX": cycle(n, [0, -arm, 0, arm * 0.5])},
        "RightLowerArm": {"rotationX": cycle(n, [arm * 0.5, 0, -arm, 0])},
    }
    if variant == 2:
        bones["Chest"] = {"rotationX": cycle(n, [8, 12, 8, 12])}
    return clip(n, bones)


def zombie_attack(variant):
    """A two-armed swipe down onto the target, or a lunge to bite; the blow raises the event."""
    if variant == 0:
        n, blow = 1.0, 0.45
        return clip(n, {
            "Spine": {"rotationX": keys((0, 0), (0.3, -12), (0.45, 28), (0.7, 20), (n, 0))},
            "Chest": {"rotationX": keys((0, 0), (0.3, -8), (0.45, 14), (n, 0))},
            "LeftUpperArm": {"rotationX": keys((0, 0), (0.3, -70), (0.45, 40), (0.7, 30), (n, 0))},
            "RightUpperArm": {"rotationX": keys((0, 0), (0.3, -75), (0.45, 35), (0.7, 28), (n, 0))},
            "LeftLowerArm": {"rotationX": keys((0, 0), (0.3, -40), (0.45, 0), (n, 0))},
            "RightLowerArm": {"rotationX": keys((0, 0), (0.3, -40), (0.45, 0), (n, 0))},
            "Hips": {"positionZ": keys((0, 0), (0.3, -0.06), (0.45, 0.18), (0.7, 0.12), (n, 0)),
                     "positionY": keys((0, 0), (0.3, 0.02), (0.45, -0.08), (n, 0))},
            "LeftUpperLeg": {"rotationX": keys((0, 0), (0.45, -28), (0.7, -20), (n, 0))},
            "RightUpperLeg": {"rotationX": keys((0, 0), (0.45, 18), (n, 0))},
            "LeftLowerLeg": {"rotationX": keys((0, 0), (0.45, 30), (n, 0))},
            "Head": {"rotationX": keys((0, 0), (0.3, -15), (0.45, 10), (n, 0))},
        }, loop=False, events=[(blow, "RaiseAttackEvent")])
    n, blow = 1.1, 0.55
    return clip(n, {
        "Hips": {"positionZ": keys((0, 0), (0.35, -0.1), (0.55, 0.3), (0.8, 0.22), (n, 0)),
                 "positionY": keys((0, 0), (0.35, -0.06), (0.55, -0.1), (n, 0))},
        "Spine": {"rotationX": keys((0, 0), (0.35, -6), (0.55, 24), (0.8, 18), (n, 0))},
        "Chest": {"rotationY": keys((0, 0), (0.35, -14), (0.55, 10), (n, 0))},
        "Neck": {"rotationX": keys((0, 0), (0.35, -10), (0.55, 20), (n, 0))},
        "Head": {"rotationX": keys((0, 0), (0.35, -20), (0.55, 12), (n, 0))},
        "LeftUpperArm": {"rotationX": keys((0, 0), (0.35, -20), (0.55, -10), (n, 0)),
                         "rotationZ": keys((0, 0), (0.35, -35), (0.55, 12), (n, 0))},
        "RightUpperArm": {"rotationX": keys((0, 0), (0.35, -20), (0.55, -10), (n, 0)),
                          "rotationZ": keys((0, 0), (0.35, 35), (0.55, -12), (n, 0))},
        "LeftUpperLeg": {"rotationX": keys((0, 0), (0.35, 12), (0.55, -35), (0.8, -25), (n, 0))},
        "LeftLowerLeg": {"rotationX": keys((0, 0), (0.35, 20), (0.55, 40), (n, 0))},
        "RightUpperLeg": {"rotationX": keys((0, 0), (0.55, 22), (n, 0))},
        "RightLowerLeg": {"rotationX": keys((0, 0), (0.35, 25), (0.55, 10), (n, 0))},
    }, loop=False, events=[(blow, "RaiseAttackEvent")])


DROP = -0.82  # the hips' fall from standing to lying, for the shipped builds


def zombie_death(variant):
    """Backward, onto the face, to the knees and over, and a spin onto the side."""
    if variant == 0:
        n = 1.2
        return clip(n, {
            "Hips": {"rotationX": keys((0, 0), (0.2, -8), (0.8, -88), (0.95, -82), (n, -88)),
                     "positionY": keys((0, 0), (0.2, -0.05), (0.8, DROP), (0.95, DROP + 0.05), (n, DROP)),
                     "positionZ": keys((0, 0), (0.8, -0.35), (n, -0.38))},
            "Spine": {"rotationX": keys((0, 0), (0.2, -12), (0.8, -4), (n, 0))},
            "Head": {"rotationX": keys((0, 0), (0.2, -25), (0.8, 10), (n, -8))},
            "LeftUpperArm": {"rotationX": keys((0, 0), (0.3, -40), (0.8, -60), (n, -70)),
                             "rotationZ": keys((0, 0), (0.8, -40), (n, -50))},
            "RightUpperArm": {"rotationX": keys((0, 0), (0.3, -45), (0.8, -60), (n, -75)),
                              "rotationZ": keys((0, 0), (0.8, 40), (n, 50))},
            "LeftUpperLeg": {"rotationX": keys((0, 0), (0.3, -20), (0.8, -10), (n, 0))},
            "LeftLowerLeg": {"rotationX": keys((0, 0), (0.3, 30), (0.8, 10), (n, 5))},
            "RightLowerLeg": {"rotationX": keys((0, 0), (0.5, 20), (n, 30))},
        }, loop=False)
    if variant == 1:
        n = 1.4
        return clip(n, {
            "Hips": {"rotationX": keys((0, 0), (0.4, 10), (1.0, 86), (1.1, 80), (n, 86)),
                     "positionY": keys((0, 0), (0.4, -0.25), (1.0, DROP + 0.04), (1.1, DROP + 0.08), (n, DROP + 0.04)),
                     "positionZ": keys((0, 0), (0.4, 0.05), (1.0, 0.45), (n, 0.48))},
            "LeftUpperLeg": {"rotationX": keys((0, 0), (0.4, -45), (1.0, -10), (n, -5))},
            "RightUpperLeg": {"rotationX": keys((0, 0), (0.4, -40), (1.0, -5), (n, 0))},
            "LeftLowerLeg": {"rotationX": keys((0, 0), (0.4, 70), (1.0, 20), (n, 25))},
            "RightLowerLeg": {"rotationX": keys((0, 0), (0.4, 65), (1.0, 15), (n, 10))},
            "Spine": {"rotationX": keys((0, 0), (0.4, 15), (1.0, 0), (n, 0))},
            "Head": {"rotationY": keys((0, 0), (1.0, 70), (n, 80)), "rotationX": keys((0, 0), (0.4, 20), (n, -10))},
            "LeftUpperArm": {"rotationX": keys((0, 0), (0.6, -20), (1.0, 60), (n, 80)),
                             "rotationZ": keys((0, 0), (1.0, -30), (n, -35))},
            "RightUpperArm": {"rotationX": keys((0, 0), (0.6, -25), (1.0, 55), (n, 75)),
                              "rotationZ": keys((0, 0), (1.0, 30), (n, 35))},
        }, loop=False)
    if variant == 2:
        n = 1.6
        return clip(n, {
            "Hips": {"positionY": keys((0, 0), (0.5, -0.42), (0.7, -0.4), (1.3, DROP + 0.02), (n, DROP)),
                     "rotationZ": keys((0, 0), (0.7, 5), (1.3, 84), (1.45, 78), (n, 84)),
                     "rotationX": keys((0, 0), (0.5, 12), (1.3, 20), (n, 20))},
            "LeftUpperLeg": {"rotationX": keys((0, 0), (0.5, -60), (1.3, -50), (n, -55))},
            "RightUpperLeg": {"rotationX": keys((0, 0), (0.5, -55), (1.3, -40), (n, -45))},
            "LeftLowerLeg": {"rotationX": keys((0, 0), (0.5, 110), (1.3, 90), (n, 95))},
            "RightLowerLeg": {"rotationX": keys((0, 0), (0.5, 105), (1.3, 80), (n, 85))},
            "Spine": {"rotationX": keys((0, 0), (0.5, 25), (0.7, 30), (1.3, 10), (n, 10))},
            "Head": {"rotationX": keys((0, 0), (0.5, 30), (n, 15)), "rotationZ": keys((0, 0), (1.3, -20), (n, -25))},
            "LeftUpperArm": {"rotationX": keys((0, 0), (0.5, 60), (1.3, 40), (n, 45))},
            "RightUpperArm": {"rotationX": keys((0, 0), (0.5, 65), (1.3, 20), (n, 10)),
                              "rotationZ": keys((0, 0), (1.3, 40), (n, 45))},
        }, loop=False)
    n = 1.3
    return clip(n, {
        "Hips": {"rotationY": keys((0, 0), (0.5, 70), (1.0, 95), (n, 100)),
                 "rotationZ": keys((0, 0), (0.3, 5), (1.0, -86), (1.12, -80), (n, -86)),
                 "positionY": keys((0, 0), (0.3, -0.08), (1.0, DROP + 0.02), (1.12, DROP + 0.07), (n, DROP + 0.02)),
                 "positionX": keys((0, 0), (1.0, -0.35), (n, -0.38))},
        "Spine": {"rotationZ": keys((0, 0), (0.3, 15), (1.0, -5), (n, 0))},
        "Head": {"rotationZ": keys((0, 0), (0.3, 25), (1.0, -15), (n, -10))},
        "LeftUpperArm": {"rotationZ": keys((0, 0), (0.5, -50), (1.0, -80), (n, -85)),
                         "rotationX": keys((0, 0), (0.5, 30), (n, 60))},
        "RightUpperArm": {"rotationZ": keys((0, 0), (0.5, 60), (1.0, 30), (n, 20)),
                          "rotationX": keys((0, 0), (0.5, 40), (n, 50))},
        "LeftUpperLeg": {"rotationZ": keys((0, 0), (1.0, -15), (n, -20))},
        "RightUpperLeg": {"rotationX": keys((0, 0), (0.4, -30), (1.0, -20), (n, -25))},
        "RightLowerLeg": {"rotationX": keys((0, 0), (0.4, 50), (1.0, 40), (n, 45))},
    }, loop=False)


# The walk's speed per kind: MovementSpeedMultiplier is the kind's MovementSpeed, so this gives
# each kind its cadence (seconds per stride cycle) at its own speed.
KIND_CADENCE = {"Walker": (1.4, 1.1), "Runner": (3.6, 0.55), "Exploder": (1.9, 1.3), "Armored": (1.15, 1.25)}


def param(name, kind, default=None):
    result = {"name": name, "type": kind}
    if default is not None:
        result["default"] = default
    return result


def cond(parameter, mode="If", threshold=None):
    result = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        result["threshold"] = threshold
    return result


def go(source, target, duration, conditions=(), exit_time=None):
    result = {"from": source, "to": target, "duration": duration}
    if exit_time is not None:
        result["hasExitTime"] = True
        result["exitTime"] = exit_time
    if conditions:
        result["conditions"] = list(conditions)
    return result


def band(parameter, index, count):
    """Conditions that hold where a whole-number parameter is `index` (of 0 to count - 1)."""
    result = []
    if index > 0:
        result.append(cond(parameter, "Greater", index - 0.5))
    if index < count - 1:
        result.append(cond(parameter, "Less", index + 0.5))
    return result


def zombie_graph(kind):
    movement, cadence = KIND_CADENCE[kind]
    walk_speed = round(WALK / cadence / movement, 3)
    walk = {"name": "Walk", "blendParameter": "WalkRandom",
            "blend": [{"clip": f"{CLIPS}/ZombieWalk{i}.json", "threshold": i} for i in range(ZOMBIE_WALKS)],
            "speed": walk_speed, "speedParameter": "MovementSpeedMultiplier"}
    states = [{"name": "Idle", "clip": f"{CLIPS}/ZombieIdle.json"}, walk]
    states += [{"name": f"Attack{i}", "clip": f"{CLIPS}/ZombieAttack{i}.json"} for i in range(2)]
    states += [{"name": f"Death{i}", "clip": f"{CLIPS}/ZombieDeath{i}.json"} for i in range(ZOMBIE_DEATHS)]
    transitions = [go("Idle", "Walk", 0.25, [cond("IsMoving")]),
                   go("Walk", "Idle", 0.25, [cond("IsMoving", "IfNot")])]
    for i in range(2):
        transitions.append(go("Any", f"Attack{i}", 0.12,
                              [cond("AttackTrigger"), cond("IsDead", "IfNot")] + band("AttackRandom", i, 2)))
        transitions.append(go(f"Attack{i}", "Walk", 0.2, [cond("IsMoving")], exit_time=1))
        transitions.append(go(f"Attack{i}", "Idle", 0.2, [cond("IsMoving", "IfNot")], exit_time=1))
    for i in range(ZOMBIE_DEATHS):
        transitions.append(go("Any", f"Death{i}", 0.15, [cond("IsDead")] + band("DeathRandom", i, ZOMBIE_DEATHS)))
    return {
        "parameters": [param("IsMoving", "Bool"), param("WalkRandom", "Float"),
                       param("MovementSpeedMultiplier", "Float", 1), param("AttackRandom", "Float"),
                       param("AttackTrigger", "Trigger"), param("DeathRandom", "Float"), param("IsDead", "Bool")],
        "layers": [{"name": "Base", "defaultState": "Idle", "states": states, "transitions": transitions}],
    }


# --- the player ----------------------------------------------------------------------------------

def player_idle():
    n = 3.0
    return clip(n, {
        "Chest": {"rotationX": cycle(n, [0, 2, 0, -1])},
        "Spine": {"rotationZ": cycle(n, [0, 1, 0, -1])},
        "Head": {"rotationY": cycle(n, [0, 5, 0, -5])},
        "Hips": {"positionY": cycle(n, [0, -0.01, 0, -0.01])},
    })


def player_aiming():
    """The legs set apart in a firing stance."""
    n = 2.0
    return clip(n, {
        "LeftUpperLeg": {"rotationX": cycle(n, [-12, -12]), "rotationZ": cycle(n, [-6, -6])},
        "RightUpperLeg": {"rotationX": cycle(n, [10, 10]), "rotationZ": cycle(n, [6, 6])},
        "LeftLowerLeg": {"rotationX": cycle(n, [12, 12])},
        "RightLowerLeg": {"rotationX": cycle(n, [8, 8])},
        "Hips": {"positionY": cycle(n, [-0.03, -0.04])},
    })


def player_run():
    n = 0.66
    return clip(n, {
        "LeftUpperLeg": {"rotationX": cycle(n, [-40, 0, 35, 0])},
        "RightUpperLeg": {"rotationX": cycle(n, [35, 0, -40, 0])},
        "LeftLowerLeg": {"rotationX": cycle(n, [20, 70, 15, 10])},
        "RightLowerLeg": {"rotationX": cycle(n, [15, 10, 20, 70])},
        "Hips": {"positionY": cycle(n, [0, -0.05, 0, -0.05]), "rotationY": cycle(n, [-6, 0, 6, 0])},
        "Spine": {"rotationX": cycle(n, [10, 12, 10, 12]), "rotationY": cycle(n, [5, 0, -5, 0])},
    })


def player_aim():
    """The upper body held on the weapon; the rig turns it to the target."""
    n = 2.0
    return clip(n, {
        "Spine": {"rotationX": cycle(n, [4, 5])},
        "Chest": {"rotationX": cycle(n, [2, 2.5])},
    })


def player_recoil():
    """One shot's kick: the shoulders and the gun arm thrown up and back, then settling. The rig
    aims the upper arm back at the target, so the forearm's few degrees are the muzzle's rise."""
    n = 0.25
    return clip(n, {
        "Spine": {"rotationX": keys((0, 4), (0.05, -6), (n, 4))},
        "Chest": {"rotationX": keys((0, 2), (0.05, -8), (n, 2))},
        "RightUpperArm": {"rotationX": keys((0, 0), (0.05, -14), (n, 0))},
        "RightLowerArm": {"rotationX": keys((0, 0), (0.05, -4), (n, 0))},
        "Head": {"rotationX": keys((0, 0), (0.06, -6), (n, 0))},
    }, loop=False)


def player_death():
    n = 1.3
    drop = -0.85
    return clip(n, {
        "Hips": {"rotationX": keys((0, 0), (0.25, 10), (0.9, -86), (1.05, -80), (n, -86)),
                 "positionY": keys((0, 0), (0.25, -0.2), (0.9, drop), (1.05, drop + 0.05), (n, drop)),
                 "positionZ": keys((0, 0), (0.9, -0.4), (n, -0.42))},
        "LeftLowerLeg": {"rotationX": keys((0, 0), (0.25, 50), (0.9, 10), (n, 15))},
        "RightLowerLeg": {"rotationX": keys((0, 0), (0.25, 45), (0.9, 20), (n, 25))},
        "LeftUpperLeg": {"rotationX": keys((0, 0), (0.25, -30), (0.9, -5), (n, 0))},
        "RightUpperLeg": {"rotationX": keys((0, 0), (0.25, -25), (0.9, -10), (n, -5))},
        "Spine": {"rotationX": keys((0, 0), (0.25, 20), (0.9, -5), (n, 0))},
        "Head": {"rotationX": keys((0, 0), (0.25, 20), (0.9, -20), (n, -10))},
        "RightUpperArm": {"rotationX": keys((0, 0), (0.9, 30), (n, 40)), "rotationZ": keys((0, 0), (0.9, 40), (n, 50))},
        "LeftUpperArm": {"rotationX": keys((0, 0), (0.9, 20), (n, 30)), "rotationZ": keys((0, 0), (0.9, -40), (n, -45))},
    }, loop=False)


def player_graph():
    base = {"name": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": f"{CLIPS}/PlayerIdle.json"},
        {"name": "Aiming", "clip": f"{CLIPS}/PlayerAiming.json"},
        {"name": "Run", "clip": f"{CLIPS}/PlayerRun.json"},
        {"name": "Death", "clip": f"{CLIPS}/PlayerDeath.json"}],
        "transitions": [
            go("Any", "Death", 0.15, [cond("IsDead")]),
            go("Idle", "Run", 0.15, [cond("IsRunning")]),
            go("Idle", "Aiming", 0.2, [cond("IsShooting")]),
            go("Run", "Aiming", 0.2, [cond("IsShooting"), cond("IsRunning", "IfNot")]),
            go("Run", "Idle", 0.2, [cond("IsRunning", "IfNot")]),
            go("Aiming", "Run", 0.15, [cond("IsRunning")]),
            go("Aiming", "Idle", 0.25, [cond("IsShooting", "IfNot")])]}
    fire = {"name": "Fire", "blendParameter": "FiringRecoilAnimationPower", "blend": [
        {"clip": f"{CLIPS}/PlayerAim.json", "threshold": 0},
        {"clip": f"{CLIPS}/PlayerRecoil.json", "threshold": 1}]}
    upper = {"name": "UpperBody", "mask": ["Spine"], "defaultState": "Empty", "states": [
        {"name": "Empty"},
        {"name": "Aim", "clip": f"{CLIPS}/PlayerAim.json"},
        fire],
        "transitions": [
            go("Any", "Empty", 0.1, [cond("IsDead")]),
            go("Empty", "Aim", 0.2, [cond("IsShooting"), cond("IsDead", "IfNot")]),
            go("Aim", "Empty", 0.2, [cond("IsShooting", "IfNot")]),
            go("Aim", "Fire", 0.03, [cond("FiringTrigger")]),
            go("Fire", "Fire", 0.03, [cond("FiringTrigger")]),
            go("Fire", "Empty", 0.2, [cond("IsShooting", "IfNot")]),
            go("Fire", "Aim", 0.1, exit_time=1)]}
    return {
        "parameters": [param("IsRunning", "Bool"), param("IsShooting", "Bool"), param("IsDead", "Bool"),
                       param("FiringTrigger", "Trigger"), param("FiringRecoilAnimationPower", "Float", 1)],
        "layers": [base, upper],
    }


def files():
    result = {f"{CLIPS}/ZombieIdle.json": zombie_idle()}
    for i in range(ZOMBIE_WALKS):
        result[f"{CLIPS}/ZombieWalk{i}.json"] = zombie_walk(i)
    for i in range(2):
        result[f"{CLIPS}/ZombieAttack{i}.json"] = zombie_attack(i)
    for i in range(ZOMBIE_DEATHS):
        result[f"{CLIPS}/ZombieDeath{i}.json"] = zombie_death(i)
    result.update({
        f"{CLIPS}/PlayerIdle.json": player_idle(),
        f"{CLIPS}/PlayerAiming.json": player_aiming(),
        f"{CLIPS}/PlayerRun.json": player_run(),
        f"{CLIPS}/PlayerAim.json": player_aim(),
        f"{CLIPS}/PlayerRecoil.json": player_recoil(),
        f"{CLIPS}/PlayerDeath.json": player_death(),
        "animation/Player.json": player_graph(),
    })
    for kind in KIND_CADENCE:
        result[f"animation/{kind}.json"] = zombie_graph(kind)
    return result
