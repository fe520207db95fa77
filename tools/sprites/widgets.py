"""Interface pieces (buttons, panels, bars, frames, tabs, banners) and the race-button
set. Stretchable pieces carry their 9-slice border [left, top, right, bottom]: the
corners inside it keep their size, the edges and the centre stretch."""

import math

import raster as r
import style as st

# Buttons -----------------------------------------------------------------------------

BUTTON_COLORS = {
    "blue": st.BLUE,
    "green": st.GREEN,
    "orange": st.ORANGE,
    "red": st.RED,
    "purple": st.PURPLE,
    "yellow": st.GOLD,
    "grey": st.GREY,
}

BW, BH = 112, 96
BUTTON_BORDER = (36, 32, 36, 40)


def _darker(c, k=0.62):
    return tuple(v * k for v in c)


def button(colors, pressed):
    def draw(cv, w, h):
        ow = 3.5
        m = ow * 1.6
        lip = 9.0
        rad = 22.0
        shift = lip * 0.75 if pressed else 0.0
        top_cols = (_darker(colors[0], 0.86), _darker(colors[1], 0.86)) if pressed else colors
        base = r.RoundRect(m, m + shift, w - m, h - m * 1.6, rad)
        face = r.RoundRect(m, m + shift, w - m, h - m * 1.6 - lip + (shift if pressed else 0), rad)
        if not pressed:
            st.shadow(cv, base, ow, alpha=0.5)
        cv.paint(base.grow(ow), st.OUTLINE)
        cv.paint(base, _darker(colors[1], 0.6))
        b = face.bbox()
        cv.paint(face, r.vgrad(top_cols[0], top_cols[1], b[1], b[3]))
        # Bright rim along the top edge and the house gloss.
        cv.paint(face - face.moved(0, 2.5), st.WHITE, alpha=0.45)
        st.gloss(cv, face, ow, alpha=0.26 if pressed else 0.34)

    return draw


def round_button(colors):
    def draw(cv, w, h):
        ow = 3.5
        rad = min(w, h) / 2 - ow * 2.2
        cx, cy = w / 2, h / 2 - 2
        base = r.Circle(cx, cy + 4, rad)
        face = r.Circle(cx, cy, rad)
        st.shadow(cv, base, ow, alpha=0.5)
        cv.paint(r.Union(base, face).grow(ow), st.OUTLINE)
        cv.paint(base, _darker(colors[1], 0.6))
        cv.paint(face, r.vgrad(colors[0], colors[1], cy - rad, cy + rad))
        cv.paint(face - face.moved(0, 2.5), st.WHITE, alpha=0.45)
        st.gloss(cv, face, ow, alpha=0.34)

    return draw


# Panels ------------------------------------------------------------------------------


def panel(fill, rim, alpha=0.96, rim_alpha=0.35):
    def draw(cv, w, h):
        ow = 4.0
        m = ow * 2.0
        rad = 26.0
        body = r.RoundRect(m, m, w - m, h - m * 1.3, rad)
        st.shadow(cv, body, ow, alpha=0.55)
        cv.paint(body.grow(ow), st.OUTLINE)
        b = body.bbox()
        cv.paint(body, r.vgrad(fill[0], fill[1], b[1], b[3]), alpha=alpha)
        cv.paint(body.grow(-5.0) - body.grow(-7.5), rim, alpha=rim_alpha)
        cv.paint(body - body.moved(0, 3.0), st.WHITE, alpha=0.25)

    return draw


def header(colors):
    def draw(cv, w, h):
        ow = 3.5
        m = ow * 1.8
        bar = r.RoundRect(m, m, w - m, h - m * 1.4, 20.0)
        st.piece(cv, bar, colors, ow)
        cv.paint(bar - bar.moved(0, 2.5), st.WHITE, alpha=0.4)

    return draw


