#!/usr/bin/env python3
"""Builds the street traffic's templates: three civilian cars (a van, a taxi, a small car)
as plain lane-following traffic cars on their own models, the police car (a racer on its own
model, whose light bar flashes) and the spawner that owns them.

Run from the repository root after tools/models/build_traffic.py:
    python3 tools/traffic/make_traffic_templates.py

The civilian cars' colliders and wheels follow their models (tools/models/traffic_cars.py
and the wheel nodes of assets/models/<Name>.glb); their springs keep the racers' stiffness for
their own mass. The police car keeps a racer's driving parts (from a racing car's template)
and moves its markers to where its model puts them.
"""
import copy
import json
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
TEMPLATES = os.path.join(ROOT, "assets", "templates")
MATERIALS = os.path.join(ROOT, "assets", "materials")
MODELS = os.path.join(ROOT, "assets", "models")
sys.path.insert(0, os.path.join(ROOT, "tools", "models"))
import traffic_cars  # noqa: E402

# name, paint, mass (kg), top speed (km/h), drive torque
CIVILIANS = [
    ("TrafficVan", (0.93, 0.93, 0.91), 1900, 55, 1800),
    ("TrafficTaxi", (1.0, 0.72, 0.03), 1400, 65, 1300),
    ("TrafficSmall", (0.2, 0.45, 0.85), 1000, 60, 900),
]
POLICE_SOURCE = "Phantom"
POLICE_PAINT = (0.95, 0.95, 0.96)
WHEELS = {"FrontLeftWheelCollider": "WheelFL", "FrontRightWheelCollider": "WheelFR",
          "RearLeftWheelCollider": "WheelRL", "RearRightWheelCollider": "WheelRR"}
MARKERS = ["carHead", "Flame1", "Flame2", "Info", "Exhaust1", "Exhaust2"]
RACER_MASS = 1200
WHEEL_LIFT = 0.1  # a wheel collider's object sits this far above its wheel's axle


def glb_nodes(name):
    """Node name -> translation in the game's axes (glTF's x mirrored)."""
    with open(os.path.join(MODELS, name + ".glb"), "rb") as f:
        data = f.read()
    if struct.unpack_from("<I", data, 0)[0] != 0x46546C67:
        raise SystemExit(f"{name}.glb: not a glTF binary")
    length = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20:20 + length].decode("utf-8"))
    out = {}
    for node in doc.get("nodes", []):
        t = node.get("translation", [0, 0, 0])
        out[node.get("name", "")] = [round(-t[0], 4), round(t[1], 4), round(t[2], 4)]
    return out


def load(name):
    with open(os.path.join(TEMPLATES, name + ".json")) as f:
        return json.load(f)


def save(folder, name, doc):
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def tf(pos=(0, 0, 0), scale=(1, 1, 1)):
    return {"type": "Transform", "position": list(pos), "rotation": [0, 0, 0],
            "scale": list(scale)}


def paint(name, rgb, gloss=0.6):
    save(MATERIALS, name, {"shader": "Standard", "properties": {
        "_DiffuseColor": [*rgb, 1.0], "_EmissionColor": [*rgb, 1.0], "_Glossiness": gloss,
        "_Reflectivity": 0.3, "_ReflectionMap": "Car_Reflection", "_Glow": 0.05}})


def comp(doc, kind):
    return next(c for c in doc["components"] if c["type"] == kind)


