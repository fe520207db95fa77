"""The four music loops: "BGM0" (menu), "BGM1" (race), "BGM2" (tense race), "BGM3" (triumph).

A track is a list of sections on a sixteenth-note grid. The loop is rendered circularly:
note tails that pass the end are folded onto the start, and the reverb runs over three
copies of the loop of which the middle one is kept, so the last sample leads straight
into the first.
"""

import math
import os
import subprocess

import instruments as ins
import synth as s

SR = 44100

QUALITY = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "sus": (0, 5, 7),
    "7sus": (0, 5, 7, 10),
    "add9": (0, 4, 7, 14),
    "madd9": (0, 3, 7, 14),
}

LEVELS = {"x": 1.0, "o": 0.65, "-": 0.35, ".": 0.0}


def chord(name):
    """(root pitch class, intervals) of a chord name such as "F#m7"."""
    root = name[0]
    i = 1
    if i < len(name) and name[i] in "#b":
        i += 1
    pc = s.note(name[:i] + "4") % 12
    return pc, QUALITY[name[i:]]


def place(pc, low):
    """The first pitch of class pc at or above low."""
    m = low + ((pc - low) % 12)
    return m


def parse_melody(text):
    """Tokens "E5/2" (note for 2 steps) and "r/4" (rest) into (step, length, midi)."""
    out, step = [], 0
    for tok in text.split():
        name, length = tok.split("/")
        length = int(length)
        if name != "r":
            out.append((step, length, s.note(name)))
        step += length
    return out, step


# Bass figures: (step, length, interval above the chord root).
BASS = {
    "funk": [(0, 3, 0), (3, 1, 0), (6, 2, 12), (8, 3, 7), (11, 1, 0), (14, 2, 12)],
    "pump": [(i * 2, 2, 12 if i % 2 else 0) for i in range(8)],
    "drive": [(i * 2, 2, 0) for i in range(8)],
    "ostinato": [(i, 1, (12 if i % 4 == 2 else 0)) for i in range(16)],
    "rock": [(0, 3, 0), (3, 1, 0), (4, 2, 0), (6, 2, 7), (8, 3, 0), (11, 1, 0), (12, 2, 12), (14, 2, 7)],
    "hold": [(0, 16, 0)],
}

# Chord rhythms: (step, length).
COMP = {
    "stabs": [(0, 5), (6, 2), (10, 4), (14, 2)],
    "whole": [(0, 16)],
    "half": [(0, 8), (8, 8)],
    "push": [(0, 3), (3, 3), (6, 4), (10, 2), (12, 4)],
}

# Drum grids, one 16-step bar per instrument.
DRUMS = {
    "menu": {
        "kick": "x.....x...x.....",
        "snare": "....x.......x...",
        "hat": "o-o-o-o-o-o-o-x-",
        "shaker": "..-...-...-...-.",
    },
    "menu_b": {
        "kick": "x.....x...x...o.",
        "snare": "....x.......x..-",
        "hat": "o-o-o-o-o-o-o-o-",
        "ohat": "..............x.",
        "shaker": "-.-.-.-.-.-.-.-.",
    },
    "race": {
        "kick": "x...x...x...x...",
        "clap": "....x.......x...",
        "hat": "-.-.-.-.-.-.-.-.",
        "ohat": "..x...x...x...x.",
    },
    "race_b": {
        "kick": "x...x...x...x...",
        "snare": "....x.......x...",
        "clap": "....x.......x...",
        "hat": "-o-o-o-o-o-o-o-o",
        "ohat": "..x...x...x...x.",
    },
    "race_break": {
        "kick": "x.......x.......",
        "hat": "-.-.-.-.-.-.-.-.",
        "shaker": "-o-o-o-o-o-o-o-o",
    },
    "tense": {
        "kick": "x..x..x...x..x..",
        "snare": "....x.......x...",
        "hat": "o-x-o-x-o-x-o-x-",
        "tom": "................",
    },
    "tense_b": {
        "kick": "x.......x.......",
        "snare": "........x.......",
        "hat": "-.-.-.-.-.-.-.-.",
        "tom": "x.....x.....x...",
    },
    "anthem": {
        "kick": "x.......x.x.....",
        "snare": "....x.......x...",
        "hat": "o.o.o.o.o.o.o.o.",
    },
    "anthem_b": {
        "kick": "x...x...x...x...",
        "snare": "....x.......x...",
        "clap": "....x.......x...",
        "hat": "-o-o-o-o-o-o-o-o",
        "ohat": "..x...x...x...x.",
    },
}

