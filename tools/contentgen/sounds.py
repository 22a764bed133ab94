"""The game's sound effects, each a recipe of the synthesiser, and the table of how each plays
(audio/Sounds.json): loudness, random variation, priority for a voice, the cap on plays at once, and
for sounds in the world the distance up to which they keep their full loudness.

Every effect is normalised to the same felt loudness (the RMS of its loudest 20 ms) before the
table's volume applies, so the table says how loud a sound sits in the mix, not how it was made.
"""
import math

from . import synth as s

LEVEL = 0.25  # the loudness every effect is normalised to (about -12 dBFS RMS)


# --- shots -----------------------------------------------------------------------------------------

def shot(seed, body_hz, body_drop, crack_hz, length, crack=1.0, body=1.0, tail=0.0, grit=2.0, echo_delay=0.09):
    """A shot: a bright crack of band-passed noise, a body of dropping low tone and darker noise, and
    for the long guns a tail of echoes."""
    crack_part = s.envelope(s.bandpass(s.noise(length, seed), crack_hz, 0.8), 0.0005, 0.012)
    body_tone = s.envelope(s.tone(length, s.glide(body_hz, body_hz * body_drop, 0.08)), 0.001, length * 0.25)
    body_noise = s.envelope(s.lowpass(s.noise(length, seed + 1), body_hz * 6), 0.001, length * 0.18)
    out = s.mix(s.gain(crack_part, 1.4 * crack), s.gain(body_tone, 0.9 * body), s.gain(body_noise, 0.8 * body))
    out = s.drive(out, grit)
    if tail:
        out = s.echo(out, echo_delay, tail, 4, 1800.0)
    return s.fade_tail(out)


def shot_pistol():
    return shot(11, 170, 0.45, 2600, 0.22)


def shot_heavy_pistol():
    return shot(12, 120, 0.4, 1900, 0.32, body=1.3, tail=0.25, grit=2.6)


def shot_smg():
    return shot(13, 210, 0.5, 3200, 0.12, body=0.8, grit=1.8)


def shot_rifle():
    return shot(14, 140, 0.4, 2300, 0.38, crack=1.3, tail=0.3, grit=2.4)


def shot_shotgun():
    return shot(15, 85, 0.45, 1400, 0.5, crack=0.8, body=1.6, tail=0.35, grit=3.0, echo_delay=0.11)


def shot_machine_gun():
    return shot(16, 130, 0.45, 2100, 0.16, body=1.1, grit=2.8)


def shot_sniper():
    return shot(17, 100, 0.35, 2800, 0.75, crack=1.6, body=1.2, tail=0.45, grit=2.2, echo_delay=0.16)


def shotgun_pump():
    """Slide back, slide forward: two short scrapes of mid noise, each ending in a click."""
    def slide(seed, centre):
        scrape = s.envelope(s.bandpass(s.noise(0.09, seed), centre, 2.0), 0.01, 0.03)
        click = s.envelope(s.bandpass(s.noise(0.02, seed + 5), 4200, 3.0), 0.0005, 0.004)
        return s.mix(s.gain(scrape, 0.7), (0.06, s.gain(click, 1.2)))
    return s.fade_tail(s.mix(slide(21, 1500), (0.16, slide(23, 1100))))


# --- hits ------------------------------------------------------------------------------------------

def hit_flesh():
    thud = s.envelope(s.tone(0.16, s.glide(110, 55, 0.1)), 0.001, 0.04)
    wet = s.envelope(s.lowpass(s.noise(0.16, 31), 700), 0.001, 0.035)
    slap = s.envelope(s.bandpass(s.noise(0.05, 32), 1800, 1.2), 0.0005, 0.006)
    return s.fade_tail(s.drive(s.mix(s.gain(thud, 1.0), s.gain(wet, 1.2), s.gain(slap, 0.5)), 1.8))


def metal(seed, partials, length, decay):
    """Struck metal: inharmonic partials, the higher ones dying first, over a tick of noise."""
    parts = [s.envelope(s.tone(length, f, phase=0.1 * k), 0.0005, decay / (1 + 0.5 * k)) for k, f in enumerate(partials)]
    ring = s.mix(*[s.gain(p, 1.0 / (1 + 0.3 * k)) for k, p in enumerate(parts)])
    tick = s.envelope(s.highpass(s.noise(0.03, seed), 3000), 0.0003, 0.004)
    return s.mix(ring, s.gain(tick, 1.5))


def hit_armor():
    return s.fade_tail(metal(41, [1130, 2710, 4120, 5370], 0.35, 0.09))


