"""From a street plan to the shapes that must agree: street centre lines, junction patches,
and per layout the driven loop with its ranking line, racing lines, brake zones, grid and
pickup places."""
import math

import geom

WALL_GAP = 0.6          # kerb strip between the road edge and the wall face
PAVEMENT = 4.0          # pavement behind the wall
LAT_ACCEL = 8.5         # m/s^2 a racing car holds in a bend, for brake-zone speeds
BRAKE_DECEL = 10.0      # m/s^2 of a racing car on full brake, for the length of a brake zone
RUN_UP_ACCEL = 3.0      # m/s^2 a racing car gains on average out of a bend
RUN_UP_TOP = 50.0       # m/s a racing car reaches at most before a bend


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
    lay.zones = brake_zones(plan, lay)
    lay.ai_lines = racing_lines(plan, lay)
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


def zone_length(v_in, v_bend):
    """Metres an AI racer needs to come down from v_in to about v_bend (m/s) under the brake
    zone's rule, which brakes in proportion to the excess speed: full brake at twice the bend
    speed, easing off towards it."""
    v, d, dt = v_in, 0.0, 0.02
    while v > 1.15 * v_bend and d < 400.0:
        v -= BRAKE_DECEL * min(1.0, (v - v_bend) / v_bend) * dt
        d += v * dt
    return d


def brake_zones(plan, lay):
    """A zone before each bend too sharp to take flat out, with the bend's speed (km/h). The
    zone is as long as a racer needs to slow from the speed it reaches on the run-up."""
    n = len(lay.line)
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
                kmax = max(kmax, abs(lay.curv[(start + j) % n]), abs(lay.line[(start + j) % n].k))
                j += 1
            r = 1 / kmax
            v = math.sqrt(LAT_ACCEL * r)  # m/s
            bends.append(dict(entry=(start + k0) % n, exit=(start + j) % n, v=v, radius=r, k0=k0,
                              k1=j))
        j += 1
    zones = []
    for b, bend in enumerate(bends):
        kmh = bend["v"] * 3.6
        if kmh >= 150:
            continue
        # The run-up: from the last bend's speed, accelerating over the straight between.
        prev = bends[b - 1] if b > 0 else bends[-1]
        run = ((bend["k0"] - prev["k1"]) % n) * 2.0
        v_in = min(RUN_UP_TOP, math.sqrt(prev["v"] ** 2 + 2 * RUN_UP_ACCEL * run))
        v = max(30.0 / 3.6, bend["v"])
        if v_in <= v * 1.1:
            continue
        dist = max(20.0, min(130.0, zone_length(v_in, v)))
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
    """Two lines: a late-apex racing line that swings to the inside of bends, and a line a
    quarter of the road to the right that passes the pickups on the straights."""
    n = len(lay.line)
    half = plan.width / 2
    inside = []
    for i in range(n):
        # Lateral offset: to the inside of the coming bend (right turn: positive = right).
        k = sum(lay.curv[(i + d) % n] for d in range(0, 16, 2)) / 8
        off = max(-0.2, min(0.2, -k * 30.0)) * half
        inside.append(off)
    # Smooth the offsets so the line has no kinks.
    sm = []
    for i in range(n):
        sm.append(sum(inside[(i + d) % n] for d in range(-10, 11)) / 21)
    lines = [sm, [0.28 * half] * n, [-0.22 * half] * n]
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
