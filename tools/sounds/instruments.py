"""Instrument voices and drum hits shared by the music and the effects.

Each voice takes a frequency and a note length in samples and returns the note with its
release tail. Notes are cached, since a loop plays the same few notes many times.
"""

import functools
import math

import synth as s


@functools.lru_cache(maxsize=None)
def _cached(kind, freq, n, sr):
    return tuple(VOICES[kind](freq, n, sr))


def play(kind, freq, n, sr):
    return _cached(kind, round(freq, 4), n, sr)


def _detuned(shape, freq, n, sr, cents, brightness=1.0):
    out = [0.0] * n
    for c in cents:
        f = freq * 2.0 ** (c / 1200.0)
        tab = s.table_for(shape, f, sr, brightness)
        phase = (c * 0.137) % 1.0
        out = [a + b for a, b in zip(out, s.osc(tab, f, n, sr, phase))]
    return s.scale(out, 1.0 / len(cents))


def bass(freq, n, sr):
    """Round synth bass: saw and sub square through a closing lowpass."""
    rel = s.secs(0.06, sr)
    m = n + rel
    saw = s.osc(s.table_for("saw", freq, sr), freq, m, sr)
    sub = s.osc(s.table_for("sine", freq, sr), freq, m, sr)
    src = [0.6 * a + 0.6 * b for a, b in zip(saw, sub)]
    cut = [freq * 2.0 + freq * 10.0 * math.exp(-i / (0.08 * sr)) for i in range(m)]
    y = s.lowpass_sweep(src, cut, sr, reso=0.3)
    env = s.adsr(m, sr, a=0.004, d=0.15, s=0.75, r=0.06, gate=n)
    return s.mul(y, env)


def lead(freq, n, sr):
    """Bright detuned saw lead with delayed vibrato."""
    rel = s.secs(0.15, sr)
    m = n + rel
    freqs = [
        freq * (1.0 + 0.006 * min(1.0, max(0.0, (i / sr - 0.18) * 4)) * math.sin(2 * math.pi * 5.5 * i / sr))
        for i in range(m)
    ]
    tab = s.table_for("saw", freq, sr, 0.92)
    a = s.osc_mod(tab, freqs, sr)
    b = s.osc_mod(tab, [f * 1.007 for f in freqs], sr, 0.31)
    sq = s.osc_mod(s.table_for("square", freq, sr, 0.8), [f * 0.5 for f in freqs], sr)
    src = [0.45 * x + 0.45 * y + 0.25 * z for x, y, z in zip(a, b, sq)]
    y = s.lowpass_sweep(src, [min(9000.0, freq * 8)] * m, sr, reso=0.2)
    env = s.adsr(m, sr, a=0.008, d=0.12, s=0.75, r=0.15, gate=n)
    return s.mul(y, env)


def brass(freq, n, sr):
    """Swelling brass-like lead for fanfares: the filter opens with the attack."""
    rel = s.secs(0.18, sr)
    m = n + rel
    src = _detuned("saw", freq, m, sr, (-6, 0, 7))
    cut = [freq * (1.5 + 5.0 * min(1.0, i / (0.07 * sr))) for i in range(m)]
    y = s.lowpass_sweep(src, cut, sr, reso=0.1)
    env = s.adsr(m, sr, a=0.03, d=0.2, s=0.8, r=0.18, gate=n)
    return s.mul(y, env)


def pad(freq, n, sr):
    """Soft detuned string pad."""
    rel = s.secs(0.5, sr)
    m = n + rel
    src = _detuned("saw", freq, m, sr, (-9, -3, 4, 11), 0.85)
    y = s.lowpass1(s.lowpass1(src, 1800.0, sr), 2400.0, sr)
    env = s.adsr(m, sr, a=0.25, d=0.3, s=0.85, r=0.5, gate=n)
    return s.mul(y, env)


def epiano(freq, n, sr):
    """Electric-piano chord tone: sine with a bell tine that fades quickly."""
    rel = s.secs(0.25, sr)
    m = n + rel
    body = s.osc(s.wavetable(((1, 1.0), (2, 0.25), (3, 0.08))), freq, m, sr)
    tine = s.osc(s.wavetable(((1, 1.0),)), freq * 7.0, m, sr)
    tdec = s.expdecay(m, sr, 0.25)
    bdec = s.expdecay(m, sr, 2.5, attack=0.003)
    gate = s.adsr(m, sr, a=0.002, d=0.01, s=1.0, r=0.25, gate=n)
    trem = [1.0 + 0.12 * math.sin(2 * math.pi * 4.5 * i / sr) for i in range(m)]
    return [(b * bd + 0.25 * t * td) * g * tr for b, bd, t, td, g, tr in zip(body, bdec, tine, tdec, gate, trem)]


def pluck(freq, n, sr):
    """Short square pluck for arpeggios."""
    m = n + s.secs(0.12, sr)
    src = s.osc(s.table_for("square", freq, sr, 0.9), freq, m, sr)
    cut = [freq * 1.2 + 6000.0 * math.exp(-i / (0.05 * sr)) for i in range(m)]
    y = s.lowpass_sweep(src, cut, sr, reso=0.4)
    return s.mul(y, s.expdecay(m, sr, 0.45))


