#!/usr/bin/env python3
"""Screenshots of the baked scenes from chosen viewpoints, for judging them and for the map
pictures: copies the assets into a scratch folder, adds a camera to the scene (and removes
the test drive), and runs the game headless-windowed (SDL offscreen) with --screenshot.
  python3 tools/tracks/shots.py BUILD_DIR OUT_DIR [scene ...]"""
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))


def views(scene, doc):
    """Viewpoints: above the whole district (map), above the start of layout 0, and low along
    layout 0 a third of the way round (mid-lap)."""
    out = []
    levels = [o for o in doc["objects"] if o["name"].startswith("Level")]
    lv = levels[0]
    kids = {c["name"]: c for c in lv["children"]}
    start = kids["START"]["transform"]["position"]
    ai = kids["AIWay0"]["children"]
    pts = [c["transform"]["position"] for c in ai]
    xs = [p[0] for p in pts]
    zs = [p[2] for p in pts]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    span = max(max(xs) - min(xs), max(zs) - min(zs))
    out.append(("above", (cx, span * 1.05, cz - 0.01 * span), (cx, 0, cz), 60))
    third = pts[len(pts) // 3]
    nxt = pts[len(pts) // 3 + 3]
    d = (nxt[0] - third[0], nxt[2] - third[2])
    n = math.hypot(*d) or 1
    d = (d[0] / n, d[1] / n)
    eye = (third[0] - d[0] * 9, third[1] + 3.2, third[2] - d[1] * 9)
    look = (nxt[0] + d[0] * 20, nxt[1] + 1.0, nxt[2] + d[1] * 20)
    out.append(("midlap", eye, look, 62))
    s0 = kids["StartPoint"]["children"][7]["transform"]["position"]
    st = kids["START"]["transform"]["position"]
    d = (st[0] - s0[0], st[2] - s0[2])
    n = math.hypot(*d) or 1
    d = (d[0] / n, d[1] / n)
    out.append(("gridhigh", (s0[0] - d[0] * 40, 25, s0[2] - d[1] * 40), (st[0], 0, st[2]), 60))
    return out


def angles(eye, look):
    dx, dy, dz = look[0] - eye[0], look[1] - eye[1], look[2] - eye[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [-pitch, yaw, 0]


def main():
    build, out_dir = sys.argv[1], sys.argv[2]
    scenes = sys.argv[3:] or ["0", "1", "2", "Guide"]
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        assets = os.path.join(tmp, "assets")
        shutil.copytree(ROOT, assets)
        for scene in scenes:
            with open(os.path.join(ROOT, "scenes", scene + ".json")) as f:
                doc = json.load(f)
            for name, eye, look, fov in views(scene, doc):
                d = json.loads(json.dumps(doc))
                d["objects"] = [o for o in d["objects"] if o["name"] != "TrackDrive"]
                if name == "above":
                    d["render"] = dict(d.get("render", {}), fog=False)
                d["objects"].append({"name": "ShotCamera", "tag": "MainCamera",
                                     "transform": {"position": list(eye), "rotation": angles(eye, look)},
                                     "components": [{"type": "Camera", "fieldOfView": fov,
                                                     "near": 0.5, "far": 4000}]})
                with open(os.path.join(assets, "scenes", "Shot.json"), "w") as f:
                    json.dump(d, f)
                png = os.path.join(out_dir, f"scene{scene}_{name}.png")
                env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
                subprocess.run([os.path.join(build, "nitro-streets"), "--assets-dir", assets,
                                "--scene", "Shot", "--frames", "5", "--screenshot", png,
                                "--log-level", "error"], env=env, check=False)
                print(png)


if __name__ == "__main__":
    main()
