"""One-shot effects and the three loops (engine, nitro, siren), mono at 22050 Hz.

Each function returns the dry clip; the caller levels, limits and encodes it.
"""

import math
import random

import instruments as ins
import synth as s

SR = 22050


def _n(t):
    return s.secs(t, SR)


def _tone(kind, freq, t, brightness=1.0):
    return s.osc(s.table_for(kind, freq, SR, brightness), freq, _n(t), SR)


def _place(out, x, t, gain=1.0):
    s.mix_into(out, x, _n(t), gain)


def _bell(m, t, start=0.0):
    return ins.play("bell", s.midi_freq(m), _n(t), SR), start


def _whoosh(t, f0, f1, seed, q=1.5):
    """Band-passed noise whose centre glides from f0 to f1, swelling in the middle."""
    n = _n(t)
    nz = s.noise(n, seed)
    cut = s.sweep(f0, f1, n)
    low = band = 0.0
    out = [0.0] * n
    damp = 1.0 / q
    k = math.pi / (2.0 * SR)
    for i, v in enumerate(nz):
        # Two steps per sample keep the filter stable up to a third of the rate.
        f = 2.0 * math.sin(k * min(cut[i], SR / 3.0))
        low += f * band
        band += f * (v - low - damp * band)
        low += f * band
        band += f * (v - low - damp * band)
        out[i] = band
    env = [math.sin(math.pi * i / n) ** 1.5 for i in range(n)]
    return s.mul(out, env)


# Interface ---------------------------------------------------------------------------


def click():
    n = _n(0.05)
    body = s.osc_mod(s.wavetable(((1, 1.0), (2, 0.2))), s.sweep(2200, 1300, n), SR)
    env = s.expdecay(n, SR, 0.035, attack=0.0008)
    tick = s.highpass1(s.noise(_n(0.004), 5), 3000.0, SR)
    y = s.mul(body, env)
    for i, v in enumerate(tick):
        y[i] += 0.5 * v * (1 - i / len(tick))
    return y


def count():
    n = _n(0.07)
    body = _tone("sine", 2637.0, 0.07)
    env = s.expdecay(n, SR, 0.05, attack=0.0005)
    return s.add(s.mul(body, env), s.scale(s.mul(_tone("sine", 1318.5, 0.07), env), 0.4))


def confirm():
    out = s.silence(_n(0.55))
    _place(out, ins.play("bell", s.midi_freq(s.note("E6")), _n(0.1), SR), 0.0, 0.8)
    _place(out, ins.play("bell", s.midi_freq(s.note("B6")), _n(0.3), SR), 0.07, 1.0)
    return out


def wrong():
    out = s.silence(_n(0.42))
    for k, t0 in enumerate((0.0, 0.17)):
        n = _n(0.16)
        f = s.sweep(200 - 25 * k, 170 - 25 * k, n)
        buzz = s.osc_mod(s.table_for("square", 200, SR, 0.85), f, SR)
        buzz = s.lowpass1(buzz, 2200.0, SR)
        env = s.adsr(n, SR, a=0.004, d=0.03, s=0.8, r=0.03)
        _place(out, s.mul(buzz, env), t0, 0.9)
    return out


def open_():
    out = s.silence(_n(0.45))
    _place(out, _whoosh(0.25, 600, 4000, 71), 0.0, 0.6)
    _place(out, ins.play("bell", s.midi_freq(s.note("G6")), _n(0.2), SR), 0.16, 0.55)
    pop = s.mul(s.osc_mod(s.wavetable(((1, 1.0),)), s.sweep(300, 900, _n(0.08)), SR), s.expdecay(_n(0.08), SR, 0.07))
    _place(out, pop, 0.14, 0.7)
    return out


def start():
    out = s.silence(_n(0.75))
    for k, m in enumerate(("C5", "E5", "G5", "C6")):
        _place(out, ins.play("pluck", s.midi_freq(s.note(m)), _n(0.08), SR), 0.05 * k, 0.7)
        _place(out, ins.play("bell", s.midi_freq(s.note(m) + 12), _n(0.1), SR), 0.05 * k, 0.25)
    _place(out, _whoosh(0.35, 400, 5000, 73), 0.0, 0.5)
    _place(out, ins.play("brass", s.midi_freq(s.note("C5")), _n(0.25), SR), 0.2, 0.5)
    _place(out, ins.play("brass", s.midi_freq(s.note("G5")), _n(0.25), SR), 0.2, 0.4)
    return out