def bell(freq, n, sr):
    """Glassy bell with slightly stretched partials (chimes, coins, sparkles)."""
    m = max(n, s.secs(0.9, sr))
    out = [0.0] * m
    for ratio, amp, t60 in ((1.0, 1.0, 0.9), (2.0, 0.5, 0.6), (3.01, 0.3, 0.35), (4.23, 0.2, 0.2), (6.8, 0.12, 0.1)):
        f = freq * ratio
        if f > sr * 0.45:
            continue
        tone = s.osc(s.wavetable(((1, 1.0),)), f, m, sr)
        env = s.expdecay(m, sr, t60, attack=0.001)
        out = [o + amp * a * b for o, a, b in zip(out, tone, env)]
    return s.scale(out, 0.5)


VOICES = {
    "bass": bass,
    "lead": lead,
    "brass": brass,
    "pad": pad,
    "epiano": epiano,
    "pluck": pluck,
    "bell": bell,
}


# Drums --------------------------------------------------------------------------------


@functools.lru_cache(maxsize=None)
def kick(sr, punch=1.0):
    n = s.secs(0.45, sr)
    f = [45.0 + 120.0 * punch * math.exp(-i / (0.035 * sr)) for i in range(n)]
    body = s.osc_mod(s.wavetable(((1, 1.0),)), f, sr)
    env = s.expdecay(n, sr, 0.42, attack=0.001)
    click = s.highpass1(s.noise(s.secs(0.004, sr), 11), 2000.0, sr)
    y = [a * b for a, b in zip(body, env)]
    for i, v in enumerate(click):
        y[i] += 0.35 * v * (1 - i / len(click))
    return tuple(s.soft_clip(s.scale(y, 1.1), 0.8))


@functools.lru_cache(maxsize=None)
def snare(sr, tone=190.0):
    n = s.secs(0.3, sr)
    body = s.osc_mod(s.wavetable(((1, 1.0), (2, 0.3))), [tone * (1 + 0.3 * math.exp(-i / (0.01 * sr))) for i in range(n)], sr)
    benv = s.expdecay(n, sr, 0.12, attack=0.001)
    nz = s.biquad(s.noise(n, 23), "bandpass", 3500.0, sr, q=0.6)
    nz = s.highpass1(nz, 800.0, sr)
    nenv = s.expdecay(n, sr, 0.22, attack=0.001)
    y = [0.55 * a * b + 1.4 * c * d for a, b, c, d in zip(body, benv, nz, nenv)]
    return tuple(s.scale(y, 0.9 / max(1e-6, s.peak(y))))


@functools.lru_cache(maxsize=None)
def clap(sr):
    n = s.secs(0.35, sr)
    nz = s.biquad(s.noise(n, 31), "bandpass", 1400.0, sr, q=1.2)
    env = [0.0] * n
    for k, start in enumerate((0.0, 0.011, 0.022)):
        a = s.secs(start, sr)
        for i in range(a, min(n, a + s.secs(0.01, sr))):
            env[i] = max(env[i], 0.8 * math.exp(-(i - a) / (0.003 * sr)))
    tail_start = s.secs(0.03, sr)
    for i in range(tail_start, n):
        env[i] = max(env[i], math.exp(-(i - tail_start) / (0.06 * sr)))
    y = s.mul(nz, env)
    return tuple(s.scale(y, 0.9 / max(1e-6, s.peak(y))))


@functools.lru_cache(maxsize=None)
def hat(sr, open_=False):
    n = s.secs(0.35 if open_ else 0.06, sr)
    nz = s.highpass1(s.highpass1(s.noise(n, 41 if open_ else 43), 7000.0, sr), 5000.0, sr)
    env = s.expdecay(n, sr, 0.3 if open_ else 0.045, attack=0.0005)
    y = s.mul(nz, env)
    return tuple(s.scale(y, 0.9 / max(1e-6, s.peak(y))))


@functools.lru_cache(maxsize=None)
def crash(sr):
    n = s.secs(1.8, sr)
    nz = s.highpass1(s.noise(n, 53), 3500.0, sr)
    ring = s.osc(s.wavetable(((1, 1.0), (2.76, 0.5), (5.4, 0.3))), 523.0, n, sr)
    env = s.expdecay(n, sr, 1.6, attack=0.001)
    y = [(a + 0.08 * b) * e for a, b, e in zip(nz, ring, env)]
    return tuple(s.scale(y, 0.9 / max(1e-6, s.peak(y))))


@functools.lru_cache(maxsize=None)
def tom(sr, freq):
    n = s.secs(0.4, sr)
    f = [freq * (1.0 + 0.5 * math.exp(-i / (0.03 * sr))) for i in range(n)]
    body = s.osc_mod(s.wavetable(((1, 1.0), (2, 0.1))), f, sr)
    env = s.expdecay(n, sr, 0.35, attack=0.001)
    return tuple(s.mul(body, env))


@functools.lru_cache(maxsize=None)
def shaker(sr):
    n = s.secs(0.07, sr)
    nz = s.biquad(s.noise(n, 61), "bandpass", 7000.0, sr, q=0.8)
    env = [math.sin(math.pi * i / n) ** 2 for i in range(n)]
    y = s.mul(nz, env)
    return tuple(s.scale(y, 0.9 / max(1e-6, s.peak(y))))
