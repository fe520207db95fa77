"""Builds the ten car models (assets/models/<Car>.glb) with Blender, headless:

    blender -b --factory-startup --python tools/models/build_cars.py [-- Car ...]

Shapes come from carshape.py and the parameters in cars.py; node names are the contract of
vehicle/car/CarParts.h. Afterwards run make_car_templates.py to refresh the car templates.
"""

import math
import os
import sys

import bpy
import bmesh

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import carshape as cs  # noqa: E402
from cars import CARS  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "models"))


def to_blender(p):
    # Game axes (x right, y up, z forward) to Blender's (x, y, z up) as its glTF exporter
    # maps them back: glTF = (-x, y, z) of the game, Blender = (gx, -gz, gy).
    x, y, z = p
    return (-x, -z, y)


def material(name, color, rough=0.5, metal=0.0, emit=None, strength=1.0, alpha=1.0):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*color, 1.0)
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Metallic"].default_value = metal
    if emit:
        bsdf.inputs["Emission"].default_value = (*emit, 1.0)
        bsdf.inputs["Emission Strength"].default_value = strength
    if alpha < 1.0:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    # The game multiplies the base colour by the vertex colours (trim, rim gaps) itself.
    return m


def make_object(name, part, mats, location=(0, 0, 0), parent=None, smooth_angle=40.0):
    mesh = bpy.data.meshes.new(name)
    verts = [to_blender(v) for v in part.verts]
    # The axis change mirrors, so every face is turned round to keep facing outwards.
    faces = [list(reversed(f)) for f in part.faces]
    mesh.from_pydata(verts, [], faces)
    col = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
    for i, c in enumerate(part.colors):
        col.data[i].color = c
    for i, poly in enumerate(mesh.polygons):
        poly.material_index = part.face_mat[i] if i < len(part.face_mat) else 0
    for m in mats:
        mesh.materials.append(m)
    bm = bmesh.new()
    bm.from_mesh(mesh)
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=0.0015)
    bmesh.ops.dissolve_degenerate(bm, dist=0.0005, edges=bm.edges)
    bm.to_mesh(mesh)
    bm.free()
    for poly in mesh.polygons:
        poly.use_smooth = True
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(smooth_angle)
    obj = bpy.data.objects.new(name, mesh)
    obj.location = to_blender(location)
    bpy.context.scene.collection.objects.link(obj)
    if parent:
        obj.parent = parent
    return obj


def empty(name, location):
    obj = bpy.data.objects.new(name, None)
    obj.location = to_blender(location)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def wing(span, chord, thick, center, angle_deg, name="Wing"):
    """An aerofoil-like slab across x: a teardrop section lofted over the span."""
    part = cs.Part(name)
    cy, cz = center[1], center[2]
    a = math.radians(angle_deg)
    sec = []
    n = 10
    for i in range(n):
        t = 2 * math.pi * i / n
        u = 0.5 * (1 + math.cos(t))  # 1 leading edge (front) .. 0 trailing edge
        h = thick * 0.5 * math.sin(t) * (0.35 + 0.65 * math.sqrt(max(u, 0.0)))
        z = (u - 0.5) * chord
        y = h
        # Angle of attack: the trailing edge up.
        zr = z * math.cos(a) + y * math.sin(a)
        yr = -z * math.sin(a) + y * math.cos(a)
        sec.append((yr + cy, zr + cz))
    xs = [-span / 2, -span / 2 + 0.02, span / 2 - 0.02, span / 2]
    rings = []
    for k, x in enumerate(xs):
        shrink = 0.85 if k in (0, 3) else 1.0
        rings.append([part.add_vert((x, cy + (y - cy) * shrink, cz + (z - cz) * shrink)) for (y, z) in sec])
    for r0, r1 in zip(rings, rings[1:]):
        for i in range(n):
            j = (i + 1) % n
            part.add_face([r0[i], r0[j], r1[j], r1[i]])
    for ring in (rings[0], rings[-1]):
        part.add_face(list(ring))
    cs.orient_outwards(part, (0, cy, cz))
    return part


