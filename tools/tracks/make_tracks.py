#!/usr/bin/env python3
"""Bakes the race scenes "0", "1", "2" and the tutorial scene "Guide" from their street plans
(plans.py): the district geometry (assets/models/Track<scene>.glb), the shared props
(assets/models/Track_<Prop>.glb with their templates), the scene files with colliders,
walkable surfaces, layouts, lines, zones, pickups and camera paths, the reflection cube maps
and the mini-map pictures. Run from anywhere: python3 tools/tracks/make_tracks.py"""
import json
import math
import os
import random
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import buildings as B  # noqa: E402
import geom  # noqa: E402
import glb  # noqa: E402
import layout as L  # noqa: E402
import plans  # noqa: E402
import props  # noqa: E402
import textures  # noqa: E402
from district import ASPHALT, CHUNK, PAINT, PAVE, WATER, District, p3  # noqa: E402
from minimap import draw_minimap  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))

STYLE = {
    "harbour": dict(wall=(0.86, 0.86, 0.84), band=(0.10, 0.35, 0.75), ground=(0.55, 0.55, 0.52),
                    pavement=(0.78, 0.77, 0.74), night=False, storeys=(3, 9), centre=(0.95, 0.8, 0.1),
                    building=[(0.80, 0.72, 0.62), (0.70, 0.74, 0.78), (0.86, 0.84, 0.78),
                              (0.64, 0.60, 0.56), (0.75, 0.55, 0.45)],
                    render={"ambientSky": [0.62, 0.7, 0.85], "ambientGround": [0.36, 0.34, 0.3],
                            "fog": True, "fogColor": [0.72, 0.82, 0.94], "fogStart": 250.0,
                            "fogEnd": 1400.0},
                    sun=dict(rot=[48, -35, 0], color=[1.0, 0.96, 0.88], intensity=1.05),
                    cube={"top": [0.35, 0.55, 0.9], "horizon": [0.8, 0.87, 0.95], "bottom": [0.3, 0.3, 0.32]}),
    "downtown": dict(wall=(0.55, 0.56, 0.6), band=(0.9, 0.15, 0.55), ground=(0.16, 0.16, 0.18),
                     pavement=(0.42, 0.42, 0.46), night=True, storeys=(8, 25), centre=(0.95, 0.75, 0.1),
                     building=[(0.55, 0.6, 0.7), (0.45, 0.5, 0.6), (0.6, 0.58, 0.55),
                               (0.4, 0.45, 0.55), (0.62, 0.66, 0.72)],
                     render={"ambientSky": [0.16, 0.18, 0.3], "ambientGround": [0.08, 0.07, 0.09],
                             "fog": True, "fogColor": [0.06, 0.07, 0.14], "fogStart": 180.0,
                             "fogEnd": 1100.0},
                     sun=dict(rot=[35, 60, 0], color=[0.45, 0.5, 0.75], intensity=0.55),
                     extra={"sunSize": 0.0, "sunHalo": 0.0, "bloom": True, "bloomThreshold": 0.7,
                            "bloomIntensity": 0.9, "shadowStrength": 0.4},
                     cube={"top": [0.02, 0.03, 0.08], "horizon": [0.25, 0.18, 0.35], "bottom": [0.05, 0.05, 0.06]}),
    "hills": dict(wall=(0.62, 0.56, 0.48), band=(0.55, 0.5, 0.42), ground=(0.42, 0.5, 0.3),
                  pavement=(0.66, 0.62, 0.55), night=False, storeys=(2, 3), centre=(0.95, 0.95, 0.95),
                  building=[(0.93, 0.88, 0.78), (0.95, 0.92, 0.86), (0.88, 0.78, 0.66),
                            (0.96, 0.9, 0.8)],
                  render={"ambientSky": [0.62, 0.5, 0.55], "ambientGround": [0.3, 0.24, 0.2],
                          "fog": True, "fogColor": [0.95, 0.66, 0.5], "fogStart": 250.0,
                          "fogEnd": 1500.0},
                  sun=dict(rot=[14, -60, 0], color=[1.0, 0.62, 0.38], intensity=1.1),
                  extra={"sunSize": 2.5, "sunHalo": 0.6, "bloom": True, "bloomThreshold": 0.8,
                         "bloomIntensity": 0.6},
                  cube={"top": [0.35, 0.4, 0.7], "horizon": [1.0, 0.62, 0.42], "bottom": [0.25, 0.22, 0.2]}),
    "guide": dict(wall=(0.86, 0.86, 0.84), band=(0.95, 0.45, 0.05), ground=(0.42, 0.56, 0.32),
                  pavement=(0.78, 0.77, 0.74), night=False, storeys=(2, 5), centre=(0.95, 0.95, 0.95),
                  building=[(0.80, 0.72, 0.62), (0.70, 0.74, 0.78), (0.86, 0.84, 0.78)],
                  render={"ambientSky": [0.62, 0.7, 0.85], "ambientGround": [0.36, 0.34, 0.3],
                          "fog": True, "fogColor": [0.74, 0.84, 0.95], "fogStart": 250.0,
                          "fogEnd": 1300.0},
                  sun=dict(rot=[50, 30, 0], color=[1.0, 0.96, 0.9], intensity=1.05),
                  cube={"top": [0.35, 0.55, 0.9], "horizon": [0.8, 0.87, 0.95], "bottom": [0.3, 0.3, 0.32]}),
}

def r2(v):
    return round(v, 2)


def node(name, pos=(0, 0, 0), yaw=0.0, pitch=0.0, scale=None, components=None, children=None,
         **extra):
    t = {"position": [r2(pos[0]), r2(pos[1]), r2(pos[2])]}
    if yaw or pitch:
        t["rotation"] = [r2(-pitch), r2(yaw), 0]
    if scale:
        t["scale"] = [r2(s) for s in scale]
    n = {"name": name, "transform": t}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    n.update(extra)
    return n


