"""Car shapes from parameters, as plain triangle-and-quad lists (no Blender needed).

Axes are the game's: x to the car's right, y up, z forward; metres; the car stands on y = 0
with its wheelbase centred on z = 0. Every builder returns a Part: vertices, faces (lists of
vertex indices, each face wound so that its front faces outwards: cross(b - a, c - a) points
out), per-vertex colours and smooth/flat hints. build_cars.py turns parts into Blender meshes.
"""

import math


class Part:
    def __init__(self, name):
        self.name = name
        self.verts = []
        self.faces = []
        self.colors = []  # one (r, g, b, a) per vertex
        self.face_mat = []  # material slot per face

    def add_vert(self, p, color=(1, 1, 1, 1)):
        self.verts.append(tuple(p))
        self.colors.append(tuple(color))
        return len(self.verts) - 1

    def add_face(self, idx, mat=0):
        self.faces.append(list(idx))
        self.face_mat.append(mat)

    def extend(self, other, mat_offset=0):
        base = len(self.verts)
        self.verts += other.verts
        self.colors += other.colors
        for f, m in zip(other.faces, other.face_mat):
            self.faces.append([i + base for i in f])
            self.face_mat.append(m + mat_offset)

    def tri_count(self):
        return sum(len(f) - 2 for f in self.faces)