def begin():
    """Race-begin sting: a short brass chord swell over a drum hit."""
    out = s.silence(_n(1.3))
    for m in ("D4", "A4", "D5", "F#5"):
        _place(out, ins.play("brass", s.midi_freq(s.note(m)), _n(0.6), SR), 0.05, 0.35)
    _place(out, ins.kick(SR), 0.05, 0.8)
    _place(out, ins.crash(SR), 0.05, 0.25)
    _place(out, _whoosh(0.3, 300, 3000, 75), 0.0, 0.4)
    return out


def unlock():
    out = s.silence(_n(1.0))
    clack = s.mul(s.biquad(s.noise(_n(0.03), 81), "bandpass", 2500.0, SR, q=3.0), s.expdecay(_n(0.03), SR, 0.02))
    _place(out, clack, 0.0, 1.0)
    _place(out, clack, 0.07, 0.8)
    for k, m in enumerate(("C6", "E6", "G6", "C7", "E7")):
        _place(out, ins.play("bell", s.midi_freq(s.note(m)), _n(0.1), SR), 0.14 + 0.06 * k, 0.5)
    return out


def reward():
    """Coins pouring: a bright arpeggio over many small coin pings."""
    out = s.silence(_n(1.3))
    rng = random.Random(91)
    for k in range(14):
        t0 = 0.02 + k * 0.05 + rng.uniform(0, 0.02)
        m = rng.choice((s.note("E7"), s.note("G7"), s.note("B6"), s.note("D7")))
        _place(out, ins.play("bell", s.midi_freq(m), _n(0.05), SR), t0, 0.22)
    for k, m in enumerate(("G5", "C6", "E6", "G6")):
        _place(out, ins.play("bell", s.midi_freq(s.note(m)), _n(0.15), SR), 0.08 * k, 0.6)
    return out


def lottery():
    """The wheel's ratchet: ticks that start fast and slow down over three seconds."""
    out = s.silence(_n(3.2))
    tick = s.mul(s.biquad(s.noise(_n(0.025), 93), "bandpass", 3200.0, SR, q=4.0), s.expdecay(_n(0.025), SR, 0.015, attack=0.0003))
    knock = s.mul(_tone("sine", 1200.0, 0.025), s.expdecay(_n(0.025), SR, 0.02, attack=0.0003))
    t, gap = 0.0, 0.045
    while t < 3.0:
        _place(out, [a + 0.5 * b for a, b in zip(tick, knock)], t, 0.9)
        t += gap
        gap *= 1.045
    return out


def lucky():
    out = s.silence(_n(1.6))
    for k, m in enumerate(("C5", "E5", "G5", "C6", "E6", "G6")):
        _place(out, ins.play("pluck", s.midi_freq(s.note(m)), _n(0.07), SR), 0.06 * k, 0.5)
    for m in ("C5", "E5", "G5", "C6"):
        _place(out, ins.play("brass", s.midi_freq(s.note(m)), _n(0.55), SR), 0.38, 0.3)
    for k in range(6):
        _place(out, ins.play("bell", s.midi_freq(s.note("C7") + (0, 4, 7, 12, 7, 12)[k]), _n(0.05), SR), 0.4 + 0.09 * k, 0.25)
    return out


def result():
    """Results fanfare: da-da-da-daaa."""
    out = s.silence(_n(2.2))
    seq = (("G4", 0.0, 0.12), ("C5", 0.15, 0.12), ("E5", 0.3, 0.12), ("G5", 0.45, 0.9))
    for m, t0, ln in seq:
        _place(out, ins.play("brass", s.midi_freq(s.note(m)), _n(ln), SR), t0, 0.5)
        _place(out, ins.play("brass", s.midi_freq(s.note(m) - 12), _n(ln), SR), t0, 0.3)
    for m in ("C5", "E5"):
        _place(out, ins.play("brass", s.midi_freq(s.note(m)), _n(0.9), SR), 0.45, 0.25)
    _place(out, ins.crash(SR), 0.45, 0.2)
    _place(out, ins.kick(SR), 0.45, 0.5)
    return out