def dialog(cv, w, h):
    """A framed window: gold rim around a deep blue body."""
    ow = 4.0
    m = ow * 2.0
    outer = r.RoundRect(m, m, w - m, h - m * 1.3, 30.0)
    inner = outer.grow(-9.0)
    st.shadow(cv, outer, ow, alpha=0.55)
    cv.paint(outer.grow(ow), st.OUTLINE)
    cv.paint(outer, r.vgrad(st.GOLD[0], st.GOLD[1], m, h - m))
    cv.paint(outer - outer.moved(0, 2.5), st.WHITE, alpha=0.5)
    cv.paint(inner.grow(2.5), st.OUTLINE)
    cv.paint(inner, r.vgrad(r.hexc("33407a"), r.hexc("1a2046"), m, h - m))
    cv.paint(inner - inner.moved(0, 3.0), st.WHITE, alpha=0.18)


def toast(cv, w, h):
    ow = 3.0
    pill = r.RoundRect(ow * 2, ow * 2, w - ow * 2, h - ow * 2.4, h)
    st.shadow(cv, pill, ow, alpha=0.4)
    cv.paint(pill.grow(ow * 0.8), r.hexc("8fb4ff"), alpha=0.55)
    cv.paint(pill, r.vgrad(r.hexc("242a4a"), r.hexc("0e1126"), 0, h), alpha=0.9)


# Bars --------------------------------------------------------------------------------


def bar_bg(cv, w, h):
    ow = 3.0
    m = ow * 1.4
    track = r.RoundRect(m, m, w - m, h - m, h)
    cv.paint(track.grow(ow * 0.6), st.OUTLINE)
    cv.paint(track, r.vgrad(r.hexc("0c0e1e"), r.hexc("2a3050"), m, h - m))
    cv.paint(track.moved(0, 2.5) - track, st.BLACK, alpha=0.0)
    cv.paint(track - track.moved(0, -2.0), st.WHITE, alpha=0.12)


def bar_fill(colors):
    def draw(cv, w, h):
        ow = 3.0
        m = ow * 1.4 + 2.0
        fill = r.RoundRect(m, m, w - m, h - m, h)
        b = fill.bbox()
        cv.paint(fill, r.vgrad(colors[0], colors[1], b[1], b[3]))
        cv.paint(fill - fill.moved(0, 2.0), st.WHITE, alpha=0.5)
        st.gloss(cv, fill, 1.5, alpha=0.35)

    return draw


# Frames and tabs ---------------------------------------------------------------------


def frame_slot(cv, w, h):
    ow = 3.5
    m = ow * 1.8
    box = r.RoundRect(m, m, w - m, h - m * 1.3, 20.0)
    st.shadow(cv, box, ow, alpha=0.4)
    cv.paint(box.grow(ow), st.OUTLINE)
    cv.paint(box, r.vgrad(r.hexc("3a4670"), r.hexc("232a4a"), m, h - m))
    cv.paint(box.grow(-6.0), r.vgrad(r.hexc("151a33"), r.hexc("242b4d"), m, h - m))
    cv.paint(box - box.moved(0, 2.5), st.WHITE, alpha=0.35)


def frame_selected(cv, w, h):
    m = 4.0
    box = r.RoundRect(m + 4, m + 4, w - m - 4, h - m - 4, 22.0)
    cv.paint(box.grow(3.0) - box.grow(-3.0), st.GOLD[0], alpha=0.5, soft=5.0)
    cv.paint(box.grow(2.5) - box.grow(-2.5), st.OUTLINE)
    cv.paint(box.grow(1.5) - box.grow(-1.5), r.vgrad(st.GOLD[0], st.GOLD[1], 0, h))


def frame_card(cv, w, h):
    ow = 3.5
    m = ow * 1.8
    box = r.RoundRect(m, m, w - m, h - m * 1.3, 18.0)
    st.shadow(cv, box, ow, alpha=0.45)
    cv.paint(box.grow(ow), st.OUTLINE)
    cv.paint(box, r.vgrad(r.hexc("f4f7ff"), r.hexc("b8c4dc"), m, h - m))
    cv.paint(box.grow(-7.0).grow(2.0), st.OUTLINE, alpha=0.6)
    cv.paint(box.grow(-7.0), r.vgrad(r.hexc("2c3870"), r.hexc("151b3c"), m, h - m))


