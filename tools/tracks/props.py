"""The props the tracks share (one small model each, placed by templates so every copy uses
the same mesh): lamp posts, trees, the start gantry, road blocks, the way-marker arrows,
nitro pickups; and the harbour's container yard and cranes, baked into its district."""
import json
import math
import os

import glb

PAINT, GLOW = 0, 1


def _write_template(root, name, doc):
    with open(os.path.join(root, "templates", name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def _model(root, name, builders, extra_mats=None):
    mats = [glb.Material("Paint", roughness=0.5), glb.Material("Glow", emissive=(1, 1, 1), strength=2.0),
            glb.Material("LightPool", emissive=(1, 1, 1), strength=1.0, blend=True)]
    nodes = [(name, [(i, b) for i, b in enumerate(builders) if b is not None], None)]
    glb.write(os.path.join(root, "models", name + ".glb"), nodes, mats)


def cylinder(mb, base, radius, height, color, seg=8, top_radius=None):
    tr = radius if top_radius is None else top_radius
    for k in range(seg):
        a0, a1 = 2 * math.pi * k / seg, 2 * math.pi * (k + 1) / seg
        p = [(base[0] + radius * math.cos(a), base[1], base[2] + radius * math.sin(a)) for a in (a0, a1)]
        q = [(base[0] + tr * math.cos(a), base[1] + height, base[2] + tr * math.sin(a)) for a in (a0, a1)]
        am = (a0 + a1) / 2
        n = (math.cos(am), (radius - tr) / max(height, 1e-3), math.sin(am))
        if tr > 1e-3:
            mb.quad(p[0], p[1], q[1], q[0], color, normal=n)
        else:
            mb.tri(p[0], p[1], q[0], color, normal=n)


def lamp(night):
    paint, glow, pool = glb.MeshBuilder(), glb.MeshBuilder(), glb.MeshBuilder()
    pole = (0.3, 0.32, 0.35)
    cylinder(paint, (0, 0, 0), 0.14, 7.6, pole, seg=6)
    paint.box((0, 7.55, 1.1), (0.16, 0.16, 2.2), 0, pole)
    paint.box((0, 7.5, 2.2), (0.5, 0.22, 0.9), 0, pole)
    glow.box((0, 7.36, 2.2), (0.4, 0.06, 0.8), 0, (1.0, 0.85, 0.55) if night else (0.95, 0.95, 0.9))
    if night:
        # A pool of light on the road: a faint warm disc just above the asphalt.
        for k in range(12):
            a0, a1 = 2 * math.pi * k / 12, 2 * math.pi * (k + 1) / 12
            c = (0, 0.06, 4.0)
            # Bright at the centre, fading to nothing at the rim.
            rim0 = (c[0] + 5.0 * math.cos(a0), 0.06, c[2] + 5.0 * math.sin(a0))
            rim1 = (c[0] + 5.0 * math.cos(a1), 0.06, c[2] + 5.0 * math.sin(a1))
            i0 = pool.vertex(c, (0, 1, 0), (0, 0), (1.0, 0.8, 0.5, 0.34))
            i1 = pool.vertex(rim0, (0, 1, 0), (0, 0), (1.0, 0.75, 0.45, 0.0))
            i2 = pool.vertex(rim1, (0, 1, 0), (0, 0), (1.0, 0.75, 0.45, 0.0))
            pool.idx += [i0, i2, i1]
    return [paint, glow, pool if night else None]


def tree():
    paint = glb.MeshBuilder()
    cylinder(paint, (0, 0, 0), 0.22, 2.4, (0.36, 0.25, 0.16), seg=6)
    cylinder(paint, (0, 2.0, 0), 2.2, 3.2, (0.22, 0.42, 0.2), seg=8, top_radius=0.9)
    cylinder(paint, (0, 5.0, 0), 1.5, 2.6, (0.26, 0.48, 0.22), seg=8, top_radius=0.0)
    return [paint, None]


def gantry():
    """The start gantry for a 16 m road (templates scale it across): two towers, a beam with
    the start lights and a chequered band."""
    paint, glow = glb.MeshBuilder(), glb.MeshBuilder()
    for x in (-9.4, 9.4):
        paint.box((x, 3.6, 0), (0.8, 7.2, 0.8), 0, (0.2, 0.22, 0.25))
    paint.box((0, 7.0, 0), (19.6, 1.6, 0.9), 0, (0.15, 0.15, 0.17), bottom=True)
    for k in range(20):
        for row in range(2):
            col = (0.95, 0.95, 0.95) if (k + row) % 2 == 0 else (0.05, 0.05, 0.05)
            x0 = -9.5 + k * 0.95
            paint.quad((x0, 6.4 + row * 0.6, -0.47), (x0 + 0.95, 6.4 + row * 0.6, -0.47),
                       (x0 + 0.95, 7.0 + row * 0.6, -0.47), (x0, 7.0 + row * 0.6, -0.47), col,
                       normal=(0, 0, -1))
    for k in range(5):
        glow.box((-2.4 + k * 1.2, 8.2, -0.2), (0.6, 0.6, 0.3), 0, (1.0, 0.15, 0.1))
    # The start line on the road: a chequered strip.
    for k in range(24):
        for row in range(2):
            col = (0.95, 0.95, 0.95) if (k + row) % 2 == 0 else (0.08, 0.08, 0.08)
            x0 = -8 + k * (16 / 24)
            z0 = -0.6 + row * 0.6
            paint.quad((x0, 0.05, z0), (x0, 0.05, z0 + 0.6), (x0 + 16 / 24, 0.05, z0 + 0.6),
                       (x0 + 16 / 24, 0.05, z0), col, normal=(0, 1, 0))
    return [paint, glow]


def road_block():
    """A striped barrier 1 m long (scaled across a closed street)."""
    paint = glb.MeshBuilder()
    for k in range(2):
        col = (0.9, 0.1, 0.1) if k == 0 else (0.95, 0.95, 0.95)
        x0 = -0.5 + k * 0.5
        paint.box((x0 + 0.25, 0.8, 0), (0.5, 1.6, 0.6), 0, col)
    return [paint, None]


def arrow():
    """A chevron board on a post, facing back down the road, pointing along +z's left turn?
    No: the chevron simply points to the driving direction (+z) seen from behind."""
    paint, glow = glb.MeshBuilder(), glb.MeshBuilder()
    paint.box((0, 0.5, 0), (0.12, 1.0, 0.12), 0, (0.3, 0.3, 0.3))
    paint.box((0, 1.3, 0), (0.08, 0.8, 1.2), 0, (0.1, 0.1, 0.12))
    # Two chevrons (">" pointing +z) on both faces, emissive so they read at night.
    for face in (-1, 1):
        x = face * 0.05
        for k in range(2):
            z0 = -0.35 + k * 0.4
            pts_a = [(x, 1.6, z0), (x, 1.6, z0 + 0.12), (x, 1.3, z0 + 0.32), (x, 1.3, z0 + 0.2)]
            pts_b = [(x, 1.0, z0), (x, 1.3, z0 + 0.2), (x, 1.3, z0 + 0.32), (x, 1.0, z0 + 0.12)]
            for q in (pts_a, pts_b):
                glow.quad(*q, (1.0, 0.75, 0.1), normal=(face, 0, 0))
    return [paint, glow]


def nos(big):
    paint, glow = glb.MeshBuilder(), glb.MeshBuilder()
    col = (0.2, 0.6, 1.0) if not big else (0.7, 0.3, 1.0)
    r = 0.35 if not big else 0.45
    cylinder(glow, (0, -0.6, 0), r, 1.2, col, seg=10)
    cylinder(paint, (0, 0.6, 0), r * 0.5, 0.3, (0.8, 0.8, 0.85), seg=8)
    # A ring on the road marks the pickup from afar.
    for k in range(16):
        a0, a1 = 2 * math.pi * k / 16, 2 * math.pi * (k + 1) / 16
        p = [(1.6 * math.cos(a), -0.85, 1.6 * math.sin(a)) for a in (a0, a1)]
        q = [(1.3 * math.cos(a), -0.85, 1.3 * math.sin(a)) for a in (a0, a1)]
        glow.quad(p[0], q[0], q[1], p[1], col, normal=(0, 1, 0))
    return [paint, glow]


def cone():
    paint = glb.MeshBuilder()
    cylinder(paint, (0, 0.05, 0), 0.28, 0.75, (1.0, 0.42, 0.05), seg=10, top_radius=0.04)
    cylinder(paint, (0, 0.3, 0), 0.2, 0.14, (0.95, 0.95, 0.95), seg=10, top_radius=0.17)
    paint.box((0, 0.025, 0), (0.62, 0.05, 0.62), 0, (0.15, 0.15, 0.15))
    return [paint, None]


def barrel():
    paint = glb.MeshBuilder()
    cylinder(paint, (0, 0, 0), 0.3, 0.9, (0.75, 0.12, 0.08), seg=10)
    cylinder(paint, (0, 0.88, 0), 0.3, 0.02, (0.9, 0.8, 0.1), seg=10, top_radius=0.0)
    return [paint, None]


CONTAINER_COLOURS = [(0.75, 0.15, 0.1), (0.1, 0.35, 0.7), (0.9, 0.55, 0.1), (0.15, 0.55, 0.3),
                     (0.85, 0.85, 0.82), (0.55, 0.1, 0.45)]


def container(colour):
    paint = glb.MeshBuilder()
    paint.box((0, 1.3, 0), (2.45, 2.55, 12.0), 0, colour)
    # Door end and corrugation hints: darker end frames.
    dark = tuple(c * 0.6 for c in colour)
    paint.box((0, 1.3, 5.95), (2.5, 2.6, 0.12), 0, dark)
    paint.box((0, 1.3, -5.95), (2.5, 2.6, 0.12), 0, dark)
    return [paint, None]


def write_all(root, tmp):
    """One model holds every shared prop as a node, so all copies of all props share its two
    materials and draw as a few static batches."""
    os.makedirs(os.path.join(root, "templates"), exist_ok=True)
    models = {
        "Lamp": lamp(False), "LampNight": lamp(True), "Tree": tree(),
        "Gantry": gantry(), "RoadBlock": road_block(), "Arrow": arrow(),
        "Nos1": nos(False), "Nos2": nos(True), "Cone": cone(), "Barrel": barrel(),
    }
    for i, c in enumerate(CONTAINER_COLOURS):
        models[f"Container{i}"] = container(c)
    mats = [glb.Material("Paint", roughness=0.5), glb.Material("Glow", emissive=(1, 1, 1), strength=2.0),
            glb.Material("LightPool", emissive=(1, 1, 1), strength=1.0, blend=True)]
    nodes = [(name, [(i, b) for i, b in enumerate(builders) if b is not None], None)
             for name, builders in models.items()]
    glb.write(os.path.join(root, "models", "Track_Props.glb"), nodes, mats)

    def simple(tname, prop, static=True):
        _write_template(root, tname, {"name": tname, "static": static,
                                      "components": [{"type": "ModelInstance", "model": "Track_Props",
                                                      "node": prop}]})

    for prop in ("Lamp", "LampNight", "Tree", "Gantry", "RoadBlock"):
        simple("Track" + prop, prop)
    for i in range(len(CONTAINER_COLOURS)):
        simple(f"TrackContainer{i}", f"Container{i}")
    # A breakable cone: kinematic until a car knocks it over.
    _write_template(root, "TrackCone", {
        "name": "Cone",
        "components": [{"type": "ModelInstance", "model": "Track_Props", "node": "Cone"},
                       {"type": "Rigidbody", "mass": 8, "isKinematic": True},
                       {"type": "BoxCollider", "isTrigger": True, "center": [0, 0.4, 0],
                        "size": [0.7, 0.8, 0.7]},
                       {"type": "TriggerZhangAi", "debrisForce": 900, "debrisForceRadius": 4}]})
    # A stack of three barrels that blows apart: the pieces are the barrels.
    pieces = [{"name": f"Piece{k}", "transform": {"position": [x, y, z]},
               "components": [{"type": "ModelInstance", "model": "Track_Props", "node": "Barrel"},
                              {"type": "BoxCollider", "center": [0, 0.45, 0], "size": [0.6, 0.9, 0.6]}]}
              for k, (x, y, z) in enumerate(((-0.35, 0, 0), (0.35, 0, 0), (0, 0.9, 0)))]
    _write_template(root, "TrackBarrels", {
        "name": "Barrels",
        "components": [{"type": "BoxCollider", "isTrigger": True, "center": [0, 0.9, 0],
                        "size": [1.8, 1.8, 1.4]},
                       {"type": "exploder", "debrisForce": 600, "debrisForceRadius": 4,
                        "particleName": "Explosion", "particleEmitterOffset": [0, 1, 0],
                        "physicsMat": {"dynamicFriction": 0.6, "staticFriction": 0.6,
                                       "bounciness": 0.2}}],
        "children": pieces})
    simple("TrackNos1", "Nos1", static=False)
    simple("TrackNos2", "Nos2", static=False)
    # Way markers of the ranking line, one pair per road width; the "Back" ones point the
    # other way for layouts driven against the waypoint order.
    from plans import DISTRICTS, GUIDE
    for plan in DISTRICTS + [GUIDE]:
        off = plan.width / 2 + 0.35
        for back in (False, True):
            yaw = 180 if back else 0
            kids = [{"name": side, "static": True,
                     "transform": {"position": [x, 0, 0], "rotation": [0, yaw, 0]},
                     "components": [{"type": "ModelInstance", "model": "Track_Props", "node": "Arrow"}]}
                    for side, x in (("Left", -off), ("Right", off))]
            _write_template(root, "TrackArrows" + plan.scene + ("Back" if back else ""),
                            {"name": "Arrows", "static": True, "children": kids})


def harbour_yard(dist, rnd, streets, junctions, clear):
    """Container stacks and gantry cranes on the quay side of the harbour."""
    PAINT_I, GLOW_I = 1, 3
    out = []
    placed = 0
    for gx in range(-24, 25):
        for gz in range(-2, 12):
            x, z = gx * 20.0 + 5, gz * 14.0 + 40
            if not clear(streets, junctions, (x, z), 30.0):
                continue
            if rnd.random() < 0.35:
                continue
            h = rnd.randint(1, 3)
            for k in range(h):
                out.append({"template": f"TrackContainer{rnd.randrange(len(CONTAINER_COLOURS))}",
                            "name": "Container",
                            "transform": {"position": [x, round(k * 2.6, 2), z],
                                          "rotation": [0, 90 + rnd.choice((0, 180)), 0]}})
            placed += 1
    # Cranes along the water's edge.
    for x in (-380, -150, 120, 330):
        mb = dist.mb((x, 0, -25), PAINT_I)
        col = (0.9, 0.7, 0.1) if x % 2 == 0 else (0.85, 0.25, 0.1)
        for dx in (-8, 8):
            for dz in (-6, 6):
                mb.box((x + dx, 18, -25 + dz), (1.2, 36, 1.2), 0, col)
        mb.box((x, 36.5, -25), (18, 2.0, 14), 0, col)
        mb.box((x, 38.5, -40), (4, 3, 70), 0, col)
        mb.box((x, 41, -10), (3, 3, 10), 0, (0.3, 0.3, 0.3))
    return out