def fail():
    """Falling three-note groan."""
    out = s.silence(_n(1.6))
    for k, (m, ln) in enumerate((("G4", 0.22), ("F#4", 0.22), ("F4", 0.8))):
        n = _n(ln)
        f0 = s.midi_freq(s.note(m))
        f = [f0 * (1.0 - (0.06 * (i / n) ** 2 if k == 2 else 0.0)) * (1 + 0.01 * math.sin(2 * math.pi * 5 * i / SR)) for i in range(n)]
        tone = s.lowpass1(s.osc_mod(s.table_for("saw", f0, SR, 0.9), f, SR), 1400.0, SR)
        env = s.adsr(n, SR, a=0.02, d=0.1, s=0.8, r=0.12)
        _place(out, s.mul(tone, env), 0.25 * k, 0.8)
    return out


def upgrade():
    out = s.silence(_n(1.0))
    n = _n(0.45)
    f = s.sweep(220, 1760, n)
    rise = s.lowpass1(s.osc_mod(s.table_for("saw", 220, SR, 0.9), f, SR), 3500.0, SR)
    _place(out, s.mul(rise, s.adsr(n, SR, a=0.02, d=0.1, s=0.7, r=0.1)), 0.0, 0.45)
    for m in ("C6", "E6", "G6"):
        _place(out, ins.play("bell", s.midi_freq(s.note(m)), _n(0.3), SR), 0.42, 0.4)
    _place(out, ins.play("brass", s.midi_freq(s.note("C5")), _n(0.35), SR), 0.42, 0.35)
    return out


def paint():
    """Two bursts of spray can."""
    out = s.silence(_n(0.75))
    for k, (t0, ln) in enumerate(((0.0, 0.28), (0.36, 0.36))):
        n = _n(ln)
        nz = s.biquad(s.noise(n, 101 + k), "bandpass", 5000.0, SR, q=0.7)
        env = s.adsr(n, SR, a=0.02, d=0.05, s=0.85, r=0.08)
        hiss = [v * e * (1 + 0.15 * math.sin(2 * math.pi * 23 * i / SR)) for i, (v, e) in enumerate(zip(nz, env))]
        _place(out, hiss, t0, 1.0)
        rattle = s.mul(s.biquad(s.noise(_n(0.02), 111 + k), "bandpass", 1800.0, SR, q=5.0), s.expdecay(_n(0.02), SR, 0.015))
        _place(out, rattle, t0, 0.6)
    return out


def car():
    """Garage car change: a whoosh past the camera."""
    out = s.silence(_n(0.6))
    _place(out, _whoosh(0.5, 300, 2500, 121, q=1.2), 0.0, 1.0)
    _place(out, _whoosh(0.4, 200, 900, 123, q=2.0), 0.08, 0.6)
    return out


def clock_ticking():
    """Tick-tock of one second; plays well repeated."""
    out = s.silence(_n(1.0))
    for k, (t0, f) in enumerate(((0.0, 2400.0), (0.5, 1800.0))):
        n = _n(0.04)
        nz = s.biquad(s.noise(n, 131 + k), "bandpass", f, SR, q=6.0)
        ring = s.osc(s.wavetable(((1, 1.0),)), f * 0.5, n, SR)
        env = s.expdecay(n, SR, 0.03, attack=0.0003)
        _place(out, [(a + 0.3 * b) * e for a, b, e in zip(nz, ring, env)], t0, 1.0)
    return out


def timeout():
    """Urgent double beep of the last seconds before an elimination."""
    out = s.silence(_n(0.4))
    for t0 in (0.0, 0.14):
        n = _n(0.1)
        b = s.osc(s.table_for("square", 1046.5, SR, 0.7), 1046.5, n, SR)
        _place(out, s.mul(s.lowpass1(b, 5000, SR), s.adsr(n, SR, a=0.002, d=0.02, s=0.8, r=0.02)), t0, 0.8)
    return out