def tab(on):
    def draw(cv, w, h):
        ow = 3.5
        m = ow * 1.8
        shape = r.Intersect(r.RoundRect(m, m, w - m, h + 30, 20.0), r.RoundRect(0, 0, w, h - 1, 0))
        cols = st.ORANGE if on else st.DARK
        cv.paint(shape.grow(ow), st.OUTLINE, clip=r.RoundRect(0, 0, w, h, 0))
        cv.paint(shape, r.vgrad(cols[0], cols[1], m, h))
        cv.paint(shape - shape.moved(0, 2.5), st.WHITE, alpha=0.45 if on else 0.2)
        if on:
            st.gloss(cv, shape, ow, alpha=0.3)

    return draw


def banner(colors):
    """A ribbon banner whose middle stretches; the folded tails sit in the borders."""

    def draw(cv, w, h):
        ow = 4.0
        m = ow * 2.0
        mid_top, mid_bot = m, h - m * 1.6 - 14
        tail_top, tail_bot = m + 14, h - m * 1.6
        t = 54.0
        left = r.Polygon([(m, tail_top), (t, tail_top), (t, tail_bot), (m, tail_bot), (m + 18, (tail_top + tail_bot) / 2)])
        right = r.Polygon([(w - t, tail_top), (w - m, tail_top), (w - m - 18, (tail_top + tail_bot) / 2), (w - m, tail_bot), (w - t, tail_bot)])
        fold_l = r.Polygon([(t - 16, mid_bot), (t + 2, mid_bot), (t + 2, tail_bot)])
        fold_r = r.Polygon([(w - t - 2, mid_bot), (w - t + 16, mid_bot), (w - t - 2, tail_bot)])
        mid = r.RoundRect(t - 16, mid_top, w - t + 16, mid_bot, 6.0)
        dark = (_darker(colors[0], 0.7), _darker(colors[1], 0.7))
        whole = r.Union(left, right, mid, fold_l, fold_r)
        st.shadow(cv, whole, ow, alpha=0.5)
        cv.paint(whole.grow(ow), st.OUTLINE)
        for p in (left, right):
            cv.paint(p, r.vgrad(dark[0], dark[1], tail_top, tail_bot))
        for p in (fold_l, fold_r):
            cv.paint(p, _darker(colors[1], 0.4))
        cv.paint(mid, r.vgrad(colors[0], colors[1], mid_top, mid_bot))
        cv.paint(mid - mid.moved(0, 3.0), st.WHITE, alpha=0.5)
        st.gloss(cv, mid, ow, alpha=0.3)

    return draw


def slider_knob(cv, w, h):
    ow = 3.0
    rad = min(w, h) / 2 - ow * 2.2
    st.piece(cv, r.Circle(w / 2, h / 2 - 1, rad), (st.WHITE, r.hexc("b9c6de")), ow)


def toggle(on):
    def draw(cv, w, h):
        ow = 3.0
        m = ow * 1.8
        track = r.RoundRect(m, m, w - m, h - m * 1.3, h)
        cols = st.GREEN if on else st.DARK
        st.piece(cv, track, cols, ow, do_gloss=False)
        rad = (h - m * 2.3) / 2 - 3
        cx = w - m - rad - 3 if on else m + rad + 3
        knob = r.Circle(cx, (m + h - m * 1.3) / 2, rad)
        st.piece(cv, knob, (st.WHITE, r.hexc("c3cee3")), ow * 0.8)

    return draw


def divider(cv, w, h):
    line = r.RoundRect(2, h / 2 - 1.5, w - 2, h / 2 + 1.5, 2)
    cv.paint(line, r.hexc("8fb4ff"), alpha=0.5)


UI_SPRITES = []
for _name, _cols in BUTTON_COLORS.items():
    UI_SPRITES.append((f"btn_{_name}", BW, BH, button(_cols, False), BUTTON_BORDER))
    UI_SPRITES.append((f"btn_{_name}_pressed", BW, BH, button(_cols, True), BUTTON_BORDER))
for _name in ("blue", "green", "orange", "red"):
    UI_SPRITES.append((f"btn_round_{_name}", 96, 96, round_button(BUTTON_COLORS[_name])))
