"""From a street plan to the shapes that must agree: street centre lines, junction patches,
and per layout the driven loop with its ranking line, racing lines, brake zones, grid and
pickup places."""
import math

import geom

WALL_GAP = 0.6          # kerb strip between the road edge and the wall face
PAVEMENT = 4.0          # pavement behind the wall
LAT_ACCEL = 7.5         # m/s^2 a racing car holds in a bend, for brake-zone speeds
BRAKE_DECEL = 10.0      # m/s^2 of a racing car on full brake, for the length of a brake zone
RUN_UP_ACCEL = 5.0      # m/s^2 the quickest rivals gain on average out of a bend
RUN_UP_TOP = 85.0       # m/s the quickest rivals reach at most before a bend
PLAN_DECEL = 6.0        # m/s^2 at which a racer starts braking for the zone's end
ZONE_FROM_KMH = 220.0   # bends a racer takes at this speed or more get no zone
APEX_SWING = 0.55       # share of the half road the racing line swings to the inside


class Street:
    def __init__(self, plan, index, a, b, inner):
        self.index, self.a, self.b = index, a, b
        pa, pb = plan.junctions[a], plan.junctions[b]
        self.points = [pa] + [(p[0], p[1]) for p in inner] + [pb]
        self.radii = [0.0] + [p[2] for p in inner] + [0.0]
        pieces = geom.fillet_pieces(self.points, self.radii, closed=False)
        flat = plan.ground(0.0, 0.0) == 0.0 and plan.style != "hills"
        self.samples, self.length = geom.sample_pieces(
            pieces, line_step=60.0 if flat else 15.0, arc_deg=5.0, arc_step=5.0, closed=False)
        for s in self.samples:
            s.y = plan.ground(*s.p)
        self.trim_a = self.trim_b = 0.0
        self.used_by = set()  # layouts that drive it

    def end_direction(self, at_a):
        """Unit direction pointing out of the junction along the street."""
        if at_a:
            return geom.norm(geom.sub(self.points[1], self.points[0]))
        return geom.norm(geom.sub(self.points[-2], self.points[-1]))


class Junction:
    def __init__(self, name, p):
        self.name, self.p = name, p
        self.ends = []  # (street, at_a)
        self.trim = 0.0
        self.mouths = []  # (street, at_a, left, right) corner points, left/right seen leaving
        self.hull = []


def half_corridor(plan):
    return plan.width / 2 + WALL_GAP


class Layout:
    pass


def build(plan):
    streets = [Street(plan, i, a, b, inner) for i, (a, b, inner) in enumerate(plan.streets)]
    junctions = {n: Junction(n, p) for n, p in plan.junctions.items()}
    for st in streets:
        junctions[st.a].ends.append((st, True))
        junctions[st.b].ends.append((st, False))
    hc = half_corridor(plan)
    for j in junctions.values():
        # Streets end where their corridors stop overlapping their neighbours'.
        dirs = [st.end_direction(at_a) for st, at_a in j.ends]
        trim = hc
        for i in range(len(dirs)):
            for k in range(i + 1, len(dirs)):
                cosang = max(-1.0, min(1.0, dirs[i][0] * dirs[k][0] + dirs[i][1] * dirs[k][1]))
                ang = math.acos(cosang)
                if ang < math.radians(170):
                    trim = max(trim, hc / math.tan(ang / 2) + 0.5)
        j.trim = min(trim, 3 * hc) if len(j.ends) >= 2 else 0.0
        pts = []
        for (st, at_a), d in zip(j.ends, dirs):
            if at_a:
                st.trim_a = j.trim
            else:
                st.trim_b = j.trim
            c = geom.add(j.p, geom.mul(d, j.trim))
            r = geom.right_of(d)
            left, right = geom.sub(c, geom.mul(r, hc)), geom.add(c, geom.mul(r, hc))
            j.mouths.append((st, at_a, left, right))
            pts += [left, right]
        j.hull = geom.convex_hull(pts) if len(j.ends) >= 2 else []
    layouts = [build_layout(plan, streets, junctions, i, entry) for i, entry in enumerate(plan.layouts)]
    return streets, junctions, layouts


def find_street(streets, a, b):
    for st in streets:
        if st.a == a and st.b == b:
            return st, True
    for st in streets:
        if st.a == b and st.b == a:
            return st, False
    raise ValueError(f"no street from {a} to {b}")


