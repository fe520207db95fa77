"""The district model under construction: triangles gathered per chunk of the ground and per
material, so the game's static batches stay few and each covers one part of the map."""
import math

import glb

CHUNK = 600.0

# The district model's materials, in the order make_tracks.py writes them.
ASPHALT, PAINT, FACADE, GLOW, PAVE, WATER = range(6)


def p3(p2, y):
    return (p2[0], y, p2[1])


class District:
    """The district model's chunks: (cx, cz) -> builders per material."""

    def __init__(self):
        self.chunks = {}

    def mb(self, p, mat):
        key = (int(math.floor(p[0] / CHUNK)), int(math.floor(p[2] / CHUNK)))
        ch = self.chunks.setdefault(key, {})
        if mat not in ch:
            ch[mat] = glb.MeshBuilder()
        return ch[mat]

    def triangles(self):
        return sum(b.tri_count() for ch in self.chunks.values() for b in ch.values())