def armor_clank():
    """An armour piece knocked off, hitting the ground twice."""
    first = metal(42, [640, 1510, 2390, 3660], 0.4, 0.12)
    second = s.gain(metal(43, [700, 1650, 2480], 0.3, 0.07), 0.6)
    thump = s.envelope(s.tone(0.1, s.glide(160, 70, 0.06)), 0.001, 0.03)
    return s.fade_tail(s.mix(first, (0.0, s.gain(thump, 0.6)), (0.17, second)))


def headshot_accent():
    """A bright ping on top of the hit, so a head shot is heard as better than a body shot."""
    ping = s.mix(s.envelope(s.tone(0.3, 2350), 0.001, 0.07), s.gain(s.envelope(s.tone(0.3, 3520), 0.001, 0.05), 0.5))
    crunch = s.envelope(s.bandpass(s.noise(0.06, 51), 2500, 1.5), 0.0005, 0.01)
    return s.fade_tail(s.mix(s.gain(ping, 0.8), s.gain(crunch, 0.7)))


def blow_taken():
    punch = s.envelope(s.tone(0.3, s.glide(90, 40, 0.15)), 0.001, 0.08)
    crunch = s.envelope(s.lowpass(s.noise(0.3, 61), 1200), 0.001, 0.05)
    return s.fade_tail(s.drive(s.mix(s.gain(punch, 1.2), s.gain(crunch, 0.9)), 2.5))


def heartbeat():
    """Lub-dub: a low thump with its octave and a soft knock, so a phone's small speaker carries it."""
    def beat(strength):
        low = s.envelope(s.tone(0.16, s.glide(80, 50, 0.1)), 0.004, 0.04)
        octave = s.envelope(s.tone(0.16, s.glide(160, 100, 0.1)), 0.004, 0.03)
        knock = s.envelope(s.lowpass(s.noise(0.05, 66), 900), 0.002, 0.01)
        return s.gain(s.mix(low, s.gain(octave, 0.6), s.gain(knock, 0.5)), strength)
    return s.fade_tail(s.lowpass(s.mix(beat(1.0), (0.22, beat(0.7)), (0.6, s.silence(0.1))), 1200))


def explosion():
    length = 1.4
    rumble = s.envelope(s.lowpass(s.noise(length, 71), s.glide(2500, 120, 0.9)), 0.002, 0.35)
    boom = s.envelope(s.tone(length, s.glide(70, 30, 0.5)), 0.002, 0.3)
    crack = s.envelope(s.bandpass(s.noise(0.1, 72), 1800, 0.7), 0.0005, 0.02)
    return s.fade_tail(s.drive(s.mix(s.gain(rumble, 1.4), s.gain(boom, 1.1), s.gain(crack, 1.0)), 2.0), 0.1)


# --- zombies ---------------------------------------------------------------------------------------

def voice(seed, length, pitch, formants, rasp=0.3, wobble=0.04, drop=1.0, attack=0.08, decay=0.5):
    """A throat: a saw with a slow wobble through formant band-passes, with breath noise; `drop`
    is where the pitch ends as a share of where it starts."""
    # The phase starts just before the saw's jump, so the first pulse of the throat sounds at once.
    source = s.tone(length, s.glide(pitch, pitch * drop, length), "saw", phase=0.99, vibrato=(5.0 + seed % 3, wobble))
    breath = s.lowpass(s.noise(length, seed), 2500)
    throat = s.mix(source, s.gain(breath, rasp))
    shaped = s.mix(*[s.gain(s.bandpass(throat, f, q), g) for f, q, g in formants])
    body = s.envelope(s.drive(shaped, 1.6), attack, decay, release=0.15)
    # The catch of the throat as the sound starts: a short rasp that puts the groan's start where
    # it is heard, even over music and other groans.
    catch = s.envelope(s.bandpass(s.noise(0.06, seed + 50), formants[1][0] * 1.5, 1.5), 0.002, 0.015)
    return s.fade_tail(s.mix(body, s.gain(catch, 0.8 * s.peak(body) / max(s.peak(catch), 1e-6))), 0.05)


MOAN = [(400, 4.0, 1.0), (800, 5.0, 0.6), (2400, 6.0, 0.2)]
GROWL = [(500, 3.0, 1.0), (1100, 4.0, 0.7), (2600, 5.0, 0.3)]


def groan_idle(variant):
    return voice(100 + variant, 1.1, [62, 55, 70][variant], MOAN, wobble=0.05, drop=0.85, attack=0.01, decay=0.9)


def groan_walk(variant):
    return voice(110 + variant, 0.45, [75, 68, 82][variant], MOAN, rasp=0.4, drop=0.8, attack=0.04, decay=0.25)


def groan_attack(variant):
    return voice(120 + variant, 0.5, [95, 88, 105][variant], GROWL, rasp=0.9, wobble=0.08, drop=1.15,
                 attack=0.02, decay=0.3)


