"""A small glTF 2.0 binary writer for the baked track geometry. Meshes are built in the game's
left-handed axes (x right, y up, z forward; a triangle's front face is the side its
cross(b - a, c - a) points to); the file stores glTF's right-handed axes, so x is mirrored
and the winding turned on the way out. Normals are stored as normalised bytes and colours as
normalised unsigned bytes (KHR_mesh_quantization) to keep the files small."""
import json
import math
import struct


class MeshBuilder:
    """Triangles of one material: positions, normals, UVs, colours."""

    def __init__(self):
        self.pos, self.nrm, self.uv, self.col, self.idx = [], [], [], [], []

    def vertex(self, p, n, uv, c):
        self.pos.append(p)
        self.nrm.append(n)
        self.uv.append(uv)
        self.col.append(c)
        return len(self.pos) - 1

    def deduplicated(self, keep_uv):
        """The same triangles with equal vertices shared (UVs dropped unless kept)."""
        out = MeshBuilder()
        seen = {}
        remap = []
        for p, n, uv, c in zip(self.pos, self.nrm, self.uv, self.col):
            key = (tuple(round(v, 3) for v in p), tuple(round(v, 2) for v in n),
                   tuple(round(v, 3) for v in uv) if keep_uv else (), tuple(round(v, 3) for v in c))
            i = seen.get(key)
            if i is None:
                i = out.vertex(p, n, uv if keep_uv else (0, 0), c)
                seen[key] = i
            remap.append(i)
        out.idx = [remap[i] for i in self.idx]
        return out

    def tri_count(self):
        return len(self.idx) // 3

    def quad(self, a, b, c, d, color, uvs=((0, 0), (1, 0), (1, 1), (0, 1)), normal=None):
        """Four corners in order around the face; the face looks towards `normal` (when given)
        or towards cross(b - a, c - a)."""
        n = normal or face_normal(a, b, c)
        fn = face_normal(a, b, c)
        if dot(fn, n) < 0:
            a, b, c, d = a, d, c, b
            uvs = (uvs[0], uvs[3], uvs[2], uvs[1])
        n = normalize(n)
        i = [self.vertex(p, n, uv, color) for p, uv in zip((a, b, c, d), uvs)]
        self.idx += [i[0], i[1], i[2], i[0], i[2], i[3]]

    def tri(self, a, b, c, color, normal=None):
        n = normal or face_normal(a, b, c)
        if dot(face_normal(a, b, c), n) < 0:
            b, c = c, b
        n = normalize(n)
        i = [self.vertex(p, n, (0, 0), color) for p in (a, b, c)]
        self.idx += i

    def box(self, centre, size, yaw_deg, color, uv_scale=None, top=True, bottom=False,
            pitch_deg=0.0):
        """An oriented box: yaw about +y, then pitch (nose up positive)."""
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        cy, sy = math.cos(math.radians(yaw_deg)), math.sin(math.radians(yaw_deg))
        cp, sp = math.cos(math.radians(pitch_deg)), math.sin(math.radians(pitch_deg))

        def P(x, y, z):
            # pitch about local x (nose up: +z rises), then yaw about y
            y2, z2 = y * cp + z * sp, -y * sp + z * cp
            return (centre[0] + x * cy + z2 * sy, centre[1] + y2, centre[2] - x * sy + z2 * cy)

        c = [P(x, y, z) for x in (-hx, hx) for y in (-hy, hy) for z in (-hz, hz)]
        # index: x*4 + y*2 + z
        faces = [
            ((1, 5, 7, 3), (1, 0, 0)), ((4, 0, 2, 6), (-1, 0, 0)),
            ((6, 2, 3, 7), (0, 1, 0)), ((0, 4, 5, 1), (0, -1, 0)),
            ((5, 4, 6, 7), (0, 0, 1)), ((0, 1, 3, 2), (0, 0, -1)),
        ]
        for (i0, i1, i2, i3), ln in faces:
            if ln[1] > 0 and not top:
                continue
            if ln[1] < 0 and not bottom:
                continue
            wn = P(*ln)
            wn = (wn[0] - centre[0], wn[1] - centre[1], wn[2] - centre[2])
            self.quad(c[i0], c[i1], c[i2], c[i3], color, normal=wn)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def normalize(a):
    n = math.sqrt(dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n) if n > 1e-12 else (0.0, 1.0, 0.0)


def face_normal(a, b, c):
    u = (b[0] - a[0], b[1] - a[1], b[2] - a[2])
    v = (c[0] - a[0], c[1] - a[1], c[2] - a[2])
    return (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])


class Material:
    def __init__(self, name, color=(1, 1, 1, 1), texture=None, emissive=None, strength=1.0,
                 roughness=0.8, metallic=0.0, blend=False):
        self.name, self.color, self.texture = name, color, texture
        self.blend = blend
        self.emissive, self.strength = emissive, strength
        self.roughness, self.metallic = roughness, metallic


