#!/usr/bin/env python3
"""Writes every sound clip of the game as OGG Vorbis under assets/audio/clips/.

The sound manager's clip folder is "audio/clips/": a clip name such as "click" or
"voice/perfect" is the file assets/audio/clips/<name>.ogg. Effects and voices are mono
22050 Hz, the music loops stereo 44100 Hz. Also writes assets/audio/clips.json, the list
of clips with their length, loop flag and measured levels.

Needs python3, sox (with its Vorbis format), vorbis-tools and espeak-ng
(scripts/setup-tools.sh installs them). Run: tools/sounds/make_sounds.py [--only NAME...]
"""

import argparse
import json
import math
import multiprocessing
import os
import re
import subprocess
import sys
import tempfile
import zlib

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import effects  # noqa: E402
import music  # noqa: E402
import synth as s  # noqa: E402
import voices  # noqa: E402

REPO = os.path.dirname(os.path.dirname(HERE))
CLIP_DIR = "audio/clips/"

# Loudness targets: the loudest 0.1 s of a one-shot (about what the ear integrates, so
# short clicks are not pushed up), the whole of a loop.
ONESHOT_DB = -15.0
VOICE_DB = -14.0
LOOP_DB = -18.0
CEILING = 10 ** (-2.0 / 20)  # headroom for the encoder's overshoot

MUSIC = ["BGM0", "BGM1", "BGM2", "BGM3"]

# Every clip name the sound manager plays; the run fails if one is not made.
MUSIC_NAMES = [
    "BGM0", "result", "begin", "count", "unlock", "engine", "click", "timeout",
    "ClockTicking", "racerout", "open", "reward", "lottery", "confirm", "start", "fail",
    "car", "Horn0", "Horn1", "eat", "smallnos", "bignos", "paint", "upgrade", "go1", "go4",
    "wrong", "lucky", "voice/gogogo", "voice/perfect", "voice/voice_hey", "voice/voice_uoh",
    "voice/voice_ola", "voice/voice_wow", "voice/voice_yaho", "voice/voice_yahaho",
    "voice/voice_yeah",
]


def db(x):
    return 20 * math.log10(max(x, 1e-9))


def level_oneshot(y, sr, target_db):
    g = 10 ** (target_db / 20) / max(1e-9, s.loud_rms(y, sr, 0.1))
    y = s.limit(s.scale(y, g), sr, CEILING)
    return s.fade(y, sr, 0.0, 0.01)


def level_loop(y, target_db):
    g = 10 ** (target_db / 20) / max(1e-9, s.rms(y))
    y = s.soft_clip(s.scale(y, g), 0.6)
    p = s.peak(y)
    return s.scale(y, CEILING / p) if p > CEILING else y


def encode(channels, sr, name, out_root, workdir, quality):
    path = os.path.join(out_root, CLIP_DIR, name + ".ogg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    raw = os.path.join(workdir, name.replace("/", "_") + "_final.f32")
    wav = raw[:-4] + ".wav"
    s.to_f32(channels, raw)
    nch = str(len(channels))
    subprocess.run(
        ["sox", "-R", "-D", "-t", "f32", "-r", str(sr), "-c", nch, raw, "-b", "16", wav, "dither", "-s"],
        check=True,
    )
    subprocess.run(
        ["oggenc", "-Q", "-q", str(quality), "--discard-comments", "--serial", str(zlib.crc32(name.encode()) & 0x7FFFFFFF), "-t", name, "-o", path, wav],
        check=True,
    )
    return path


def stat(path):
    """The figures of `sox FILE -n stat`."""
    r = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True, check=True)
    out = {}
    for line in r.stderr.splitlines():
        m = re.match(r"^(.+?):\s+(-?[\d.]+)", line)
        if m:
            out[m.group(1).strip()] = float(m.group(2))
    return out


def loop_seam(path, nch, expected):
    """Decodes a loop and compares the jump from its last sample to its first with the
    largest jumps inside it. Also checks the decoded length is the rendered one."""
    r = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True, check=True)
    import array

    a = array.array("f")
    a.frombytes(r.stdout)
    n = len(a) // nch
    worst = 0.0
    for c in range(nch):
        x = a[c::nch]
        jumps = sorted(abs(x[i] - x[i - 1]) for i in range(1, n))
        p999 = jumps[int(0.999 * (len(jumps) - 1))]
        seam = abs(x[0] - x[-1])
        worst = max(worst, seam / max(p999, 1e-9))
    return n, worst


