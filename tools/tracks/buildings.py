"""The district's buildings: masses clad from the façade atlas (textures.py), with a cornice,
ground-floor shopfronts facing the street (awnings, signs, neon blades by night), rooftops
with parapets, plant, water tanks and masts, podium-and-tower massing downtown, and villas
with tiled roofs, garden walls and lit windows at dusk in the hills. Everything lands in the
district's few materials (paint, façade, glow), so a block costs no extra draw calls."""
import math
import random

import geom
import textures
from props import cylinder
from district import FACADE, GLOW, PAINT, p3

STOREY = 3.2
GROUND = 4.2   # a shop's ground floor is taller than an upper storey
BAY = 3.0      # one window bay of the atlas

# Cladding tints per district and atlas style: the atlas is near white where it is wall, so
# the tint is the wall's colour; by night the whole façade glows, so night tints stay light.
TINTS = {
    "harbour": {"brick": [(0.78, 0.42, 0.32), (0.66, 0.36, 0.28), (0.84, 0.66, 0.5), (0.72, 0.5, 0.4)],
                "office": [(0.9, 0.88, 0.84), (0.78, 0.8, 0.82), (0.86, 0.82, 0.74)],
                "glass": [(0.82, 0.92, 1.0), (0.78, 0.96, 0.92)]},
    "downtown": {"brick": [(0.95, 0.8, 0.72), (0.9, 0.86, 0.8)],
                 "office": [(0.92, 0.92, 0.96), (0.88, 0.9, 1.0)],
                 "glass": [(0.85, 0.92, 1.0), (0.9, 0.95, 1.0), (1.0, 0.94, 0.86)]},
    "hills": {"villa": [(1.0, 0.94, 0.84), (0.98, 0.84, 0.66), (0.98, 0.88, 0.82), (0.94, 0.92, 0.86),
                        (1.0, 0.9, 0.7)]},
    "guide": {"brick": [(0.8, 0.46, 0.34), (0.86, 0.7, 0.54)],
              "office": [(0.9, 0.88, 0.84), (0.8, 0.82, 0.86)]},
}
AWNINGS = [(0.8, 0.12, 0.12), (0.1, 0.45, 0.3), (0.12, 0.3, 0.65), (0.9, 0.6, 0.1), (0.35, 0.2, 0.45)]
SIGNS_DAY = [(0.95, 0.85, 0.2), (0.9, 0.2, 0.15), (0.15, 0.5, 0.85), (0.95, 0.95, 0.92), (0.2, 0.6, 0.3)]
NEON = [(1.0, 0.2, 0.6), (0.2, 0.85, 1.0), (1.0, 0.7, 0.15), (0.5, 1.0, 0.35), (0.75, 0.35, 1.0)]


def pick_style(district, storeys, rnd):
    if district == "hills":
        return "villa"
    if district == "downtown":
        if storeys >= 14:
            return "glass" if rnd.random() < 0.7 else "office"
        return rnd.choice(("office", "office", "brick", "glass")) if storeys >= 8 else "brick"
    if district == "harbour":
        if storeys > 5:
            return rnd.choice(("office", "office", "brick", "glass"))
        return "brick" if rnd.random() < 0.65 else "office"
    return rnd.choice(("brick", "office"))


class Frame:
    """A building's axes: `fwd` along the street (its width), `right` across (its depth)."""

    def __init__(self, c, yaw):
        yr = math.radians(yaw)
        self.c, self.yaw = c, yaw
        self.fwd, self.right = (math.sin(yr), math.cos(yr)), (math.cos(yr), -math.sin(yr))

    def at(self, x, z, c=None):
        """The point x metres along fwd and z along right from the centre."""
        c = c or self.c
        return geom.add(c, geom.add(geom.mul(self.fwd, x), geom.mul(self.right, z)))

    def corners(self, w, d, c=None):
        return [self.at(-w / 2, -d / 2, c), self.at(w / 2, -d / 2, c),
                self.at(w / 2, d / 2, c), self.at(-w / 2, d / 2, c)]