def look_angles(frm, to):
    dx, dy, dz = to[0] - frm[0], to[1] - frm[1], to[2] - frm[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return yaw, pitch


# ----------------------------------------------------------------------------- roads

def street_cross(plan, style, dist, samples, colliders, closed=False):
    """Road, kerb strip, wall and pavement along a run of samples (left and right)."""
    W = plan.width
    hw = W / 2
    g = plan.ground
    sty = STYLE[style]
    rng = range(len(samples) - (0 if closed else 1))
    verts, idx = [], []
    for i in rng:
        a, b = samples[i], samples[(i + 1) % len(samples)]
        seg = geom.length(geom.sub(b.p, a.p))
        if seg < 1e-3:
            continue
        mid = geom.mul(geom.add(a.p, b.p), 0.5)
        # Road surface (UVs: 8 m tiles).
        al, ar = a.at(-hw - L.WALL_GAP), a.at(hw + L.WALL_GAP)
        bl, br = b.at(-hw - L.WALL_GAP), b.at(hw + L.WALL_GAP)
        ya, yb = a.y, b.y
        m = dist.mb(p3(mid, ya), ASPHALT)
        u0, u1 = a.s / 8.0, (a.s + seg) / 8.0
        m.quad(p3(al, ya), p3(bl, yb), p3(br, yb), p3(ar, ya), (1, 1, 1),
               uvs=((0, u0), (0, u1), (W / 8, u1), (W / 8, u0)), normal=(0, 1, 0))
        base = len(verts)
        verts += [p3(al, ya - 0.0), p3(ar, ya), p3(bl, yb), p3(br, yb)]
        idx += [base, base + 2, base + 3, base, base + 3, base + 1]
        paint = dist.mb(p3(mid, ya), PAINT)
        # Edge lines, solid; centre line dashed (yellow double on two-way streets).
        for lat in (-hw + 0.5, hw - 0.5):
            pa, pb = a.at(lat), b.at(lat)
            ra, rb = geom.right_of(a.d), geom.right_of(b.d)
            q = [geom.add(pa, geom.mul(ra, -0.12)), geom.add(pb, geom.mul(rb, -0.12)),
                 geom.add(pb, geom.mul(rb, 0.12)), geom.add(pa, geom.mul(ra, 0.12))]
            paint.quad(*[p3(v, y + 0.04) for v, y in zip(q, (ya, yb, yb, ya))], (0.92, 0.92, 0.9),
                       normal=(0, 1, 0))
        # Centre line: a solid double line on the harbour's two-way streets, dashes elsewhere
        # (4 m dashes every 10 m, whatever the sampling).
        lats = (-0.18, 0.18) if style in ("harbour", "guide") else (0.0,)
        solid = style == "harbour"
        spans = [(a.s, a.s + seg)] if solid else []
        if not solid:
            k0 = int(math.floor(a.s / 10.0))
            while k0 * 10.0 < a.s + seg:
                d0, d1 = max(a.s, k0 * 10.0), min(a.s + seg, k0 * 10.0 + 4.0)
                if d1 > d0:
                    spans.append((d0, d1))
                k0 += 1
        for d0, d1 in spans:
            f0, f1 = (d0 - a.s) / seg, (d1 - a.s) / seg
            p0 = geom.add(a.p, geom.mul(geom.sub(b.p, a.p), f0))
            p1 = geom.add(a.p, geom.mul(geom.sub(b.p, a.p), f1))
            y0_, y1_ = ya + (yb - ya) * f0, ya + (yb - ya) * f1
            dd = geom.norm(geom.sub(b.p, a.p))
            rr = geom.right_of(dd)
            for lat in lats:
                q0, q1 = geom.add(p0, geom.mul(rr, lat)), geom.add(p1, geom.mul(rr, lat))
                q = [geom.add(q0, geom.mul(rr, -0.08)), geom.add(q1, geom.mul(rr, -0.08)),
                     geom.add(q1, geom.mul(rr, 0.08)), geom.add(q0, geom.mul(rr, 0.08))]
                paint.quad(*[p3(v, y + 0.04) for v, y in zip(q, (y0_, y1_, y1_, y0_))],
                           sty["centre"], normal=(0, 1, 0))
        bend = abs(a.k) > 1 / 300
        for side in (-1, 1):
            # Kerb strip: red and white in bends, grey on straights.
            k0a, k0b = a.at(side * hw), b.at(side * hw)
            k1a, k1b = a.at(side * (hw + L.WALL_GAP)), b.at(side * (hw + L.WALL_GAP))
            if bend:
                col = (0.85, 0.1, 0.1) if int(a.s / 3.0) % 2 == 0 else (0.95, 0.95, 0.95)
            else:
                col = (0.6, 0.6, 0.6)
            paint.quad(p3(k0a, ya + 0.05), p3(k0b, yb + 0.05), p3(k1b, yb + 0.07), p3(k1a, ya + 0.07),
                       col, normal=(0, 1, 0))
            # Wall: inner face, top, with a coloured band.
            wa0, wb0 = k1a, k1b
            wa1, wb1 = a.at(side * (hw + L.WALL_GAP + 0.45)), b.at(side * (hw + L.WALL_GAP + 0.45))
            hgt = 1.0
            inward = geom.right_of(a.d)
            nrm = (-inward[0] * side, 0, -inward[1] * side)
            paint.quad(p3(wa0, ya), p3(wb0, yb), p3(wb0, yb + 0.55), p3(wa0, ya + 0.55), sty["wall"],
                       normal=nrm)
            band = sty["band"] if int(a.s / 12.0) % 2 == 0 else sty["wall"]
            paint.quad(p3(wa0, ya + 0.55), p3(wb0, yb + 0.55), p3(wb0, yb + hgt), p3(wa0, ya + hgt),
                       band, normal=nrm)
            paint.quad(p3(wa0, ya + hgt), p3(wb0, yb + hgt), p3(wb1, yb + hgt), p3(wa1, ya + hgt),
                       (0.8, 0.8, 0.8), normal=(0, 1, 0))
            # Pavement behind the wall.
            pv0a, pv0b = wa1, wb1
            pv1a = a.at(side * (hw + L.WALL_GAP + 0.45 + L.PAVEMENT))
            pv1b = b.at(side * (hw + L.WALL_GAP + 0.45 + L.PAVEMENT))
            pm = dist.mb(p3(mid, ya), PAVE)
            pm.quad(p3(pv0a, ya + 0.15), p3(pv0b, yb + 0.15), p3(pv1b, yb + 0.15), p3(pv1a, ya + 0.15),
                    sty["pavement"], uvs=((0, a.s / 4), (0, (a.s + seg) / 4), (1, (a.s + seg) / 4),
                                          (1, a.s / 4)), normal=(0, 1, 0))
            # Wall collider: 1 m thick behind the wall face, 1.6 m high.
            c = geom.mul(geom.add(a.at(side * (hw + L.WALL_GAP + 0.5)),
                                  b.at(side * (hw + L.WALL_GAP + 0.5))), 0.5)
            yaw = geom.heading_deg(geom.norm(geom.sub(b.p, a.p)))
            pitch = math.degrees(math.atan2(yb - ya, seg))
            colliders.append((p3(c, (ya + yb) / 2 + 0.8), yaw, pitch, (1.0, 1.6, seg + 0.4)))
    return verts, idx


def junction_patch(plan, style, dist, j, colliders):
    """The asphalt between a junction's street mouths, walls along its closed sides."""
    hull = j.hull
    if not hull:
        return [], []
    g = plan.ground
    c = j.p
    y = g(*c)
    m = dist.mb(p3(c, y), ASPHALT)
    paint = dist.mb(p3(c, y), PAINT)
    verts, idx = [p3(c, y)], []
    mouth_edges = set()
    for st, at_a, left, right in j.mouths:
        mouth_edges.add((round(left[0], 4), round(left[1], 4), round(right[0], 4), round(right[1], 4)))
        mouth_edges.add((round(right[0], 4), round(right[1], 4), round(left[0], 4), round(left[1], 4)))
    for i in range(len(hull)):
        a, b = hull[i], hull[(i + 1) % len(hull)]
        m.tri(p3(c, y), p3(a, g(*a)), p3(b, g(*b)), (1, 1, 1), normal=(0, 1, 0))
        base = len(verts)
        verts += [p3(a, g(*a)), p3(b, g(*b))]
        idx += [0, base, base + 1]
        key = (a[0], a[1], b[0], b[1])
        if key in mouth_edges or geom.length(geom.sub(b, a)) < 0.5:
            continue
        # A closed side: a wall on the hull edge.
        d = geom.norm(geom.sub(b, a))
        seg = geom.length(geom.sub(b, a))
        out = geom.right_of(d)
        # Outward from the centre.
        mid = geom.mul(geom.add(a, b), 0.5)
        if (mid[0] - c[0]) * out[0] + (mid[1] - c[1]) * out[1] < 0:
            out = (-out[0], -out[1])
        sty = STYLE[style]
        ya, yb = g(*a), g(*b)
        nrm = (-out[0], 0, -out[1])
        paint.quad(p3(a, ya), p3(b, yb), p3(b, yb + 1.0), p3(a, ya + 1.0), sty["wall"], normal=nrm)
        a1, b1 = geom.add(a, geom.mul(out, 0.45)), geom.add(b, geom.mul(out, 0.45))
        paint.quad(p3(a, ya + 1.0), p3(b, yb + 1.0), p3(b1, yb + 1.0), p3(a1, ya + 1.0), (0.8, 0.8, 0.8),
                   normal=(0, 1, 0))
        cc = geom.add(mid, geom.mul(out, 0.5))
        colliders.append((p3(cc, (ya + yb) / 2 + 0.8), geom.heading_deg(d), 0.0, (1.0, 1.6, seg + 0.6)))
    return verts, idx


# ----------------------------------------------------------------------------- scenery

def corridor_clear(streets, junctions, p, margin):
    """True when p is at least `margin` metres from every street centre line and junction."""
    for st in streets:
        smp = st.samples
        for i in range(len(smp) - 1):
            if geom.point_segment_distance(p, smp[i].p, smp[i + 1].p) < margin:
                return False
    for j in junctions.values():
        if geom.length(geom.sub(p, j.p)) < margin + j.trim:
            return False
    return True


def buildings(plan, style, dist, streets, junctions, rnd, colliders):
    sty = STYLE[style]
    hw = plan.width / 2 + L.WALL_GAP + 0.45 + L.PAVEMENT
    g = plan.ground
    placed = []
    count = 0
    for st in streets:
        for side in (-1, 1):
            s = st.trim_a + 4.0
            while s < st.length - st.trim_b - 4.0:
                w = rnd.uniform(14, 30) if style != "hills" else rnd.uniform(10, 16)
                depth = rnd.uniform(14, 26) if style != "hills" else rnd.uniform(9, 14)
                setback = 0.6 if style != "hills" else rnd.uniform(4, 10)
                smp = sample_at(st, s + w / 2)
                d = smp.d
                r = geom.right_of(d)
                centre = geom.add(smp.p, geom.mul(r, side * (hw + setback + depth / 2)))
                corners = [geom.add(centre, geom.add(geom.mul(d, dx * w / 2), geom.mul(r, dz * depth / 2)))
                           for dx in (-1, 1) for dz in (-1, 1)]
                ok = all(corridor_clear(streets, junctions, q, hw - 0.2) for q in corners + [centre])
                if ok:
                    for (pc, pr) in placed:
                        if geom.length(geom.sub(pc, centre)) < (pr + max(w, depth) / 2) * 0.95:
                            ok = False
                            break
                if ok and smp.k != 0 and abs(smp.k) > 1 / 60:
                    ok = False
                if ok:
                    placed.append((centre, max(w, depth) / 2))
                    lo, hi = sty["storeys"]
                    storeys = rnd.randint(lo, hi)
                    if style == "downtown" and rnd.random() < 0.25:
                        storeys = rnd.randint(18, 30)
                    y0 = min(g(*q) for q in corners) - 0.5
                    B.building(dist, style, centre, y0, w, depth, storeys, geom.heading_deg(d),
                               night=sty["night"], front=geom.mul(r, -side), setback=setback)
                    count += 1
                s += w + rnd.uniform(1.0, 6.0)
    return count


def sample_at(st, s):
    smp = st.samples
    for i in range(len(smp) - 1):
        if smp[i + 1].s >= s:
            a, b = smp[i], smp[i + 1]
            f = (s - a.s) / max(b.s - a.s, 1e-6)
            out = geom.Sample(geom.add(a.p, geom.mul(geom.sub(b.p, a.p), f)), a.d, a.k, s)
            return out
    return smp[-1]


def fill_blocks(plan, style, dist, streets, junctions, rnd, extent):
    """Blocks and parks in the land between the streets, so no view across the district is
    empty: a building or a small park on a 60 m grid wherever the street rows leave room."""
    sty = STYLE[style]
    x0, z0, x1, z1 = extent
    trees = []
    step = 60.0
    x = x0 + 380
    count = 0
    while x < x1 - 380:
        z = z0 + 380
        while z < z1 - 380:
            c = (x + rnd.uniform(-8, 8), z + rnd.uniform(-8, 8))
            if style == "harbour" and c[1] < 30:
                z += step
                continue
            if corridor_clear(streets, junctions, c, 48.0):
                if rnd.random() < (0.35 if style == "hills" else 0.7):
                    lo, hi = sty["storeys"]
                    storeys = rnd.randint(lo, hi)
                    if style == "downtown":
                        storeys = rnd.randint(10, 32)
                    w, d = rnd.uniform(24, 40), rnd.uniform(24, 40)
                    if style == "hills":
                        w, d = rnd.uniform(10, 16), rnd.uniform(9, 14)
                    B.building(dist, style, c, plan.ground(*c) - 0.5, w, d, storeys,
                               rnd.choice((0, 90)) + rnd.uniform(-3, 3), night=sty["night"],
                               detail=style == "hills")
                    count += 1
                else:
                    g = dist.mb(p3(c, 0), PAINT)
                    y = plan.ground(*c) - 0.18
                    h = 24.0
                    g.quad((c[0] - h, y, c[1] - h), (c[0] - h, y, c[1] + h), (c[0] + h, y, c[1] + h),
                           (c[0] + h, y, c[1] - h), (0.33, 0.5, 0.26), normal=(0, 1, 0))
                    for _ in range(rnd.randint(3, 6)):
                        q = (c[0] + rnd.uniform(-18, 18), c[1] + rnd.uniform(-18, 18))
                        trees.append({"template": "TrackTree", "name": "Tree",
                                      "transform": {"position": [r2(q[0]), r2(plan.ground(*q)), r2(q[1])],
                                                    "rotation": [0, r2(rnd.uniform(0, 360)), 0],
                                                    "scale": [r2(rnd.uniform(0.9, 1.4))] * 3}})
            z += step
        x += step
    return count, trees


def skyline(plan, style, dist, rnd, centre, radius):
    """A ring of low-detail blocks far beyond the track, so the horizon is never empty."""
    sty = STYLE[style]
    n = 70
    for i in range(n):
        a = 2 * math.pi * i / n + rnd.uniform(-0.03, 0.03)
        r = radius + rnd.uniform(0, 350)
        c = (centre[0] + r * math.cos(a), centre[1] + r * math.sin(a))
        if style == "harbour" and c[1] < -150:
            continue
        storeys = rnd.randint(6, 28) if style != "hills" else rnd.randint(2, 5)
        w = rnd.uniform(30, 70)
        y0 = plan.ground(*c) - 1.0
        B.building(dist, style, c, y0, w, w * rnd.uniform(0.6, 1.0), storeys,
                   math.degrees(a) + 90, night=sty["night"], detail=False)


GROUND_DROP = 0.25  # the ground lies this far below the road surface at least


def sink_under_roads(verts, nx, x0, z0, step, road_points):
    """Lowers the ground grid's vertices so that no ground triangle rises above a road: a
    50 m triangle over a dip of the hills otherwise cuts through the road laid along the dip,
    and a car's wheels meet the ground there instead of the road."""
    for _ in range(2):
        for (x, y, z) in road_points:
            gx, gz = (x - x0) / step, (z - z0) / step
            ix, iz = int(gx), int(gz)
            fx, fz = gx - ix, gz - iz
            a = iz * (nx + 1) + ix
            b, c, d = a + 1, a + nx + 2, a + nx + 1
            if fx >= fz:  # triangle a, c, b
                tri = (a, b, c)
                h = verts[a][1] + fx * (verts[b][1] - verts[a][1]) + fz * (verts[c][1] - verts[b][1])
            else:  # triangle a, d, c
                tri = (a, d, c)
                h = verts[a][1] + fz * (verts[d][1] - verts[a][1]) + fx * (verts[c][1] - verts[d][1])
            over = h - (y - GROUND_DROP)
            if over > 1e-3:
                for k in tri:
                    vx, vy, vz = verts[k]
                    verts[k] = (vx, vy - over, vz)


def ground(plan, style, dist, extent, road_points=()):
    """The ground around the streets: a grid following the district's height, a little below
    the roads; in the harbour the quay edge and the water."""
    sty = STYLE[style]
    (x0, z0, x1, z1) = extent
    step = 50.0 if style == "hills" else CHUNK
    nx, nz = int((x1 - x0) / step) + 1, int((z1 - z0) / step) + 1
    verts, idx = [], []
    for iz in range(nz + 1):
        for ix in range(nx + 1):
            x, z = x0 + ix * step, z0 + iz * step
            verts.append((x, plan.ground(x, z) - GROUND_DROP, z))
    if plan.ground is not plans.flat:
        sink_under_roads(verts, nx, x0, z0, step, road_points)
    for iz in range(nz):
        for ix in range(nx):
            a = iz * (nx + 1) + ix
            b, c, d = a + 1, a + nx + 2, a + nx + 1
            pa, pb, pc, pd = verts[a], verts[b], verts[c], verts[d]
            if style == "harbour" and max(pa[2], pc[2]) <= -40:
                continue
            m = dist.mb(((pa[0] + pc[0]) / 2, 0, (pa[2] + pc[2]) / 2), PAVE)
            col = sty["ground"]
            t = step / 10.0
            # Lit by the slope, so the hills read as hills.
            n = glb.face_normal(pa, pd, pc)
            n = n if n[1] > 0 else (-n[0], -n[1], -n[2])
            m.quad(pa, pd, pc, pb, col, uvs=((0, 0), (0, t), (t, t), (t, 0)), normal=n)
            idx += [a, d, c, a, c, b]
    if style == "harbour":
        w = dist.mb((0, 0, -200), WATER)
        for k in range(-4, 4):
            xa, xb = k * 600.0, (k + 1) * 600.0
            w.quad((xa, -2.0, -40), (xb, -2.0, -40), (xb, -2.0, -2400), (xa, -2.0, -2400),
                   (1, 1, 1), normal=(0, 1, 0))
        q = dist.mb((0, 0, -40), PAINT)
        for k in range(-12, 12):
            xa, xb = k * 100.0, (k + 1) * 100.0
            q.quad((xa, -0.25, -40), (xb, -0.25, -40), (xb, -2.2, -40), (xa, -2.2, -40),
                   (0.5, 0.48, 0.45), normal=(0, 0, -1))
    return verts, idx


# ----------------------------------------------------------------------------- scene parts

def level_node(plan, lay, li, streets, junctions, rnd):
    n = len(lay.line)
    fwd = lay.forward
    # Ranking waypoints in waypoint order: driving order on forward layouts, reversed on
    # backward ones; each faces along waypoint order.
    order = lay.rank if fwd else [lay.rank[0]] + list(reversed(lay.rank[1:]))
    rank_children = []
    for k, i in enumerate(order):
        s = lay.line[i]
        d = s.d if fwd else (-s.d[0], -s.d[1])
        rank_children.append(node(f"W{k:03d}", p3(s.p, s.y + 0.5), yaw=geom.heading_deg(d)))
    start_rank = 0
    count = len(order)
    current = (start_rank - 1) % count if fwd else (start_rank + 1) % count
    show_end = (start_rank - 4) % count if fwd else (start_rank + 4) % count

    slots = L.grid_slots(plan, lay)
    slot_nodes = [node(str(k), p3(p, y + 0.05), yaw=geom.heading_deg(d)) for k, (p, d, y) in enumerate(slots)]
    st = lay.line[lay.start_index]
    start_yaw = geom.heading_deg(st.d)
    children = [
        node("StartPoint", children=slot_nodes),
        node("START", p3(st.p, st.y), yaw=start_yaw,
             children=[node("Font_GO", (0, 0, 0))]),
        node("RankWay", components=[{"type": "RankWaypointsContainer",
                                     "barrier": "TrackArrows" + plan.scene + ("" if fwd else "Back")}],
             children=rank_children),
    ]
    if lay.fire:
        r = geom.right_of(st.d)
        fires = []
        for side in (-1, 1):
            for back in (0.0, 12.0):
                q = geom.add(st.p, geom.add(geom.mul(r, side * (plan.width / 2 + 0.2)),
                                            geom.mul(st.d, -back)))
                fires.append(node(f"Fire{len(fires)}", p3(q, st.y + 1.0),
                                  children=[{"template": "FX_Fire", "name": "FX"}]))
        children.append(node("FireStart", children=fires))
    # AI lines in driving order.
    for a, offsets in enumerate(lay.ai_lines):
        pts = []
        gap = 99.0
        for k in range(n):
            i = (lay.start_index + k) % n
            if gap >= L.ai_waypoint_spacing(lay, i):
                s = lay.line[i]
                pts.append(node(f"P{len(pts):03d}", p3(s.at(offsets[i]), s.y + 0.3)))
                gap = 0.0
            gap += 2.0
        children.append(node(f"AIWay{a}", components=[{"type": "AIWaypointsContainer"}], children=pts))
    # Brake zones before slow bends.
    zones = []
    for z in lay.zones:
        # From the braking run-up to the middle of the bend (at least 10 m, at most 40 m into
        # it): a racer holds the bend's speed until it is half way round.
        into = max(10.0, min(40.0, ((z["exit"] - z["entry"]) % n) * 2.0 / 2.0))
        length = z["length"] + into
        mid_i = (z["entry"] + int((into - z["length"]) / 2.0 / 2.0)) % n
        s = lay.line[mid_i]
        zones.append(node(f"Zone{len(zones)}", p3(s.p, s.y + 1.5), yaw=geom.heading_deg(s.d),
                          components=[{"type": "BoxCollider", "isTrigger": True,
                                       "size": [plan.width + 1.2, 4.0, r2(length)]},
                                      {"type": "VPC_AIBrakeZone", "targetSpeed": z["speed"]}]))
    children.append(node("BrakeZones", children=zones))
    # Nitro pickups on the straights, on the pickup line.
    picks = []
    k = 0
    while k < n:
        if abs(lay.curv[k]) < 1e-4:
            j = k
            while j < n and abs(lay.curv[j]) < 1e-4:
                j += 1
            run = (j - k) * 2.0
            if run > 160:
                i = k + (j - k) // 2
                s = lay.line[i]
                big = len(picks) % 3 == 2
                picks.append(node(f"Nos{len(picks)}", p3(s.at(lay.ai_lines[1][i]), s.y + 0.9),
                                  yaw=geom.heading_deg(s.d), tag="NOS2" if big else "NOS1",
                                  children=[{"template": "TrackNos" + ("2" if big else "1"),
                                             "name": "Model"}],
                                  components=[{"type": "BoxCollider", "isTrigger": True,
                                               "size": [3.0, 2.0, 3.0]}]))
            k = j
        else:
            k += 1
    children.append(node("Pickups", children=picks))
    # Cones at the exit of slow bends, on the outside edge; barrels against the outside wall at
    # the entry of every other slow bend.
    props_ = []
    for zi, z in enumerate(lay.zones):
        ex = lay.line[z["exit"]]
        side = 1 if lay.curv[z["entry"]] < 0 else -1  # a left bend (k > 0) has its outside right
        side = -side
        for k in range(3):
            s_ = lay.line[(z["exit"] + 3 + k * 2) % n]
            q = s_.at(side * (plan.width / 2 - 0.8))
            props_.append(node(f"Cone{len(props_)}", p3(q, s_.y), children=[{"template": "TrackCone", "name": "Model"}]))
        if zi % 2 == 0:
            en = lay.line[(z["entry"] - 4) % n]
            q = en.at(side * (plan.width / 2 - 1.2))
            props_.append(node(f"Barrels{len(props_)}", p3(q, en.y), yaw=geom.heading_deg(en.d),
                               children=[{"template": "TrackBarrels", "name": "Model"}]))
    children.append(node("Obstacles", children=props_))
    if plan.style == "guide":
        # The tutorial's lessons: brake before the first slow bend, drift through the second.
        lessons = []
        for kind, zi in (("TriggerBrake", 0), ("TriggerDift", 1)):
            if zi >= len(lay.zones):
                continue
            z = lay.zones[zi]
            s_ = lay.line[(z["entry"] - (12 if kind == "TriggerBrake" else -2)) % n]
            lessons.append(node(kind[7:], p3(s_.p, s_.y + 1.5), yaw=geom.heading_deg(s_.d),
                                components=[{"type": "BoxCollider", "isTrigger": True,
                                             "size": [plan.width + 1.2, 3.0, 6.0]},
                                            {"type": kind}]))
        children.append(node("Lessons", children=lessons))
    # Closed street mouths at the junctions this layout passes.
    blocks = []
    route = set(lay.route)
    used = set(st_.index for st_, _ in lay.used)
    for jn in lay.route:
        j = junctions[jn]
        for st_, at_a, left, right in j.mouths:
            if st_.index in used:
                continue
            mid = geom.mul(geom.add(left, right), 0.5)
            d = geom.norm(geom.sub(right, left))
            span = geom.length(geom.sub(right, left))
            y = plan.ground(*mid)
            blocks.append(node(f"Block{len(blocks)}", p3(mid, y), yaw=geom.heading_deg(d) - 90,
                               scale=(span, 1, 1), children=[{"template": "TrackRoadBlock",
                                                               "name": "Model"}],
                               components=[{"type": "BoxCollider", "center": [0, 0.8, 0],
                                            "size": [1.0, 1.6, 1.2]}], static=True))
    children.append(node("RoadBlocks", children=blocks))
    # Traffic lanes: with the race on the right half, against it on the left half.
    lanes = []
    for name, lat in (("Z", plan.width * 0.3), ("F", -plan.width * 0.3)):
        pts = [node(f"T{len(pts_):03d}" if False else f"T{k:03d}", p3(lay.line[i].at(lat), lay.line[i].y + 0.3),
                    yaw=geom.heading_deg(lay.line[i].d))
               for k, i in enumerate(range(0, n, 10)) for pts_ in [None]]
        lanes.append(node(name, children=[node("Lane0", components=[{"type": "TrafficWaysCotainer"}],
                                                children=pts)]))
    children.append(node("TrafficWays", children=lanes))
    children.append(look_scene(plan, lay))
    # A backward layout counts every pass of the line, the first included: it starts a lap
    # behind so that first crossing is lap 0.
    comp = {"type": "Level", "isForward": fwd, "startLap": 0 if fwd else -1, "startRank": start_rank,
            "showEndPos": show_end, "currentRankWayPoint": current}
    return node(f"Level{li}", components=[comp], children=children,
                active=True)


def look_scene(plan, lay):
    """Three sweeps over the layout: a crane shot down the start straight, a low run along the
    fastest bend, a high pass over the district."""
    n = len(lay.line)
    st = lay.line[lay.start_index]
    moves, kids = [], []

    def add(name, frm, to, frm_look, to_look, timer):
        y0, p0 = look_angles(frm, frm_look)
        y1, p1 = look_angles(to, to_look)
        kids.append(node(name + "S", frm, yaw=y0, pitch=p0))
        kids.append(node(name + "E", to, yaw=y1, pitch=p1))
        moves.append({"startpos": name + "S", "endpos": name + "E", "timer": timer})

    a = lay.line[(lay.start_index + 60) % n]
    b = lay.line[(lay.start_index - 30) % n]
    add("Crane", p3(a.at(plan.width * 0.8), a.y + 30), p3(a.at(plan.width * 0.3), a.y + 6),
        p3(st.p, st.y), p3(b.p, b.y), 5.0)
    # The sharpest bend: follow it low.
    kmax = max(range(n), key=lambda i: abs(lay.curv[i]))
    c0 = lay.line[(kmax - 40) % n]
    c1 = lay.line[(kmax + 10) % n]
    add("Bend", p3(c0.at(-plan.width * 0.3), c0.y + 2.5), p3(c1.at(plan.width * 0.3), c1.y + 3.5),
        p3(lay.line[kmax].p, lay.line[kmax].y), p3(lay.line[(kmax + 40) % n].p, c1.y), 5.0)
    xs = [s.p[0] for s in lay.line]
    zs = [s.p[1] for s in lay.line]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    add("High", (min(xs) - 60, 160, min(zs) - 60), (max(xs) + 60, 140, min(zs) - 60),
        (cx, 0, cz), (cx, 0, cz), 5.0)
    return node("LookScene", components=[{"type": "CameraLookScene", "clsat": moves}], children=kids)


def prop_instances(plan, style, streets, junctions, layouts, rnd):
    """Lamp posts every 30 m along the streets, trees in the hills and harbour, chevron
    signs on the outside of slow bends, a start gantry per layout."""
    hw = plan.width / 2 + L.WALL_GAP + 0.45
    out = []
    for st in streets:
        s = st.trim_a + 8.0
        side = 1
        while s < st.length - st.trim_b - 8.0:
            smp = sample_at(st, s)
            p = smp.at(side * (hw + 0.8))
            y = plan.ground(*p) + 0.15
            yaw = geom.heading_deg(smp.d) + (90 if side < 0 else -90)
            out.append({"template": "TrackLamp" + ("Night" if STYLE[style]["night"] else ""),
                        "name": "Lamp", "transform": {"position": [r2(p[0]), r2(y), r2(p[1])],
                                                      "rotation": [0, r2(yaw), 0]}})
            if style in ("hills", "harbour", "guide"):
                q = smp.at(-side * (hw + 2.6))
                if corridor_clear(streets, junctions, q, hw + 0.5):
                    out.append({"template": "TrackTree", "name": "Tree",
                                "transform": {"position": [r2(q[0]), r2(plan.ground(*q) + 0.15), r2(q[1])],
                                              "rotation": [0, r2(rnd.uniform(0, 360)), 0],
                                              "scale": [r2(rnd.uniform(0.85, 1.25))] * 3}})
            s += 30.0
            side = -side
    for lay in layouts:
        st = lay.line[lay.start_index]
        out.append({"template": "TrackGantry", "name": f"Gantry{lay.index}",
                    "transform": {"position": [r2(st.p[0]), r2(st.y), r2(st.p[1])],
                                  "rotation": [0, r2(geom.heading_deg(st.d)), 0],
                                  "scale": [r2(plan.width / 16.0), 1, 1]}})
    return out


def start_camera_template():
    """The start-line camera rig, placed on the player's grid slot facing along the track: a
    low pass across the front of the car, a run along its side, and a drop from high behind
    into the chase camera's place."""
    car = (0.0, 0.9, 0.0)
    moves = [
        ("pos0start", (-4.0, 0.7, 7.0), car), ("pos0end", (4.0, 0.9, 6.0), car),
        ("pos1start", (-5.5, 1.4, -4.0), car), ("pos1end", (-4.5, 1.1, 5.0), car),
        ("pos2start", (0.0, 9.0, -16.0), (0.0, 1.0, 8.0)),
        ("pos2end", (0.0, 2.0, -6.0), (0.0, 1.2, 9.0)),
    ]
    kids = [node("IntroCamera", components=[{"type": "Camera", "fieldOfView": 55, "near": 0.3,
                                             "far": 3000}])]
    for name, eye, look in moves:
        yaw, pitch = look_angles(eye, look)
        kids.append(node(name, eye, yaw=yaw, pitch=pitch))
    for digit in ("Font3", "Font2", "Font1"):
        kids.append(node(digit, (0, 2.5, 8.0)))
    comp = {"type": "CameraStartAni", "ccamera": "IntroCamera", "fonts": ["Font3", "Font2", "Font1"]}
    for name, _, _ in moves:
        comp[name] = name
    doc = node("CameraStartAni", components=[comp], children=kids)
    with open(os.path.join(ROOT, "templates", "CameraStartAni.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def write_json(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")


def bake(plan, tmp):
    rnd = random.Random(hash(plan.name) & 0xFFFF if False else sum(map(ord, plan.name)))
    style = plan.style
    sty = STYLE[style]
    streets, junctions, layouts = L.build(plan)
    dist = District()
    colliders = []
    road_objects = []
    for st in streets:
        smp = [s for s in st.samples if st.trim_a <= s.s <= st.length - st.trim_b]
        a = sample_at(st, st.trim_a)
        a.y = plan.ground(*a.p)
        b = sample_at(st, st.length - st.trim_b)
        b.y = plan.ground(*b.p)
        b.d = st.samples[-1].d if st.trim_b == 0 else b.d
        run = [a] + [s for s in smp if st.trim_a + 0.5 < s.s < st.length - st.trim_b - 0.5] + [b]
        for s in run:
            s.y = plan.ground(*s.p)
        verts, idx = street_cross(plan, style, dist, run, colliders)
        road_objects.append((f"Street{st.index}", verts, idx))
    for j in junctions.values():
        verts, idx = junction_patch(plan, style, dist, j, colliders)
        if verts:
            road_objects.append((f"Junction{j.name}", verts, idx))
    xs = [s.p[0] for st in streets for s in st.samples]
    zs = [s.p[1] for st in streets for s in st.samples]
    extent = (min(xs) - 500, min(zs) - 500, max(xs) + 500, max(zs) + 500)
    if style == "harbour":
        extent = (extent[0], -40.0, extent[2], extent[3])
    gv, gi = ground(plan, style, dist, extent,
                    [tuple(v) for _name, verts, _idx in road_objects for v in verts])
    nb = buildings(plan, style, dist, streets, junctions, rnd, colliders)
    nf, park_trees = fill_blocks(plan, style, dist, streets, junctions, rnd, extent)
    nb += nf
    centre = ((min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2)
    radius = max(max(xs) - min(xs), max(zs) - min(zs)) / 2 + 450
    skyline(plan, style, dist, rnd, centre, radius)
    yard = props.harbour_yard(dist, rnd, streets, junctions, corridor_clear) if style == "harbour" else []
    # ---- model
    night = sty["night"]
    mats = [
        glb.Material("Asphalt", (0.42, 0.42, 0.44, 1) if not night else (0.3, 0.3, 0.33, 1),
                     texture=os.path.join(tmp, "Track_Asphalt.png"), roughness=0.75),
        glb.Material("Paint", roughness=0.6),
        glb.Material("Facade", texture=os.path.join(tmp, "Track_FacadeNight.png" if night else "Track_FacadeDay.png"),
                     emissive=(1, 1, 1) if night else None, strength=1.0, roughness=0.5),
        glb.Material("Glow", emissive=(1, 1, 1), strength=1.5, roughness=0.5),
        glb.Material("Pavement", texture=os.path.join(tmp, "Track_Pavement.png"), roughness=0.9),
        glb.Material("Water", (0.12, 0.32, 0.5, 1), roughness=0.1, metallic=0.4),
    ]
    gnodes = []
    for (cx, cz), ch in sorted(dist.chunks.items()):
        prims = [(mi, b) for mi, b in sorted(ch.items())]
        gnodes.append((f"Chunk_{cx}_{cz}", prims, None))
    model_name = "Track" + plan.scene
    size = glb.write(os.path.join(ROOT, "models", model_name + ".glb"), gnodes, mats)
    # ---- scene
    objects = []
    objects.append(node("Sun", (0, 100, 0), yaw=sty["sun"]["rot"][1], pitch=-sty["sun"]["rot"][0],
                        components=[{"type": "Light", "intensity": sty["sun"]["intensity"],
                                     "color": sty["sun"]["color"]}]))
    objects.append(node("District", components=[{"type": "ModelInstance", "model": model_name}],
                        static=True))
    # Colliders: the roads (walkable for the navigation mesh), the walls, the ground.
    roads = []
    for name, verts, idx in road_objects:
        flat_v = [r2(c) for v in verts for c in v]
        roads.append(node(name, components=[{"type": "MeshCollider", "vertices": flat_v, "indices": idx,
                                             "material": {"dynamicFriction": 1.0, "staticFriction": 1.0}},
                                            {"type": "NavMeshSurface"}], static=True))
    objects.append(node("Roads", children=roads, static=True))
    walls = [node("W", c, yaw=yaw, pitch=pitch, components=[
        {"type": "BoxCollider", "size": [r2(s) for s in size_],
         "material": {"dynamicFriction": 0.2, "staticFriction": 0.2}}], static=True)
        for c, yaw, pitch, size_ in colliders]
    objects.append(node("Walls", children=walls, static=True, tag="Wall"))
    if plan.ground is plans.flat:
        objects.append(node("Ground", (centre[0], -0.75, centre[1]), components=[
            {"type": "BoxCollider", "size": [6000, 1, 6000]}], static=True))
    else:
        gverts = [r2(c) for v in gv for c in v]
        objects.append(node("Ground", components=[{"type": "MeshCollider", "vertices": gverts,
                                                    "indices": gi}], static=True))
    objects.append(node("Props", children=prop_instances(plan, style, streets, junctions, layouts, rnd) + yard + park_trees,
                        static=True))
    cube = f"Track{plan.scene}_Reflection"
    gp = {"type": "GamePlay", "cm": cube, "csa": "CameraStartAni"}
    if style == "guide":
        gp["guideScene"] = True
    objects.append(node("GamePlay", components=[gp]))
    # A straight drive from the command line (--scene N --level L --car C).
    objects.append(node("TrackDrive", components=[{"type": "TrackDrive"}]))
    for li, lay in enumerate(layouts):
        objects.append(level_node(plan, lay, li, streets, junctions, rnd))
    # Mini-map: centred on the district's streets.
    map_size = 256
    span = max(max(xs) - min(xs), max(zs) - min(zs)) + 120
    scale = map_size / span
    picture = f"MiniMap_{plan.scene}"
    objects.append(node("MiniMapCentre", (centre[0], 0, centre[1]), components=[
        {"type": "TrackMap", "picture": picture, "scale": round(scale, 5), "size": map_size}]))
    draw_minimap(os.path.join(ROOT, "sprites", picture + ".png"), map_size, centre, scale,
                 streets, junctions, layouts, plan)
    write_json(os.path.join(ROOT, "textures", cube + ".cube.json"), {"gradient": sty["cube"], "size": 32})
    render = dict(sty["render"])
    render.update({"skyTop": sty["cube"]["top"], "skyHorizon": sty["cube"]["horizon"],
                   "skyBottom": sty["cube"]["bottom"]})
    render.update(sty.get("extra", {}))
    scene = {"render": render, "objects": objects}
    write_json(os.path.join(ROOT, "scenes", plan.scene + ".json"), scene)
    print(f"{plan.name:9s} scene {plan.scene}: {len(streets)} streets, {nb} buildings, "
          f"{dist.triangles()} triangles in {len(dist.chunks)} chunks, model {size // 1024} KB, "
          f"{len(colliders)} wall boxes")
    for lay in layouts:
        print(f"    layout {lay.index}: {lay.length:.0f} m {'forward' if lay.forward else 'backward'}, "
              f"{len(lay.rank)} ranking points, {len(lay.zones)} brake zones, "
              f"longest straight {lay.straight_len:.0f} m")


def main():
    with tempfile.TemporaryDirectory() as tmp:
        textures.make_all(tmp)
        os.makedirs(os.path.join(ROOT, "models"), exist_ok=True)
        props.write_all(ROOT, tmp)
        start_camera_template()
        for plan in plans.DISTRICTS + [plans.GUIDE]:
            bake(plan, tmp)


if __name__ == "__main__":
    main()