# Fills replace the last bar's grid of a section.
FILLS = {
    "snare": {"kick": "x...x...x.......", "snare": "....x.......xoxx", "hat": "o.o.o.o.o.o....."},
    "tom": {"kick": "x..x..x.........", "snare": "....x...........", "tom": "........xoxo-x-x"},
}

TRACKS = {
    # Menu: relaxed city-pop groove in C, ii-V-I-vi.
    "BGM0": {
        "bpm": 112,
        "lead": "epiano",
        "sections": [
            {
                "chords": ["Dm7", "G7", "Cmaj7", "Am7"] * 2,
                "melody": "r/2 A4/2 C5/2 D5/2 F5/4 E5/2 D5/2 | D5/6 B4/2 G4/4 r/4 | "
                "E5/2 G5/2 B5/4 A5/2 G5/2 E5/4 | D5/2 E5/2 C5/8 r/4 | "
                "r/2 A4/2 C5/2 D5/2 F5/2 A5/2 G5/2 F5/2 | E5/2 D5/2 B4/4 D5/2 F5/6 | "
                "E5/8 G5/4 E5/4 | D5/4 C5/4 A4/8",
                "drums": "menu",
                "bass": "funk",
                "comp": "stabs",
                "comp_voice": "epiano",
                "fill": "snare",
            },
            {
                "chords": ["Fmaj7", "Em7", "Dm7", "G7", "Fmaj7", "Em7", "Dm7", "G7sus"],
                "melody": "A5/6 G5/2 E5/4 C5/4 | D5/4 E5/4 G5/8 | F5/6 E5/2 D5/4 A4/4 | "
                "G5/4 F5/4 D5/8 | A5/4 C6/4 A5/4 G5/4 | G5/6 E5/2 D5/4 B4/4 | "
                "C5/4 D5/4 F5/4 A5/4 | G5/12 r/4",
                "drums": "menu_b",
                "bass": "funk",
                "comp": "stabs",
                "comp_voice": "epiano",
                "pad": True,
                "arp": "up",
                "fill": "snare",
            },
        ],
        "mix": {"lead": (0.30, 0.0), "comp": (0.10, -0.25), "pad": (0.06, 0.3), "arp": (0.06, 0.4), "bass": (0.42, 0.0)},
        "send": 0.28,
    },
    # Race: driving A minor with a four-on-the-floor beat.
    "BGM1": {
        "bpm": 140,
        "lead": "lead",
        "sections": [
            {
                "chords": ["Am", "F", "C", "G"] * 2,
                "melody": "A4/2 C5/2 E5/2 A5/2 G5/2 E5/2 C5/2 E5/2 | F5/4 E5/2 C5/2 A4/4 C5/4 | "
                "G5/2 E5/2 C5/2 G4/2 E5/4 D5/4 | D5/4 B4/4 G4/4 B4/2 D5/2 | "
                "A5/2 G5/2 E5/2 A5/2 G5/2 E5/2 C5/2 E5/2 | F5/2 A5/2 C6/4 A5/4 F5/4 | "
                "G5/2 C6/2 G5/2 E5/2 G5/4 E5/4 | D5/6 E5/2 D5/4 B4/4",
                "drums": "race",
                "bass": "pump",
                "comp": "whole",
                "comp_voice": "pad",
                "arp": "updown",
                "fill": "snare",
                "crash": True,
            },
            {
                "chords": ["F", "G", "Am", "Am", "F", "G", "E", "E7"],
                "melody": "C6/8 A5/8 | B5/8 G5/8 | A5/12 E5/4 | C6/4 B5/4 A5/4 E5/4 | "
                "F5/8 A5/8 | G5/8 B5/8 | G#5/8 B5/8 | E5/4 G#5/4 B5/4 D6/4",
                "drums": "race_b",
                "bass": "drive",
                "comp": "whole",
                "comp_voice": "pad",
                "arp": "up",
                "fill": "snare",
                "crash": True,
            },
            {
                "chords": ["Am", "F", "C", "G"] * 2,
                "melody": None,
                "drums": "race_break",
                "bass": "pump",
                "comp": "push",
                "comp_voice": "pluck",
                "arp": "updown",
                "fill": "snare",
                "crash": True,
            },
        ],
        "mix": {"lead": (0.26, 0.0), "comp": (0.10, 0.0), "pad": (0.0, 0.0), "arp": (0.07, 0.45), "bass": (0.40, 0.0)},
        "send": 0.22,
    },
    # Tense race: E minor ostinato with a Phrygian edge and toms.
    "BGM2": {
        "bpm": 150,
        "lead": "lead",
        "sections": [
            {
                "chords": ["Em", "Em", "C", "B"] * 2,
                "melody": "E5/4 F5/2 E5/2 r/2 B4/2 E5/4 | G5/4 F#5/2 E5/2 D5/4 B4/4 | "
                "C5/4 E5/4 G5/4 F#5/2 E5/2 | D#5/8 F#5/4 B4/4 | "
                "E5/2 E5/2 F5/2 E5/2 B5/4 A5/2 G5/2 | F#5/4 G5/4 E5/8 | "
                "G5/4 A5/4 B5/4 C6/4 | B5/8 A5/4 F#5/4",
                "drums": "tense",
                "bass": "ostinato",
                "comp": "whole",
                "comp_voice": "pad",
                "fill": "tom",
                "crash": True,
            },
            {
                "chords": ["Am", "Am", "Em", "Em", "C", "C", "B", "B7"],
                "melody": "A5/16 | C6/8 B5/8 | G5/16 | B5/8 G5/8 | E5/8 G5/8 | C6/16 | B5/8 A5/8 | F#5/8 D#5/8",
                "lead": "brass",
                "drums": "tense_b",
                "bass": "ostinato",
                "comp": "whole",
                "comp_voice": "pad",
                "arp": "down",
                "fill": "tom",
                "crash": True,
            },
            {
                "chords": ["Em", "Em", "C", "B"] * 2,
                "melody": "E5/4 F5/2 E5/2 r/2 B4/2 E5/4 | G5/4 F#5/2 E5/2 D5/4 B4/4 | "
                "C5/4 E5/4 G5/4 F#5/2 E5/2 | D#5/8 F#5/4 B4/4 | "
                "E5/2 E5/2 F5/2 E5/2 B5/4 A5/2 G5/2 | F#5/4 G5/4 E5/8 | "
                "G5/4 A5/4 B5/4 C6/4 | B5/8 A5/4 F#5/4",
                "drums": "tense",
                "bass": "ostinato",
                "comp": "whole",
                "comp_voice": "pad",
                "arp": "up",
                "fill": "tom",
                "crash": True,
            },
        ],
        "mix": {"lead": (0.24, 0.0), "comp": (0.10, 0.0), "pad": (0.0, 0.0), "arp": (0.06, -0.4), "bass": (0.40, 0.0)},
        "send": 0.25,
    },
    # Triumph: bright D major anthem with a brass lead.
    "BGM3": {
        "bpm": 128,
        "lead": "brass",
        "sections": [
            {
                "chords": ["D", "A", "Bm", "G"] * 2,
                "melody": "F#5/4 A5/4 D6/6 C#6/2 | C#6/4 B5/2 A5/2 E5/8 | "
                "D5/2 F#5/2 B5/4 A5/2 F#5/2 D5/4 | G5/6 A5/2 B5/4 A5/4 | "
                "F#5/4 A5/4 D6/4 E6/4 | C#6/6 B5/2 A5/4 C#6/4 | "
                "B5/4 A5/4 F#5/4 D5/4 | E5/6 F#5/2 G5/4 A5/4",
                "drums": "anthem",
                "bass": "rock",
                "comp": "push",
                "comp_voice": "pluck",
                "pad": True,
                "fill": "snare",
                "crash": True,
            },
            {
                "chords": ["G", "A", "F#m", "Bm", "G", "A", "D", "D"],
                "melody": "B5/8 D6/8 | C#6/8 E6/4 C#6/4 | A5/8 F#5/8 | D6/6 C#6/2 B5/8 | "
                "B5/4 G5/4 B5/4 D6/4 | E6/8 C#6/8 | D6/16 | A5/4 B5/4 C#6/4 A5/4",
                "drums": "anthem_b",
                "bass": "drive",
                "comp": "push",
                "comp_voice": "pluck",
                "pad": True,
                "arp": "up",
                "fill": "snare",
                "crash": True,
            },
            {
                "chords": ["D", "A", "Bm", "G"] * 2,
                "melody": "F#5/4 A5/4 D6/6 C#6/2 | C#6/4 B5/2 A5/2 E5/8 | "
                "D5/2 F#5/2 B5/4 A5/2 F#5/2 D5/4 | G5/6 A5/2 B5/4 A5/4 | "
                "F#5/4 A5/4 D6/4 E6/4 | C#6/6 B5/2 A5/4 C#6/4 | "
                "B5/4 A5/4 F#5/4 D5/4 | E5/6 F#5/2 G5/4 A5/4",
                "lead": "lead",
                "drums": "anthem_b",
                "bass": "rock",
                "comp": "push",
                "comp_voice": "pluck",
                "pad": True,
                "arp": "updown",
                "fill": "snare",
                "crash": True,
            },
        ],
        "mix": {"lead": (0.24, 0.0), "comp": (0.09, -0.3), "pad": (0.07, 0.3), "arp": (0.05, 0.45), "bass": (0.40, 0.0)},
        "send": 0.25,
    },
}

