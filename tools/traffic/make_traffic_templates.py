#!/usr/bin/env python3
"""Builds the street traffic's templates from the racing car templates: three civilian cars
(a van, a taxi, a small car) as plain lane-following traffic cars in their own paint, the
police car (a racer with a flashing light bar) and the spawner that owns them.

Run from the repository root: python3 tools/traffic/make_traffic_templates.py
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
TEMPLATES = os.path.join(ROOT, "assets", "templates")
MATERIALS = os.path.join(ROOT, "assets", "materials")

# name, source car, paint, top speed (km/h), drive torque
CIVILIANS = [
    ("TrafficVan", "Badger", (0.92, 0.92, 0.90), 55, 1100),
    ("TrafficTaxi", "Sparrow", (1.0, 0.78, 0.05), 65, 900),
    ("TrafficSmall", "Comet", (0.20, 0.45, 0.85), 60, 800),
]
POLICE_SOURCE = "Phantom"
POLICE_PAINT = (0.06, 0.07, 0.10)
WHEELS = ["FrontLeftWheelCollider", "FrontRightWheelCollider", "RearLeftWheelCollider",
          "RearRightWheelCollider"]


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


def civilian(name, source, rgb, top, torque):
    src = load(source)
    body_mat = name + "_Body"
    paint(body_mat, rgb)
    model = copy.deepcopy(comp(src, "ModelInstance"))
    model["materials"]["Body"] = body_mat
    model["materials"]["Spoiler"] = body_mat
    rb = copy.deepcopy(comp(src, "Rigidbody"))
    com = rb.get("centerOfMass", [0, 0.42, 0])
    children = [{"name": "Body", "transform": tf(), "components": [model], "children": []},
                {"name": "COM", "transform": tf(com), "components": [], "children": []}]
    for ch in src["children"]:
        if ch["name"] == "Cabin" or ch["name"] in WHEELS:
            children.append(copy.deepcopy(ch))
    doc = {"name": name, "tag": "Traffic", "transform": tf(),
           "components": [rb, copy.deepcopy(comp(src, "BoxCollider")),
                          {"type": "AI_Traffic", "maxSpeed": top, "enginTorque": torque,
                           "steerAngle": 30, "highspeedsteerAngle": 10,
                           "highspeedsteerAngleAtspeed": 100}],
           "children": children}
    save(TEMPLATES, name, doc)


def lamp(name, x, rgb):
    return {"name": name, "transform": tf((x, 0, 0), (0.5, 0.12, 0.22)),
            "components": [{"type": "MeshFilter", "mesh": "Cube"},
                           {"type": "MeshRenderer", "materials": [{
                               "shader": "Standard", "properties": {
                                   "_DiffuseColor": [*rgb, 1.0], "_EmissionColor": [*rgb, 1.0],
                                   "_Glow": 2.5}}]}],
            "children": []}


def police():
    doc = load(POLICE_SOURCE)
    doc["name"] = "PoliceCar"
    doc["tag"] = "AI"
    paint("Police_Body", POLICE_PAINT, 0.75)
    model = comp(doc, "ModelInstance")
    model["materials"]["Body"] = "Police_Body"
    share = comp(doc, "PlayShare")
    share["bodyMaterial"] = "Police_Body"
    doc["children"] = [c for c in doc["children"] if c["name"] != "Info"]
    base = {"name": "LightBarBase", "transform": tf((0, 0, 0), (1.15, 0.06, 0.3)),
            "components": [{"type": "MeshFilter", "mesh": "Cube"},
                           {"type": "MeshRenderer", "materials": [{
                               "shader": "Standard",
                               "properties": {"_DiffuseColor": [0.1, 0.1, 0.1, 1.0]}}]}],
            "children": []}
    doc["children"].append({
        "name": "LightBar", "transform": tf((0, 1.5, -0.25)),
        "components": [{"type": "PoliceLights", "period": 0.2}],
        "children": [base, lamp("Red", -0.3, (1.0, 0.05, 0.05)),
                     lamp("Blue", 0.3, (0.1, 0.3, 1.0))]})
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
