#!/usr/bin/env python3
"""Writes the game's sounds into content/audio/: every effect as a mono 16-bit WAV made by our own
synthesiser (tools/contentgen/synth.py), the two music loops as OGG Vorbis (encoded by Debian's
oggenc, vorbis-tools), and audio/Sounds.json, the table the game reads them through. The output is
committed; the build never runs this.

    python3 tools/generate_audio.py [CONTENT_DIR]     (default: the content/ folder of the tree)

Runs for about a minute. The same command writes the same files (the noise is seeded, oggenc is given
a fixed stream serial).
"""
import json
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

from contentgen import music, sounds
from contentgen.synth import RATE


def pcm16(samples):
    return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in samples)


def write_wav(path, channels):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(RATE)
        if len(channels) == 1:
            out.writeframes(pcm16(channels[0]))
        else:
            interleaved = [value for frame in zip(*channels) for value in frame]
            out.writeframes(pcm16(interleaved))


def write_ogg(path, channels, serial):
    if shutil.which("oggenc") is None:
        sys.exit("oggenc is missing: apt-get install vorbis-tools")
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wav = pathlib.Path(folder) / "music.wav"
        write_wav(wav, channels)
        subprocess.run(["oggenc", "-Q", "-q", "3", "--serial", str(serial), "-o", str(path), str(wav)], check=True)


def main() -> int:
    default = pathlib.Path(__file__).resolve().parent.parent / "content"
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    table = {"sounds": {}, "music": {}}
    for entry in sounds.EFFECTS:
        paths = []
        for path, samples in sounds.render(entry):
            write_wav(root / path, [samples])
            paths.append(path)
        table["sounds"][entry["name"]] = sounds.definition(entry, paths)
    for serial, (name, make, volume) in enumerate(music.TRACKS, 1):
        path = f"audio/music/{name}.ogg"
        left, right = make()
        # Music sits under the effects: its loudest moments well below full scale.
        top = max(max(abs(x) for x in left), max(abs(x) for x in right))
        scale = 0.7 / top
        write_ogg(root / path, [[x * scale for x in left], [x * scale for x in right]], serial)
        table["music"][name] = {"file": path, "volume": volume}
    (root / "audio").mkdir(parents=True, exist_ok=True)
    with open(root / "audio" / "Sounds.json", "w", encoding="utf-8") as out:
        json.dump(table, out, indent=2)
        out.write("\n")
    print(f"wrote {sum(len(v['files']) for v in table['sounds'].values())} effects and {len(table['music'])} "
          f"music loops under {root / 'audio'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
