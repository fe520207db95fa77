"""The house style: every part has a dark outline, a soft drop shadow, a vertical
gradient fill and a gloss on its upper half. Also the rounded stroke lettering used on
badges and medals."""

import raster as r

OUTLINE = r.hexc("11132b")
WHITE = (1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0)

# Palette: (top, bottom) gradient pairs.
GOLD = (r.hexc("ffe27a"), r.hexc("f29a1c"))
SILVER = (r.hexc("f4f7fb"), r.hexc("9aa6b8"))
BRONZE = (r.hexc("f7b37a"), r.hexc("b0602a"))
CYAN = (r.hexc("9ff6ff"), r.hexc("1e8cf0"))
BLUE = (r.hexc("6cc4ff"), r.hexc("1f5fe0"))
GREEN = (r.hexc("8ef56a"), r.hexc("23a83a"))
ORANGE = (r.hexc("ffc15a"), r.hexc("f0641e"))
RED = (r.hexc("ff8a7a"), r.hexc("d8232f"))
PURPLE = (r.hexc("dba2ff"), r.hexc("7a35e0"))
PINK = (r.hexc("ff9fd6"), r.hexc("e0368f"))
GREY = (r.hexc("c9d0dc"), r.hexc("6d778a"))
DARK = (r.hexc("4a5370"), r.hexc("262b40"))
STEEL = (r.hexc("e8edf5"), r.hexc("7f8aa0"))
NAVY = (r.hexc("2c3557"), r.hexc("171b30"))


def outline_width(size):
    return max(2.0, size * 0.055)


def shadow(cv, shape, ow, alpha=0.45):
    cv.paint(shape.grow(ow).moved(0, ow * 0.9), BLACK, alpha=alpha, soft=ow * 1.6)


def gloss(cv, shape, ow, alpha=0.38):
    """White sheen over the upper part of a shape, inset from its outline."""
    b = shape.bbox()
    cx, h = (b[0] + b[2]) / 2, b[3] - b[1]
    w = b[2] - b[0]
    sheen = r.Ellipse(cx, b[1] + h * 0.12, w * 0.62, h * 0.42)
    top = b[1]
    cv.paint(
        shape.grow(-ow * 0.55) & sheen,
        WHITE,
        alpha=alpha,
        clip=r.HalfPlane(b[2] + 10, top + h * 0.5, b[0] - 10, top + h * 0.5, b),
    )


def piece(cv, shape, colors, ow, do_gloss=True, do_shadow=True, do_outline=True):
    """A single outlined, gradient-filled, glossy part."""
    if do_shadow:
        shadow(cv, shape, ow)
    if do_outline:
        cv.paint(shape.grow(ow), OUTLINE)
    b = shape.bbox()
    cv.paint(shape, r.vgrad(colors[0], colors[1], b[1], b[3]))
    if do_gloss:
        gloss(cv, shape, ow)


def group(cv, parts, ow, do_shadow=True):
    """Several parts under one shared outline and shadow: parts is a list of
    (shape, colors, gloss?) drawn in order."""
    whole = r.Union(*[p[0] for p in parts])
    if do_shadow:
        shadow(cv, whole, ow)
    cv.paint(whole.grow(ow), OUTLINE)
    for p in parts:
        shape, colors = p[0], p[1]
        b = shape.bbox()
        cv.paint(shape, r.vgrad(colors[0], colors[1], b[1], b[3]))
        if len(p) < 3 or p[2]:
            gloss(cv, shape, ow)


# Lettering ------------------------------------------------------------------------------
# Glyphs on a unit cap height (y down), as polylines with their advance width.


def _glyphs():
    a = r.arc_points
    g = {}
    g["C"] = (0.86, [a(0.46, 0.5, 0.4, 45, 315, ry=0.5)])
    g["S"] = (0.8, [a(0.4, 0.26, 0.3, -25, -270, ry=0.24) + a(0.4, 0.74, 0.3, -90, 155, ry=0.26)])
    g["B"] = (
        0.8,
        [
            [(0.12, 0.5), (0.12, 0.0), (0.42, 0.0)] + a(0.42, 0.25, 0.27, -90, 90, ry=0.25) + [(0.12, 0.5)],
            [(0.12, 0.5), (0.45, 0.5)] + a(0.45, 0.75, 0.28, -90, 90, ry=0.25) + [(0.12, 1.0), (0.12, 0.5)],
        ],
    )
    g["A"] = (0.9, [[(0.06, 1.0), (0.45, 0.0), (0.84, 1.0)], [(0.22, 0.66), (0.68, 0.66)]])
    g["1"] = (0.62, [[(0.12, 0.2), (0.4, 0.0), (0.4, 1.0)]])
    g["2"] = (0.8, [a(0.4, 0.3, 0.32, 200, 385, ry=0.3) + [(0.08, 1.0), (0.76, 1.0)]])
    g["3"] = (0.8, [a(0.38, 0.26, 0.3, 205, 450, ry=0.26) + a(0.38, 0.75, 0.33, 270, 520, ry=0.25)])
    g["G"] = (0.92, [a(0.46, 0.5, 0.4, 315, 10, ry=0.5) + [(0.86, 0.56), (0.56, 0.56)]])
    g["O"] = (0.92, [a(0.46, 0.5, 0.4, 0, 360, ry=0.5)])
    g["X"] = (0.8, [[(0.08, 0.0), (0.72, 1.0)], [(0.72, 0.0), (0.08, 1.0)]])
    g["!"] = (0.4, [[(0.2, 0.0), (0.2, 0.6)], [(0.2, 0.95)]])
    return g


GLYPHS = _glyphs()


def text_shape(text, cx, cy, height, weight=0.22, spacing=0.08):
    """Bold rounded lettering centred on (cx, cy); height is the cap height."""
    width = sum(GLYPHS[ch][0] for ch in text) + spacing * (len(text) - 1)
    # Strokes sit on the glyph lines, so pull them in by half the stroke on each side.
    h = height / (1.0 + weight)
    x = cx - width * h / 2
    top = cy - h / 2
    strokes = []
    for ch in text:
        adv, lines = GLYPHS[ch]
        for line in lines:
            strokes.append(r.Stroke([(x + px * h, top + py * h) for px, py in line], weight * h))
        x += (adv + spacing) * h
    return r.Union(*strokes), width * h + weight * h