def racerout():
    """A rival is eliminated: a falling zap and thud."""
    out = s.silence(_n(0.9))
    n = _n(0.6)
    f = s.sweep(900, 90, n)
    zap = s.lowpass1(s.osc_mod(s.table_for("square", 450, SR, 0.85), f, SR), 3000, SR)
    _place(out, s.mul(zap, s.expdecay(n, SR, 0.6)), 0.0, 0.6)
    _place(out, ins.kick(SR, 0.6), 0.02, 0.7)
    _place(out, _whoosh(0.5, 3000, 300, 141), 0.0, 0.5)
    return out


def go_beep(freq, t):
    n = _n(t)
    tone = s.osc(s.wavetable(((1, 1.0), (2, 0.3), (3, 0.15), (4, 0.05))), freq, n, SR)
    env = s.adsr(n, SR, a=0.003, d=0.04, s=0.75, r=0.06)
    return s.mul(tone, env)


def go1():
    return go_beep(880.0, 0.28)


def go4(voice_go=None):
    out = s.silence(_n(0.95))
    _place(out, go_beep(1760.0, 0.7), 0.0, 0.75)
    _place(out, go_beep(880.0, 0.7), 0.0, 0.3)
    if voice_go:
        _place(out, voice_go, 0.02, 0.9)
    return out


def eat():
    """Nitro pickup: a rising bling with a short whoosh."""
    out = s.silence(_n(0.5))
    for k, m in enumerate(("A5", "E6", "A6")):
        _place(out, ins.play("bell", s.midi_freq(s.note(m)), _n(0.05), SR), 0.04 * k, 0.55)
    _place(out, _whoosh(0.2, 1000, 6000, 151), 0.0, 0.6)
    return out


def _nitro_burst(t, seed, roar):
    n = _n(t)
    hiss = s.biquad(s.noise(n, seed), "bandpass", 3500.0, SR, q=0.5)
    rum = s.lowpass1(s.lowpass1(s.noise(n, seed + 1), 180.0, SR), 250.0, SR)
    rum = s.scale(rum, 6.0)
    env = s.adsr(n, SR, a=0.01, d=0.25, s=0.55, r=t * 0.5)
    return [(h + roar * r) * e for h, r, e in zip(hiss, rum, env)]


def smallnos():
    out = s.silence(_n(1.1))
    _place(out, _nitro_burst(1.0, 161, 0.6), 0.0, 1.0)
    _place(out, _whoosh(0.3, 400, 4000, 165), 0.0, 0.6)
    return out


def bignos():
    out = s.silence(_n(1.9))
    _place(out, ins.kick(SR, 1.4), 0.0, 0.8)
    _place(out, _nitro_burst(1.8, 171, 1.0), 0.02, 1.0)
    _place(out, _whoosh(0.5, 300, 5000, 175), 0.0, 0.7)
    return out


def horn(freqs, t, beeps):
    out = s.silence(_n(t))
    for t0, ln in beeps:
        n = _n(ln)
        y = [0.0] * n
        for f in freqs:
            y = s.add(y, s.osc(s.table_for("saw", f, SR, 0.8), f, n, SR))
        y = s.biquad(y, "bandpass", 900.0, SR, q=0.8)
        y = s.lowpass1(y, 3000.0, SR)
        env = s.adsr(n, SR, a=0.01, d=0.05, s=0.9, r=0.04)
        _place(out, s.mul(y, env), t0, 1.0)
    return out


def horn0():
    return horn((392.0, 494.0), 0.62, ((0.0, 0.55),))


def horn1():
    return horn((311.0, 370.0), 0.85, ((0.0, 0.25), (0.33, 0.45)))


# Engine ------------------------------------------------------------------------------

ENGINE_RPM = 1800.0  # the rpm the engine loop is recorded at
_CYLINDERS = 4


