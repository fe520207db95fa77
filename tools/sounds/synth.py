"""Small synthesis kit for the game's sounds: oscillators, envelopes, filters, mixing.

Signals are plain lists of floats in [-1, 1] at a given sample rate. Everything is
deterministic: noise comes from seeded generators, so a rerun writes the same clips.
"""

import array
import math
import random

TABLE_BITS = 13
TABLE_SIZE = 1 << TABLE_BITS
TABLE_MASK = TABLE_SIZE - 1

_tables = {}


def wavetable(partials):
    """One cycle of sum(amp * sin(k * x + phase)) for (k, amp[, phase]) partials, peak 1."""
    key = tuple(tuple(p) for p in partials)
    if key in _tables:
        return _tables[key]
    tab = [0.0] * TABLE_SIZE
    for p in partials:
        k, amp = p[0], p[1]
        phase = p[2] if len(p) > 2 else 0.0
        w = 2.0 * math.pi * k / TABLE_SIZE
        for i in range(TABLE_SIZE):
            tab[i] += amp * math.sin(w * i + phase)
    peak = max(abs(v) for v in tab) or 1.0
    tab = [v / peak for v in tab]
    _tables[key] = tab
    return tab


def harmonics(kind, freq, sr, brightness=1.0):
    """Band-limited partial list of a classic shape for a note at freq (no aliasing)."""
    top = max(1, int(sr * 0.45 / freq))
    top = min(top, 64)
    parts = []
    for k in range(1, top + 1):
        roll = brightness ** (k - 1)
        if kind == "saw":
            parts.append((k, roll / k))
        elif kind == "square":
            if k % 2:
                parts.append((k, roll / k))
        elif kind == "triangle":
            if k % 2:
                parts.append((k, roll * (1.0 if (k // 2) % 2 == 0 else -1.0) / (k * k)))
        elif kind == "sine":
            parts.append((1, 1.0))
            break
    return parts


def table_for(kind, freq, sr, brightness=1.0):
    return wavetable(harmonics(kind, freq, sr, brightness))


def osc(table, freq, n, sr, phase=0.0):
    """Constant-frequency wavetable oscillator; phase in cycles."""
    inc = freq * TABLE_SIZE / sr
    p0 = phase * TABLE_SIZE
    return [table[int(p0 + i * inc) & TABLE_MASK] for i in range(n)]


def osc_mod(table, freqs, sr, phase=0.0):
    """Wavetable oscillator following a per-sample frequency list."""
    scale = TABLE_SIZE / sr
    ph = phase * TABLE_SIZE
    out = [0.0] * len(freqs)
    for i, f in enumerate(freqs):
        out[i] = table[int(ph) & TABLE_MASK]
        ph += f * scale
    return out


def sweep(f0, f1, n, curve="exp"):
    """Per-sample frequencies from f0 to f1."""
    if n <= 1:
        return [f0] * n
    if curve == "exp":
        r = math.log(f1 / f0) / (n - 1)
        return [f0 * math.exp(r * i) for i in range(n)]
    d = (f1 - f0) / (n - 1)
    return [f0 + d * i for i in range(n)]


def noise(n, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def secs(t, sr):
    return max(0, int(round(t * sr)))


# Envelopes -----------------------------------------------------------------------------


def adsr(n, sr, a=0.005, d=0.05, s=0.7, r=0.05, gate=None):
    """Attack-decay-sustain-release over n samples; the release starts at gate (samples)."""
    if gate is None:
        gate = max(0, n - secs(r, sr))
    na, nd, nr = max(1, secs(a, sr)), max(1, secs(d, sr)), max(1, secs(r, sr))
    out = [0.0] * n
    level = 0.0
    for i in range(n):
        if i < gate:
            if i < na:
                level = i / na
            elif i < na + nd:
                level = 1.0 - (1.0 - s) * (i - na) / nd
            else:
                level = s
            held = level
        else:
            level = held * max(0.0, 1.0 - (i - gate) / nr)
        out[i] = level
    return out


def expdecay(n, sr, t60, attack=0.002):
    """Exponential decay reaching -60 dB after t60 seconds, with a short linear attack."""
    k = math.log(1000.0) / max(1e-4, t60 * sr)
    na = max(1, secs(attack, sr))
    return [(min(1.0, i / na)) * math.exp(-k * i) for i in range(n)]


def fade(x, sr, fin=0.0, fout=0.005):
    """Short linear fades at both ends so a clip starts and stops without a click."""
    n = len(x)
    a, b = min(n, secs(fin, sr)), min(n, secs(fout, sr))
    y = list(x)
    for i in range(a):
        y[i] *= i / a
    for i in range(b):
        y[n - 1 - i] *= i / b
    return y


# Filters -------------------------------------------------------------------------------


def lowpass1(x, cutoff, sr):
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / sr)
    y, out = 0.0, [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def highpass1(x, cutoff, sr):
    lp = lowpass1(x, cutoff, sr)
    return [a - b for a, b in zip(x, lp)]


def lowpass_sweep(x, cutoffs, sr, reso=0.0):
    """Two-pole state-variable lowpass with a per-sample cutoff; reso in [0, 0.9].
    Runs twice per sample so it stays stable up to a third of the sample rate."""
    low = band = 0.0
    q = 1.0 - reso
    out = [0.0] * len(x)
    k = math.pi / (2.0 * sr)
    for i, v in enumerate(x):
        f = 2.0 * math.sin(k * min(cutoffs[i], sr / 3.0))
        low += f * band
        band += f * (v - low - q * band)
        low += f * band
        band += f * (v - low - q * band)
        out[i] = low
    return out


def biquad(x, kind, freq, sr, q=0.707, circular=False):
    """RBJ biquad (lowpass, highpass, bandpass, peak). circular: run twice over the
    signal so the filter state at the start matches the end (for loops)."""
    w = 2.0 * math.pi * freq / sr
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lowpass":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "highpass":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bandpass":
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    passes = 2 if circular else 1
    out = [0.0] * len(x)
    for _ in range(passes):
        for i, v in enumerate(x):
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out[i] = y
    return out


# Mixing --------------------------------------------------------------------------------


def mul(x, y):
    return [a * b for a, b in zip(x, y)]


def scale(x, g):
    return [a * g for a in x]


def add(*signals):
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for s in signals:
        for i, v in enumerate(s):
            out[i] += v
    return out


def mix_into(buf, x, start, gain=1.0, wrap=False):
    """Adds x * gain into buf from sample start; wrap folds what passes the end to the
    front (a loop's note tails)."""
    n = len(buf)
    if wrap:
        start %= n
    pos = start
    i = 0
    while i < len(x):
        if pos >= n:
            if not wrap:
                return
            pos = 0
        take = min(len(x) - i, n - pos)
        if pos < 0:
            skip = min(take, -pos)
            i += skip
            pos += skip
            continue
        seg = x[i : i + take]
        if gain == 1.0:
            buf[pos : pos + take] = [a + b for a, b in zip(buf[pos : pos + take], seg)]
        else:
            buf[pos : pos + take] = [a + b * gain for a, b in zip(buf[pos : pos + take], seg)]
        i += take
        pos += take


def concat(*signals):
    out = []
    for s in signals:
        out.extend(s)
    return out


def silence(n):
    return [0.0] * n


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    if not x:
        return 0.0
    return math.sqrt(sum(v * v for v in x) / len(x))


def loud_rms(x, sr, window=0.3):
    """RMS of the loudest window of the clip: how loud it sounds at its strongest."""
    n = len(x)
    w = min(n, max(1, secs(window, sr)))
    sq = [v * v for v in x]
    acc = sum(sq[:w])
    best = acc
    hop = max(1, w // 8)
    for start in range(hop, n - w + 1, hop):
        acc = sum(sq[start : start + w])
        best = max(best, acc)
    return math.sqrt(best / w)


def soft_clip(x, threshold=0.7):
    """Memoryless soft knee above threshold (keeps loops seamless); output stays < 1."""
    t = threshold
    room = 1.0 - t
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        a = abs(v)
        if a > t:
            a = t + room * math.tanh((a - t) / room)
            v = a if v > 0 else -a
        out[i] = v
    return out


def limit(x, sr, ceiling, release=0.08):
    """Look-ahead peak limiter for one-shot clips: no sample ends above ceiling."""
    n = len(x)
    la = max(1, secs(0.003, sr))
    need = [1.0] * n
    for i, v in enumerate(x):
        a = abs(v)
        if a > ceiling:
            need[i] = ceiling / a
    # The gain reaches each needed value la samples early and recovers slowly after.
    ahead = [1.0] * n
    for i, v in enumerate(need):
        if v < 1.0:
            for j in range(max(0, i - la), i + 1):
                if v < ahead[j]:
                    ahead[j] = v
    g = [1.0] * n
    cur = 1.0
    rel = 1.0 - math.exp(-1.0 / max(1, secs(release, sr)))
    for i in range(n):
        target = ahead[i]
        if target < cur:
            cur = target
        else:
            cur += (target - cur) * rel
        g[i] = cur
    out = [a * b for a, b in zip(x, g)]
    p = peak(out)
    if p > ceiling:
        out = scale(out, ceiling / p)
    return out


def to_f32(channels, path):
    """Writes interleaved raw float32 (the format handed to sox)."""
    n = len(channels[0])
    arr = array.array("f", [0.0]) * (n * len(channels))
    for c, ch in enumerate(channels):
        arr[c :: len(channels)] = array.array("f", ch)
    with open(path, "wb") as f:
        arr.tofile(f)


def from_f32(path, nch):
    arr = array.array("f")
    with open(path, "rb") as f:
        arr.frombytes(f.read())
    return [list(arr[c::nch]) for c in range(nch)]


def midi_freq(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


_NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """MIDI number of a note name such as "C4", "F#3" or "Bb5"."""
    pc = _NOTE[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        pc += 1 if name[i] == "#" else -1
        i += 1
    octave = int(name[i:])
    return 12 * (octave + 1) + pc