def job(name, out_root, workdir):
    """Renders, levels and encodes one clip; returns its manifest entry."""
    loop = False
    if name in MUSIC:
        chans, _, _ = music.render(name, workdir)
        sr, quality, loop = music.SR, 2, True
    elif name in effects.LOOPS:
        chans = [level_loop(effects.LOOPS[name](), LOOP_DB)]
        sr, quality, loop = effects.SR, 3, True
    elif name in voices.VOICES:
        chans = [level_oneshot(voices.speak(name, workdir), voices.SR, VOICE_DB)]
        sr, quality = voices.SR, 3
    elif name == "go4":
        go = level_oneshot(voices.speak("voice/go", workdir), voices.SR, VOICE_DB)
        chans = [level_oneshot(effects.go4(go), effects.SR, ONESHOT_DB)]
        sr, quality = effects.SR, 3
    else:
        chans = [level_oneshot(effects.ONESHOTS[name](), effects.SR, ONESHOT_DB)]
        sr, quality = effects.SR, 3
    path = encode(chans, sr, name, out_root, workdir, quality)
    st = stat(path)
    entry = {
        "name": name,
        "file": os.path.relpath(path, out_root),
        "seconds": round(st["Length (seconds)"], 3),
        "channels": len(chans),
        "rate": sr,
        "loop": loop,
        "peak": round(st["Maximum amplitude"], 3),
        "min": round(st["Minimum amplitude"], 3),
        "rms": round(st["RMS     amplitude"], 4),
        "bytes": os.path.getsize(path),
    }
    if loop:
        n, seam = loop_seam(path, len(chans), len(chans[0]))
        entry["seam"] = round(seam, 3)
        entry["samples"] = n
        entry["rendered"] = len(chans[0])
    if name == "loop/engine":
        entry["rpm"] = effects.ENGINE_RPM
    return entry


def all_names():
    return (
        MUSIC
        + list(effects.ONESHOTS)
        + ["go4"]
        + list(voices.VOICES)
        + list(effects.LOOPS)
    )


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--out", default=os.path.join(REPO, "assets"), help="assets folder")
    ap.add_argument("--only", nargs="*", help="clip names to make (default: all)")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()
    missing = [n for n in MUSIC_NAMES if n not in all_names()]
    if missing:
        sys.exit(f"make_sounds: no generator for {', '.join(missing)}")
    names = args.only or all_names()
    unknown = [n for n in names if n not in all_names()]
    if unknown:
        sys.exit(f"make_sounds: unknown clip names: {', '.join(unknown)}")
    with tempfile.TemporaryDirectory(prefix="ns-sounds-") as work:
        # Longest jobs first so the pool finishes together.
        order = sorted(names, key=lambda n: n not in MUSIC)
        with multiprocessing.Pool(args.jobs) as pool:
            entries = pool.starmap(job, [(n, args.out, work) for n in order])
    manifest_path = os.path.join(args.out, "audio", "clips.json")
    manifest = {"folder": CLIP_DIR, "clips": {}}
    if args.only and os.path.exists(manifest_path):
        with open(manifest_path) as f:
            manifest = json.load(f)
    for e in entries:
        manifest["clips"][e.pop("name")] = e
    manifest["clips"] = dict(sorted(manifest["clips"].items()))
    with open(manifest_path, "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    bad = False
    print(f"{'clip':22} {'sec':>6} {'ch':>2} {'rate':>5} {'peak':>6} {'rms dB':>7}  seam")
    for name, e in manifest["clips"].items():
        seam = f"{e['seam']:.2f}" if "seam" in e else ""
        print(f"{name:22} {e['seconds']:6.2f} {e['channels']:2} {e['rate']:5} {max(e['peak'], -e['min']):6.3f} {db(e['rms']):7.1f}  {seam}")
        if max(e["peak"], -e["min"]) >= 0.999:
            print(f"  {name}: clips", file=sys.stderr)
            bad = True
        if e.get("loop") and (e["samples"] != e["rendered"] or e["seam"] > 1.0):
            print(f"  {name}: loop seam {e['seam']} or length {e['samples']} != {e['rendered']}", file=sys.stderr)
            bad = True
    total = sum(e["bytes"] for e in manifest["clips"].values())
    print(f"{len(manifest['clips'])} clips, {total / 1e6:.2f} MB")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