def engine_wave(rpm, seed, loop=False):
    """Four-cylinder engine from a per-sample rpm list: firing pulses shaped into a
    throaty tone, with a rough half-order component and combustion noise."""
    n = len(rpm)
    rng = random.Random(seed)
    # Per-cycle variation; for a loop it repeats exactly every loop.
    cycle_gain = [0.85 + 0.3 * rng.random() for _ in range(64)]
    nz = s.noise(n, seed + 1)
    nz = s.biquad(nz, "bandpass", 1200.0, SR, q=0.7, circular=loop)
    out = [0.0] * n
    ph = 0.0  # crank revolutions
    for i in range(n):
        fire = rpm[i] / 60.0 * _CYLINDERS / 2.0  # firings per second
        ph += fire / SR
        cyc = int(ph) % 64
        frac = ph - int(ph)
        g = cycle_gain[cyc]
        pulse = math.exp(-frac * 7.0) * g
        rough = 0.35 * math.sin(2 * math.pi * ph * 0.5)
        out[i] = pulse - 0.2 + rough * 0.5 + 0.25 * nz[i] * pulse
    out = s.biquad(out, "lowpass", 900.0, SR, q=0.9, circular=loop)
    out = s.biquad(out, "highpass", 35.0, SR, circular=loop)
    out = s.soft_clip(s.scale(out, 1.0 / max(1e-9, s.peak(out))), 0.6)
    return out


def engine_loop():
    """One second at ENGINE_RPM: exactly 60 firings, so it loops without a seam."""
    n = SR
    return engine_wave([ENGINE_RPM] * n, 181, loop=True)


def engine_rev():
    """The countdown's rev: idle, two blips of throttle, back to a fast idle."""
    t = 1.6
    n = _n(t)
    rpm = []
    for i in range(n):
        x = i / SR
        r = 1100.0
        for t0, peak_rpm in ((0.15, 5200.0), (0.75, 6200.0)):
            if x > t0:
                d = x - t0
                r += (peak_rpm - 1100.0) * (1 - math.exp(-d / 0.08)) * math.exp(-max(0.0, d - 0.22) / 0.18)
        rpm.append(r)
    y = engine_wave(rpm, 183)
    env = s.adsr(n, SR, a=0.03, d=0.1, s=1.0, r=0.25)
    return s.mul(y, env)


def nitro_loop():
    """Two seconds of roaring gas, seamless: noise filtered circularly."""
    n = 2 * SR
    hiss = s.biquad(s.noise(n, 191), "bandpass", 3000.0, SR, q=0.5, circular=True)
    roar = s.biquad(s.noise(n, 193), "lowpass", 220.0, SR, q=0.8, circular=True)
    roar = s.scale(roar, 3.0)
    # Flutter whose period divides the loop.
    return [(h * (1 + 0.12 * math.sin(2 * math.pi * 11 * i / n)) + r) for i, (h, r) in enumerate(zip(hiss, roar))]


def siren_loop():
    """Police wail: two 1.6 s sweeps; the mean frequency is tuned so the phase closes."""
    period = 1.6
    n = _n(2 * period)
    lo, hi = 650.0, 1450.0
    freqs = []
    for i in range(n):
        x = (i / n * 2.0) % 1.0
        sweep = 0.5 - 0.5 * math.cos(2 * math.pi * x)
        freqs.append(lo + (hi - lo) * sweep)
    cycles = sum(freqs) / SR
    k = round(cycles) / cycles
    freqs = [f * k for f in freqs]
    tab = s.wavetable(((1, 1.0), (2, 0.15), (3, 0.35), (5, 0.18), (7, 0.08)))
    y = s.osc_mod(tab, freqs, SR)
    return s.biquad(y, "lowpass", 4000.0, SR, circular=True)


ONESHOTS = {
    "click": click,
    "count": count,
    "confirm": confirm,
    "wrong": wrong,
    "open": open_,
    "start": start,
    "begin": begin,
    "unlock": unlock,
    "reward": reward,
    "lottery": lottery,
    "lucky": lucky,
    "result": result,
    "fail": fail,
    "upgrade": upgrade,
    "paint": paint,
    "car": car,
    "ClockTicking": clock_ticking,
    "timeout": timeout,
    "racerout": racerout,
    "go1": go1,
    "eat": eat,
    "smallnos": smallnos,
    "bignos": bignos,
    "Horn0": horn0,
    "Horn1": horn1,
    "engine": engine_rev,
}

LOOPS = {
    "loop/engine": engine_loop,
    "loop/nitro": nitro_loop,
    "loop/siren": siren_loop,
}
