#!/usr/bin/env python3
"""Writes the ten car templates (assets/templates/<Car>.json) from the proving car's layout
and the car models (assets/models/<Car>.glb, built by build_cars.py):

    python3 tools/models/make_car_templates.py

Every car keeps ProvingCar's driving parts exactly (body and wheel colliders, controller,
sounds, and whatever else sits on it, e.g. the nitro flames' effects), so each drives as the
proving car does with its sheet stats. What changes: the boxes that drew the proving car give
way to the car's model (paintable "<Car>_Body" and "<Car>_Spoiler", shared glass), the wheels
show the model's wheels, the markers (carHead, flames, exhausts, name tag) move to where the
model puts them, and a PartBatch draws the parts in two draws. Plain Python; no Blender
needed.
"""

import copy
import json
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from cars import CARS  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
WHEELS = {
    "FrontLeftWheelCollider": "WheelFL",
    "FrontRightWheelCollider": "WheelFR",
    "RearLeftWheelCollider": "WheelRL",
    "RearRightWheelCollider": "WheelRR",
}
MARKERS = ["carHead", "Flame1", "Flame2", "Info", "Exhaust1", "Exhaust2"]
WINDOW_MATERIAL = "Car_Window"


def glb_nodes(path):
    """Node name -> translation in the game's axes (glTF's X mirrored)."""
    with open(path, "rb") as f:
        data = f.read()
    magic, _version, _length = struct.unpack_from("<III", data, 0)
    if magic != 0x46546C67:
        raise SystemExit(f"{path}: not a glTF binary")
    chunk_len, chunk_type = struct.unpack_from("<II", data, 12)
    doc = json.loads(data[20:20 + chunk_len].decode("utf-8"))
    out = {}
    for node in doc.get("nodes", []):
        t = node.get("translation", [0, 0, 0])
        out[node.get("name", "")] = [round(-t[0], 4), round(t[1], 4), round(t[2], 4)]
    return out


def strip_visuals(node):
    node["components"] = [c for c in node.get("components", [])
                          if c.get("type") not in ("MeshFilter", "MeshRenderer")]


def make(name, proving, nodes):
    car = copy.deepcopy(proving)
    car["name"] = name
    car["tag"] = "Player"
    car["active"] = True
    comps = car.setdefault("components", [])
    comps.append({
        "type": "PlayShare",
        "bodyMaterial": f"{name}_Body",
        "spoilerMaterial": f"{name}_Spoiler",
        "chechuangMaterial": WINDOW_MATERIAL,
    })
    comps.append({
        "type": "ModelInstance",
        "model": name,
        "skip": list(WHEELS.values()) + MARKERS,
        "materials": {
            "Body": f"{name}_Body",
            "Spoiler": f"{name}_Spoiler",
            "Window": WINDOW_MATERIAL,
        },
    })
    comps.append({"type": "CarLights"})
    # Body, glass, spoiler, lamps and wheels draw as two part batches instead of a dozen
    # draws; the parts keep their names for the code that finds them.
    comps.append({"type": "PartBatch"})
    children = []
    for child in car.get("children", []):
        cname = child.get("name")
        if cname == "Body":
            continue  # the model's Body draws the car now
        if cname == "Cabin":
            strip_visuals(child)  # its collider stays
        if cname in WHEELS:
            for sub in child.get("children", []):
                if sub.get("name") == "Model":
                    sub["children"] = []
                    sub["components"] = [{"type": "ModelInstance", "model": name, "node": WHEELS[cname]}]
        if cname in MARKERS:
            # Flame placeholders (boxes) give way to whatever effect the flames carry.
            strip_visuals(child)
            if cname in ("Flame1", "Flame2"):
                child["transform"]["scale"] = [1, 1, 1]
        if cname in nodes and cname in MARKERS:
            child["transform"]["position"] = nodes[cname]
        children.append(child)
    have = {c.get("name") for c in children}
    for m in MARKERS:
        if m not in have and m in nodes:
            children.append({"name": m, "transform": {"type": "Transform", "position": nodes[m],
                                                       "rotation": [0, 0, 0], "scale": [1, 1, 1]}})
    car["children"] = children
    return car


def main():
    with open(os.path.join(ASSETS, "templates", "ProvingCar.json")) as f:
        proving = json.load(f)
    for name, _params in CARS:
        nodes = glb_nodes(os.path.join(ASSETS, "models", name + ".glb"))
        car = make(name, proving, nodes)
        path = os.path.join(ASSETS, "templates", name + ".json")
        with open(path, "w") as f:
            json.dump(car, f, indent=1)
            f.write("\n")
        print("wrote", path)


main()