DRUM_MIX = {  # gain, pan, share of the reverb send
    "kick": (0.85, 0.0, 0.0),
    "snare": (0.42, 0.05, 0.35),
    "clap": (0.32, -0.05, 0.4),
    "hat": (0.12, 0.3, 0.05),
    "ohat": (0.10, 0.35, 0.1),
    "shaker": (0.07, -0.35, 0.1),
    "tom": (0.45, -0.2, 0.3),
}

ARPS = {
    "up": (0, 1, 2, 3),
    "down": (3, 2, 1, 0),
    "updown": (0, 1, 2, 3, 2, 1),
}


class Mixer:
    """Circular stereo bus pair: dry and reverb send."""

    def __init__(self, n):
        self.n = n
        self.dry = [[0.0] * n, [0.0] * n]
        self.wet = [[0.0] * n, [0.0] * n]

    def add(self, x, start, gain, pan=0.0, send=0.0):
        ang = (pan + 1.0) * math.pi / 4.0
        gl, gr = math.cos(ang) * math.sqrt(2.0), math.sin(ang) * math.sqrt(2.0)
        s.mix_into(self.dry[0], x, start, gain * gl, wrap=True)
        s.mix_into(self.dry[1], x, start, gain * gr, wrap=True)
        if send > 0.0:
            s.mix_into(self.wet[0], x, start, gain * gl * send, wrap=True)
            s.mix_into(self.wet[1], x, start, gain * gr * send, wrap=True)


