"""Builds the garage showroom (assets/models/Showroom.glb) with Blender, headless:

    blender -b --factory-startup --python tools/models/build_showroom.py

A round room: a polished floor, a turntable whose top is at y = 0 (where the shown car
stands) with a glowing rim, walls of tall panels with light strips between them, a ring of
light over the stand. Nodes: "Floor", "Turntable" (turns with the car), "TurntableRing",
"Walls", "Lights". Game axes as in carshape.py.
"""

import math
import os
import sys

import bpy

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import carshape as cs  # noqa: E402
from blendcar import OUT, make_object, material  # noqa: E402

FLOOR_Y = -0.07
ROOM_R = 12.0
WALL_H = 6.5
PANELS = 24


def disc(radius, y, segments, color_fn, name, up=True):
    part = cs.Part(name)
    rings = [0.0, radius * 0.25, radius * 0.5, radius * 0.75, radius]
    grid = []
    for r in rings:
        row = []
        for k in range(segments):
            a = 2 * math.pi * k / segments
            p = (r * math.cos(a), y, r * math.sin(a))
            row.append(part.add_vert(p, color_fn(r)))
        grid.append(row)
    for i in range(len(rings) - 1):
        for k in range(segments):
            k2 = (k + 1) % segments
            part.add_face([grid[i][k], grid[i][k2], grid[i + 1][k2], grid[i + 1][k]])
    for i, f in enumerate(part.faces):
        pts = [part.verts[v] for v in f]
        n = cs.cross(cs.sub(pts[1], pts[0]), cs.sub(pts[2], pts[0]))
        if (n[1] < 0) == up:
            part.faces[i] = list(reversed(f))
    return part


def band(r_in, r_out, y0, y1, segments, color, name):
    """A ring of quads: the turntable's side (r_in == r_out) or a flat rim (y0 == y1)."""
    part = cs.Part(name)
    a_ring, b_ring = [], []
    for k in range(segments):
        a = 2 * math.pi * k / segments
        a_ring.append(part.add_vert((r_in * math.cos(a), y0, r_in * math.sin(a)), color))
        b_ring.append(part.add_vert((r_out * math.cos(a), y1, r_out * math.sin(a)), color))
    for k in range(segments):
        k2 = (k + 1) % segments
        part.add_face([a_ring[k], a_ring[k2], b_ring[k2], b_ring[k]])
    centre_y = (y0 + y1) / 2
    for i, f in enumerate(part.faces):
        pts = [part.verts[v] for v in f]
        n = cs.cross(cs.sub(pts[1], pts[0]), cs.sub(pts[2], pts[0]))
        m = [sum(q[j] for q in pts) / 4 for j in range(3)]
        out = (m[0], 0, m[2]) if r_in == r_out else (0, 1, 0)
        if cs.dot(n, out) < 0:
            part.faces[i] = list(reversed(f))
    del centre_y
    return part


def walls():
    """Tall panels round the room facing its centre, light strips in the gaps."""
    panels, strips = cs.Part("Walls"), cs.Part("Lights")
    gap = 0.07 / PANELS  # of the turn, each side of a panel: the light strips between them
    for k in range(PANELS):
        a0 = 2 * math.pi * (k / PANELS + gap)
        a1 = 2 * math.pi * ((k + 1) / PANELS - gap)
        shade = 0.85 if k % 2 else 1.0
        for (lo, hi, c) in ((FLOOR_Y, 0.35, 0.35), (0.35, WALL_H, shade)):
            col = (c, c, c, 1)
            q = [(ROOM_R * math.cos(a0), lo, ROOM_R * math.sin(a0)),
                 (ROOM_R * math.cos(a1), lo, ROOM_R * math.sin(a1)),
                 (ROOM_R * math.cos(a1), hi, ROOM_R * math.sin(a1)),
                 (ROOM_R * math.cos(a0), hi, ROOM_R * math.sin(a0))]
            panels.add_face([panels.add_vert(p, col) for p in q])
        # The strip of light between this panel and the next.
        b0, b1 = a1, 2 * math.pi * ((k + 1) / PANELS + gap)
        r = ROOM_R + 0.05
        q = [(r * math.cos(b0), 0.6, r * math.sin(b0)), (r * math.cos(b1), 0.6, r * math.sin(b1)),
             (r * math.cos(b1), WALL_H - 0.4, r * math.sin(b1)), (r * math.cos(b0), WALL_H - 0.4, r * math.sin(b0))]
        strips.add_face([strips.add_vert(p) for p in q])
    for part in (panels, strips):
        for i, f in enumerate(part.faces):
            pts = [part.verts[v] for v in f]
            n = cs.cross(cs.sub(pts[1], pts[0]), cs.sub(pts[2], pts[0]))
            m = [sum(q[j] for q in pts) / 4 for j in range(3)]
            if cs.dot(n, (-m[0], 0, -m[2])) < 0:  # face the room's centre
                part.faces[i] = list(reversed(f))
    # A glowing ring round the top of the wall.
    top = band(ROOM_R - 0.02, ROOM_R - 0.02, WALL_H - 0.25, WALL_H - 0.1, 64, (1, 1, 1, 1), "Top")
    for i, f in enumerate(top.faces):
        top.faces[i] = list(reversed(f))  # seen from inside
    strips.extend(top)
    return panels, strips


def build():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    floor_m = material("Floor", (0.16, 0.17, 0.2), rough=0.15, metal=0.3)
    table_m = material("Turntable", (0.22, 0.23, 0.26), rough=0.25, metal=0.6)
    wall_m = material("Wall", (0.2, 0.22, 0.27), rough=0.6)
    glow_m = material("Glow", (0.75, 0.85, 1.0), emit=(0.7, 0.8, 0.95), strength=1.0)
    ring_m = material("Ring", (0.35, 0.65, 1.0), emit=(0.3, 0.6, 1.0), strength=1.0)

    # Floor: lighter round the stand, where the lights pool.
    def floor_col(r):
        t = min(r / ROOM_R, 1.0)
        c = 1.0 - 0.55 * t
        return (c, c, c * 1.02, 1)

    make_object("Floor", disc(ROOM_R + 0.3, FLOOR_Y, 48, floor_col, "Floor"), [floor_m])
    table = disc(3.0, 0.0, 48, lambda r: (0.8 + 0.2 * (r / 3.0), ) * 3 + (1,), "Turntable")
    table.extend(band(3.0, 3.0, FLOOR_Y, 0.0, 48, (0.5, 0.5, 0.55, 1), "Side"))
    make_object("Turntable", table, [table_m], smooth_angle=30)
    make_object("TurntableRing", band(3.0, 3.12, 0.004, 0.004, 64, (1, 1, 1, 1), "Ring"), [ring_m])
    panels, strips = walls()
    make_object("Walls", panels, [wall_m], smooth_angle=10)
    make_object("Lights", strips, [glow_m], smooth_angle=10)

    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, "Showroom.glb")
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_apply=True, export_yup=True,
        export_colors=True, export_normals=True, export_texcoords=False,
        export_materials="EXPORT", export_cameras=False, export_lights=False,
        export_extras=False, export_animations=False)
    print("showroom ->", path)


build()
