"""Builds the street traffic's cars and the police car (assets/models/<Name>.glb) with
Blender, headless:

    blender -b --factory-startup --python tools/models/build_traffic.py [-- Name ...]

Shapes come from carshape.py with the parameters in traffic_cars.py; the meshes, materials,
wheels, markers and export are blendcar.py's, as for the racing cars, so the node names are
the same (vehicle/car/CarParts.h). The police car adds "LightBar" (its housing and dark lenses) and the
emissive "SirenRed" and "SirenBlue" over the lenses, which PoliceLights switches in turn; the
taxi adds its lit "TaxiSign". Afterwards run tools/traffic/make_traffic_templates.py.
"""

import math
import os
import sys

import bpy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import blendcar as bc  # noqa: E402
import carshape as cs  # noqa: E402
from traffic_cars import POLICE, TRAFFIC  # noqa: E402

DARK = (0.05, 0.05, 0.06, 1)


def roof_span(p):
    """(z_front, z_rear, height) of the flat of the roof."""
    return p["z_roof_front"], p["z_roof_rear"], p["height"] + p.get("roof_crown", 0.03)


class Body(cs.Body):
    """The racing cars' body with extra stations where a colour changes, so it changes
    sharply."""

    def stations(self, n):
        zs = super().stations(n)
        if "two_tone" in self.p:
            z_front, z_rear, _ = self.p["two_tone"]
            for z in (z_front, z_rear):
                zs += [z - 0.012, z + 0.012]
        return sorted(zs)


def colour(p, body, pt):
    c = cs.body_colour(p, body, pt)
    if "two_tone" in p and c == (1, 1, 1, 1):
        z_front, z_rear, dark = p["two_tone"]
        if pt[2] > z_front or pt[2] < z_rear:
            return dark
    return c


def theta_at(body, z, y):
    """The section angle (upper half) where the body's side is at height y."""
    lo, hi = 0.0, math.pi / 2
    for _ in range(30):
        mid = (lo + hi) / 2
        if body.section_point(z, mid)[1] < y:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def checker_band(p, body):
    """Two rows of dark checks along each side between the wheel arches (the taxi's)."""
    y0, y1, cell = p["checker"]
    part = cs.Part("Checks")
    r = p["wheel_radius"] + p["arch_gap"] + 0.08
    z0, z1 = -p["wheelbase"] / 2 + r, p["wheelbase"] / 2 - r
    n = int((z1 - z0) / cell)
    ym = (y0 + y1) / 2
    for k in range(n):
        za, zb = z0 + k * cell, z0 + (k + 1) * cell
        zc = (za + zb) / 2
        for row, (ya, yb) in enumerate(((y0, ym), (ym, y1))):
            if (k + row) % 2:
                continue
            ta, tb = theta_at(body, zc, ya), theta_at(body, zc, yb)
            part.extend(cs.surface_patch(body, za, zb, ta, tb, 1, 1, 0.004, DARK, "Check"))
    return part


def split_panels(glass, roof, p):
    """Cabin faces that are painted panels, not glass: everything behind `glass_from` (a van's
    load area) and the side faces across each z of `pillars`."""
    z_cut = p.get("glass_from", -1e9)
    pillars = p.get("pillars", [])
    kept = cs.Part("Window")
    for f in glass.faces:
        pts = [glass.verts[v] for v in f]
        zs = [q[2] for q in pts]
        n = cs.norm(cs.cross(cs.sub(pts[1], pts[0]), cs.sub(pts[2], pts[0])))
        side = abs(n[0]) > 0.45
        pillar = side and any(min(zs) <= z < max(zs) for z in pillars)
        target = roof if sum(zs) / len(zs) < z_cut or pillar else kept
        target.add_face([target.add_vert(q) for q in pts])
    return kept


def roof_rails(p, body):
    zf, zr, h = roof_span(p)
    w = body.half_width(0.0) * p["cabin_base"] * p["cabin_top"] * (1 - p["lean"]) - 0.08
    part = cs.Part("Rails")
    for s in (-1, 1):
        part.extend(cs.box((s * w, h + 0.01, (zf + zr) / 2), (0.04, 0.035, (zf - zr) * 0.9), DARK))
        for z in (zf - 0.15, (zf + zr) / 2, zr + 0.15):
            part.extend(cs.box((s * w, h - 0.02, z), (0.05, 0.05, 0.06), DARK))
    return part


def push_bar(p, body):
    zf = body.zf
    part = cs.Part("PushBar")
    y0, y1 = p["ground"] + 0.12, p["nose_h"] + 0.02
    for s in (-1, 1):
        part.extend(cs.box((s * 0.32, (y0 + y1) / 2, zf + 0.07), (0.06, y1 - y0, 0.05), DARK))
    part.extend(cs.box((0, y1 - 0.04, zf + 0.08), (0.78, 0.05, 0.05), DARK))
    part.extend(cs.box((0, y0 + 0.1, zf + 0.08), (0.7, 0.05, 0.05), DARK))
    return part


