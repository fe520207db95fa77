#!/usr/bin/env python3
"""Writes the race intro's template (assets/templates/UIStart.json): the map's card on the
left (name, description, the three-star prize), the big 3-2-1-GO in the middle and the black
overlay of the fades; and the loading card that covers the screen while a race scene loads
(assets/templates/LoadImg.json), on the 1280x720 reference canvas. Run from anywhere; the
outputs are committed."""
from frontend import (GOLD, ORANGE, PALE, RTL, WHITE, canvas, icon, image, node, rect, text,
                      write)

CARD_X = 330  # the card's place, from the left edge
SLIDE_OUT = 700  # how far left of it the panels wait, out of sight


def card_panel(name, y, size, children, sprite='ui/panel_dark'):
    return node(name, rect('left', (CARD_X - SLIDE_OUT, y), size), [image(sprite)], children)


def count(name, sprite, size=(240, 300)):
    """One step of the countdown: the race atlas's big figure, with a soft shadow."""
    return node(name, rect('center', (0, 150), size), [], [
        node('Shadow', rect('stretch', (8, -8), (0, 0)),
             [image(sprite, [0, 0, 0, 0.45], sliced=False, preserveAspect=True)]),
        node('Digit', rect('stretch', size=(0, 0)),
             [image(sprite, sliced=False, preserveAspect=True)]),
    ], active=False)


def intro():
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [
        node('Fade', rect('stretch', size=(0, 0)), [image(None, [0, 0, 0, 0])]),
        node('infoPos', rect('left', (CARD_X, 0), (10, 10)), []),
        card_panel('img0', 150, (560, 96), [
            node('Accent', rect('left', (6, 0), (10, 80)), [image(None, ORANGE_RGBA)]),
            text('', 40, 'MiddleLeft', WHITE, name='txtName', tr=rect('stretch', (14, 0), (-48, 0))),
        ], 'ui/panel_header_orange'),
        card_panel('img1', 40, (560, 108), [
            text('', 22, 'MiddleLeft', PALE, bold=False, name='txtDesc', wrap=True,
                 tr=rect('stretch', (8, 0), (-44, -16))),
        ]),
        card_panel('img2', -56, (560, 70), [
            icon('icons/trophy', (44, 44), (-236, 0)),
            # three stars, no words: the prize reads the same in every language
            icon('icons/star', (38, 38), (-170, 0), name='star0'),
            icon('icons/star', (38, 38), (-128, 0), name='star1'),
            icon('icons/star', (38, 38), (-86, 0), name='star2'),
            icon('icons/coin', (40, 40), (100, 0)),
            text('0', 30, 'MiddleLeft', GOLD, name='txtPrice', tr=rect('center', (196, 0), (160, 50))),
        ]),
        count('Count3', 'race/count_3'),
        count('Count2', 'race/count_2'),
        count('Count1', 'race/count_1'),
        count('CountGo', 'race/count_go', (450, 300)),
    ])
    write('UIStart', canvas('UIStart', 30, [root], [{'type': 'UIStart', 'slideOut': SLIDE_OUT}]))


def rgba(hex_, a=1.0):
    return [int(hex_[i:i + 2], 16) / 255 for i in (1, 3, 5)] + [a]


ORANGE_RGBA = rgba(ORANGE)

def load_card():
    """The map's picture over the whole screen (oversized so it covers every window shape),
    darkened towards the bottom where the name, the description, the three-star prize and
    the bar sit; right to left, the bottom band mirrors."""
    band = node('Band', rect('stretch-bottom', (0, 0), (0, 250), (0.5, 0)),
                [image(None, [0.02, 0.03, 0.07, 0.86])], [
        node('Accent', rect('stretch-top', (0, 0), (0, 4), (0.5, 1)),
             [image(None, ORANGE_RGBA)]),
        text('', 48, 'MiddleLeft', WHITE, name='txtName',
             tr=rect('top-left', (64 + 380, -60), (760, 64))),
        text('', 22, 'UpperLeft', PALE, bold=False, name='txtDesc', wrap=True,
             tr=rect('top-left', (64 + 380, -122), (760, 56))),
        # The three-star prize: stars and coins, no words, the same in every language.
        node('Prize', rect('top-right', (-64 - 150, -100), (300, 92)), [image('ui/panel_dark')], [
            icon('icons/star', (34, 34), (-44, 22), name='star0'),
            icon('icons/star', (40, 40), (0, 26), name='star1'),
            icon('icons/star', (34, 34), (44, 22), name='star2'),
            icon('icons/coin', (34, 34), (-58, -20)),
            text('0', 32, 'MiddleLeft', GOLD, name='txtPrice', tr=rect('center', (44, -20), (150, 44))),
        ]),
        text('Loading...', 22, 'MiddleLeft', PALE, tag='Loading', name='txtTs',
             tr=rect('bottom-left', (64 + 200, 76), (400, 30))),
        text('0%', 24, 'MiddleRight', GOLD, name='txtPercent',
             tr=rect('bottom-right', (-64 - 60, 76), (120, 30))),
        node('Bar', rect('stretch-bottom', (0, 36), (-128, 20), (0.5, 0)), [image('ui/bar_bg')], [
            node('imgload', rect('stretch', size=(-6, -6)),
                 [image(None, ORANGE_RGBA, sliced=False, imageType='Filled',
                        fillMethod='Horizontal', fillAmount=0)])]),
    ])
    # A driving tip at the top, drawn at random from the game's hints.
    tip = node('Tip', rect('top', (0, -56), (940, 58)), [image('ui/toast')], [
        icon('icons/notice', (34, 34), (-436, 0), name='tipIcon'),
        text('', 22, 'MiddleLeft', WHITE, tag='Message_Try_to_ensure_your_safe_driving',
             name='txtTip', tr=rect('center', (24, 0), (860, 50))),
    ])
    tip['components'].append(RTL)
    root = node('UIRoot', rect('stretch', size=(0, 0)), [
        image(None, [0.02, 0.03, 0.07, 1], raycast=True)], [
        node('picture', rect('center', (0, 0), (1480, 832)),
             [image(None, [0.78, 0.8, 0.86, 1], sliced=False)]),
        # A soft shade above the band so the picture fades into it.
        node('Shade', rect('stretch-bottom', (0, 250), (0, 120), (0.5, 0)),
             [image(None, [0.02, 0.03, 0.07, 0.45])]),
        band,
        tip,
    ])
    band['components'].append(dict(RTL, keep=['Bar']))
    write('LoadImg', canvas('LoadImg', 90, [root], [{'type': 'LoadImg'}]))


if __name__ == '__main__':
    intro()
    load_card()