UI_SPRITES += [
    ("panel_dark", 128, 128, panel(st.NAVY, r.hexc("8fb4ff")), (40, 40, 40, 44)),
    ("panel_light", 128, 128, panel((r.hexc("f2f5fc"), r.hexc("c8d2e6")), st.WHITE, 1.0, 0.6), (40, 40, 40, 44)),
    ("panel_header_blue", 128, 64, header(st.BLUE), (32, 24, 32, 28)),
    ("panel_header_orange", 128, 64, header(st.ORANGE), (32, 24, 32, 28)),
    ("dialog", 160, 160, dialog, (52, 52, 52, 56)),
    ("toast", 96, 64, toast, (32, 30, 32, 32)),
    ("bar_bg", 64, 32, bar_bg, (16, 14, 16, 14)),
    ("bar_fill_green", 64, 32, bar_fill(st.GREEN), (16, 14, 16, 14)),
    ("bar_fill_blue", 64, 32, bar_fill(st.CYAN), (16, 14, 16, 14)),
    ("bar_fill_yellow", 64, 32, bar_fill(st.GOLD), (16, 14, 16, 14)),
    ("bar_fill_orange", 64, 32, bar_fill(st.ORANGE), (16, 14, 16, 14)),
    ("bar_fill_red", 64, 32, bar_fill(st.RED), (16, 14, 16, 14)),
    ("frame_slot", 112, 112, frame_slot, (34, 34, 34, 36)),
    ("frame_selected", 112, 112, frame_selected, (34, 34, 34, 34)),
    ("frame_card", 160, 112, frame_card, (36, 36, 36, 38)),
    ("tab_on", 128, 72, tab(True), (32, 30, 32, 6)),
    ("tab_off", 128, 72, tab(False), (32, 30, 32, 6)),
    ("banner_win", 320, 104, banner(st.GOLD), (80, 0, 80, 0)),
    ("banner_lose", 320, 104, banner((r.hexc("9aa8c8"), r.hexc("4b5676"))), (80, 0, 80, 0)),
    ("slider_knob", 56, 56, slider_knob),
    ("toggle_on", 112, 56, toggle(True)),
    ("toggle_off", 112, 56, toggle(False)),
    ("divider", 64, 8, divider, (8, 0, 8, 0)),
]


# Race buttons ------------------------------------------------------------------------


def race_button(rim, icon):
    """Translucent dark disc with a bright rim and a white symbol."""

    def draw(cv, w, h):
        ow = 4.0
        cx, cy = w / 2, h / 2
        rad = min(w, h) / 2 - ow * 2.6
        disc = r.Circle(cx, cy, rad)
        st.shadow(cv, disc, ow, alpha=0.35)
        cv.paint(disc.grow(ow), st.OUTLINE, alpha=0.85)
        cv.paint(disc, r.vgrad(r.hexc("2a3154"), r.hexc("0c0f22"), cy - rad, cy + rad), alpha=0.62)
        cv.paint(r.Ring(cx, cy, rad - 4.0, 6.0), r.vgrad(rim[0], rim[1], cy - rad, cy + rad))
        cv.paint(r.Ring(cx, cy, rad - 7.5, 1.5), st.WHITE, alpha=0.35)
        shape = icon(cx, cy, rad * 0.56)
        cv.paint(shape.grow(ow * 0.9).moved(0, 2.0), st.OUTLINE, alpha=0.8)
        cv.paint(shape, r.vgrad(st.WHITE, r.hexc("d5def0"), cy - rad, cy + rad))
        st.gloss(cv, disc, ow, alpha=0.14)

    return draw


def _tri(direction):
    def f(cx, cy, s):
        pts = [(cx - s * 0.55, cy - s * 0.85), (cx - s * 0.55, cy + s * 0.85), (cx + s * 0.85, cy)]
        if direction == "left":
            pts = [(2 * cx - x, y) for x, y in pts]
        return r.Polygon(pts).grow(s * 0.12)

    return f


def _brake_icon(cx, cy, s):
    pedal = r.RoundRect(cx - s * 0.55, cy - s * 0.8, cx + s * 0.55, cy + s * 0.6, s * 0.22)
    grooves = r.Union(*[r.RoundRect(cx - s * 0.35, cy - s * 0.55 + k * s * 0.36, cx + s * 0.35, cy - s * 0.43 + k * s * 0.36, s * 0.06) for k in range(4)])
    arm = r.RoundRect(cx - s * 0.12, cy + s * 0.55, cx + s * 0.12, cy + s * 0.95, s * 0.08)
    return r.Union(pedal, arm) - grooves