def faces(cs, c):
    """(a, b, outward normal, length) of each wall of a footprint."""
    out = []
    for i in range(4):
        a, b = cs[i], cs[(i + 1) % 4]
        d = geom.norm(geom.sub(b, a))
        n = (d[1], -d[0])
        mid = geom.mul(geom.add(a, b), 0.5)
        if (mid[0] - c[0]) * n[0] + (mid[1] - c[1]) * n[1] < 0:
            n = (-n[0], -n[1])
        out.append((a, b, n, geom.length(geom.sub(b, a))))
    return out


def clad(mb, a, b, n, y, h, col, style, row0, rows, u0, bays):
    u1 = u0 + bays / textures.BAYS
    v0, v1 = textures.style_v(style, row0, rows)
    mb.quad(p3(a, y), p3(b, y), p3(b, y + h), p3(a, y + h), col,
            uvs=((u0, v0), (u1, v0), (u1, v1), (u0, v1)), normal=(n[0], 0, n[1]))


def mass(dist, fr, c, y0, w, d, storeys, style, col, rnd, ground_floor=True):
    """A box of `storeys` clad on all four sides; returns its top height and footprint."""
    cs = fr.corners(w, d, c)
    m = dist.mb(p3(c, y0), FACADE)
    gf = (GROUND if style != "villa" else STOREY) if ground_floor else STOREY
    top = y0 + gf + STOREY * (storeys - 1)
    for a, b, n, L_ in faces(cs, c):
        bays = max(1, int(round(L_ / BAY)))
        u0 = rnd.randrange(textures.BAYS) / textures.BAYS
        y = y0
        if ground_floor:
            clad(m, a, b, n, y, gf, col, style, 0, 1, u0, bays)
        else:
            k = rnd.randint(1, textures.ROWS - 1)
            clad(m, a, b, n, y, gf, col, style, k, 1, u0, bays)
        y += gf
        left = storeys - 1
        while left > 0:
            k = min(textures.ROWS - 1, left)
            r0 = rnd.randint(1, textures.ROWS - k)
            clad(m, a, b, n, y, STOREY * k, col, style, r0, k, u0, bays)
            y += STOREY * k
            left -= k
    return top, cs


def roof_plate(dist, cs, top, col):
    """The roof inside the cornice, a little above its top so the two never fight."""
    y = top + 0.04
    dist.mb(p3(cs[0], top), PAINT).quad(*[p3(q, y) for q in cs], col, normal=(0, 1, 0))


def cornice(dist, fr, c, y, w, d, col, h=0.45, out=0.3):
    dist.mb(p3(c, y), PAINT).box((c[0], y + h / 2, c[1]), (d + 2 * out, h, w + 2 * out), fr.yaw, col,
                                  bottom=True)