def groan_die(variant):
    return voice(130 + variant, 1.2, [85, 78, 92][variant], MOAN, rasp=0.5, wobble=0.06, drop=0.45,
                 attack=0.03, decay=0.6)


# --- coins and the board ---------------------------------------------------------------------------

def chime(frequency, length=0.25, decay=0.07, brightness=0.4):
    body = s.envelope(s.tone(length, frequency), 0.001, decay)
    over = s.envelope(s.tone(length, frequency * 2.76), 0.001, decay * 0.5)
    return s.mix(body, s.gain(over, brightness))


def coin_hop():
    return s.fade_tail(s.mix(chime(1760, 0.18, 0.05), (0.04, s.gain(chime(2637, 0.16, 0.04), 0.6))))


def coins_fly_in():
    notes = [1568, 1760, 1976, 2093, 2349, 2637, 2794, 3136]
    return s.fade_tail(s.mix(*[(0.06 * i, s.gain(chime(f, 0.25, 0.05), 0.8)) for i, f in enumerate(notes)]))


def purchase():
    """A register's two bells and a little shower of coins."""
    bells = s.mix(chime(s.note("E6"), 0.4, 0.12), (0.09, chime(s.note("A6"), 0.5, 0.16)))
    shower = s.mix(*[(0.15 + 0.035 * i, s.gain(chime(2200 + 170 * (i * 7 % 5), 0.15, 0.03), 0.3)) for i in range(6)])
    return s.fade_tail(s.mix(bells, shower))


def blip(start, end, length=0.09, shape="triangle"):
    return s.envelope(s.tone(length, s.glide(start, end, length)), 0.002, length * 0.4)


def icon_pick_up():
    return s.fade_tail(s.lowpass(blip(420, 780), 4000))


def icon_drop():
    thud = s.envelope(s.tone(0.1, s.glide(180, 90, 0.05)), 0.001, 0.025)
    return s.fade_tail(s.mix(s.lowpass(blip(640, 330), 3000), s.gain(thud, 0.8)))


def icon_swap():
    return s.fade_tail(s.mix(blip(500, 700, 0.07), (0.08, blip(700, 500, 0.07))))


def icon_merge():
    """The merge at the lowest tier; the game raises its pitch by the tier it makes."""
    sparkle = s.mix(*[(0.03 * i, s.gain(chime(s.note(n), 0.35, 0.08), 0.6)) for i, n in enumerate(["C5", "E5", "G5", "C6"])])
    swell = s.envelope(s.tone(0.45, s.glide(260, 520, 0.2), "triangle"), 0.01, 0.15)
    return s.fade_tail(s.mix(s.gain(swell, 0.6), sparkle))


def bin_sound():
    crunch = s.envelope(s.bandpass(s.noise(0.35, 81), s.glide(2500, 500, 0.3), 1.0), 0.005, 0.1)
    thunk = s.envelope(s.tone(0.25, s.glide(140, 60, 0.1)), 0.001, 0.05)
    return s.fade_tail(s.mix(s.gain(crunch, 1.6), (0.08, s.gain(thunk, 0.8))))


# --- screens ---------------------------------------------------------------------------------------

def brass(frequency, length, seed=0):
    """A soft brass: a saw through a low-pass that opens as the note swells."""
    raw = s.tone(length, frequency, "saw", vibrato=(5.0, 0.004))
    opened = s.lowpass(raw, lambda t: 600 + 2400 * min(1.0, t / 0.08))
    return s.envelope(opened, 0.008, 0.5, sustain=0.5, release=0.08)


def fanfare(notes, step, hold, final_hold):
    parts = []
    for i, n in enumerate(notes):
        length = final_hold if i == len(notes) - 1 else hold
        parts.append((step * i, s.gain(brass(s.note(n), length), 0.5)))
        parts.append((step * i, s.gain(brass(s.note(n) * 1.5, length), 0.2)))
    return s.fade_tail(s.mix(*parts), 0.05)


def reveal_fanfare():
    return fanfare(["G4", "C5", "E5", "G5"], 0.11, 0.2, 0.9)


def victory_sting():
    return fanfare(["C5", "E5", "G5", "C6", "G5", "C6"], 0.13, 0.22, 1.2)


def defeat_sting():
    parts = [(0.3 * i, s.gain(brass(s.note(n), 0.5 if i < 3 else 1.3), 0.5)) for i, n in enumerate(["G4", "F#4", "F4", "E4"])]
    return s.fade_tail(s.mix(*parts), 0.1)


def button_click():
    tick = s.envelope(s.bandpass(s.noise(0.03, 91), 3000, 2.0), 0.0003, 0.004)
    knock = s.envelope(s.tone(0.05, 1200), 0.0005, 0.01)
    return s.fade_tail(s.mix(s.gain(tick, 1.0), s.gain(knock, 0.5)))