def build_layout(plan, streets, junctions, index, entry):
    route = entry["route"]
    pts, radii, used = [], [], []
    for i, a in enumerate(route):
        b = route[(i + 1) % len(route)]
        st, fwd = find_street(streets, a, b)
        st.used_by.add(index)
        used.append((st, fwd))
        sp = st.points if fwd else list(reversed(st.points))
        sr = st.radii if fwd else list(reversed(st.radii))
        # The junction at the start of this street, then the street's inner corners.
        pts.append(sp[0])
        radii.append(plan.junction_radius)
        pts += sp[1:-1]
        radii += sr[1:-1]
    pieces = geom.fillet_pieces(pts, radii, closed=True)
    samples, total = geom.sample_pieces(pieces, line_step=4.0, arc_deg=3.0, arc_step=2.0)
    line = geom.resample(samples, total, 2.0)
    for s in line:
        s.y = plan.ground(*s.p)
    lay = Layout()
    lay.index, lay.forward, lay.fire = index, entry["forward"], entry.get("fire", False)
    lay.route, lay.used = route, used
    lay.line, lay.length = line, total
    curv = geom.smooth_curvature(line[::2], 24.0)
    lay.curv = [curv[min(i // 2, len(curv) - 1)] for i in range(len(line))]
    place_start(plan, lay)
    lay.rank = rank_points(lay)
    lay.ai_lines = racing_lines(plan, lay)
    lay.zones = brake_zones(plan, lay)
    return lay


def place_start(plan, lay):
    """The start line: on the longest straight, 70% of the way along it, so the grid sits on
    the straight and the race opens with a run to the first corner."""
    n = len(lay.line)
    best, best_len, run_start = 0, 0, None
    for i in range(2 * n):
        k = abs(lay.line[i % n].k)
        if k < 1e-4:
            if run_start is None:
                run_start = i
            run = i - run_start
            if run > best_len:
                best_len, best = run, run_start
        else:
            run_start = None
        if i - (run_start or i) > n:
            break
    best_len = min(best_len, n - 1)
    lay.start_index = (best + int(best_len * 0.62)) % n
    lay.straight_len = best_len * 2.0


def rank_points(lay):
    """Ranking waypoints in driving order: every 24 m on straights, every 10 m in bends."""
    out = []
    n = len(lay.line)
    i0 = lay.start_index
    acc = 99.0
    for j in range(n):
        i = (i0 + j) % n
        k = abs(lay.curv[i])
        spacing = 24.0 if k < 1 / 400 else (16.0 if k < 1 / 120 else 10.0)
        if acc >= spacing or j == 0:
            out.append(i)
            acc = 0.0
        acc += 2.0
    # The last point must not crowd the start waypoint.
    while len(out) > 2 and (n - (out[-1] - i0) % n) * 2.0 < 6.0:
        out.pop()
    return out


def line_curvature(lay, offsets):
    """Curvature (1/m) at each sample of the path a racer drives at `offsets` from the centre
    line, from the turn between chords 6 m either side, averaged over 12 m."""
    n = len(lay.line)
    pts = [lay.line[i].at(offsets[i]) for i in range(n)]
    raw = []
    for i in range(n):
        a, b, c = pts[(i - 3) % n], pts[i], pts[(i + 3) % n]
        d1, d2 = geom.sub(b, a), geom.sub(c, b)
        l1, l2 = geom.length(d1), geom.length(d2)
        if l1 < 1e-6 or l2 < 1e-6:
            raw.append(0.0)
            continue
        turn = math.atan2(geom.cross(d1, d2), d1[0] * d2[0] + d1[1] * d2[1])
        raw.append(abs(turn) / (0.5 * (l1 + l2)))
    return [sum(raw[(i + d) % n] for d in range(-3, 4)) / 7 for i in range(n)]


def brake_zones(plan, lay):
    """A zone before each bend too sharp to take flat out, with the bend's speed (km/h): the
    speed the racing line allows through it (a line that swings across the
    road takes a kink of a junction far faster than the centre line's corner radius says).
    The zone reaches back as far as the quickest rival needs to slow from its run-up; a racer
    stays on the gas in it until it must brake to make the bend."""
    n = len(lay.line)
    curv_lines = [line_curvature(lay, lay.ai_lines[0])]
    bends = []
    i = 0
    visited = 0
    # Start scanning on a straight so no bend is split across the loop's seam.
    while abs(lay.curv[i]) > 1 / 250 and visited < n:
        i = (i + 1) % n
        visited += 1
    start = i
    j = 0
    while j < n:
        i = (start + j) % n
        if abs(lay.curv[i]) > 1 / 250:
            k0 = j
            kmax = 0.0
            while j < n and abs(lay.curv[(start + j) % n]) > 1 / 250:
                j += 1
            for q in range(k0 - 8, j + 8):
                for c in curv_lines:
                    kmax = max(kmax, c[(start + q) % n])
            r = 1 / max(kmax, 1e-6)
            v = math.sqrt(LAT_ACCEL * r)  # m/s
            bends.append(dict(entry=(start + k0) % n, exit=(start + j) % n, v=v, radius=r, k0=k0,
                              k1=j))
        j += 1
    zones = []
    for b, bend in enumerate(bends):
        kmh = bend["v"] * 3.6
        if kmh >= ZONE_FROM_KMH:
            continue
        # The run-up: from the last bend's speed, accelerating over the straight between.
        prev = bends[b - 1] if b > 0 else bends[-1]
        run = ((bend["k0"] - prev["k1"]) % n) * 2.0
        v_in = min(RUN_UP_TOP, math.sqrt(prev["v"] ** 2 + 2 * RUN_UP_ACCEL * run))
        v = max(30.0 / 3.6, bend["v"])
        if v_in <= v * 1.1:
            continue
        dist = (v_in * v_in - v * v) / (2 * PLAN_DECEL) + 20.0
        dist = max(20.0, min(dist, 450.0, run - 10.0 if len(bends) > 1 else dist))
        zones.append(dict(entry=bend["entry"], length=dist, exit=bend["exit"],
                          speed=round(max(30.0, kmh), 1), radius=bend["radius"]))
    return zones


def ai_waypoint_spacing(lay, i):
    """Metres to the next AI waypoint after line sample i: a racer steers for the waypoint it
    heads to, so the waypoints lie about half a second ahead at the speed of that stretch
    (far apart on straights and sweeping bends, close together in tight corners)."""
    n = len(lay.line)
    k = max(abs(lay.curv[(i + d) % n]) for d in range(0, 20, 2))
    if k < 1 / 400:
        return 36.0
    return max(12.0, min(36.0, 0.5 * math.sqrt(LAT_ACCEL / k)))


def racing_lines(plan, lay):
    """Three lines: a racing line that swings to the inside of bends, and two that keep to
    either side of the road on straights (the first passes the pickups) and cut the bends
    like it."""
    n = len(lay.line)
    half = plan.width / 2
    # The racing line: the line of least bending between the kerbs (each point moved to where
    # its neighbours' second differences vanish, at coarse then fine reaches), so each bend is
    # one wide arc from the outside to the inside and out again; a corner taken on the centre
    # line would be as tight as the street's corner radius.
    lim = APEX_SWING * half
    right = [geom.right_of(s.d) for s in lay.line]
    sm = [0.0] * n
    for reach, rounds in ((24, 150), (12, 150), (6, 80), (3, 40)):
        for _ in range(rounds):
            for i in range(n):
                a2, a, b, b2 = (lay.line[(i + d) % n].at(sm[(i + d) % n])
                                for d in (-2 * reach, -reach, reach, 2 * reach))
                q = ((4 * (a[0] + b[0]) - a2[0] - b2[0]) / 6 - lay.line[i].p[0],
                     (4 * (a[1] + b[1]) - a2[1] - b2[1]) / 6 - lay.line[i].p[1])
                target = q[0] * right[i][0] + q[1] * right[i][1]
                sm[i] = max(-lim, min(lim, sm[i] + 0.5 * (target - sm[i])))
    # The other two keep to their side of it on straights and join it through the bends.
    own = [max(0.0, 1.0 - abs(lay.curv[i]) * 60.0) for i in range(n)]
    own = [min(own[(i + d) % n] for d in range(-12, 13)) for i in range(n)]
    own = [sum(own[(i + d) % n] for d in range(-8, 9)) / 17 for i in range(n)]
    lines = [sm, [sm[i] + 0.28 * half * own[i] for i in range(n)],
             [sm[i] - 0.22 * half * own[i] for i in range(n)]]
    return lines


def grid_slots(plan, lay):
    """Eight grid slots behind the start line, two by two, slot 0 at the front."""
    n = len(lay.line)
    out = []
    for slot in range(8):
        back = 10.0 + slot * 6.5
        i = (lay.start_index - int(back / 2.0)) % n
        s = lay.line[i]
        lateral = (-0.25 if slot % 2 == 0 else 0.25) * plan.width
        out.append((s.at(lateral), s.d, plan.ground(*s.at(lateral))))
    return out