def write(path, nodes, materials):
    """nodes: list of (name, [(material index, MeshBuilder)], translation or None)."""
    bin_ = bytearray()
    views, accessors, meshes, gnodes = [], [], [], []

    def align():
        while len(bin_) % 4:
            bin_.append(0)

    def view(data, target=None, stride=None):
        align()
        v = {"buffer": 0, "byteOffset": len(bin_), "byteLength": len(data)}
        if target:
            v["target"] = target
        if stride:
            v["byteStride"] = stride
        bin_.extend(data)
        views.append(v)
        return len(views) - 1

    def acc(view_i, ctype, count, typ, normalized=False, mn=None, mx=None):
        a = {"bufferView": view_i, "componentType": ctype, "count": count, "type": typ}
        if normalized:
            a["normalized"] = True
        if mn is not None:
            a["min"], a["max"] = mn, mx
        accessors.append(a)
        return len(accessors) - 1

    for name, prims, translation in nodes:
        gprims = []
        for mat_i, mb in prims:
            if not mb.idx:
                continue
            textured = materials[mat_i].texture is not None
            mb = mb.deduplicated(textured)
            pos = [(-p[0], p[1], p[2]) for p in mb.pos]
            nrm = [(-n[0], n[1], n[2]) for n in mb.nrm]
            pdata = b"".join(struct.pack("<3f", *p) for p in pos)
            mn = [min(p[k] for p in pos) for k in range(3)]
            mx = [max(p[k] for p in pos) for k in range(3)]
            pa = acc(view(pdata, 34962), 5126, len(pos), "VEC3", mn=mn, mx=mx)
            ndata = b"".join(struct.pack("<3bx", *(max(-127, min(127, int(round(c * 127)))) for c in n))
                             for n in nrm)
            na = acc(view(ndata, 34962, 4), 5120, len(nrm), "VEC3", normalized=True)
            udata = b"".join(struct.pack("<2f", *u) for u in mb.uv) if textured else b""
            ua = acc(view(udata, 34962), 5126, len(mb.uv), "VEC2") if textured else None
            cdata = b"".join(struct.pack("<4B", *(max(0, min(255, int(round(c * 255)))) for c in
                                                   (tuple(col) + (1.0,))[:4])) for col in mb.col)
            ca = acc(view(cdata, 34962), 5121, len(mb.col), "VEC4", normalized=True)
            # Mirrored axes: turn the winding.
            idx = []
            for t in range(0, len(mb.idx), 3):
                idx += [mb.idx[t], mb.idx[t + 2], mb.idx[t + 1]]
            big = len(pos) > 65535
            idata = struct.pack(f"<{len(idx)}{'I' if big else 'H'}", *idx)
            ia = acc(view(idata, 34963), 5125 if big else 5123, len(idx), "SCALAR")
            attrs = {"POSITION": pa, "NORMAL": na, "COLOR_0": ca}
            if ua is not None:
                attrs["TEXCOORD_0"] = ua
            gprims.append({"attributes": attrs,
                           "indices": ia, "material": mat_i})
        if not gprims:
            continue
        meshes.append({"name": name, "primitives": gprims})
        n = {"name": name, "mesh": len(meshes) - 1}
        if translation:
            n["translation"] = [-translation[0], translation[1], translation[2]]
        gnodes.append(n)

    images, textures, gmats = [], [], []
    tex_index = {}
    for m in materials:
        g = {"name": m.name,
             "pbrMetallicRoughness": {"baseColorFactor": list(m.color),
                                      "roughnessFactor": m.roughness,
                                      "metallicFactor": m.metallic}}
        if m.texture:
            if m.texture not in tex_index:
                with open(m.texture, "rb") as f:
                    data = f.read()
                images.append({"bufferView": view(data), "mimeType": "image/png"})
                textures.append({"source": len(images) - 1, "sampler": 0})
                tex_index[m.texture] = len(textures) - 1
            g["pbrMetallicRoughness"]["baseColorTexture"] = {"index": tex_index[m.texture]}
        if m.blend:
            g["alphaMode"] = "BLEND"
        if m.emissive:
            g["emissiveFactor"] = list(m.emissive)
            if m.strength != 1.0:
                g["extensions"] = {"KHR_materials_emissive_strength":
                                   {"emissiveStrength": m.strength}}
        gmats.append(g)

    align()
    doc = {"asset": {"version": "2.0", "generator": "nitro-streets tools/tracks"},
           "extensionsUsed": ["KHR_mesh_quantization", "KHR_materials_emissive_strength"],
           "extensionsRequired": ["KHR_mesh_quantization"],
           "scene": 0, "scenes": [{"nodes": list(range(len(gnodes)))}],
           "nodes": gnodes, "meshes": meshes, "materials": gmats,
           "accessors": accessors, "bufferViews": views,
           "buffers": [{"byteLength": len(bin_)}]}
    if images:
        doc["images"], doc["textures"] = images, textures
        doc["samplers"] = [{"magFilter": 9729, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497}]
    js = json.dumps(doc, separators=(",", ":")).encode()
    while len(js) % 4:
        js += b" "
    out = struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(js) + 8 + len(bin_))
    out += struct.pack("<II", len(js), 0x4E4F534A) + js
    out += struct.pack("<II", len(bin_), 0x004E4942) + bytes(bin_)
    with open(path, "wb") as f:
        f.write(out)
    return len(out)
