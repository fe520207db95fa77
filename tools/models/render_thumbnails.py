"""Renders a thumbnail of each car (assets/textures/CarThumb_<Car>.png) for the garage list
and the results rows, from the car models and their factory paint, with Blender, headless:

    blender -b --factory-startup --python tools/models/render_thumbnails.py [-- Car ...]

A three-quarter front view on a transparent background, 384 x 192 pixels.
"""

import json
import math
import os
import sys

import bpy
import numpy
from mathutils import Vector

# Debian's Blender 3.4 glTF importer still uses numpy's removed alias numpy.bool.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from cars import CARS  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
WIDTH, HEIGHT = 384, 192


def factory_colour(material_name):
    with open(os.path.join(ASSETS, "materials", material_name + ".json")) as f:
        props = json.load(f)["properties"]
    return props.get("_EmissionColor", props.get("_DiffuseColor", [1, 1, 1, 1]))[:3]


def srgb_to_linear(c):
    return tuple(v ** 2.2 for v in c)


def look_at(obj, target):
    direction = Vector(target) - obj.location
    obj.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()


def render(name):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.ops.import_scene.gltf(filepath=os.path.join(ASSETS, "models", name + ".glb"))
    paint = srgb_to_linear(factory_colour(name + "_Body"))
    wing = srgb_to_linear(factory_colour(name + "_Spoiler"))
    # The game's look per material: (base colour, roughness, metal, clear coat, emission).
    looks = {
        "Paint": (paint, 0.3, 0.0, 1.0, None),
        "SpoilerPaint": (wing, 0.3, 0.0, 1.0, None),
        "Glass": ((0.01, 0.012, 0.016), 0.05, 0.0, 0.0, None),
        "Tyre": ((0.012, 0.012, 0.014), 0.9, 0.0, 0.0, None),
        "Rim": ((0.6, 0.6, 0.63), 0.25, 1.0, 0.0, None),
        "HeadLamp": ((0.8, 0.85, 1.0), 0.2, 0.0, 0.0, (0.8, 0.9, 1.0)),
        "TailLamp": ((0.6, 0.01, 0.01), 0.3, 0.0, 0.0, (1.0, 0.02, 0.01)),
    }
    colour_layer = {}
    for obj in bpy.data.objects:
        if obj.type == "MESH" and len(obj.data.color_attributes):
            for slot in obj.material_slots:
                if slot.material:
                    colour_layer[slot.material.name] = obj.data.color_attributes[0].name
    for m in bpy.data.materials:
        key = next((k for k in looks if m.name == k or m.name.startswith(k + ".")), None)
        if not key or not m.use_nodes:
            continue
        base, rough, metal, coat, emit = looks[key]
        nodes, links = m.node_tree.nodes, m.node_tree.links
        bsdf = next((n for n in nodes if n.type == "BSDF_PRINCIPLED"), None)
        if not bsdf:
            continue
        for link in list(bsdf.inputs["Base Color"].links):
            links.remove(link)
        bsdf.inputs["Base Color"].default_value = (*base, 1)
        bsdf.inputs["Roughness"].default_value = rough
        bsdf.inputs["Metallic"].default_value = metal
        bsdf.inputs["Clearcoat"].default_value = coat
        if emit:
            for link in list(bsdf.inputs["Emission"].links):
                links.remove(link)
            bsdf.inputs["Emission"].default_value = (*emit, 1)
            bsdf.inputs["Emission Strength"].default_value = 3.0
        if key in ("Paint", "Rim") and m.name in colour_layer:
            # Vertex colours darken the trim and the rims' gaps, as in the game.
            vc = nodes.new("ShaderNodeVertexColor")
            vc.layer_name = colour_layer[m.name]
            mix = nodes.new("ShaderNodeMixRGB")
            mix.blend_type = "MULTIPLY"
            mix.inputs["Fac"].default_value = 1.0
            mix.inputs["Color1"].default_value = (*base, 1)
            links.new(vc.outputs["Color"], mix.inputs["Color2"])
            links.new(mix.outputs["Color"], bsdf.inputs["Base Color"])

    scene = bpy.context.scene
    cam_data = bpy.data.cameras.new("Camera")
    cam_data.lens = 44
    cam = bpy.data.objects.new("Camera", cam_data)
    scene.collection.objects.link(cam)
    # Blender axes: the car faces -Y, right is -X (see build_cars.to_blender).
    cam.location = (-5.6, -6.4, 2.3)
    look_at(cam, (0.0, -0.1, 0.55))
    scene.camera = cam

    sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
    sun.data.energy = 3.5
    sun.rotation_euler = (math.radians(40), math.radians(-20), math.radians(-30))
    scene.collection.objects.link(sun)
    fill = bpy.data.objects.new("Fill", bpy.data.lights.new("Fill", "AREA"))
    fill.data.energy = 600
    fill.data.size = 6
    fill.location = (3, -4, 4)
    look_at(fill, (0, 0, 0.5))
    scene.collection.objects.link(fill)

    world = bpy.data.worlds.new("World")
    world.use_nodes = True
    world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.55, 0.6, 0.7, 1)
    world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.6
    scene.world = world

    scene.render.engine = "CYCLES"
    scene.cycles.device = "CPU"
    scene.cycles.samples = 32
    scene.cycles.use_denoising = False
    scene.render.film_transparent = True
    scene.render.resolution_x = WIDTH
    scene.render.resolution_y = HEIGHT
    scene.render.resolution_percentage = 100
    scene.render.image_settings.file_format = "PNG"
    scene.render.image_settings.color_mode = "RGBA"
    scene.view_settings.view_transform = "Standard"
    out = os.path.join(ASSETS, "textures", f"CarThumb_{name}.png")
    scene.render.filepath = out
    bpy.ops.render.render(write_still=True)
    print(f"{name}: thumbnail -> {out}")


def main():
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    for name, _p in CARS:
        if not argv or name in argv:
            render(name)


main()
