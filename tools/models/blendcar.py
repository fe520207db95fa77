"""The Blender side of a car model, shared by build_cars.py and build_traffic.py (and the
showroom's meshes): carshape parts to Blender objects, the four wheels, the marker empties
and the glTF export, so every car keeps the node names of vehicle/car/CarParts.h."""

import math
import os

import bpy
import bmesh

import carshape as cs

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "models"))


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


def exhaust_pipes(p, part, zr, radius, length, segments):
    """Two exhaust tips of dark metal (vertex colour) on `part` at the tail `zr`; returns
    their positions."""
    ex = max(p["exhaust_x"], 0.1)
    pipes = []
    for s in (-1, 1):
        pos = (s * ex, p["exhaust_y"], zr + 0.02)
        pipes.append(pos)
        part.extend(cs.cylinder_z(pos, radius, length, segments, (0.3, 0.3, 0.32, 1)))
    return pipes


def wheels(p, tyre_m, rim_m):
    """"WheelFL" ... "WheelRR" sharing one mesh, on the axles at +-wheelbase/2; returns the
    mesh."""
    tyre, rim = cs.wheel_parts(p)
    tyre.extend(rim, mat_offset=1)
    wheel_mesh = None
    half, axle = p["track"] / 2, p["wheelbase"] / 2
    for wname, x, z in (("WheelFL", -half, axle), ("WheelFR", half, axle), ("WheelRL", -half, -axle), ("WheelRR", half, -axle)):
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
    return wheel_mesh


def markers(p, body, pipes):
    """The marker empties: the front bumper (ranking distances), the name tag's place above
    the roof, the nitro flames and the exhaust smoke."""
    zr = body.zr
    empty("carHead", (0, 0.6, body.zf))
    empty("Info", (0, p["height"] + 0.55, 0))
    mid = ((pipes[0][0] + pipes[1][0]) / 2, p["exhaust_y"], zr - 0.06)
    empty("Flame1", mid)
    empty("Flame2", mid)
    empty("Exhaust1", (pipes[0][0], pipes[0][1], zr - 0.06))
    empty("Exhaust2", (pipes[1][0], pipes[1][1], zr - 0.06))


def export(name, wheel_mesh):
    """Writes the scene as assets/models/<name>.glb and says how many triangles it has."""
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
