#!/usr/bin/env python3
"""Writes the race intro's template (assets/templates/UIStart.json): the map's card on the
left (name, description, the three-star prize), the big 3-2-1-GO in the middle and the black
overlay of the fades, on the 1280x720 reference canvas. Run from anywhere; the output is
committed."""
from frontend import GOLD, ORANGE, PALE, WHITE, canvas, icon, image, node, rect, text, write

CARD_X = 330  # the card's place, from the left edge
SLIDE_OUT = 700  # how far left of it the panels wait, out of sight


def card_panel(name, y, size, children, sprite='ui/panel_dark'):
    return node(name, rect('left', (CARD_X - SLIDE_OUT, y), size), [image(sprite)], children)


def count(name, s, color, size=190):
    return node(name, rect('center', (0, 150), (520, 260)), [], [
        text(s, size + 8, color=[0, 0, 0, 0.55], name='Shadow', tr=rect('stretch', (6, -6), (0, 0))),
        text(s, size, color=color, name='Digit'),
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
        count('Count3', '3', WHITE),
        count('Count2', '2', WHITE),
        count('Count1', '1', GOLD),
        count('CountGo', 'GO!', ORANGE, 170),
    ])
    write('UIStart', canvas('UIStart', 30, [root], [{'type': 'UIStart', 'slideOut': SLIDE_OUT}]))


def rgba(hex_, a=1.0):
    return [int(hex_[i:i + 2], 16) / 255 for i in (1, 3, 5)] + [a]


ORANGE_RGBA = rgba(ORANGE)

if __name__ == '__main__':
    intro()