def rooftop(dist, fr, c, top, w, d, district, storeys, night, rnd):
    """Plant, a stair house and a water tank on roofs low enough to be seen from the street
    or the hills; a mast with its beacon on towers."""
    pm = dist.mb(p3(c, top), PAINT)
    par = (0.22, 0.22, 0.26)
    if storeys >= 14:
        q = fr.at(rnd.uniform(-0.2, 0.2) * w, rnd.uniform(-0.2, 0.2) * d, c)
        mh = rnd.uniform(6, 14)
        pm.box((q[0], top + mh / 2, q[1]), (0.3, mh, 0.3), 0, (0.5, 0.5, 0.52))
        dist.mb(p3(c, top), GLOW).box((q[0], top + mh + 0.3, q[1]), (0.6, 0.6, 0.6), 0, (1.0, 0.1, 0.05))
    if storeys > 9:
        return
    plant = (0.7, 0.7, 0.72) if not night else (0.3, 0.3, 0.34)
    for _ in range(rnd.randint(1, 4)):
        q = fr.at(rnd.uniform(-0.32, 0.32) * w, rnd.uniform(-0.32, 0.32) * d, c)
        sx, sy, sz = rnd.uniform(1.2, 2.4), rnd.uniform(0.8, 1.4), rnd.uniform(1.2, 2.0)
        pm.box((q[0], top + sy / 2, q[1]), (sx, sy, sz), fr.yaw, plant)
        # The fan on top: a dark disc read as a grille.
        f = 0.3 * min(sx, sz)
        pm.quad((q[0] - f, top + sy + 0.01, q[1] - f), (q[0] - f, top + sy + 0.01, q[1] + f),
                (q[0] + f, top + sy + 0.01, q[1] + f), (q[0] + f, top + sy + 0.01, q[1] - f),
                (0.18, 0.18, 0.2), normal=(0, 1, 0))
    if rnd.random() < 0.6:
        # A stair house with its door.
        q = fr.at(rnd.uniform(-0.25, 0.25) * w, rnd.uniform(-0.25, 0.25) * d, c)
        pm.box((q[0], top + 1.4, q[1]), (3.0, 2.8, 3.6), fr.yaw, (0.66, 0.64, 0.6) if not night else par)
    if district in ("harbour", "downtown", "guide") and storeys <= 12 and rnd.random() < 0.55:
        # A timber water tank on steel legs with a conical hat.
        q = fr.at(rnd.uniform(-0.25, 0.25) * w, rnd.uniform(-0.25, 0.25) * d, c)
        legs = (0.25, 0.25, 0.27)
        for lx, lz in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            pm.box((q[0] + lx * 1.1, top + 0.9, q[1] + lz * 1.1), (0.18, 1.8, 0.18), 0, legs)
        wood = (0.52, 0.36, 0.24) if not night else (0.2, 0.15, 0.12)
        cylinder(pm, (q[0], top + 1.8, q[1]), 1.6, 3.0, wood)
        cylinder(pm, (q[0], top + 4.8, q[1]), 1.7, 1.1, (0.3, 0.26, 0.22), top_radius=0.0)