def _nitro_icon(cx, cy, s):
    body = r.RoundRect(cx - s * 0.38, cy - s * 0.45, cx + s * 0.38, cy + s * 0.95, s * 0.3)
    neck = r.RoundRect(cx - s * 0.16, cy - s * 0.75, cx + s * 0.16, cy - s * 0.4, s * 0.05)
    cap = r.RoundRect(cx - s * 0.26, cy - s * 0.98, cx + s * 0.26, cy - s * 0.72, s * 0.08)
    bolt = r.Polygon([(cx + s * 0.08, cy - s * 0.25), (cx - s * 0.22, cy + s * 0.3), (cx - s * 0.02, cy + s * 0.3), (cx - s * 0.1, cy + s * 0.72), (cx + s * 0.24, cy + s * 0.12), (cx + s * 0.03, cy + s * 0.12)])
    return r.Union(body, neck, cap) - bolt


def _drift_icon(cx, cy, s):
    """A sweeping arrow over two skid marks."""
    ox, oy, rad = cx + s * 0.05, cy + s * 0.35, s * 0.78
    end = 335.0
    arc = r.Stroke(r.arc_points(ox, oy, rad, 185, end), s * 0.3)
    t = math.radians(end)
    ex, ey = ox + rad * math.cos(t), oy + rad * math.sin(t)
    dx, dy = -math.sin(t), math.cos(t)  # along the arc
    nx, ny = math.cos(t), math.sin(t)  # outward
    head = r.Polygon([(ex + dx * s * 0.5, ey + dy * s * 0.5), (ex + nx * s * 0.42, ey + ny * s * 0.42), (ex - nx * s * 0.42, ey - ny * s * 0.42)]).grow(s * 0.06)
    marks = r.Union(
        r.Stroke([(cx - s * 0.75, cy + s * 0.62), (cx - s * 0.05, cy + s * 0.62)], s * 0.16),
        r.Stroke([(cx - s * 0.55, cy + s * 0.92), (cx + s * 0.15, cy + s * 0.92)], s * 0.16),
    )
    return r.Union(arc, head, marks)


def _pause_icon(cx, cy, s):
    return r.Union(r.RoundRect(cx - s * 0.6, cy - s * 0.75, cx - s * 0.15, cy + s * 0.75, s * 0.12), r.RoundRect(cx + s * 0.15, cy - s * 0.75, cx + s * 0.6, cy + s * 0.75, s * 0.12))


def _camera_icon(cx, cy, s):
    body = r.RoundRect(cx - s * 0.9, cy - s * 0.45, cx + s * 0.9, cy + s * 0.7, s * 0.2)
    top = r.RoundRect(cx - s * 0.35, cy - s * 0.7, cx + s * 0.35, cy - s * 0.3, s * 0.1)
    lens = r.Ring(cx, cy + s * 0.12, s * 0.36, s * 0.16)
    return r.Union(body, top) - r.Circle(cx, cy + s * 0.12, s * 0.46) | lens


def _tilt_icon(cx, cy, s):
    phone = r.Rotated(r.RoundRect(cx - s * 0.85, cy - s * 0.42, cx + s * 0.85, cy + s * 0.42, s * 0.14), -18, cx, cy)
    screen = r.Rotated(r.RoundRect(cx - s * 0.62, cy - s * 0.28, cx + s * 0.62, cy + s * 0.28, s * 0.05), -18, cx, cy)
    arcs = r.Union(
        r.Stroke(r.arc_points(cx, cy, s * 1.05, 200, 235), s * 0.12),
        r.Stroke(r.arc_points(cx, cy, s * 1.05, 20, 55), s * 0.12),
    )
    return r.Union(phone - screen, arcs)


def _wheel_icon(cx, cy, s):
    rim = r.Ring(cx, cy, s * 0.8, s * 0.22)
    spokes = r.Union(
        r.Stroke([(cx - s * 0.75, cy), (cx + s * 0.75, cy)], s * 0.2),
        r.Stroke([(cx, cy), (cx, cy + s * 0.75)], s * 0.2),
        r.Circle(cx, cy, s * 0.24),
    )
    return r.Union(rim, spokes)


