#!/usr/bin/env python3
"""Writes the meta screens' templates (the shop and its goods tile, the daily sign-in, the
lucky wheel, the tutorial overlay) into assets/templates/, in the front end's style on the 1280x720 canvas.
Run from anywhere; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from frontend import (GOLD, ORANGE, PALE, WHITE, button, canvas, icon, image, node, panel,  # noqa: E402
                      rect, round_button, text, write)

CYAN = '#cce6ff'


def top_wallet():
    items = [('Coins', 'txtPlayerCoins', 'icons/coin', -250, GOLD),
             ('Diamonds', 'txtPlayerTickets', 'icons/diamond', 0, CYAN),
             ('Nitro', 'txtPlayerNos', 'icons/nitro', 250, WHITE)]
    return [node('Wallet' + label, rect('top', (x, -42), (220, 54)), [image('ui/panel_dark')], [
        icon(ico, (44, 44), (-80, 0)),
        text('0', 26, 'MiddleCenter', colour, name=txt, tr=rect('center', (20, 0), (150, 44)))])
        for label, txt, ico, x, colour in items]


# ---------------------------------------------------------------- shop

TABS = [('btnShowDiamond', 'icons/diamond', 'Diamonds', -405),
        ('btnShowGift', 'icons/gift', 'Gift packs', -135),
        ('btnShowCoins', 'icons/coin', 'Coins', 135),
        ('btnShowNos', 'icons/nitro', 'Nitro', 405)]

# page image, its goods row (by the goods' page number), title
PAGES = [('imgShopDiamond', 1, 'Diamonds'), ('imgShopGift', 3, 'Gift packs'),
         ('imgShopCoins', 0, 'Coins'), ('imgShopNos', 2, 'Nitro')]


def good_tile():
    # The largest packs (seven digits) shrink into the tile.
    amount = text('0', 26, 'MiddleLeft', GOLD, name='txtInfoGet', tr=rect('center', (14, 0), (112, 36)))
    amount['components'][0]['bestFit'] = True
    doc = node('GoodMono', rect('center', (0, 0), (184, 318)),
               [image('ui/frame_card'), {'type': 'GoodMono', 'tusi': True}], [
                   node('glow', rect('center', (0, 42), (150, 150)),
                        [image('ui/frame_slot', [1, 1, 1, 0.55])]),
                   node('Img', rect('center', (0, 42), (118, 118)),
                        [image('icons/coin', sliced=False, preserveAspect=True)]),
                   node('giftname', rect('top', (0, -24), (176, 34)), [], [
                       text('Pack', 18, name='txtGiftname', tr=rect('stretch', size=(0, 0)))],
                        active=False),
                   node('infoGet', rect('center', (0, -52), (176, 40)), [], [
                       icon('icons/coin', (30, 30), (-58, 0), 'imgGetType'),
                       amount]),
                   # A gift pack's contents, one chip per kind (placed by the game).
                   node('contents', rect('center', (0, -48), (176, 30)), [], [
                       node(name, rect('center', (0, 0), (58, 30)), [], [
                           icon(ico, (22, 22), (-18, 0)),
                           text('0', 17, 'MiddleLeft', colour, name='txt', tr=rect('center', (14, 0), (40, 26)))])
                       for name, ico, colour in (('cCoins', 'icons/coin', GOLD), ('cNos', 'icons/nitro', WHITE),
                                                 ('cCars', 'icons/speed', WHITE))], active=False),
                   node('discount', rect('top-right', (-8, -46), (78, 30), (1, 1)),
                        [image('ui/btn_red')], [
                            text('+0%', 16, name='txtdiscount', tr=rect('stretch', size=(0, 0)))],
                        active=False),
                   text('', 15, color=PALE, bold=False, name='txtcost',
                        tr=rect('bottom', (0, 84), (170, 22))),
                   node('btnClick', rect('bottom', (0, 40), (164, 58)),
                        [image('ui/btn_green', raycast=True), {'type': 'Button', 'interactable': True}], [
                            icon('icons/diamond', (28, 28), (-50, 0), 'imgdia'),
                            text('$0.99', 24, name='money', tr=rect('center', (10, 0), (110, 44)))]),
               ])
    doc['name'] = 'GoodMono'
    write('GoodMono', doc)


def shop():
    tabs = [button(name, (x, -128), (250, 62), 'ui/tab_off', anchor='top', children=[
        icon(ico, (38, 38), (-84, 0)),
        text(label, 22, tr=rect('stretch', (22, 0), (-60, 0)))]) for name, ico, label, x in TABS]
    pages = []
    for name, row, title in PAGES:
        pages.append(node(name, rect('center', (0, -40), (1230, 400)), [image('ui/panel_dark')], [
            node('GoodParent%d' % row, rect('center', (0, 0), (980, 329.2)), []),
        ], active=(name == 'imgShopDiamond')))
    gift = node('imgCarGift', rect('stretch', size=(0, 0)), [image(None, [0, 0, 0, 0.6], raycast=True)], [
        panel('card', (0, -20), (620, 420), header='SUPER GIFT', children=[
            node('halo', rect('center', (0, 60), (170, 170)), [image('ui/frame_selected')]),
            icon('icons/gift', (130, 130), (0, 60), 'imgSuperGift'),
            text('50000 coins, 20 N2O and a car', 24, color=GOLD, name='txtGiftDes',
                 tr=rect('center', (0, -62), (560, 60)), wrap=True),
            button('btnBuy', (110, -150), (240, 66), 'ui/btn_orange', '$4.99', fsize=28),
            button('btnCancel', (-150, -150), (180, 66), 'ui/btn_grey', 'Later', fsize=24),
        ]),
    ], active=False)
    root = node('UIRoot', rect('stretch', size=(0, 0)), [image(None, [0.02, 0.03, 0.08, 0.94], raycast=True)], [
        node('TopBar', rect('stretch-top', (0, 0), (0, 84), (0.5, 1)), [image(None, [0.03, 0.05, 0.12, 0.9])]),
        round_button('btnBack', (58, -42), 'ui/btn_round_blue', 'icons/arrow_left', 'top-left', 68),
        *top_wallet(),
        round_button('btnClose', (-58, -42), 'ui/btn_round_red', 'icons/close', 'top-right', 68),
        *tabs,
        *pages,
        button('btnGetFree', (150, 56), (260, 76), 'ui/btn_purple', anchor='bottom-left', children=[
            icon('icons/video', (42, 42), (-86, 0)),
            text('Free coins', 22, tr=rect('stretch', (24, 0), (-60, 0)))]),
        button('btnRank', (-150, 56), (260, 76), 'ui/btn_blue', anchor='bottom-right', children=[
            icon('icons/leaderboard', (42, 42), (-86, 0)),
            text('Leaderboard', 22, tr=rect('stretch', (24, 0), (-60, 0)))]),
        gift,
    ])
    root['active'] = False
    doc = canvas('ShopView', 3, [root], [{
        'type': 'ShopView', 'item': 'GoodMono', 'carPos': 'CarContainer/CarPos', 'tilePitch': 196,
        'rowHeight': 329.2, 'coin': 'icons/coin', 'diamond': 'icons/diamond', 'nos': 'icons/nitro',
        'coins': ['icons/coin'] * 6, 'diamonds': ['icons/diamond'] * 6, 'noss': ['icons/nitro'] * 6,
        'gifts': ['icons/video', 'icons/gift', 'icons/speed', 'icons/trophy', 'icons/cart',
                  'icons/star']}])
    write('ShopView', doc)



# ---------------------------------------------------------------- daily sign-in

GIFTS = [('icons/nitro', '+5', WHITE), ('icons/coin', '+6000', GOLD), ('icons/diamond', '+10', CYAN),
         ('icons/nitro', '+10', WHITE), ('icons/diamond', '+20', CYAN), ('icons/coin', '+24000', GOLD),
         ('icons/trophy', 'Vortex', ORANGE)]


def sign():
    slots = []
    for i, (ico, amount, colour) in enumerate(GIFTS):
        last = i == 6
        slots.append(node('Day%d' % i, rect('center', (-465 + i * 155, 10), (146, 230)),
                          [image('ui/frame_selected' if last else 'ui/frame_card')], [
            text('Day %d' % (i + 1), 22, color=ORANGE if last else WHITE,
                 tr=rect('top', (0, -24), (140, 34))),
            icon(ico, (86, 86), (0, 16), 'gift'),
            text(amount, 24, color=colour, tr=rect('bottom', (0, 40), (140, 36))),
            node('Locked', rect('stretch', size=(0, 0)), [image('ui/frame_slot', [0.05, 0.07, 0.15, 0.82])],
                 [icon('icons/lock', (52, 52), (0, 16))]),
            node('Geted', rect('stretch', size=(0, 0)), [image('ui/frame_slot', [0.1, 0.3, 0.12, 0.6])],
                 [icon('icons/check', (72, 72), (0, 16))], active=False),
        ]))
    root = node('UIRoot', rect('stretch', size=(0, 0)), [image(None, [0, 0, 0, 0.6], raycast=True)], [
        panel('SignPanel', (0, 0), (1150, 470), header='DAILY GIFT', children=[
            text('Sign in every day for a gift. Day 7: the Vortex!', 20, color=PALE, bold=False,
                 tr=rect('top', (0, -80), (1000, 30))),
            *slots,
            button('btnSign', (0, -180), (300, 70), 'ui/btn_orange', 'CLAIM', fsize=30),
            round_button('btnClose', (-12, -12), 'ui/btn_round_red', 'icons/close', 'top-right', 60),
        ]),
    ])
    root['active'] = False
    write('Sign', canvas('Sign', 4, [root], [{'type': 'Sign'}]))


# ---------------------------------------------------------------- lucky wheel

PRIZES = [('icons/coin', 'X1500', GOLD), ('icons/coin', 'X3000', GOLD), ('icons/coin', 'X6000', GOLD),
          ('icons/diamond', 'X20', CYAN), ('icons/diamond', 'X50', CYAN), ('icons/nitro', 'X3', WHITE),
          ('icons/nitro', 'X8', WHITE), ('icons/diamond', 'X5', CYAN)]
SEG_COLOURS = [[0.16, 0.24, 0.52, 1], [0.45, 0.18, 0.5, 1]]


def bonus():
    import math
    segs = []
    for i, (ico, label, colour) in enumerate(PRIZES):
        a = math.radians(i * 45)
        x, y = 150 * math.sin(a), 150 * math.cos(a)
        segs.append(node('Seg%d' % i, rect('center', (round(x, 1), round(y, 1)), (110, 110)),
                         [image('ui/btn_round_blue', SEG_COLOURS[i % 2])], [
            node('Image', rect('center', (0, 12), (54, 54)), [image(ico, sliced=False, preserveAspect=True)]),
            text(label, 20, color=colour, tr=rect('bottom', (0, 20), (110, 26))),
        ]))
    disc = node('Disc', rect('center', (0, 0), (440, 440)), [image('ui/btn_round_orange', [1, 0.75, 0.35, 1])], [
        node('face', rect('center', (0, 0), (410, 410)), [image('ui/btn_round_blue', [0.08, 0.1, 0.25, 1])]),
        *segs,
        node('hub', rect('center', (0, 0), (96, 96)), [image('ui/btn_round_orange')], [
            icon('icons/star', (56, 56))]),
    ], )
    root = node('UIRoot', rect('stretch', size=(0, 0)), [image(None, [0.02, 0.03, 0.08, 0.85], raycast=True)], [
        node('Title', rect('top', (0, -52), (520, 64)), [image('ui/panel_header_orange')], [
            text('LUCKY WHEEL', 32)]),
        node('Wheel', rect('center', (-170, -30), (460, 460)), [], [
            disc,
            node('check', rect('center', (0, 236), (64, 80)),
                 [image('icons/wheel_pointer', sliced=False, preserveAspect=True)]),
        ]),
        panel('Side', (330, -30), (400, 420), children=[
            text('Spin the wheel: coins, diamonds or nitro!', 22, color=PALE, bold=False,
                 tr=rect('top', (0, -60), (360, 70)), wrap=True),
            button('btnStart', (0, 40), (320, 86), 'ui/btn_orange', children=[
                text('SPIN', 32, tr=rect('center', (-50, 0), (160, 60))),
                icon('icons/diamond', (40, 40), (60, 0)),
                text('10', 28, tr=rect('center', (112, 0), (60, 50)))]),
            node('btnFreeChance', rect('center', (0, -80), (320, 86)),
                 [image('ui/btn_purple', raycast=True), {'type': 'Button', 'interactable': True},
                  {'type': 'GiftAni', 'min': [0.94, 0.94, 1], 'tomax': [1.06, 1.06, 1], 'zq': 0.5}], [
                     icon('icons/video', (46, 46), (-100, 0)),
                     text('FREE SPIN', 28, tr=rect('center', (30, 0), (220, 60)))]),
        ]),
        round_button('btnClose', (-58, -52), 'ui/btn_round_red', 'icons/close', 'top-right', 68),
    ])
    root['active'] = False
    write('Bonus', canvas('Bonus', 4, [root], [{'type': 'Bonus', 'curvePower': 2}]))


# ---------------------------------------------------------------- tutorial overlay

def control_card(name, x, sprite, title, line):
    return node(name, rect('center', (x, -30), (300, 250)),
                [image('ui/frame_card', raycast=True), {'type': 'Button', 'interactable': True}], [
                    node('halo', rect('center', (0, 42), (136, 136)), [image('ui/frame_slot', [1, 1, 1, 0.5])]),
                    icon(sprite, (112, 112), (0, 42)),
                    text(title, 30, color=GOLD, tr=rect('bottom', (0, 78), (280, 40))),
                    text(line, 19, color=PALE, bold=False, tr=rect('bottom', (0, 36), (270, 40)), wrap=True),
                ])


def hand(name):
    return node(name, rect('center', (0, 0), (56, 56)),
                [image('icons/arrow_down', sliced=False, preserveAspect=True), {'type': 'HandAni'}],
                active=False)


def guide():
    # Keys and a controller choose a card while it shows; Escape or B skips the tutorial.
    nav = {'type': 'MenuNavigation', 'firstButtons': ['btnA'], 'backButtons': ['btnSkip']}
    choice = node('imgSelectControll', rect('stretch', size=(0, 0)),
                  [image(None, [0.02, 0.03, 0.08, 0.72], raycast=True), nav], [
        panel('card', (0, -10), (760, 420), header='CHOOSE YOUR CONTROLS', children=[
            control_card('btnG', -180, 'race/race_tilt', 'TILT', 'Tilt the device to steer'),
            control_card('btnA', 180, 'race/race_arrows', 'BUTTONS', 'Tap the arrows to steer'),
        ]),
    ], active=False)
    # Between the rank panel (top left) and the lap and clock panel (top right).
    hint = node('HintBox', rect('top', (0, -122), (700, 104)), [image('ui/panel_dark')], [
        node('accent', rect('stretch-left', (0, 0), (10, -16), (0, 0.5)), [image('ui/bar_fill_orange')]),
        text('', 30, name='txtDes', tr=rect('stretch', (8, 0), (-60, -16)), wrap=True),
    ], active=False)
    skip = button('btnSkip', (250, -208), (180, 58), 'ui/btn_grey', label='SKIP', anchor='top',
                  fsize=26, active=False)
    root = node('UIRoot', rect('stretch', size=(0, 0)), [],
                [choice, hint, hand('imgHandRight'), hand('imgHandLeft'), skip], active=False)
    write('GuideView', canvas('GuideView', 5, [root], [{'type': 'GuideView'}, {'type': 'TimeWJ'}]))


if __name__ == '__main__':
    good_tile()
    shop()
    sign()
    bonus()
    guide()
