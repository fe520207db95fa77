#!/usr/bin/env python3
"""Writes the effect templates (assets/templates/FX_*.json): explosions, fire, sparks, tyre
smoke, scrape sparks and the two nitro flames, as ParticleSystem settings.
Run from anywhere: python3 tools/effects/make_effects.py"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates")


def emitter(name, children=(), pos=(0, 0, 0), rot=(0, 0, 0), **settings):
    node = {"name": name,
            "transform": {"type": "Transform", "position": list(pos), "rotation": list(rot),
                          "scale": [1, 1, 1]},
            "components": [dict({"type": "ParticleSystem"}, **settings)]}
    if children:
        node["children"] = list(children)
    return node


# Colour keys: [t, r, g, b, a] over a particle's life.
FIRE = [[0, 1.0, 0.85, 0.5, 0.0], [0.15, 1.0, 0.6, 0.15, 0.9], [0.6, 0.9, 0.25, 0.05, 0.6],
        [1, 0.3, 0.05, 0.02, 0.0]]
DARK_SMOKE = [[0, 0.2, 0.18, 0.17, 0.0], [0.15, 0.16, 0.15, 0.14, 0.65],
              [1, 0.3, 0.29, 0.28, 0.0]]
SPARK = [[0, 1.0, 0.95, 0.7, 1.0], [0.5, 1.0, 0.65, 0.2, 1.0], [1, 0.9, 0.3, 0.05, 0.0]]
TYRE_SMOKE = [[0, 0.92, 0.92, 0.93, 0.0], [0.1, 0.92, 0.92, 0.93, 0.34],
              [0.5, 0.88, 0.88, 0.9, 0.18], [1, 0.86, 0.86, 0.88, 0.0]]
# Nitro: a blue-white core going orange at the tip.
NITRO = [[0, 0.3, 0.5, 1.0, 0.65], [0.4, 0.4, 0.5, 1.0, 0.55], [0.7, 1.0, 0.5, 0.15, 0.5],
         [1, 1.0, 0.3, 0.05, 0.0]]


def fire():
    smoke = emitter("Smoke", pos=(0, 1.2, 0), maxParticles=60, rate=14, lifetime=[1.8, 2.8],
                    speed=[1.0, 1.8], direction=[0, 1, 0], spread=12, gravity=[0, 0.4, 0],
                    drag=0.4, shape="sphere", radius=0.5, size=[1.2, 4.0], sizeRandom=0.3,
                    spin=40, colors=DARK_SMOKE, look="puff", blend="alpha", softFade=0.6)
    return emitter("FX_Fire", [smoke], maxParticles=90, rate=45, lifetime=[0.5, 0.9],
                   speed=[1.5, 3.0], direction=[0, 1, 0], spread=14, gravity=[0, 1.5, 0],
                   shape="sphere", radius=0.45, size=[1.1, 0.3], sizeRandom=0.3,
                   colors=FIRE, look="flame", stretch=0.12, blend="additive", softFade=0.4)


def explosion():
    smoke = emitter("Smoke", maxParticles=40, loop=False, duration=3, rate=0,
                    bursts=[{"time": 0.05, "count": 26}], lifetime=[2.0, 3.2], speed=[2, 6],
                    direction=[0, 1, 0], spread=70, gravity=[0, 1.0, 0], drag=1.6,
                    shape="sphere", radius=1.0, size=[2.0, 6.5], sizeRandom=0.35, spin=50,
                    colors=DARK_SMOKE, look="puff", blend="alpha", softFade=1.0)
    debris = emitter("Debris", maxParticles=60, loop=False, duration=2, rate=0,
                     bursts=[{"time": 0, "count": 48}], lifetime=[0.6, 1.4], speed=[8, 20],
                     direction=[0, 1, 0], spread=75, gravity=[0, -9.8, 0], drag=0.3,
                     size=[0.12, 0.06], colors=SPARK, look="streak", stretch=0.05,
                     blend="additive", softFade=0)
    flash = emitter("Flash", maxParticles=4, loop=False, duration=0.5, rate=0,
                    bursts=[{"time": 0, "count": 2}], lifetime=[0.25, 0.3], speed=[0, 0],
                    size=[4, 9], colors=[[0, 1.0, 0.9, 0.6, 0.9], [1, 1.0, 0.5, 0.1, 0.0]],
                    look="glow", blend="additive", softFade=1.0)
    return emitter("FX_Explosion", [smoke, debris, flash], maxParticles=50, loop=False,
                   duration=2, rate=0, bursts=[{"time": 0, "count": 34}],
                   lifetime=[0.5, 1.0], speed=[3, 9], direction=[0, 1, 0], spread=90,
                   gravity=[0, 2.0, 0], drag=2.5, shape="sphere", radius=0.8, size=[1.6, 4.5],
                   sizeRandom=0.3, spin=90, colors=FIRE, look="puff", blend="additive",
                   softFade=0.8)


def sparks():
    return emitter("FX_Sparks", maxParticles=60, loop=False, duration=1, rate=0,
                   bursts=[{"time": 0, "count": 40}], lifetime=[0.25, 0.6], speed=[4, 11],
                   direction=[0, 1, 0], spread=65, gravity=[0, -9.8, 0], drag=0.5,
                   size=[0.07, 0.03], colors=SPARK, look="streak", stretch=0.045,
                   blend="additive", softFade=0)


def tyre_smoke():
    # Emitted from each sliding wheel's contact point by the car (rate 0 here).
    return emitter("FX_TyreSmoke", maxParticles=240, rate=0, lifetime=[0.9, 1.6],
                   gravity=[0, 0.5, 0], drag=1.4, size=[0.6, 2.5], sizeRandom=0.35, spin=60,
                   colors=TYRE_SMOKE, look="puff", blend="alpha", softFade=0.5)


def scrape_sparks():
    return emitter("FX_ScrapeSparks", maxParticles=120, rate=0, lifetime=[0.15, 0.45],
                   gravity=[0, -9.8, 0], drag=0.4, size=[0.06, 0.025], colors=SPARK,
                   look="streak", stretch=0.04, blend="additive", softFade=0)


def nitro(name, scale):
    # Local to the exhaust (Flame1 / Flame2 node, +Z forward): tongues thrown backwards.
    burst = emitter("Kick", maxParticles=24, loop=False, duration=0.5, rate=0,
                    bursts=[{"time": 0, "count": int(10 * scale)}], lifetime=[0.12, 0.3],
                    speed=[3, 8], direction=[0, 0, -1], spread=40, size=[0.06, 0.02],
                    colors=SPARK, look="streak", stretch=0.04, blend="additive", softFade=0,
                    space="local")
    glow = emitter("Glow", maxParticles=8, rate=30, lifetime=[0.05, 0.09], speed=[0, 0.2],
                   size=[0.5 * scale, 0.35 * scale], colors=[[0, 0.5, 0.7, 1.0, 0.55],
                                                               [1, 0.4, 0.5, 1.0, 0.0]],
                   look="glow", blend="additive", softFade=0, space="local")
    return emitter(name, [burst, glow], maxParticles=int(48 * scale), rate=90 * scale,
                   lifetime=[0.07, 0.13], speed=[5 * scale, 8 * scale], direction=[0, 0, -1],
                   spread=4, shape="sphere", radius=0.03, size=[0.28 * scale, 0.12 * scale],
                   sizeRandom=0.25, colors=NITRO, look="flame", stretch=0.09, blend="additive",
                   softFade=0, space="local")


def write(doc):
    with open(os.path.join(ROOT, doc["name"] + ".json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for doc in (fire(), explosion(), sparks(), tyre_smoke(), scrape_sparks(),
                nitro("FX_NitroFlame", 1.0), nitro("FX_NitroFlameBig", 1.5)):
        write(doc)
