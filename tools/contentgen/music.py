"""The two music loops: a calm one under the lobby and the board, a driving one under the fights.
Each is rendered a little longer than its loop and the overhang is folded back onto its start, so the
loop joins without a seam. Returns (left, right) channels."""
from . import synth as s


def fold(channel, length):
    out = channel[:length] + [0.0] * max(0, length - len(channel))
    for i, value in enumerate(channel[length:]):
        out[i % length] += value
    return out


def place(channels, offset, signal, pan):
    """Adds `signal` at `offset` seconds into both channels, panned (-1 left to 1 right)."""
    left, right = channels
    start = s.frames(offset)
    gl, gr = (1.0 - pan) * 0.5 + 0.25, (1.0 + pan) * 0.5 + 0.25
    end = start + len(signal)
    for channel in (left, right):
        if len(channel) < end:
            channel.extend([0.0] * (end - len(channel)))
    for i, value in enumerate(signal):
        left[start + i] += value * gl
        right[start + i] += value * gr


def pad_note(frequency, length):
    a = s.tone(length, frequency, "triangle", vibrato=(4.0, 0.003))
    b = s.tone(length, frequency * 1.003, "triangle")
    return s.envelope(s.lowpass(s.mix(a, b), 1400), 0.6, 2.0, sustain=0.6, release=0.8)


def bell(frequency, length=0.9):
    body = s.envelope(s.tone(length, frequency), 0.003, 0.35)
    over = s.envelope(s.tone(length, frequency * 3.0), 0.002, 0.12)
    return s.mix(body, s.gain(over, 0.25))


def calm_loop():
    bpm, bars = 80, 8
    beat = 60.0 / bpm
    bar = beat * 4
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C3", "E3", "G3"], ["G3", "B3", "D4"]] * 2
    arpeggio = [0, 1, 2, 1, 2, 1, 0, 2]
    channels = ([], [])
    for index, chord in enumerate(chords):
        start = index * bar
        for k, name in enumerate(chord):
            place(channels, start, s.gain(pad_note(s.note(name), bar + 0.8), 0.16), (k - 1) * 0.5)
        bass = s.envelope(s.tone(bar, s.note(chord[0]) / 2, "sine"), 0.05, 1.5, sustain=0.4, release=0.3)
        place(channels, start, s.gain(bass, 0.3), 0.0)
        for step, which in enumerate(arpeggio):
            frequency = s.note(chord[which]) * 2
            place(channels, start + step * beat / 2, s.gain(bell(frequency), 0.09), -0.6 if step % 2 else 0.6)
    length = s.frames(bars * bar)
    return fold(channels[0], length), fold(channels[1], length)


def kick():
    return s.envelope(s.tone(0.3, s.glide(140, 45, 0.08)), 0.001, 0.09)


def snare(seed):
    rattle = s.envelope(s.highpass(s.noise(0.2, seed), 1500), 0.001, 0.05)
    body = s.envelope(s.tone(0.1, 190), 0.001, 0.03)
    return s.mix(s.gain(rattle, 0.8), s.gain(body, 0.5))


def hat(seed, open_hat=False):
    return s.envelope(s.highpass(s.noise(0.12, seed), 7000), 0.0005, 0.04 if open_hat else 0.012)


def bass_note(frequency, length):
    raw = s.tone(length, frequency, "saw")
    return s.envelope(s.lowpass(raw, lambda t: 300 + 900 * max(0.0, 1.0 - t / 0.1)), 0.003, 0.12, sustain=0.5, release=0.02)


def stab(names, length=0.25):
    tones = [s.tone(length, s.note(n), "saw") for n in names]
    return s.envelope(s.lowpass(s.mix(*tones), 2200), 0.003, 0.08, release=0.02)


def driving_loop():
    bpm, bars = 128, 8
    beat = 60.0 / bpm
    bar = beat * 4
    roots = ["E2", "C2", "D2", "E2", "E2", "C2", "D2", "B1"]
    stabs = [["E4", "G4", "B4"], ["C4", "E4", "G4"], ["D4", "F#4", "A4"], ["E4", "G4", "B4"],
             ["E4", "G4", "B4"], ["C4", "E4", "G4"], ["D4", "F#4", "A4"], ["B3", "D#4", "F#4"]]
    channels = ([], [])
    k, sn = kick(), [snare(300 + i) for i in range(2)]
    hats = [hat(400 + i) for i in range(4)]
    open_hat = hat(410, True)
    for index in range(bars):
        start = index * bar
        for b in range(4):
            place(channels, start + b * beat, s.gain(k, 0.55), 0.0)
            if b % 2:
                place(channels, start + b * beat, s.gain(sn[index % 2], 0.35), 0.1)
        for e in range(8):
            sound = open_hat if e == 7 else hats[e % 4]
            place(channels, start + e * beat / 2, s.gain(sound, 0.12 if e % 2 else 0.08), 0.4)
        root = s.note(roots[index])
        for e in range(8):
            frequency = root * (2.0 if e in (3, 6) else 1.0)
            place(channels, start + e * beat / 2, s.gain(bass_note(frequency, beat / 2), 0.3), -0.1)
        for offset in (0.0, 1.5, 3.0):
            place(channels, start + offset * beat, s.gain(stab(stabs[index]), 0.07), -0.5 if offset else 0.5)
    length = s.frames(bars * bar)
    return fold(channels[0], length), fold(channels[1], length)


TRACKS = [
    ("CalmLoop", calm_loop, 0.4),
    ("FightLoop", driving_loop, 0.3),
]
