#!/usr/bin/env python3
"""Generates the proving ground: the scene assets/scenes/Proving.json and the test car
template assets/templates/ProvingCar.json. Run from anywhere: python3 tools/proving/make_proving.py"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def mat(r, g, b, emission=None):
    m = {"shader": "Standard", "properties": {"_DiffuseColor": [r, g, b, 1.0]}}
    if emission:
        m["properties"]["_EmissionColor"] = emission + [1.0]
    return {"materials": [m]}


def node(name, pos, rot=(0, 0, 0), scale=(1, 1, 1), components=(), children=(), **extra):
    n = {"name": name,
         "transform": {"type": "Transform", "position": [round(v, 4) for v in pos],
                       "rotation": [round(v, 4) for v in rot], "scale": [round(v, 4) for v in scale]},
         "components": list(components)}
    if children:
        n["children"] = list(children)
    n.update(extra)
    return n


def cube(material):
    return [{"type": "MeshFilter", "mesh": "Cube"}, dict({"type": "MeshRenderer"}, **material)]


def box(name, pos, size, material, rot=(0, 0, 0), static=True, friction=None, **extra):
    """A visible box with its collider (the collider is sized in object space)."""
    col = {"type": "BoxCollider", "size": [1, 1, 1]}
    if friction is not None:
        col["material"] = {"dynamicFriction": friction, "staticFriction": friction}
    return node(name, pos, rot, size, cube(material) + [col], static=static, **extra)


# ---------------------------------------------------------------------------------------
# Car: origin on the ground under the middle of the car, +Z forward.
WHEEL_X, WHEEL_Y, WHEEL_Z = 0.8, 0.44, 1.35


def wheel(name, x, z):
    wheel_cfg = {"type": "WheelCollider", "radius": 0.34, "mass": 20, "suspensionDistance": 0.2,
                 "forceAppPointDistance": 0.25,
                 "suspensionSpring": {"spring": 35000, "damper": 4500, "targetPosition": 0.5}}
    tyre = node("Mesh", (0, 0, 0), (0, 0, 90), (0.68, 0.26, 0.68),
                [{"type": "MeshFilter", "mesh": "Cylinder"},
                 dict({"type": "MeshRenderer"}, **mat(0.08, 0.08, 0.09))])
    model = node("Model", (0, -0.1, 0), children=[tyre])
    return node(name, (x, WHEEL_Y, z), components=[wheel_cfg, {"type": "VPC_WheelCollider"}],
                children=[model])


def car():
    body_mat = mat(0.85, 0.12, 0.1)
    glass = mat(0.15, 0.2, 0.3)
    return node(
        "ProvingCar", (0, 0, 0),
        components=[
            {"type": "Rigidbody", "mass": 1200, "angularDrag": 0.05, "interpolate": True,
             "centerOfMass": [0, 0.42, 0.05]},
            {"type": "BoxCollider", "center": [0, 0.72, 0], "size": [1.8, 0.56, 4.3],
             "material": {"dynamicFriction": 0.25, "staticFriction": 0.25}},
            {"type": "VPC_CarControllerV3", "engineTorque": 3000, "brakeTorque": 3500,
             "maxspeed": 180, "behaviorType": "Racing"},
            {"type": "CarEffects", "shadowSize": [2.1, 4.7]},
        ],
        children=[
            node("Body", (0, 0.72, 0), scale=(1.8, 0.56, 4.3), components=cube(body_mat)),
            node("Cabin", (0, 1.2, -0.25), scale=(1.5, 0.45, 2.0),
                 components=cube(glass) + [{"type": "BoxCollider", "size": [1, 1, 1],
                                            "material": {"dynamicFriction": 0.25}}]),
            wheel("FrontLeftWheelCollider", -WHEEL_X, WHEEL_Z),
            wheel("FrontRightWheelCollider", WHEEL_X, WHEEL_Z),
            wheel("RearLeftWheelCollider", -WHEEL_X, -WHEEL_Z),
            wheel("RearRightWheelCollider", WHEEL_X, -WHEEL_Z),
            node("carHead", (0, 0.6, 2.15)),
            # Where the nitro flames leave the car (CarEffects burns them there).
            node("Flame1", (0, 0.5, -2.2), active=False),
            node("Flame2", (0, 0.5, -2.2), active=False),
            node("NOSSound", (0, 0.5, -2.0), components=[
                {"type": "AudioSource", "clip": "audio/clips/smallnos", "volume": 0.8}]),
            node("engineSoundOn", (0, 0.6, 1.5), components=[
                {"type": "AudioSource", "clip": "audio/clips/engine", "loop": True,
                 "playOnAwake": True, "volume": 0.5}]),
        ])


# ---------------------------------------------------------------------------------------
# Proving ground. The flat area runs along +Z; the closed road is an oval with its long
# straight on x = 0 from z = 0 to z = STRAIGHT, joined by half circles.
STRAIGHT = 1200.0
GATE_Z0, GATE_Z1 = 320.0, 350.0
R = 90.0        # centre-line radius of the bends
WIDTH = 14.0    # road width
SEG = 12        # pieces per half circle


def road_piece(name, centre, heading_deg, length, width, material):
    # A thin road slab: drawn, and walkable for the navigation mesh (the flat area carries
    # the cars).
    return node(name, (centre[0], 0.01, centre[1]), (0, heading_deg, 0), (width, 0.02, length),
                cube(material) + [{"type": "NavMeshSurface"}], static=True)


def oval():
    asphalt = mat(0.22, 0.22, 0.24)
    wall = mat(0.75, 0.75, 0.72)
    kerb_red = mat(0.8, 0.1, 0.1)
    kerb_white = mat(0.95, 0.95, 0.95)
    out = []
    half = WIDTH / 2
    # Straights: x = 0 (northbound) and x = 2R (southbound).
    for i, x in enumerate((0.0, 2 * R)):
        out.append(road_piece(f"Straight{i}", (x, STRAIGHT / 2), 0, STRAIGHT, WIDTH, asphalt))
        for side, dx in (("Outer", -half - 0.5 if i == 0 else half + 0.5),
                         ("Inner", half + 0.5 if i == 0 else -half - 0.5)):
            if i == 1 and side == "Outer":
                # A gate in the east wall lets cars in from the open ground.
                for part, (z0, z1) in enumerate(((0.0, GATE_Z0), (GATE_Z1, STRAIGHT))):
                    out.append(box(f"Wall{i}{side}{part}", (x + dx, 0.6, (z0 + z1) / 2),
                                   (0.6, 1.2, z1 - z0), wall, friction=0.2))
                continue
            out.append(box(f"Wall{i}{side}", (x + dx, 0.6, STRAIGHT / 2), (0.6, 1.2, STRAIGHT), wall,
                           friction=0.2))
    # Bends: centre (R, STRAIGHT) at the north end, (R, 0) at the south end.
    for end, cz, a0 in (("North", STRAIGHT, 180.0), ("South", 0.0, 0.0)):
        for k in range(SEG):
            a = math.radians(a0 - (k + 0.5) * 180.0 / SEG)
            ax, az = math.cos(a), math.sin(a)
            cx, cz2 = R + R * ax, cz + R * az
            heading = math.degrees(math.atan2(-az, ax)) if False else math.degrees(math.atan2(az, -ax))
            seg_len = 2 * math.pi * R / (2 * SEG) * 1.08
            heading = math.degrees(math.atan2(-math.sin(a), math.cos(a)))
            out.append(road_piece(f"{end}Bend{k}", (cx, cz2), heading, seg_len, WIDTH, asphalt))
            for side, rr, h in (("Outer", R + half + 0.5, 1.2), ("Inner", R - half - 0.5, 1.2)):
                px, pz = R + rr * ax, cz + rr * az
                length = 2 * math.pi * rr / (2 * SEG) * 1.05
                out.append(box(f"{end}Wall{side}{k}", (px, h / 2, pz), (0.6, h, length), wall,
                               rot=(0, heading, 0), friction=0.2))
            # Kerbs on the inside of the bend, striped.
            kr = R - half + 0.6
            px, pz = R + kr * ax, cz + kr * az
            length = 2 * math.pi * kr / (2 * SEG)
            out.append(box(f"{end}Kerb{k}", (px, 0.06, pz), (1.2, 0.12, length),
                           kerb_red if k % 2 == 0 else kerb_white, rot=(0, heading, 0)))
    # Kerbs along the first straight, both sides, for the kerb test.
    for k in range(20):
        z = 200 + k * 8
        for side, dx in (("L", -half + 0.6), ("R", half - 0.6)):
            out.append(box(f"StraightKerb{side}{k}", (dx, 0.06, z), (1.2, 0.12, 4),
                           kerb_red if k % 2 == 0 else kerb_white))
    return out


def extras():
    out = []
    pad = mat(0.3, 0.3, 0.33)
    # Skid pad: a wide disc of tarmac east of the oval.
    out.append(node("SkidPad", (400, 0.015, 300), scale=(90, 0.03, 90),
                    components=[{"type": "MeshFilter", "mesh": "Cylinder"},
                                dict({"type": "MeshRenderer"}, **pad)], static=True))
    for k in range(24):
        a = 2 * math.pi * k / 24
        out.append(box(f"SkidCone{k}", (400 + 30 * math.cos(a), 0.4, 300 + 30 * math.sin(a)),
                       (0.5, 0.8, 0.5), mat(1.0, 0.45, 0.0)))
    # Ramp, west of the oval: 20 m long up to 2 m.
    out.append(box("Ramp", (300, 1.0, 150), (8, 0.4, 20), mat(0.6, 0.55, 0.4),
                   rot=(-5.7, 0, 0)))
    # Boxes to hit, on the flat west of the oval.
    for k in range(12):
        out.append(node(f"Crate{k}", (300 + (k % 4) * 1.6, 0.5 + (k // 4) * 1.0, 480),
                        scale=(1, 1, 1),
                        components=cube(mat(0.6, 0.4, 0.2)) + [
                            {"type": "BoxCollider", "size": [1, 1, 1]},
                            {"type": "Rigidbody", "mass": 40}]))
    # Test lane on the open flat west of the oval (x = LANE_X, heading north from z = -1950):
    # a kerb strip under the left wheels from z = 1500 to 1700, and an impact wall beside it.
    for k in range(25):
        out.append(box(f"LaneKerb{k}", (LANE_X - 0.8, 0.06, 1500 + k * 8 + 2), (1.0, 0.12, 4),
                       mat(0.8, 0.1, 0.1) if k % 2 == 0 else mat(0.95, 0.95, 0.95)))
    out.append(box("ImpactWall", (WALL_X, 1.0, WALL_Z), (24, 2, 1.0), mat(0.7, 0.7, 0.7),
                   friction=0.3))
    return out


LANE_X = -300.0
WALL_X, WALL_Z = -420.0, 1000.0


# Dusk: a low orange sun throwing long shadows, a warm horizon under a violet sky, and fog of
# the horizon's colour so the far ground fades into it.
DUSK = {
    "ambientSky": [0.34, 0.33, 0.46], "ambientGround": [0.17, 0.13, 0.12],
    "skyTop": [0.16, 0.2, 0.42], "skyHorizon": [0.93, 0.58, 0.4], "skyBottom": [0.25, 0.2, 0.2],
    "fog": True, "fogColor": [0.78, 0.52, 0.42], "fogStart": 80, "fogEnd": 700,
    "sunSize": 2.2, "sunHalo": 0.6,
    "shadows": True, "shadowDistance": 70, "shadowStrength": 0.8,
    "bloom": True, "bloomThreshold": 0.8, "bloomIntensity": 0.7,
}
SUN = {"type": "Light", "intensity": 1.25, "color": [1.0, 0.66, 0.4]}


def scene():
    ground = box("Ground", (0, -0.5, 2000), (4000, 1, 8000), mat(0.32, 0.42, 0.28), friction=0.8)
    sun = node("Sun", (0, 50, 0), (16, -62, 0), components=[SUN])
    # The player starts on the track, at the south end of the west straight, facing north
    # along it: 1200 m of road ahead, the skid pad and the open ground through the east gate.
    setup = node("Proving", (0, 0, 0), components=[
        {"type": "ProvingSetup", "start": [0, 0.05, 20], "startYaw": 0}])
    return {"render": DUSK, "objects": [ground, sun, setup] + oval() + extras()}


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write(os.path.join(ROOT, "templates", "ProvingCar.json"), car())
    write(os.path.join(ROOT, "scenes", "Proving.json"), scene())
