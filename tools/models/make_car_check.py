#!/usr/bin/env python3
"""Writes the scene "CarCheck" (assets/scenes/CarCheck.json): the ten cars side by side in the
garage showroom, in their factory paint, for looking at them together (`--scene CarCheck`).

    python3 tools/models/make_car_check.py
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from cars import CARS  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def look(cam, target):
    d = [t - c for t, c in zip(target, cam)]
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    return [round(pitch, 2), round(yaw, 2), 0]


def main():
    objects = [
        {"name": "Sun", "transform": {"type": "Transform", "position": [0, 20, 0],
                                      "rotation": [50, -30, 0], "scale": [1, 1, 1]},
         "components": [{"type": "Light", "intensity": 1.0}]},
        {"template": "Showroom"},
    ]
    for i, (name, _p) in enumerate(CARS):
        row, col = divmod(i, 5)
        x = (col - 2) * 2.75 + (1.3 if row else 0)
        z = row * 5.2
        objects.append({
            "name": name,
            "transform": {"type": "Transform", "position": [round(x, 2), 0, z],
                          "rotation": [0, 160, 0], "scale": [1, 1, 1]},
            "components": [{"type": "ModelInstance", "model": name,
                            "materials": {"Body": f"{name}_Body", "Spoiler": f"{name}_Spoiler",
                                          "Window": "Car_Window"}}],
        })
    cam = [2.0, 6.0, -13.5]
    objects.append({
        "name": "Main Camera", "tag": "MainCamera",
        "transform": {"type": "Transform", "position": cam, "rotation": look(cam, [0.4, 0.2, 2.4]),
                      "scale": [1, 1, 1]},
        "components": [{"type": "Camera", "fieldOfView": 36, "clear": "color",
                        "background": [0.05, 0.06, 0.1, 1]}],
    })
    scene = {
        "render": {"ambientSky": [0.42, 0.46, 0.56], "ambientGround": [0.16, 0.15, 0.15],
                   "fog": False, "shadows": True, "shadowDistance": 30, "shadowStrength": 0.7,
                   "bloom": True, "bloomThreshold": 0.8, "bloomIntensity": 0.6, "sunSize": 0},
        "objects": objects,
    }
    path = os.path.join(ASSETS, "scenes", "CarCheck.json")
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", path)


main()