def spoiler_part(p, body):
    kind = p["spoiler"]
    zr, W, H = body.zr, p["width"], p["height"]
    part = cs.Part("Spoiler")
    if kind in ("roof", "roof_big"):
        big = kind == "roof_big"
        z = p["z_roof_rear"] - 0.02
        w = body.half_width(z) * p["cabin_base"] * p["cabin_top"] * (1 - p["lean"])
        part.extend(wing(2 * w + 0.04, 0.32 if big else 0.22, 0.045, (0, H - 0.01, z - (0.12 if big else 0.08)), -12 if big else -6))
        if big:
            for s in (-1, 1):
                part.extend(cs.box((s * (w + 0.02), H - 0.05, z - 0.14), (0.025, 0.1, 0.3)))
    elif kind in ("ducktail", "lip", "ducktail_high"):
        rise = {"lip": 0.035, "ducktail": 0.06, "ducktail_high": 0.1}[kind]
        z0 = zr + p.get("tail_len", 0.2) * 0.3
        z1 = z0 + (0.3 if kind != "lip" else 0.18)
        span = body.half_width(z0 + 0.05) * 2 * 0.9
        y = body.top(z1) + 0.005
        # A wedge rising towards the tail edge.
        v = []
        for sx in (-1, 1):
            for (zz, yy) in ((z1, y - 0.01), (z0, y + rise), (z0 - 0.02, y + rise - 0.02), (z0 + 0.02, y - 0.02)):
                v.append(part.add_vert((sx * span / 2, yy, zz)))
        l, r = v[:4], v[4:]
        for i in range(4):
            j = (i + 1) % 4
            part.add_face([l[i], l[j], r[j], r[i]])
        part.add_face(l)
        part.add_face(r)
        cs.orient_outwards(part, (0, y + rise * 0.3, (z0 + z1) / 2 + 0.02))
    elif kind in ("wing", "wing_low", "wing_big", "swan"):
        wing_shape = {
            "wing": (1.5, 0.28, 0.2, -8),
            "wing_low": (1.7, 0.3, 0.12, -6),
            "wing_big": (1.86, 0.36, 0.3, -12),
            "swan": (1.94, 0.4, 0.4, -14),
        }[kind]
        span, chord, lift, aoa = wing_shape
        zc = zr + 0.2 + chord / 2
        y_deck = body.top(zc)
        y = y_deck + lift
        part.extend(wing(span, chord, 0.05, (0, y, zc), aoa))
        for s in (-1, 1):
            sx = s * span * 0.32
            if kind == "swan":
                # Swan neck: struts hang the wing from above, rising from the deck behind it.
                part.extend(cs.box((sx, (y + y_deck) / 2 + 0.03, zc + 0.1), (0.03, y - y_deck + 0.06, 0.1)))
            else:
                part.extend(cs.box((sx, (y + y_deck) / 2, zc + 0.02), (0.03, y - y_deck, 0.12)))
        if kind in ("wing_big", "swan"):
            for s in (-1, 1):
                part.extend(cs.box((s * (span / 2 + 0.012), y + 0.02, zc), (0.02, 0.2 if kind == "swan" else 0.14, chord + 0.08)))
    return part


def lamp_parts(p, body):
    near, far, t0, t1 = p["head_lamp"]
    head = cs.surface_patch(body, body.zf - far, body.zf - near, t0, t1, 4, 3, 0.006, (1, 1, 1, 1), "Light")
    near, far, t0, t1 = p["tail_lamp"]
    tail = cs.surface_patch(body, body.zr + near, body.zr + far, t0, t1, 3, 3, 0.006, (1, 1, 1, 1), "BrakeLight")
    return head, tail