def light_bar(p):
    """Housing with its dark lenses (one mesh, two materials) and the two lit covers."""
    zf, zr, h = roof_span(p)
    zc = (zf + zr) / 2 + 0.05
    housing = cs.Part("LightBar")
    housing.extend(cs.box((0, h + 0.03, zc), (1.22, 0.05, 0.3)))
    for s in (-1, 1):
        housing.extend(cs.box((s * 0.3, h + 0.012, zc), (0.08, 0.03, 0.2)))
    housing.extend(cs.box((0, h + 0.1, zc), (0.12, 0.09, 0.26)))
    lenses = cs.Part("Lenses")
    lenses.extend(cs.box((-0.33, h + 0.1, zc), (0.52, 0.09, 0.25)))
    lenses.extend(cs.box((0.33, h + 0.1, zc), (0.52, 0.09, 0.25)), mat_offset=1)
    housing.extend(lenses, mat_offset=1)
    red = cs.box((-0.33, h + 0.1, zc), (0.53, 0.095, 0.26), name="SirenRed")
    blue = cs.box((0.33, h + 0.1, zc), (0.53, 0.095, 0.26), name="SirenBlue")
    return housing, red, blue


def taxi_sign(p):
    zf, zr, h = roof_span(p)
    zc = (zf + zr) / 2 + 0.02
    base = cs.box((0, h + 0.02, zc), (0.6, 0.05, 0.22), DARK)
    sign = cs.Part("TaxiSign")
    # A wedge-topped box: wider at the foot, its long faces towards front and back.
    v = []
    for y, dx, dz in ((h + 0.04, 0.36, 0.12), (h + 0.25, 0.33, 0.04)):
        for sx in (-1, 1):
            for sz in (-1, 1):
                v.append(sign.add_vert((sx * dx, y, zc + sz * dz)))
    faces = [[0, 1, 3, 2], [4, 6, 7, 5], [0, 4, 5, 1], [2, 3, 7, 6], [0, 2, 6, 4], [1, 5, 7, 3]]
    for f in faces:
        sign.add_face([v[i] for i in f])
    cs.orient_outwards(sign, (0, h + 0.12, zc))
    return base, sign


def build(name, p):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    paint = bc.material("Paint", (0.8, 0.8, 0.8), rough=0.3)
    glass = bc.material("Glass", (0.04, 0.05, 0.07), rough=0.05, metal=0.6)
    tyre_m = bc.material("Tyre", (0.035, 0.035, 0.04), rough=0.95)
    rim_m = bc.material("Rim", (0.72, 0.73, 0.76), rough=0.3, metal=1.0)
    head_m = bc.material("HeadLamp", (0.9, 0.95, 1.0), emit=(0.85, 0.92, 1.0), strength=1.6)
    tail_m = bc.material("TailLamp", (0.8, 0.05, 0.03), emit=(1.0, 0.06, 0.04), strength=1.0)

    shell, body = cs.body_part(p, Body(p), colour)
    glass_part, roof = cs.cabin_parts(p, body)
    glass_part = split_panels(glass_part, roof, p)
    shell.extend(roof)
    if "checker" in p:
        shell.extend(checker_band(p, body))
    extras = p.get("extras", [])
    if "roof_rails" in extras:
        shell.extend(roof_rails(p, body))
    if "push_bar" in extras:
        shell.extend(push_bar(p, body))
    pipes = bc.exhaust_pipes(p, shell, body.zr, 0.04, 0.12, 8)
    if "taxi_sign" in extras:
        base, sign = taxi_sign(p)
        shell.extend(base)
        sign_m = bc.material("TaxiSign", (1.0, 0.85, 0.35), emit=(1.0, 0.8, 0.3), strength=1.4)
        bc.make_object("TaxiSign", sign, [sign_m], smooth_angle=20)
    bc.make_object("Body", shell, [paint])
    bc.make_object("Window", glass_part, [glass], smooth_angle=30)
    bc.empty("Spoiler", (0, 0, 0))
    head, tail = cs.lamp_parts(p, body)
    bc.make_object("Light", head, [head_m])
    bc.make_object("BrakeLight", tail, [tail_m])
    if "light_bar" in extras:
        housing, red, blue = light_bar(p)
        bar_m = bc.material("LightBarHousing", (0.06, 0.06, 0.07), rough=0.4, metal=0.3)
        red_lens = bc.material("LensRed", (0.3, 0.02, 0.02), rough=0.1)
        blue_lens = bc.material("LensBlue", (0.02, 0.05, 0.3), rough=0.1)
        bc.make_object("LightBar", housing, [bar_m, red_lens, blue_lens], smooth_angle=20)
        bc.make_object("SirenRed", red, [bc.material("SirenRed", (1.0, 0.1, 0.08), emit=(1.0, 0.06, 0.04), strength=3.0)], smooth_angle=20)
        bc.make_object("SirenBlue", blue, [bc.material("SirenBlue", (0.15, 0.35, 1.0), emit=(0.1, 0.3, 1.0), strength=3.0)], smooth_angle=20)

    wheel_mesh = bc.wheels(p, tyre_m, rim_m)
    bc.markers(p, body, pipes)
    bc.export(name, wheel_mesh)


def main():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    for name, p in TRAFFIC + [POLICE]:
        if argv and name not in argv:
            continue
        build(name, p)


if __name__ == "__main__":
    main()