def render(name, workdir):
    track_def = TRACKS[name]
    step = int(round(SR * 60.0 / track_def["bpm"] / 4.0))
    bars = sum(len(sec["chords"]) for sec in track_def["sections"])
    n = bars * 16 * step
    mx = Mixer(n)
    mix = track_def["mix"]
    send = track_def["send"]
    bar0 = 0
    for sec in track_def["sections"]:
        chords = sec["chords"]
        nb = len(chords)
        # Drums.
        for b in range(nb):
            grid = DRUMS[sec["drums"]]
            if b == nb - 1 and sec.get("fill"):
                grid = dict(grid)
                grid.update(FILLS[sec["fill"]])
            base = (bar0 + b) * 16 * step
            for inst, pattern in grid.items():
                g, pan, snd = DRUM_MIX[inst]
                for k, ch in enumerate(pattern):
                    lvl = LEVELS[ch]
                    if lvl == 0.0:
                        continue
                    if inst == "kick":
                        hit = ins.kick(SR)
                    elif inst == "snare":
                        hit = ins.snare(SR)
                    elif inst == "clap":
                        hit = ins.clap(SR)
                    elif inst == "hat":
                        hit = ins.hat(SR)
                    elif inst == "ohat":
                        hit = ins.hat(SR, True)
                    elif inst == "shaker":
                        hit = ins.shaker(SR)
                    else:
                        hit = ins.tom(SR, (165.0, 130.0, 98.0)[k % 3])
                    mx.add(hit, base + k * step, g * lvl, pan, snd)
        if sec.get("crash"):
            mx.add(ins.crash(SR), bar0 * 16 * step, 0.22, -0.2, 0.3)
        # Harmony: bass, chord comp, pad, arpeggio.
        for b, cname in enumerate(chords):
            pc, ivs = chord(cname)
            base = (bar0 + b) * 16 * step
            root = place(pc, 36)
            bg, bp = mix["bass"]
            for st, ln, iv in BASS[sec["bass"]]:
                f = s.midi_freq(root + iv)
                mx.add(ins.play("bass", f, ln * step - step // 8, SR), base + st * step, bg)
            tones = sorted(place(pc + iv, 55) for iv in ivs)
            cg, cp = mix["comp"]
            for st, ln in COMP[sec["comp"]]:
                for j, m in enumerate(tones):
                    voice = sec["comp_voice"]
                    mx.add(ins.play(voice, s.midi_freq(m), ln * step, SR), base + st * step, cg, cp + 0.15 * (j - 1.5), 0.6)
            if sec.get("pad"):
                pg, pp = mix["pad"]
                for j, m in enumerate(tones):
                    mx.add(ins.play("pad", s.midi_freq(m + 12), 16 * step, SR), base, pg, pp * (1 if j % 2 else -1), 0.8)
            if sec.get("arp"):
                ag, ap = mix["arp"]
                order = ARPS[sec["arp"]]
                arp_tones = sorted(place(pc + iv, 64) for iv in ivs[:3]) + [place(pc, 64) + 12]
                for k in range(16):
                    m = arp_tones[order[k % len(order)]]
                    pan = ap if k % 2 else -ap
                    mx.add(ins.play("pluck", s.midi_freq(m), step, SR), base + k * step, ag, pan, 0.5)
        # Melody.
        if sec.get("melody"):
            notes, total = parse_melody(sec["melody"].replace("|", " "))
            assert total == nb * 16, f"{name}: melody covers {total} steps of {nb * 16}"
            voice = sec.get("lead", track_def["lead"])
            lg, lp = mix["lead"]
            if voice == "brass":
                lg *= 1.1
            for st, ln, m in notes:
                mx.add(ins.play(voice, s.midi_freq(m), ln * step - step // 4, SR), (bar0 * 16 + st) * step, lg, lp, send / 0.25 * 0.5)
                # A quiet echo a dotted eighth later widens the lead.
                mx.add(ins.play(voice, s.midi_freq(m), ln * step - step // 4, SR), (bar0 * 16 + st + 3) * step, lg * 0.18, 0.6, 0.5)
        bar0 += nb
    return master(name, mx, workdir), n, step


def master(name, mx, workdir):
    """Reverb over three copies (keep the middle), sum, high-pass, soft clip, level."""
    n = mx.n
    wet_in = os.path.join(workdir, f"{name}_send.f32")
    wet_out = os.path.join(workdir, f"{name}_wet.f32")
    s.to_f32([ch * 3 for ch in mx.wet], wet_in)
    fmt = ["-t", "f32", "-r", str(SR), "-c", "2"]
    subprocess.run(
        ["sox", "-R", "-D"] + fmt + [wet_in] + fmt + [wet_out, "reverb", "-w", "55", "50", "90", "100", "12"],
        check=True,
    )
    wet = s.from_f32(wet_out, 2)
    out = []
    for c in range(2):
        mid = wet[c][n : 2 * n]
        y = [a + b for a, b in zip(mx.dry[c], mid)]
        y = s.biquad(y, "highpass", 30.0, SR, circular=True)
        out.append(y)
    # Level: loop RMS at -15 dBFS, peaks rounded off by a soft knee, ceiling -2 dBFS.
    level = math.sqrt((sum(v * v for v in out[0]) + sum(v * v for v in out[1])) / (2 * n))
    g = 10 ** (-15 / 20) / max(1e-9, level)
    out = [s.soft_clip(s.scale(ch, g), 0.6) for ch in out]
    p = max(s.peak(out[0]), s.peak(out[1]))
    ceiling = 10 ** (-2.0 / 20)
    if p > ceiling:
        out = [s.scale(ch, ceiling / p) for ch in out]
    return out
