"""Builds the ten car models (assets/models/<Car>.glb) with Blender, headless:

    blender -b --factory-startup --python tools/models/build_cars.py [-- Car ...]

Shapes come from carshape.py and the parameters in cars.py; node names are the contract of
vehicle/car/CarParts.h. Afterwards run make_car_templates.py to refresh the car templates.
"""

import math
import os
import sys

import bpy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import blendcar  # noqa: E402
import carshape as cs  # noqa: E402
from blendcar import empty, make_object, material  # noqa: E402
from cars import CARS  # noqa: E402


def wing(span, chord, thick, center, angle_deg, name="Wing"):
    """An aerofoil-like slab across x: a teardrop section lofted over the span."""
    part = cs.Part(name)
    cy, cz = center[1], center[2]
    a = math.radians(angle_deg)
    sec = []
    n = 10
    for i in range(n):
        t = 2 * math.pi * i / n
        u = 0.5 * (1 + math.cos(t))  # 1 leading edge (front) .. 0 trailing edge
        h = thick * 0.5 * math.sin(t) * (0.35 + 0.65 * math.sqrt(max(u, 0.0)))
        z = (u - 0.5) * chord
        y = h
        # Angle of attack: the trailing edge up.
        zr = z * math.cos(a) + y * math.sin(a)
        yr = -z * math.sin(a) + y * math.cos(a)
        sec.append((yr + cy, zr + cz))
    xs = [-span / 2, -span / 2 + 0.02, span / 2 - 0.02, span / 2]
    rings = []
    for k, x in enumerate(xs):
        shrink = 0.85 if k in (0, 3) else 1.0
        rings.append([part.add_vert((x, cy + (y - cy) * shrink, cz + (z - cz) * shrink)) for (y, z) in sec])
    for r0, r1 in zip(rings, rings[1:]):
        for i in range(n):
            j = (i + 1) % n
            part.add_face([r0[i], r0[j], r1[j], r1[i]])
    for ring in (rings[0], rings[-1]):
        part.add_face(list(ring))
    cs.orient_outwards(part, (0, cy, cz))
    return part


def spoiler_part(p, body):
    kind = p["spoiler"]
    zr, W, H = body.zr, p["width"], p["height"]
    part = cs.Part("Spoiler")
    if kind in ("roof", "roof_big"):
        big = kind == "roof_big"
        z = p["z_roof_rear"] - 0.02
        w = body.half_width(z) * p["cabin_base"] * p["cabin_top"] * (1 - p["lean"])
        part.extend(wing(2 * w + 0.04, 0.32 if big else 0.22, 0.045, (0, H - 0.01, z - (0.12 if big else 0.08)), -12 if big else -6))
        if big:
            for s in (-1, 1):
                part.extend(cs.box((s * (w + 0.02), H - 0.05, z - 0.14), (0.025, 0.1, 0.3)))
    elif kind in ("ducktail", "lip", "ducktail_high"):
        rise = {"lip": 0.035, "ducktail": 0.06, "ducktail_high": 0.1}[kind]
        z0 = zr + p.get("tail_len", 0.2) * 0.3
        z1 = z0 + (0.3 if kind != "lip" else 0.18)
        span = body.half_width(z0 + 0.05) * 2 * 0.9
        y = body.top(z1) + 0.005
        # A wedge rising towards the tail edge.
        v = []
        for sx in (-1, 1):
            for (zz, yy) in ((z1, y - 0.01), (z0, y + rise), (z0 - 0.02, y + rise - 0.02), (z0 + 0.02, y - 0.02)):
                v.append(part.add_vert((sx * span / 2, yy, zz)))
        l, r = v[:4], v[4:]
        for i in range(4):
            j = (i + 1) % 4
            part.add_face([l[i], l[j], r[j], r[i]])
        part.add_face(l)
        part.add_face(r)
        cs.orient_outwards(part, (0, y + rise * 0.3, (z0 + z1) / 2 + 0.02))
    elif kind in ("wing", "wing_low", "wing_big", "swan"):
        wing_shape = {
            "wing": (1.5, 0.28, 0.2, -8),
            "wing_low": (1.7, 0.3, 0.12, -6),
            "wing_big": (1.86, 0.36, 0.3, -12),
            "swan": (1.94, 0.4, 0.4, -14),
        }[kind]
        span, chord, lift, aoa = wing_shape
        zc = zr + 0.2 + chord / 2
        y_deck = body.top(zc)
        y = y_deck + lift
        part.extend(wing(span, chord, 0.05, (0, y, zc), aoa))
        for s in (-1, 1):
            sx = s * span * 0.32
            if kind == "swan":
                # Swan neck: struts hang the wing from above, rising from the deck behind it.
                part.extend(cs.box((sx, (y + y_deck) / 2 + 0.03, zc + 0.1), (0.03, y - y_deck + 0.06, 0.1)))
            else:
                part.extend(cs.box((sx, (y + y_deck) / 2, zc + 0.02), (0.03, y - y_deck, 0.12)))
        if kind in ("wing_big", "swan"):
            for s in (-1, 1):
                part.extend(cs.box((s * (span / 2 + 0.012), y + 0.02, zc), (0.02, 0.2 if kind == "swan" else 0.14, chord + 0.08)))
    return part


def build(name, p):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    paint = material("Paint", (0.8, 0.1, 0.1), rough=0.25)
    wing_paint = material("SpoilerPaint", (0.5, 0.05, 0.05), rough=0.3)
    glass = material("Glass", (0.04, 0.05, 0.07), rough=0.05, metal=0.6)
    tyre_m = material("Tyre", (0.035, 0.035, 0.04), rough=0.95)
    rim_m = material("Rim", (0.78, 0.79, 0.82), rough=0.22, metal=1.0)
    head_m = material("HeadLamp", (0.9, 0.95, 1.0), emit=(0.85, 0.92, 1.0), strength=1.6)
    tail_m = material("TailLamp", (0.8, 0.05, 0.03), emit=(1.0, 0.06, 0.04), strength=1.0)

    body_part, body = cs.body_part(p)
    glass_part, roof = cs.cabin_parts(p, body)
    body_part.extend(roof)
    # Exhaust tips: dark metal (vertex colour) on the body.
    pipes = blendcar.exhaust_pipes(p, body_part, body.zr, 0.045, 0.14, 12)
    make_object("Body", body_part, [paint])
    make_object("Window", glass_part, [glass], smooth_angle=30)
    sp = spoiler_part(p, body)
    if sp.faces:
        make_object("Spoiler", sp, [wing_paint], smooth_angle=35)
    else:
        empty("Spoiler", (0, 0, 0))
    head, tail = cs.lamp_parts(p, body)
    make_object("Light", head, [head_m])
    make_object("BrakeLight", tail, [tail_m])
    wheel_mesh = blendcar.wheels(p, tyre_m, rim_m)
    blendcar.markers(p, body, pipes)
    blendcar.export(name, wheel_mesh)


def main():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    for name, p in CARS:
        if argv and name not in argv:
            continue
        build(name, p)


if __name__ == "__main__":
    main()