def build(name, p):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    paint = material("Paint", (0.8, 0.1, 0.1), rough=0.25)
    wing_paint = material("SpoilerPaint", (0.5, 0.05, 0.05), rough=0.3)
    glass = material("Glass", (0.04, 0.05, 0.07), rough=0.05, metal=0.6)
    tyre_m = material("Tyre", (0.035, 0.035, 0.04), rough=0.95)
    rim_m = material("Rim", (0.78, 0.79, 0.82), rough=0.22, metal=1.0)
    head_m = material("HeadLamp", (0.9, 0.95, 1.0), emit=(0.85, 0.92, 1.0), strength=1.6)
    tail_m = material("TailLamp", (0.8, 0.05, 0.03), emit=(1.0, 0.06, 0.04), strength=1.0)

    body_part, body = cs.body_part(p)
    glass_part, roof = cs.cabin_parts(p, body)
    body_part.extend(roof)
    # Exhaust tips: dark metal (vertex colour) on the body.
    zr = body.zr
    ex = max(p["exhaust_x"], 0.1)
    pipes = []
    for s in (-1, 1):
        pos = (s * ex, p["exhaust_y"], zr + 0.02)
        pipes.append(pos)
        body_part.extend(cs.cylinder_z(pos, 0.045, 0.14, 12, (0.3, 0.3, 0.32, 1)))
    make_object("Body", body_part, [paint])
    make_object("Window", glass_part, [glass], smooth_angle=30)
    sp = spoiler_part(p, body)
    if sp.faces:
        make_object("Spoiler", sp, [wing_paint], smooth_angle=35)
    else:
        empty("Spoiler", (0, 0, 0))
    head, tail = lamp_parts(p, body)
    make_object("Light", head, [head_m])
    make_object("BrakeLight", tail, [tail_m])

    tyre, rim = cs.wheel_parts(p)
    tyre.extend(rim, mat_offset=1)
    wheel_mesh = None
    half = p["track"] / 2
    for wname, x, z in (("WheelFL", -half, 1.35), ("WheelFR", half, 1.35), ("WheelRL", -half, -1.35), ("WheelRR", half, -1.35)):
        pos = (x, p["wheel_radius"], z)
        if wheel_mesh is None:
            obj = make_object(wname, tyre, [tyre_m, rim_m], location=pos, smooth_angle=50)
            wheel_mesh = obj.data
        else:
            obj = bpy.data.objects.new(wname, wheel_mesh)
            obj.location = to_blender(pos)
            bpy.context.scene.collection.objects.link(obj)
        if x < 0:
            # The shared wheel has its face to the right: turn the left ones round.
            obj.rotation_mode = "XYZ"
            obj.rotation_euler = (0, 0, math.pi)

    empty("carHead", (0, 0.6, body.zf))
    empty("Info", (0, p["height"] + 0.55, 0))
    mid = ((pipes[0][0] + pipes[1][0]) / 2, p["exhaust_y"], zr - 0.06)
    empty("Flame1", mid)
    empty("Flame2", mid)
    empty("Exhaust1", (pipes[0][0], pipes[0][1], zr - 0.06))
    empty("Exhaust2", (pipes[1][0], pipes[1][1], zr - 0.06))

    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".glb")
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_apply=True, export_yup=True,
        export_colors=True, export_normals=True, export_texcoords=False,
        export_materials="EXPORT", export_cameras=False, export_lights=False,
        export_extras=False, export_animations=False)
    tris = sum(len(poly.vertices) - 2 for o in bpy.data.objects if o.type == "MESH" for poly in o.data.polygons)
    wheel_tris = sum(len(poly.vertices) - 2 for poly in wheel_mesh.polygons)
    print(f"{name}: {tris + 3 * wheel_tris} triangles with its four wheels -> {path}")


def main():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    for name, p in CARS:
        if argv and name not in argv:
            continue
        build(name, p)


if __name__ == "__main__":
    main()
