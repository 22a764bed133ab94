"""A small synthesiser for the game's sounds: oscillators, noise, envelopes, filters and a few
helpers to place and sum parts. Signals are plain lists of floats at RATE; everything is
deterministic (noise comes from seeded generators), so the generator writes the same files every run.
"""
import math
import random

RATE = 44100
TAU = 2.0 * math.pi


def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * frames(seconds)


def noise(seconds, seed):
    generator = random.Random(seed)
    return [generator.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def blep(p, dt):
    """The polyBLEP residual of a step at phase 0: subtracted at a saw's or square's jumps it takes
    away the harmonics above half the rate that would fold back as whistles."""
    if p < dt:
        x = p / dt
        return x + x - x * x - 1.0
    if p > 1.0 - dt:
        x = (p - 1.0) / dt
        return x * x + x + x + 1.0
    return 0.0


def tone(seconds, frequency, shape="sine", phase=0.0, vibrato=(0.0, 0.0)):
    """`frequency` is a number or a function of time in seconds (a glide); `vibrato` is (rate Hz,
    depth as a share of the frequency)."""
    out = []
    step = 1.0 / RATE
    rate, depth = vibrato
    for i in range(frames(seconds)):
        t = i * step
        f = frequency(t) if callable(frequency) else frequency
        if depth:
            f *= 1.0 + depth * math.sin(TAU * rate * t)
        phase += f * step
        p = phase - math.floor(phase)
        if shape == "sine":
            out.append(math.sin(TAU * p))
        elif shape == "triangle":
            out.append(4.0 * abs(p - 0.5) - 1.0)
        elif shape == "square":
            dt = f * step
            out.append((1.0 if p < 0.5 else -1.0) + blep(p, dt) - blep((p + 0.5) % 1.0, dt))
        else:  # saw
            out.append(2.0 * p - 1.0 - blep(p, f * step))
    return out


def glide(start, end, seconds, curve=1.0):
    """A frequency moving from start to end over `seconds` (exponentially), then holding."""
    def at(t):
        x = min(1.0, t / seconds) ** curve
        return start * (end / start) ** x
    return at


def envelope(signal, attack=0.002, decay=0.1, hold=0.0, sustain=0.0, release=None):
    """Attack to 1, hold, exponential decay with time constant `decay` towards `sustain`, and an
    optional linear release over the last `release` seconds."""
    out = []
    a, h = frames(attack), frames(hold)
    n = len(signal)
    r = frames(release) if release else 0
    for i, value in enumerate(signal):
        if i < a:
            gain = i / a
        elif i < a + h:
            gain = 1.0
        else:
            t = (i - a - h) / RATE
            gain = sustain + (1.0 - sustain) * math.exp(-t / decay)
        if r and i >= n - r:
            gain *= (n - i) / r
        out.append(value * gain)
    return out


def lowpass(signal, cutoff):
    """One pole; `cutoff` a number or a function of time."""
    out, y = [], 0.0
    for i, x in enumerate(signal):
        c = cutoff(i / RATE) if callable(cutoff) else cutoff
        k = 1.0 - math.exp(-TAU * c / RATE)
        y += k * (x - y)
        out.append(y)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - y for x, y in zip(signal, low)]


def bandpass(signal, centre, q=1.0):
    """A biquad band-pass (constant peak gain); `centre` a number or a function of time."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(signal):
        f = centre(i / RATE) if callable(centre) else centre
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2.0 * q)
        a0 = 1.0 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def drive(signal, amount):
    """Soft saturation: grit for shots and groans."""
    norm = math.tanh(amount)
    return [math.tanh(x * amount) / norm for x in signal]


def gain(signal, factor):
    return [x * factor for x in signal]


def mix(*parts):
    """Sums (offset seconds, signal) pairs or plain signals into one signal as long as the longest."""
    placed = [(0.0, p) if isinstance(p, list) else p for p in parts]
    length = max(frames(offset) + len(signal) for offset, signal in placed)
    out = [0.0] * length
    for offset, signal in placed:
        start = frames(offset)
        for i, value in enumerate(signal):
            out[start + i] += value
    return out


def echo(signal, delay, feedback, repeats, damping=2000.0):
    """Copies fading behind the sound, each darker: a room or a street around a shot."""
    parts = [signal]
    copy = signal
    for n in range(1, repeats + 1):
        copy = lowpass(copy, damping)
        parts.append((delay * n, gain(copy, feedback ** n)))
    return mix(*parts)


def fade_tail(signal, seconds=0.01):
    """Ends at zero so a stopped sound does not click."""
    n = min(len(signal), frames(seconds))
    out = list(signal)
    for i in range(n):
        out[len(out) - n + i] *= 1.0 - (i + 1) / n
    return out


def peak(signal):
    return max((abs(x) for x in signal), default=0.0)


def loudness(signal, window=0.02):
    """The RMS of the loudest `window` of the signal: how loud the sound is felt to hit (the test
    of the recorded fight measures each play the same way)."""
    n = max(1, frames(window))
    squares = [x * x for x in signal]
    best, total = 0.0, sum(squares[:n])
    best = total
    for i in range(n, len(squares)):
        total += squares[i] - squares[i - n]
        best = max(best, total)
    return math.sqrt(best / n)


def normalise(signal, level, ceiling=0.89):
    """Scales to the loudness `level` (RMS of the loudest 20 ms), never with peaks above `ceiling`."""
    current = loudness(signal)
    if current <= 0.0:
        return signal
    factor = level / current
    top = peak(signal) * factor
    if top > ceiling:
        factor *= ceiling / top
    return gain(signal, factor)


def note(name):
    """'A4' -> 440 Hz; sharps as 'C#4'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1,
             "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((names[pitch] + 12 * (octave - 4)) / 12.0)
