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
    """Viewpoints: above the whole district (map), low along layout 0 a third of the way round
    (mid-lap), the loading card's view, high behind the grid and the chase camera's place
    behind the player's grid slot."""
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
    out.append(("card", (cx - span * 0.15, span * 0.32, cz - span * 0.72), (cx, 0, cz + span * 0.05), 55))
    out.append(("gridhigh", (s0[0] - d[0] * 40, 25, s0[2] - d[1] * 40), (st[0], 0, st[2]), 60))
    # Where the chase camera stands behind the player's slot at the start.
    out.append(("grid", (s0[0] - d[0] * 6.5, s0[1] + 2.1, s0[2] - d[1] * 6.5),
                (s0[0] + d[0] * 10, s0[1] + 1.4, s0[2] + d[1] * 10), 62))
    return out


def read_png(path):
    """RGBA rows of an 8-bit RGB or RGBA PNG (what the game's screenshots are)."""
    import struct
    import zlib
    data = open(path, "rb").read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if tag == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", body[:10])
        elif tag == b"IDAT":
            idat += body
        pos += 12 + n
    bpp = 4 if ctype == 6 else 3
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p_ = a + b - c
                pa, pb, pc = abs(p_ - a), abs(p_ - b), abs(p_ - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def shrink(src, dst, factor):
    """A box-filtered copy `factor` times smaller, for the map pictures."""
    sys.path.insert(0, os.path.join(HERE, "..", "sprites"))
    from raster import write_png
    w, h, bpp, rows = read_png(src)
    ow, oh = w // factor, h // factor
    out = bytearray(ow * oh * 4)
    for y in range(oh):
        for x in range(ow):
            acc = [0, 0, 0]
            for dy in range(factor):
                row = rows[y * factor + dy]
                for dx in range(factor):
                    i = (x * factor + dx) * bpp
                    acc[0] += row[i]
                    acc[1] += row[i + 1]
                    acc[2] += row[i + 2]
            k = factor * factor
            out[(y * ow + x) * 4:(y * ow + x) * 4 + 4] = bytes((acc[0] // k, acc[1] // k, acc[2] // k, 255))
    write_png(dst, ow, oh, bytes(out))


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
        # No race screens over the pictures: without their templates the race scene opens
        # bare (the game warns and goes on).
        for hud in ("GameInfoView", "GameView", "PauseView", "OverView"):
            path = os.path.join(assets, "templates", hud + ".json")
            if os.path.exists(path):
                os.remove(path)
        for scene in scenes:
            with open(os.path.join(ROOT, "scenes", scene + ".json")) as f:
                doc = json.load(f)
            for name, eye, look, fov in views(scene, doc):
                d = json.loads(json.dumps(doc))
                d["objects"] = [o for o in d["objects"] if o["name"] != "TrackDrive"]
                if name in ("above", "card"):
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
                if name == "card":
                    # The picture of the loading card and the map select.
                    shrink(png, os.path.join(ROOT, "sprites", f"MapPicture_{scene}.png"), 4)


if __name__ == "__main__":
    main()