def curtain_whoosh():
    length = 0.7
    centre = lambda t: 300 + 2600 * math.sin(math.pi * min(1.0, t / length))
    air = s.bandpass(s.noise(length, 95), centre, 1.2)
    # A quick start (the curtain is moving at once) and a long fall as it settles.
    attack = s.frames(0.015)
    shaped = [x * min(1.0, i / attack) * (1.0 - i / len(air)) ** 1.5 for i, x in enumerate(air)]
    return s.fade_tail(shaped)


# --- the table -------------------------------------------------------------------------------------

def effect(name, make, volume, priority, cap, pitch=0.03, variation=0.1, distance=None):
    return {"name": name, "make": make, "volume": volume, "priority": priority, "cap": cap, "pitch": pitch,
            "variation": variation, "distance": distance}


def groans(name, make, volume, priority, cap):
    variants = [lambda v=v: make(v) for v in range(3)]
    return effect(name, variants, volume, priority, cap, 0.06, 0.15, 15.0)


EFFECTS = [
    effect("ShotPistol", shot_pistol, 0.8, 200, 4),
    effect("ShotHeavyPistol", shot_heavy_pistol, 0.85, 200, 4),
    effect("ShotSmg", shot_smg, 0.7, 200, 5),
    effect("ShotRifle", shot_rifle, 0.8, 200, 4),
    effect("ShotShotgun", shot_shotgun, 0.9, 200, 3),
    effect("ShotMachineGun", shot_machine_gun, 0.75, 200, 5),
    effect("ShotSniper", shot_sniper, 0.9, 200, 2),
    effect("ShotgunPump", shotgun_pump, 0.6, 190, 1, pitch=0.02),
    effect("HitFlesh", hit_flesh, 0.7, 150, 6, distance=14.0),
    effect("HitArmor", hit_armor, 0.6, 150, 4, pitch=0.05, distance=14.0),
    effect("ArmorClank", armor_clank, 0.7, 160, 3, pitch=0.05, distance=14.0),
    effect("HeadshotAccent", headshot_accent, 0.6, 170, 3, pitch=0.02),
    effect("BlowTaken", blow_taken, 0.9, 210, 2),
    effect("Heartbeat", heartbeat, 0.8, 210, 1, pitch=0.0, variation=0.0),
    effect("Explosion", explosion, 1.0, 220, 3, pitch=0.05, distance=16.0),
    groans("ZombieIdle", groan_idle, 0.75, 60, 3),
    groans("ZombieWalk", groan_walk, 0.6, 60, 3),
    groans("ZombieAttack", groan_attack, 0.65, 80, 3),
    groans("ZombieDie", groan_die, 0.7, 100, 4),
    effect("CoinHop", coin_hop, 0.5, 120, 6, pitch=0.08, distance=15.0),
    effect("CoinsFlyIn", coins_fly_in, 0.7, 180, 2, pitch=0.0),
    effect("Purchase", purchase, 0.7, 230, 2, pitch=0.0),
    effect("IconPickUp", icon_pick_up, 0.6, 230, 2),
    effect("IconDrop", icon_drop, 0.6, 230, 2),
    effect("IconSwap", icon_swap, 0.6, 230, 2),
    effect("IconMerge", icon_merge, 0.7, 230, 2, pitch=0.0, variation=0.0),
    effect("Bin", bin_sound, 0.7, 230, 2),
    effect("RevealFanfare", reveal_fanfare, 0.7, 240, 1, pitch=0.0, variation=0.0),
    effect("ButtonClick", button_click, 0.5, 240, 3, pitch=0.04),
    effect("CurtainWhoosh", curtain_whoosh, 0.5, 180, 1, pitch=0.05),
    effect("VictorySting", victory_sting, 0.8, 250, 1, pitch=0.0, variation=0.0),
    effect("DefeatSting", defeat_sting, 0.8, 250, 1, pitch=0.0, variation=0.0),
]


def render(entry):
    """(content path, samples) for each variant of an effect, normalised."""
    makers = entry["make"] if isinstance(entry["make"], list) else [entry["make"]]
    out = []
    for index, make in enumerate(makers):
        suffix = f"{index + 1}" if len(makers) > 1 else ""
        out.append((f"audio/sfx/{entry['name']}{suffix}.wav", s.normalise(make(), LEVEL)))
    return out


def definition(entry, paths):
    fields = {"files": paths, "volume": entry["volume"], "priority": entry["priority"], "maxInstances": entry["cap"]}
    if entry["pitch"]:
        fields["pitchVariation"] = entry["pitch"]
    if entry["variation"]:
        fields["volumeVariation"] = entry["variation"]
    if entry["distance"]:
        fields["minDistance"] = entry["distance"]
    return fields