def _shot_icon(cx, cy, s):
    frame = r.RoundRect(cx - s * 0.85, cy - s * 0.65, cx + s * 0.85, cy + s * 0.65, s * 0.15) - r.RoundRect(cx - s * 0.65, cy - s * 0.45, cx + s * 0.65, cy + s * 0.45, s * 0.05)
    hill = r.Polygon([(cx - s * 0.65, cy + s * 0.45), (cx - s * 0.2, cy - s * 0.1), (cx + s * 0.1, cy + s * 0.2), (cx + s * 0.35, cy), (cx + s * 0.65, cy + s * 0.45)])
    return r.Union(frame, hill, r.Circle(cx + s * 0.3, cy - s * 0.2, s * 0.12))


def marker_player(cv, w, h):
    ow = 3.0
    arrow = r.Polygon([(w / 2, 6), (w - 9, h - 8), (w / 2, h - 16), (9, h - 8)]).grow(1.5)
    st.piece(cv, arrow, st.GREEN, ow)


def marker_ai(cv, w, h):
    ow = 2.5
    st.piece(cv, r.Circle(w / 2, h / 2, w / 2 - ow * 2.2), st.RED, ow)


def marker_start(cv, w, h):
    ow = 2.5
    pole = r.RoundRect(8, 6, 13, h - 5, 2)
    cloth = r.RoundRect(12, 7, w - 7, h * 0.6, 3)
    st.group(cv, [(pole, st.STEEL, False), (cloth, (st.WHITE, r.hexc("d0d8e8")))], ow)
    sq = (w - 19) / 4
    rows = 3
    sh = (h * 0.6 - 7) / rows
    for i in range(4):
        for j in range(rows):
            if (i + j) % 2:
                cv.paint(r.RoundRect(12 + i * sq, 7 + j * sh, 12 + (i + 1) * sq, 7 + (j + 1) * sh, 0), st.OUTLINE, clip=cloth)


def hud_panel(cv, w, h):
    box = r.RoundRect(4, 4, w - 4, h - 4, 16)
    cv.paint(box.grow(1.5), r.hexc("8fb4ff"), alpha=0.5)
    cv.paint(box, r.vgrad(r.hexc("1d2344"), r.hexc("090b1a"), 0, h), alpha=0.7)


def count_digit(text, colors):
    def draw(cv, w, h):
        ow = 6.0
        shape, tw = st.text_shape(text, w / 2, h / 2, h * 0.66, weight=0.3)
        st.shadow(cv, shape, ow)
        cv.paint(shape.grow(ow * 1.6), st.OUTLINE)
        cv.paint(shape.grow(ow * 0.7), st.WHITE)
        b = shape.bbox()
        cv.paint(shape, r.vgrad(colors[0], colors[1], b[1], b[3]))
        st.gloss(cv, shape, ow, alpha=0.35)

    return draw


RACE = 160
RACE_SPRITES = [
    ("race_left", RACE, RACE, race_button(st.CYAN, _tri("left"))),
    ("race_right", RACE, RACE, race_button(st.CYAN, _tri("right"))),
    ("race_brake", RACE, RACE, race_button(st.RED, _brake_icon)),
    ("race_nitro", RACE, RACE, race_button((r.hexc("7fe8ff"), r.hexc("2a6cff")), _nitro_icon)),
    ("race_drift", RACE, RACE, race_button(st.ORANGE, _drift_icon)),
    ("race_pause", 112, 112, race_button(st.STEEL, _pause_icon)),
    ("race_camera", 112, 112, race_button(st.STEEL, _camera_icon)),
    ("race_tilt", 112, 112, race_button(st.GREEN, _tilt_icon)),
    ("race_arrows", 112, 112, race_button(st.GREEN, _wheel_icon)),
    ("race_screenshot", 112, 112, race_button(st.STEEL, _shot_icon)),
    ("marker_player", 40, 44, marker_player),
    ("marker_ai", 28, 28, marker_ai),
    ("marker_start", 40, 44, marker_start),
    ("hud_panel", 96, 64, hud_panel, (24, 24, 24, 24)),
    ("count_3", 160, 200, count_digit("3", st.GOLD)),
    ("count_2", 160, 200, count_digit("2", st.GOLD)),
    ("count_1", 160, 200, count_digit("1", st.GOLD)),
    ("count_go", 300, 200, count_digit("GO", st.GREEN)),
]