def shopfronts(dist, fr, a, b, n, y0, L_, district, night, rnd):
    """Shops on the ground floor of a street face: awnings and fascia signs per unit, a neon
    blade sign now and then."""
    units = max(1, int(L_ // 6.5))
    step = L_ / units
    dirv = geom.norm(geom.sub(b, a))
    pm = dist.mb(p3(a, y0), PAINT)
    gm = dist.mb(p3(a, y0), GLOW)
    glow_signs = night or district == "hills"
    for k in range(units):
        s0, s1 = k * step + 0.5, (k + 1) * step - 0.5
        p0, p1 = geom.add(a, geom.mul(dirv, s0)), geom.add(a, geom.mul(dirv, s1))
        o0, o1 = geom.add(p0, geom.mul(n, 0.05)), geom.add(p1, geom.mul(n, 0.05))
        if rnd.random() < 0.6:
            # A striped awning: sloped cover and a short valance.
            c0 = rnd.choice(AWNINGS)
            c1 = (0.95, 0.94, 0.9) if rnd.random() < 0.6 else c0
            stripes = max(2, int((s1 - s0) / 1.2))
            ya, yb, out = y0 + 3.4, y0 + 2.7, 1.5
            for j in range(stripes):
                f0, f1 = j / stripes, (j + 1) / stripes
                q0 = geom.add(o0, geom.mul(geom.sub(o1, o0), f0))
                q1 = geom.add(o0, geom.mul(geom.sub(o1, o0), f1))
                e0, e1 = geom.add(q0, geom.mul(n, out)), geom.add(q1, geom.mul(n, out))
                col = c0 if j % 2 == 0 else c1
                if night:
                    col = tuple(v * 0.45 for v in col)
                pm.quad(p3(q0, ya), p3(q1, ya), p3(e1, yb), p3(e0, yb), col,
                        normal=(n[0] * 0.4, 1.0, n[1] * 0.4))
                pm.quad(p3(e0, yb), p3(e1, yb), p3(e1, yb - 0.35), p3(e0, yb - 0.35), col,
                        normal=(n[0], 0, n[1]))
            # The underside, seen from the road below it.
            e0, e1 = geom.add(o0, geom.mul(n, out)), geom.add(o1, geom.mul(n, out))
            pm.quad(p3(o0, ya - 0.02), p3(e0, yb - 0.02), p3(e1, yb - 0.02), p3(o1, ya - 0.02),
                    tuple(v * (0.5 if not night else 0.25) for v in c0), normal=(0, -1, 0))
        if rnd.random() < 0.7:
            # A fascia sign above the shop window.
            f0 = geom.add(o0, geom.mul(geom.sub(o1, o0), 0.12))
            f1 = geom.add(o0, geom.mul(geom.sub(o1, o0), 0.88))
            e0, e1 = geom.add(f0, geom.mul(n, 0.18)), geom.add(f1, geom.mul(n, 0.18))
            col = rnd.choice(NEON if glow_signs else SIGNS_DAY)
            tgt = gm if glow_signs else pm
            tgt.quad(p3(e0, y0 + 3.55), p3(e1, y0 + 3.55), p3(e1, y0 + 4.1), p3(e0, y0 + 4.1), col,
                     normal=(n[0], 0, n[1]))
            # Letters: a darker strip across a day sign, a brighter core on a neon one.
            g0 = geom.add(e0, geom.mul(geom.sub(e1, e0), 0.2))
            g1 = geom.add(e0, geom.mul(geom.sub(e1, e0), 0.8))
            g0, g1 = geom.add(g0, geom.mul(n, 0.02)), geom.add(g1, geom.mul(n, 0.02))
            inner = (0.15, 0.15, 0.18) if not glow_signs else tuple(min(1.0, v * 0.5 + 0.5) for v in col)
            tgt.quad(p3(g0, y0 + 3.72), p3(g1, y0 + 3.72), p3(g1, y0 + 3.93), p3(g0, y0 + 3.93), inner,
                     normal=(n[0], 0, n[1]))
        if district in ("downtown", "harbour") and rnd.random() < (0.35 if night else 0.15):
            # A blade sign standing out from the wall, seen end-on down the street.
            q = geom.add(p0, geom.mul(n, 0.6))
            col = rnd.choice(NEON if night else SIGNS_DAY)
            hh = rnd.uniform(2.5, 4.5)
            tgt = gm if night else pm
            ang = geom.heading_deg(n)
            tgt.box((q[0], y0 + 5.0 + hh / 2, q[1]), (0.25, hh, 1.1), ang + 90.0, col)


def dusk_windows(dist, a, b, n, y0, gf, storeys, rnd, share=0.35):
    """Warm lit rooms at dusk: glow panes over some of the atlas's villa windows."""
    L_ = geom.length(geom.sub(b, a))
    bays = max(1, int(round(L_ / BAY)))
    dirv = geom.norm(geom.sub(b, a))
    bw = L_ / bays
    gm = dist.mb(p3(a, y0), GLOW)
    for s in range(storeys):
        ys = y0 + (0 if s == 0 else gf + STOREY * (s - 1))
        hs = gf if s == 0 else STOREY
        for k in range(bays):
            if rnd.random() > share:
                continue
            c0 = geom.add(a, geom.mul(dirv, (k + 0.36) * bw))
            c1 = geom.add(a, geom.mul(dirv, (k + 0.64) * bw))
            c0, c1 = geom.add(c0, geom.mul(n, 0.04)), geom.add(c1, geom.mul(n, 0.04))
            col = rnd.choice(((1.0, 0.72, 0.38), (1.0, 0.8, 0.5), (0.95, 0.62, 0.3)))
            gm.quad(p3(c0, ys + hs * 0.24), p3(c1, ys + hs * 0.24), p3(c1, ys + hs * 0.76),
                    p3(c0, ys + hs * 0.76), col, normal=(n[0], 0, n[1]))


def villa_roof(dist, fr, c, cs, top, w, rnd):
    """A hipped roof in terracotta with eaves out past the walls and a chimney."""
    roof = dist.mb(p3(c, top), PAINT)
    tc = rnd.choice(((0.72, 0.32, 0.2), (0.66, 0.28, 0.18), (0.78, 0.4, 0.24)))
    e = 0.6
    ecs = [geom.add(q, geom.mul(geom.norm(geom.sub(q, c)), e * 1.41)) for q in cs]
    rh = 2.4
    ra, rb = fr.at(-w / 4, 0, c), fr.at(w / 4, 0, c)
    ye = top - 0.2
    roof.quad(p3(ecs[0], ye), p3(ecs[1], ye), p3(rb, top + rh), p3(ra, top + rh), tc)
    roof.quad(p3(ecs[2], ye), p3(ecs[3], ye), p3(ra, top + rh), p3(rb, top + rh), tc)
    roof.tri(p3(ecs[1], ye), p3(ecs[2], ye), p3(rb, top + rh), tc)
    roof.tri(p3(ecs[3], ye), p3(ecs[0], ye), p3(ra, top + rh), tc)
    # Soffit under the eaves.
    roof.quad(*[p3(q, ye) for q in reversed(ecs)], (0.5, 0.45, 0.4), normal=(0, -1, 0))
    if rnd.random() < 0.7:
        q = fr.at(rnd.uniform(-0.3, 0.3) * w, 0.0, c)
        roof.box((q[0], top + rh * 0.8, q[1]), (0.8, 2.2, 0.8), fr.yaw, (0.8, 0.74, 0.66))


def garden_wall(dist, fr, c, y0, w, d, front, setback, rnd):
    """A stone wall with a gate gap along the villa's street side, on the pavement's edge."""
    pm = dist.mb(p3(c, y0), PAINT)
    stone = rnd.choice(((0.62, 0.56, 0.48), (0.7, 0.64, 0.54), (0.56, 0.52, 0.46)))
    # The wall runs along fwd at the front, `setback` metres out from the front face.
    side = 1 if fr.right[0] * front[0] + fr.right[1] * front[1] > 0 else -1
    z = side * (d / 2 + setback - 0.3)
    span = w + 2.0
    gap = 3.0
    for x0, x1 in ((-span / 2, -gap / 2), (gap / 2, span / 2)):
        q = fr.at((x0 + x1) / 2, z, c)
        pm.box((q[0], y0 + 0.65, q[1]), (0.5, 1.3, x1 - x0), fr.yaw, stone)
        pm.box((q[0], y0 + 1.36, q[1]), (0.62, 0.12, x1 - x0), fr.yaw, tuple(v * 1.12 for v in stone))
    # Piers at the gate.
    for x in (-gap / 2, gap / 2):
        q = fr.at(x, z, c)
        pm.box((q[0], y0 + 0.85, q[1]), (0.7, 1.7, 0.7), fr.yaw, tuple(v * 0.92 for v in stone))


def building(dist, district, c, y0, w, depth, storeys, yaw, night=False, front=None,
             setback=0.0, detail=True):
    """One building. `front`: the unit direction from it to the street it lines (shopfronts
    and garden walls face it); `detail`: rooftop plant and shops (near the road only)."""
    # Its own generator, seeded by its place: changing one kind of detail leaves every other
    # building, and the district's other random choices, as they were.
    rnd = random.Random(f"{district}:{c[0]:.1f}:{c[1]:.1f}:{storeys}")
    fr = Frame(c, yaw)
    style = pick_style(district, storeys, rnd)
    col = rnd.choice(TINTS[district][style])
    tint = rnd.uniform(0.92, 1.04)
    col = tuple(min(1.0, v * tint) for v in col)
    roof_col = (0.42, 0.42, 0.44) if not night else (0.16, 0.16, 0.19)
    band = tuple(min(1.0, v * 1.08) for v in col) if style != "glass" else (0.8, 0.82, 0.86)
    if night:
        band = (0.26, 0.26, 0.3)
    if district == "hills":
        top, cs = mass(dist, fr, c, y0, w, depth, storeys, style, col, rnd)
        villa_roof(dist, fr, c, cs, top, w, rnd)
        if detail:
            for a, b, n, L_ in faces(cs, c):
                dusk_windows(dist, a, b, n, y0, STOREY, storeys, rnd)
            if front is not None and setback > 2.0:
                garden_wall(dist, fr, c, y0 + 0.5, w, depth, front, setback, rnd)
        return
    if storeys >= 12 and min(w, depth) >= 16 and rnd.random() < 0.8:
        # A podium along the street and a tower set back on it, stepping in again near the top.
        ps = rnd.randint(2, 4)
        pstyle = "brick" if rnd.random() < 0.5 else "office"
        pcol = rnd.choice(TINTS[district].get(pstyle, TINTS[district][style]))
        ptop, pcs = mass(dist, fr, c, y0, w, depth, ps, pstyle, pcol, rnd)
        cornice(dist, fr, c, ptop, w, depth, band)
        roof_plate(dist, pcs, ptop + 0.45, roof_col)
        k = rnd.uniform(0.62, 0.8)
        tw, td = w * k, depth * k
        tc = fr.at(rnd.uniform(-0.08, 0.08) * w, rnd.uniform(-0.05, 0.1) * depth, c)
        rest = storeys - ps
        upper = rest if rest < 16 or rnd.random() < 0.4 else int(rest * rnd.uniform(0.65, 0.8))
        ttop, tcs = mass(dist, fr, tc, ptop + 0.45, tw, td, upper, style, col, rnd, ground_floor=False)
        if upper < rest:
            cornice(dist, fr, tc, ttop, tw, td, band, h=0.3, out=0.2)
            k2 = rnd.uniform(0.7, 0.85)
            ttop, tcs = mass(dist, fr, tc, ttop + 0.3, tw * k2, td * k2, rest - upper, style, col, rnd,
                             ground_floor=False)
            tw, td = tw * k2, td * k2
        cornice(dist, fr, tc, ttop, tw, td, band, h=0.6, out=0.25)
        roof_plate(dist, tcs, ttop + 0.6, roof_col)
        if night:
            # A lit crown: a glowing band round the top, for the night skyline.
            gcol = rnd.choice(((0.9, 0.95, 1.0), (0.3, 0.8, 1.0), (1.0, 0.4, 0.7), (1.0, 0.8, 0.4)))
            dist.mb(p3(tc, ttop), GLOW).box((tc[0], ttop - 0.6, tc[1]), (td + 0.1, 0.35, tw + 0.1),
                                            fr.yaw, gcol)
        if detail:
            rooftop(dist, fr, tc, ttop + 0.6, tw, td, district, storeys, night, rnd)
        base_cs = pcs
    else:
        top, base_cs = mass(dist, fr, c, y0, w, depth, storeys, style, col, rnd)
        cornice(dist, fr, c, top, w, depth, band, h=0.55, out=0.3)
        roof_plate(dist, base_cs, top + 0.55, roof_col)
        if style != "glass":
            # A string course over the ground floor.
            dist.mb(p3(c, y0), PAINT).box((c[0], y0 + GROUND + 0.15, c[1]), (depth + 0.3, 0.3, w + 0.3),
                                          fr.yaw, band, bottom=True)
        if detail:
            rooftop(dist, fr, c, top + 0.55, w, depth, district, storeys, night, rnd)
        elif night and storeys >= 14:
            dist.mb(p3(c, top), GLOW).box((c[0], top + 0.9, c[1]), (0.8, 0.8, 0.8), 0, (1.0, 0.1, 0.05))
    if detail and front is not None:
        for a, b, n, L_ in faces(base_cs, c):
            if n[0] * front[0] + n[1] * front[1] > 0.7:
                shopfronts(dist, fr, a, b, n, y0 + 0.5, L_, district, night, rnd)