def smoothstep(a, b, x):
    if b == a:
        return 1.0 if x >= b else 0.0
    t = min(max((x - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def lerp(a, b, t):
    return a + (b - a) * t


def spow(v, e):
    return math.copysign(abs(v) ** e, v)


def curve(points, z):
    """Smooth interpolation through (z, value) points sorted by z (cosine between keys)."""
    if z <= points[0][0]:
        return points[0][1]
    for (z0, v0), (z1, v1) in zip(points, points[1:]):
        if z <= z1:
            t = (z - z0) / (z1 - z0) if z1 > z0 else 1.0
            t = 0.5 - 0.5 * math.cos(math.pi * t)
            return lerp(v0, v1, t)
    return points[-1][1]


class Body:
    """The lower body: a loft of rounded sections along z.

    Parameters (dict p): length, width, wheelbase, front_overhang, wheel_radius,
    ground (clearance), nose_h, cowl_h, belt_h, deck_h, tail_h (top heights at the nose, the
    windscreen base, under the cabin, the rear deck and the tail), z_cowl, z_deck (where the
    windscreen base and the rear-window base sit, as z), nose_round, tail_round (plan
    rounding lengths), n_low, n_up (section squareness), arch_gap, side_bulge.
    """

    def __init__(self, p):
        self.p = p
        L = p["length"]
        self.zf = p["wheelbase"] / 2 + p["front_overhang"]
        self.zr = self.zf - L
        self.wz = (p["wheelbase"] / 2, -p["wheelbase"] / 2)

    def half_width(self, z):
        p = self.p
        w = p["width"] / 2
        nf, nr = p["nose_round"], p["tail_round"]
        t = 0.0
        if z > self.zf - nf:
            t = (z - (self.zf - nf)) / nf
            e = p.get("nose_plan", 2.2)
        elif z < self.zr + nr:
            t = ((self.zr + nr) - z) / nr
            e = p.get("tail_plan", 3.0)
        if t <= 0:
            return w
        t = min(t, 1.0)
        return w * max(1 - t ** e, 0.0) ** (1 / e)

    def top(self, z):
        p = self.p
        keys = [
            (self.zr, p["tail_h"]),
            (self.zr + p.get("tail_len", 0.25), p["deck_h"]),
            (p["z_deck"], p["deck_h"] * 0.55 + p["belt_h"] * 0.45),
            (p["z_deck"] + 0.05, p["belt_h"]),
            (p["z_cowl"] - 0.05, p["belt_h"]),
            (p["z_cowl"], p["cowl_h"]),
            (self.zf - p.get("nose_len", 0.3), p["nose_h"] + (p["cowl_h"] - p["nose_h"]) * 0.25),
            (self.zf, p["nose_h"] - 0.06),
        ]
        keys.sort()
        return curve(keys, z)

    def bottom(self, z):
        p = self.p
        y = p["ground"]
        # Bumpers tuck up towards the ends.
        y += 0.10 * smoothstep(self.zf - 0.35, self.zf, z) + 0.12 * smoothstep(self.zr + 0.35, self.zr, z)
        r = p["wheel_radius"] + p["arch_gap"]
        for wz in self.wz:
            dz = z - wz
            if abs(dz) < r:
                y = max(y, p["wheel_radius"] + math.sqrt(r * r - dz * dz) * 0.98)
        return y

    def section_point(self, z, theta):
        """Point of the right half's section at angle theta (-pi/2 bottom .. pi/2 top)."""
        p = self.p
        w = self.half_width(z)
        top, bot = self.top(z), self.bottom(z)
        # The widest line sits at `shoulder` of the height between the real bottom (rocker)
        # and the top, so arches cut the side rather than pinch the section.
        rocker = p["ground"]
        mid = lerp(rocker, top, p.get("shoulder", 0.55))
        c, s = math.cos(theta), math.sin(theta)
        if s < 0:
            n = p["n_low"]
            x = w * spow(c, 2 / n)
            y = mid + (mid - rocker) * spow(s, 2 / n)
            y = max(y, bot)
        else:
            n = p["n_up"]
            # Tumblehome: the upper side leans in.
            x = w * spow(c, 2 / n) * (1 - p.get("lean", 0.06) * s)
            # Over an arch the side rises above the wheel; a lower bonnet then sits between
            # raised wings, as on a sports car.
            base = max(mid, bot + 0.07)
            y = base + (top - base) * spow(s, 2 / n)
        x *= 1 + p.get("side_bulge", 0.0) * c * c * math.exp(-((z - 0) ** 2) / 2.0)
        return (x, y, z)

    def stations(self, n):
        """z stations, denser at the ends and around the arches."""
        zs = set()
        for i in range(n + 1):
            t = i / n
            zs.add(self.zr + (self.zf - self.zr) * (0.5 - 0.5 * math.cos(math.pi * t)))
        r = self.p["wheel_radius"] + self.p["arch_gap"]
        for wz in self.wz:
            for k in range(-5, 6):
                zs.add(wz + r * math.sin(k / 5 * math.pi / 2) * 1.0)
            zs.add(wz + r + 0.04)
            zs.add(wz - r - 0.04)
        zs = sorted(z for z in zs if self.zr <= z <= self.zf)
        out = []
        for z in zs:
            if not out or z - out[-1] > 0.02:
                out.append(z)
        out[0], out[-1] = self.zr, self.zf
        return out

    def thetas(self, k):
        # Denser near the shoulder and the rocker, where the section turns.
        ts = [-math.pi / 2 + math.pi * i / k for i in range(k + 1)]
        # Finer over the top, so stripes and the crown keep their shape.
        extra = [math.pi / 2 - math.pi / k * f for f in (0.25, 0.5, 0.75)]
        return sorted(set(ts + extra))


def loft(part, rings, closed_ends=True, color_fn=None, mat_fn=None):
    """Quads between consecutive rings (each ring: points across the section from the left
    end to the right end, in the same order). Rings go from rear to front."""
    idx = []
    for ring in rings:
        row = []
        for pt in ring:
            col = color_fn(pt) if color_fn else (1, 1, 1, 1)
            row.append(part.add_vert(pt, col))
        idx.append(row)
    for a, b in zip(idx, idx[1:]):
        for j in range(len(a) - 1):
            quad = [a[j], a[j + 1], b[j + 1], b[j]]
            part.add_face(quad, mat_fn(part, quad) if mat_fn else 0)
    return idx


def orient_outwards(part, center):
    """Flips faces whose normal points towards `center` (a point inside the shape)."""
    for i, f in enumerate(part.faces):
        a, b, c = (part.verts[f[0]], part.verts[f[1]], part.verts[f[2]])
        n = cross(sub(b, a), sub(c, a))
        if dot(n, n) < 1e-14 and len(f) > 3:
            c = part.verts[f[3]]
            n = cross(sub(b, a), sub(c, a))
        m = [sum(part.verts[v][k] for v in f) / len(f) for k in range(3)]
        if dot(n, sub(m, center)) < 0:
            part.faces[i] = list(reversed(f))


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def norm(a):
    l = math.sqrt(dot(a, a))
    return scale(a, 1 / l) if l > 1e-12 else (0, 1, 0)


def body_part(p, body=None, colour=None):
    """The painted lower body, with dark trim below the sills and at the bumpers' lower lips
    (vertex colour), its section rings mirrored for the left half. `body` (a Body of `p`) and
    `colour(p, body, point)` default to the racing cars' Body and body_colour."""
    body = body or Body(p)
    colour = colour or body_colour
    zs = body.stations(p.get("stations", 18))
    th = body.thetas(p.get("section_steps", 10))
    rings = []
    for z in zs:
        right = [body.section_point(z, t) for t in th]
        left = [(-x, y, zz) for (x, y, zz) in reversed(right)]
        rings.append(left[:-1] + right)  # from the left bottom over the top to the right bottom

    part = Part("Body")
    idx = loft(part, rings, color_fn=lambda pt: colour(p, body, pt))
    # Close the underside: the bottom edges of the ring (first and last point) are joined
    # by a strip across the floor.
    for a, b in zip(idx, idx[1:]):
        part.add_face([a[-1], a[0], b[0], b[-1]])
    orient_outwards_by_section(part, body)
    return part, body


def body_colour(p, body, pt):
    """Vertex colour of the paint: dark trim at the sills and the lower bumpers, a dark grille
    in the nose, and racing stripes over the top for cars that have them."""
    x, y, z = pt
    trim = p.get("trim_color", (0.05, 0.05, 0.06, 1))
    if y < p["ground"] + p.get("trim_h", 0.1):
        return trim
    g = p.get("grille", (0.42, p["ground"] + 0.12, p["nose_h"] - 0.14))
    if z > body.zf - 0.16 and abs(x) < g[0] * p["width"] / 2 and g[1] < y < g[2]:
        return trim
    # The rear bumper's lower half: a dark diffuser under the lamps.
    if z < body.zr + 0.22 and y < p["ground"] + p.get("diffuser_h", 0.26):
        return trim
    s = p.get("stripes")
    if s and s[0] < abs(x) < s[1] and y > body.top(z) - 0.12:
        return trim
    return (1, 1, 1, 1)


def orient_outwards_by_section(part, body):
    for i, f in enumerate(part.faces):
        pts = [part.verts[v] for v in f]
        n = (0, 0, 0)
        for k in range(len(pts)):
            a, b = pts[k], pts[(k + 1) % len(pts)]
            n = add(n, cross(a, b))
        m = [sum(q[k] for q in pts) / len(pts) for k in range(3)]
        inside = (0, (body.p["ground"] + body.top(m[2])) / 2, m[2])
        if dot(n, n) < 1e-16:
            continue
        if dot(n, sub(m, inside)) < 0:
            part.faces[i] = list(reversed(f))


def cabin_parts(p, body):
    """The cabin: glass sides, windscreen and rear window, a painted roof panel."""
    zw, zd = p["z_cowl"], p["z_deck"]
    zrf, zrr = p["z_roof_front"], p["z_roof_rear"]
    H = p["height"]
    n = p.get("cabin_stations", 14)
    zs = [zd + (zw - zd) * i / n for i in range(n + 1)]
    for extra in (zrf, zrr):
        zs.append(extra)
    zs = sorted(set(round(z, 4) for z in zs))

    def roof(z):
        keys = [(zd, 0.0), (zrr, 1.0), (zrf, 1.0), (zw, 0.0)]
        if z <= zrr:
            t = (z - zd) / max(zrr - zd, 1e-3)
            t = math.sin(min(max(t, 0), 1) * math.pi / 2) ** p.get("rear_curve", 0.8)
        elif z >= zrf:
            t = (zw - z) / max(zw - zrf, 1e-3)
            t = math.sin(min(max(t, 0), 1) * math.pi / 2) ** p.get("front_curve", 0.9)
        else:
            t = 1.0
        del keys
        return t

    glass, roof_part = Part("Window"), Part("Roof")
    rings = []
    steps = 6
    for z in zs:
        t = roof(z)
        base = body.top(z) - 0.04
        top = lerp(base, H, t) + p.get("roof_crown", 0.03) * t
        wb = body.half_width(z) * p.get("cabin_base", 0.93) * (1 - p.get("lean", 0.06))
        wt = wb * p.get("cabin_top", 0.74)
        pts = []
        for i in range(steps + 1):
            a = i / steps  # 0 at the belt, 1 at the roof's centre
            if a < 0.6:
                s = a / 0.6
                x = lerp(wb, wt, s)
                y = lerp(base, top - 0.04 * t, s)
            else:
                s = (a - 0.6) / 0.4
                x = wt * math.cos(s * math.pi / 2)
                y = top - 0.04 * t + 0.04 * t * math.sin(s * math.pi / 2)
            pts.append((x, y, z))
        left = [(-x, y, zz) for (x, y, zz) in reversed(pts)]
        rings.append(left[:-1] + pts)
    whole = Part("Cabin")
    loft(whole, rings)
    orient_outwards_by_section(whole, body)
    # Split: faces on the roof (facing up, between the roof's ends) are paint.
    for f in whole.faces:
        pts = [whole.verts[v] for v in f]
        nrm = (0, 0, 0)
        for k in range(len(pts)):
            nrm = add(nrm, cross(pts[k], pts[(k + 1) % len(pts)]))
        nrm = norm(nrm)
        m = [sum(q[k] for q in pts) / len(pts) for k in range(3)]
        target = roof_part if (nrm[1] > p.get("roof_cut", 0.9) and zrr - 0.05 < m[2] < zrf + 0.05) else glass
        target.add_face([target.add_vert(q, body_colour(p, body, q) if target is roof_part else (1, 1, 1, 1)) for q in pts])
    return glass, roof_part


def surface_patch(body, z0, z1, th0, th1, nz, nt, offset, color, name, mirror=True):
    """A strip following the body's surface (lamps, stripes), lifted by `offset`."""
    part = Part(name)
    eps = 1e-3
    for side in ((1, -1) if mirror else (1,)):
        grid = []
        for i in range(nz + 1):
            z = lerp(z0, z1, i / nz)
            row = []
            for j in range(nt + 1):
                t = lerp(th0, th1, j / nt)
                p0 = body.section_point(z, t)
                pz = body.section_point(min(z + eps, body.zf), t)
                pz0 = body.section_point(max(z - eps, body.zr), t)
                pt = body.section_point(z, t + eps)
                pt0 = body.section_point(z, t - eps)
                n = norm(cross(sub(pt, pt0), sub(pz, pz0)))
                q = add(p0, scale(n, offset))
                q = (q[0] * side, q[1], q[2])
                row.append(part.add_vert(q, color))
            grid.append(row)
        for i in range(nz):
            for j in range(nt):
                part.add_face([grid[i][j], grid[i][j + 1], grid[i + 1][j + 1], grid[i + 1][j]])
    orient_outwards_by_section(part, body)
    return part


def lamp_parts(p, body):
    """Head lamps ("Light") and tail lamps ("BrakeLight") on the body's surface."""
    near, far, t0, t1 = p["head_lamp"]
    head = surface_patch(body, body.zf - far, body.zf - near, t0, t1, 4, 3, 0.006, (1, 1, 1, 1), "Light")
    near, far, t0, t1 = p["tail_lamp"]
    tail = surface_patch(body, body.zr + near, body.zr + far, t0, t1, 3, 3, 0.006, (1, 1, 1, 1), "BrakeLight")
    return head, tail


def lathe(profile, segments, color_fn=None, name="Lathe"):
    """Revolves (x, r) points around the x axis (the axle): x across the wheel, r radius."""
    part = Part(name)
    rows = []
    for k in range(segments):
        a = 2 * math.pi * k / segments
        row = []
        for j, (x, r) in enumerate(profile):
            col = color_fn(j, a) if color_fn else (1, 1, 1, 1)
            row.append(part.add_vert((x, r * math.cos(a), r * math.sin(a)), col))
        rows.append(row)
    for k in range(segments):
        a, b = rows[k], rows[(k + 1) % segments]
        for j in range(len(profile) - 1):
            part.add_face([a[j], a[j + 1], b[j + 1], b[j]])
    return part


def wheel_parts(p):
    """Tyre and rim of a right-hand wheel (outer face towards +x), centred on the axle."""
    R = p["wheel_radius"]
    tw = p["tyre_width"]
    rr = R * p.get("rim_ratio", 0.66)
    seg = p.get("wheel_segments", 18)
    h = tw / 2
    tyre_prof = [
        (-h + 0.01, rr - 0.005),
        (-h, rr + 0.02),
        (-h - 0.005, R - 0.05),
        (-h + 0.02, R - 0.01),
        (-h + 0.06, R),
        (h - 0.06, R),
        (h - 0.02, R - 0.01),
        (h + 0.005, R - 0.05),
        (h, rr + 0.02),
        (h - 0.01, rr - 0.005),
    ]
    # Wound so that the lathe's faces point out of the tyre.
    tyre = lathe(tyre_prof, seg, name="Tyre")
    fix_lathe_winding(tyre, outward_from_ring=True)

    spokes = p.get("spokes", 5)
    style = p.get("rim_style", "spoke")
    dark = (0.12, 0.12, 0.13, 1)

    def in_spoke(a):
        f = (a * spokes / (2 * math.pi)) % 1.0
        width = p.get("spoke_width", 0.28)
        return f < width / 2 or f > 1 - width / 2

    # Rim face: rings from the hub out to the lip; between spokes the face is set back and dark.
    rim = Part("Rim")
    rings_r = [0.0, 0.07, rr * 0.35, rr * 0.62, rr * 0.86, rr - 0.01, rr + 0.012]
    face_x = h - 0.015
    seg_r = seg
    grid = []
    for k in range(seg_r):
        a = 2 * math.pi * (k + 0.5) / seg_r
        spoke = in_spoke(a) if style != "disc" else True
        row = []
        for j, r in enumerate(rings_r):
            x = face_x
            col = (1, 1, 1, 1)
            if j == 0:
                x = face_x - 0.01
            elif j == 1:
                x = face_x + 0.005
            elif 2 <= j <= 4:
                dish = p.get("dish", 0.03)
                x = face_x - dish * (j - 1) / 3
                if not spoke:
                    x -= 0.09
                    col = dark
            elif j == 5:
                x = face_x - 0.005
            else:
                x = face_x - 0.02
            row.append(rim.add_vert((x, r * math.cos(a), r * math.sin(a)), col))
        grid.append(row)
    for k in range(seg_r):
        a, b = grid[k], grid[(k + 1) % seg_r]
        for j in range(len(rings_r) - 1):
            rim.add_face([a[j], a[j + 1], b[j + 1], b[j]])
    # The barrel behind the face (dark), so the gaps show depth.
    barrel = lathe([(face_x - 0.1, rr - 0.02), (-h + 0.02, rr - 0.02), (-h + 0.02, 0.05)], seg,
                   color_fn=lambda j, a: (0.08, 0.08, 0.09, 1), name="Barrel")
    fix_lathe_winding(barrel, outward_from_ring=False)
    orient_rim(rim, h)
    rim.extend(barrel)
    return tyre, rim


def fix_lathe_winding(part, outward_from_ring):
    """Faces of a lathe point away from the axle (tyre tread) when outward_from_ring, else
    towards it (a barrel seen from inside the wheel)."""
    for i, f in enumerate(part.faces):
        pts = [part.verts[v] for v in f]
        nrm = (0, 0, 0)
        for k in range(len(pts)):
            nrm = add(nrm, cross(pts[k], pts[(k + 1) % len(pts)]))
        m = [sum(q[k] for q in pts) / len(pts) for k in range(3)]
        radial = (0, m[1], m[2])
        # Side walls: judge by x instead of radius.
        side = (m[0], 0, 0)
        d = dot(nrm, radial) if abs(nrm[0]) < 0.7 * math.sqrt(max(dot(nrm, nrm), 1e-20)) else dot(nrm, side)
        if (d < 0) == outward_from_ring:
            part.faces[i] = list(reversed(f))


def orient_rim(part, h):
    for i, f in enumerate(part.faces):
        pts = [part.verts[v] for v in f]
        nrm = (0, 0, 0)
        for k in range(len(pts)):
            nrm = add(nrm, cross(pts[k], pts[(k + 1) % len(pts)]))
        # The face looks out (+x); the set-back steps between spokes look along the radius.
        m = [sum(q[k] for q in pts) / len(pts) for k in range(3)]
        if abs(nrm[0]) >= 0.3 * math.sqrt(max(dot(nrm, nrm), 1e-20)):
            if nrm[0] < 0:
                part.faces[i] = list(reversed(f))
        elif dot(nrm, (0, m[1], m[2])) < 0:
            part.faces[i] = list(reversed(f))


def box(center, size, color=(1, 1, 1, 1), name="Box"):
    part = Part(name)
    cx, cy, cz = center
    sx, sy, sz = (s / 2 for s in size)
    v = [part.add_vert((cx + dx * sx, cy + dy * sy, cz + dz * sz), color)
         for dx in (-1, 1) for dy in (-1, 1) for dz in (-1, 1)]
    faces = [[0, 1, 3, 2], [4, 6, 7, 5], [0, 4, 5, 1], [2, 3, 7, 6], [0, 2, 6, 4], [1, 5, 7, 3]]
    for f in faces:
        part.add_face([v[i] for i in f])
    for i, f in enumerate(part.faces):
        pts = [part.verts[k] for k in f]
        nrm = cross(sub(pts[1], pts[0]), sub(pts[2], pts[0]))
        m = [sum(q[k] for q in pts) / 4 for k in range(3)]
        if dot(nrm, sub(m, center)) < 0:
            part.faces[i] = list(reversed(f))
    return part


def cylinder_z(center, radius, length, segments=12, color=(1, 1, 1, 1), name="Pipe"):
    """A tube along z (exhaust tips), open at the back end so it reads as a pipe."""
    part = Part(name)
    cx, cy, cz = center
    rings = []
    for zz, r in ((cz - length / 2, radius), (cz + length / 2, radius), (cz - length / 2 + 0.01, radius * 0.7), (cz + length / 2 - 0.02, radius * 0.7)):
        ring = [part.add_vert((cx + r * math.cos(2 * math.pi * k / segments), cy + r * math.sin(2 * math.pi * k / segments), zz), color) for k in range(segments)]
        rings.append(ring)
    outer0, outer1, inner0, inner1 = rings
    for k in range(segments):
        k2 = (k + 1) % segments
        part.add_face([outer0[k], outer0[k2], outer1[k2], outer1[k]])  # outside
        part.add_face([inner0[k], inner1[k], inner1[k2], inner0[k2]])  # inside
        part.add_face([outer0[k], inner0[k], inner0[k2], outer0[k2]])  # the lip
    # Outer faces point away from the axis, inner towards it.
    for i, f in enumerate(part.faces):
        pts = [part.verts[v] for v in f]
        nrm = cross(sub(pts[1], pts[0]), sub(pts[2], pts[0]))
        m = [sum(q[k] for q in pts) / 4 for k in range(3)]
        radial = (m[0] - cx, m[1] - cy, 0)
        r = math.sqrt(radial[0] ** 2 + radial[1] ** 2)
        want_out = r > radius * 0.85
        if abs(nrm[2]) > 0.7 * math.sqrt(dot(nrm, nrm)):
            if nrm[2] > 0:
                part.faces[i] = list(reversed(f))
        elif (dot(nrm, radial) > 0) != want_out:
            part.faces[i] = list(reversed(f))
    return part