def civilian(name, rgb, mass, top, torque):
    src = load("Badger")  # a racer's body and wheel settings, refitted below
    p = dict(traffic_cars.TRAFFIC)[name]
    nodes = glb_nodes(name)
    body_mat = name + "_Body"
    paint(body_mat, rgb)
    model = {"type": "ModelInstance", "model": name, "skip": list(WHEELS.values()) + MARKERS,
             "materials": {"Body": body_mat, "Window": "Car_Window"}}
    rb = copy.deepcopy(comp(src, "Rigidbody"))
    rb["mass"] = mass
    com = [0, round(p["wheel_radius"] + 0.1, 3), 0.05]
    rb["centerOfMass"] = com
    r = p["wheel_radius"]
    # The lower body from just above the road (so the racers' obstacle rays, cast at their
    # wheels' height, meet it) to the belt; the cabin above it.
    low, belt = p["ground"] + 0.08, p["belt_h"]
    box = copy.deepcopy(comp(src, "BoxCollider"))
    box["center"] = [0, round((low + belt) / 2, 3), round(p["wheelbase"] / 2 + p["front_overhang"] - p["length"] / 2, 3)]
    box["size"] = [round(p["width"] - 0.06, 3), round(belt - low, 3), round(p["length"] - 0.08, 3)]
    zw, zd = p["z_cowl"], max(p["z_deck"], box["center"][2] - p["length"] / 2 + 0.1)
    cabin = {"name": "Cabin", "transform": tf((0, round((belt + p["height"]) / 2, 3), round((zw + zd) / 2, 3)),
                                              (round(p["width"] * 0.84, 3), round(p["height"] - belt, 3), round(zw - zd, 3))),
             "components": [{"type": "BoxCollider", "size": [1, 1, 1],
                             "material": {"dynamicFriction": 0.25}}]}
    children = [{"name": "Body", "transform": tf(), "components": [model], "children": []},
                {"name": "COM", "transform": tf(com), "components": [], "children": []}, cabin]
    for ch in src["children"]:
        if ch["name"] not in WHEELS:
            continue
        wheel = copy.deepcopy(ch)
        x, _, z = nodes[WHEELS[ch["name"]]]
        wheel["transform"]["position"] = [x, round(r + WHEEL_LIFT, 3), z]
        wc = comp(wheel, "WheelCollider")
        wc["radius"] = r
        spring = wc["suspensionSpring"]
        spring["spring"] = round(spring["spring"] * mass / RACER_MASS)
        spring["damper"] = round(spring["damper"] * mass / RACER_MASS)
        for sub in wheel["children"]:
            if sub["name"] == "Model":
                sub["transform"]["position"] = [0, -WHEEL_LIFT, 0]
                sub["components"] = [{"type": "ModelInstance", "model": name,
                                      "node": WHEELS[ch["name"]]}]
        children.append(wheel)
    doc = {"name": name, "tag": "Traffic", "transform": tf(),
           "components": [rb, box,
                          {"type": "AI_Traffic", "maxSpeed": top, "enginTorque": torque,
                           "steerAngle": 30, "highspeedsteerAngle": 10,
                           "highspeedsteerAngleAtspeed": 100},
                          # Body, glass, lamps and wheels draw as part batches, as the racers'.
                          {"type": "PartBatch"}],
           "children": children}
    save(TEMPLATES, name, doc)


def police():
    doc = load(POLICE_SOURCE)
    nodes = glb_nodes("PoliceCar")
    doc["name"] = "PoliceCar"
    doc["tag"] = "AI"
    paint("Police_Body", POLICE_PAINT, 0.75)
    model = comp(doc, "ModelInstance")
    model["model"] = "PoliceCar"
    model["materials"] = {"Body": "Police_Body", "Window": "Car_Window"}
    share = comp(doc, "PlayShare")
    share["bodyMaterial"] = "Police_Body"
    share.pop("spoilerMaterial", None)
    doc["components"].append({"type": "PoliceLights", "period": 0.18})
    if not any(c["type"] == "PartBatch" for c in doc["components"]):
        doc["components"].append({"type": "PartBatch"})
    children = []
    for ch in doc["children"]:
        if ch["name"] in ("Info", "LightBar"):
            continue
        if ch["name"] in MARKERS and ch["name"] in nodes:
            ch["transform"]["position"] = nodes[ch["name"]]
        for sub in ch.get("children", []):
            for c in sub.get("components", []):
                if c.get("type") == "ModelInstance" and c.get("model") == POLICE_SOURCE:
                    c["model"] = "PoliceCar"
        children.append(ch)
    doc["children"] = children
    save(TEMPLATES, "PoliceCar", doc)


def spawner():
    save(TEMPLATES, "EasyAISpawn", {
        "name": "EasyAISpawn", "transform": tf(),
        "components": [{"type": "EasyAISpawn", "AICars": [c[0] for c in CIVILIANS],
                        "PoliceCar": "PoliceCar", "maxBusNum": 2, "maxPoliceCar": 2}],
        "children": [{"name": "Siren", "transform": tf(), "components": [
            {"type": "AudioSource", "clip": "audio/clips/loop/siren", "loop": True,
             "volume": 0.6}], "children": []}]})


def main():
    for c in CIVILIANS:
        civilian(*c)
    police()
    spawner()


if __name__ == "__main__":
    main()
