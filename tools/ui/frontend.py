#!/usr/bin/env python3
"""Writes the front end's panel templates (main menu, garage, map select and its map row)
into assets/templates/. The layout is on the 1280x720 reference canvas: dark navy panels,
glossy buttons, the orange accent. Run from anywhere; the outputs are committed."""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'templates')

WHITE = '#ffffff'
PALE = '#c8d2ee'
ORANGE = '#ffb347'
GOLD = '#ffd24a'


def rect(anchor='center', pos=(0, 0), size=(100, 100), pivot=None):
    r = {'type': 'RectTransform', 'anchor': anchor, 'anchoredPosition': list(pos),
         'sizeDelta': list(size)}
    if pivot:
        r['pivot'] = list(pivot)
    return r


def node(name, tr, comps=(), children=(), active=True):
    n = {'name': name, 'layer': 'UI', 'transform': tr, 'components': list(comps),
         'children': list(children)}
    if not active:
        n['active'] = False
    return n


def image(sprite=None, color=None, sliced=True, raycast=False, **kw):
    c = {'type': 'Image', 'raycastTarget': raycast}
    if sprite:
        c['sprite'] = sprite
        c['imageType'] = 'Sliced' if sliced else 'Simple'
    if color is not None:
        c['color'] = color
    c.update(kw)
    return c


def text(s, size=24, align='MiddleCenter', color=WHITE, bold=True, tag=None, name='Text',
         tr=None, wrap=False):
    comps = [{'type': 'Text', 'text': s, 'fontSize': size, 'alignment': align, 'color': color,
              'raycastTarget': False, 'fontStyle': 'Bold' if bold else 'Normal',
              'horizontalOverflow': 'Wrap' if wrap else 'Overflow'}]
    if tag and not wrap:
        # A caption in another language may be longer: it shrinks into its box.
        comps[0]['bestFit'] = True
    if tag:
        comps.append({'type': 'UIWjTextTag', 'textTag': tag})
    return node(name, tr or rect('stretch', size=(0, 0)), comps)


# Mirrors a group's layout while a right-to-left language shows.
RTL = {'type': 'RtlMirror'}


def icon(sprite, size=(48, 48), pos=(0, 0), name='icon', anchor='center', active=True):
    return node(name, rect(anchor, pos, size), [image(sprite, sliced=False, preserveAspect=True)],
                active=active)


def button(name, pos, size, sprite='ui/btn_blue', label=None, tag=None, fsize=26,
           anchor='center', children=(), ico=None, icosize=None, pivot=None, active=True,
           color=None):
    kids = []
    if ico:
        kids.append(icon(ico, icosize or (size[1] * 0.62, size[1] * 0.62)))
    if label is not None:
        kids.append(text(label, fsize, tag=tag))
    kids.extend(children)
    img = image(sprite, raycast=True)
    if color:
        img['color'] = color
    return node(name, rect(anchor, pos, size, pivot),
                [img, {'type': 'Button', 'interactable': True}], kids, active)


def round_button(name, pos, sprite, ico, anchor='center', size=84, active=True):
    return button(name, pos, (size, size), sprite, ico=ico, anchor=anchor, active=active)


def panel(name, pos, size, anchor='center', children=(), header=None, tag=None, active=True,
          sprite='ui/panel_dark', header_sprite='ui/panel_header_orange'):
    kids = []
    if header is not None:
        kids.append(node('Header', rect('stretch-top', (0, 0), (0, 52), (0.5, 1)),
                         [image(header_sprite)], [text(header, 26, tag=tag)]))
    kids.extend(children)
    return node(name, rect(anchor, pos, size), [image(sprite, raycast=True)], kids, active)


def wallet(prefix_y=-42):
    """The top bar's three counters with their shop buttons."""
    items = [('Coins', 'txtPlayerCoins', 'icons/coin', 'btnGetCoins', -40),
             ('Diamonds', 'txtPlayerTickets', 'icons/diamond', 'btnGetDiamond', 200),
             ('Nitro', 'txtPlayerNos', 'icons/nitro', 'btnGetNos', 440)]
    out = []
    for label, txt, ico, btn, x in items:
        out.append(node('Wallet' + label, rect('top', (x, prefix_y), (220, 54)),
                        [image('ui/panel_dark')], [
                            icon(ico, (46, 46), (-82, 0)),
                            text('0', 24, 'MiddleCenter', GOLD if label == 'Coins' else WHITE,
                                 name=txt, tr=rect('center', (-4, 0), (120, 44))),
                            button(btn, (84, 0), (44, 44), 'ui/btn_round_green', ico='icons/plus',
                                   icosize=(26, 26)),
                        ]))
    return out


def canvas(name, order, children, comps=()):
    return {
        'name': name, 'layer': 'UI', 'transform': {'type': 'RectTransform'},
        'components': [{'type': 'Canvas', 'sortingOrder': order},
                       {'type': 'CanvasScaler', 'referenceResolution': [1280, 720],
                        'matchWidthOrHeight': 0.5}] + list(comps),
        'children': children,
    }


def write(name, doc):
    with open(os.path.join(OUT, name + '.json'), 'w', encoding='utf-8') as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write('\n')


# ---------------------------------------------------------------- main menu

LANGS = [('English', 'flag_english', 'English'), ('French', 'flag_french', 'Français'),
         ('Spainish', 'flag_spanish', 'Español'), ('Portuguese', 'flag_portuguese', 'Português'),
         ('German', 'flag_german', 'Deutsch'), ('Russian', 'flag_russian', 'Русский'),
         ('Arabic', 'flag_arabic', 'العربية'), ('Japanese', 'flag_japanese', '日本語'),
         ('Korean', 'flag_korean', '한국어')]


def menu():
    lang_buttons = []
    for i, (key, flag, native) in enumerate(LANGS):
        col, row = i % 3, i // 3
        lang_buttons.append(button('btnLg' + key, (-190 + col * 190, 60 - row * 76), (176, 64),
                                   'ui/btn_grey', children=[
                                       node('flag', rect('left', (38, 0), (52, 36)),
                                            [image('flags/' + flag, sliced=False)]),
                                       text(native, 20, 'MiddleLeft',
                                            tr=rect('stretch', (34, 0), (-80, 0))),
                                   ]))
    languages = panel('imgLanguages', (0, -10), (620, 330), header='Language', tag=None,
                      children=[node('List', rect('stretch', (0, -26), (0, -52)), [],
                                     lang_buttons)], active=False)
    languages['children'][0]['children'][0]['components'].append(
        {'type': 'UIWjTextTag', 'textTag': 'Setting'})
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [
        node('Title', rect('top', (0, -70), (620, 110)), [image('ui/panel_dark')], [
            node('Accent', rect('stretch-bottom', (0, 0), (0, 8), (0.5, 0)),
                 [image('ui/panel_header_orange')]),
            text('NITRO STREETS', 58, tr=rect('stretch', (0, 8), (0, -16))),
        ]),
        button('btnPlay', (0, 84), (380, 104), 'ui/btn_green', anchor='bottom',
               children=[icon('icons/play', (56, 56), (-120, 0)),
                         text('PLAY', 44, tag='PLAY', name='txtTapToPlay',
                              tr=rect('stretch', (30, 0), (-60, 0)))]),
        # left column
        round_button('btnRank', (70, 210), 'ui/btn_round_blue', 'icons/leaderboard', 'left'),
        round_button('btnLevel', (70, 110), 'ui/btn_round_blue', 'icons/trophy', 'left'),
        round_button('btnRate', (70, 10), 'ui/btn_round_orange', 'icons/star', 'left'),
        round_button('btnShare', (70, -90), 'ui/btn_round_green', 'icons/share', 'left'),
        # right column
        button('btnSelecteLanguage', (-80, 210), (120, 84), 'ui/btn_blue', anchor='right',
               children=[node('imgCurrentLanguage', rect('center', (0, 0), (72, 48)),
                              [image('flags/flag_english', sliced=False)])]),
        round_button('btnMore', (-80, 110), 'ui/btn_round_blue', 'icons/gift', 'right'),
        round_button('btnOpenWeb', (-80, 10), 'ui/btn_round_blue', 'icons/home', 'right'),
        round_button('btnExit', (-80, -90), 'ui/btn_round_red', 'icons/close', 'right'),
        # promoted games
        button('btnGame1', (110, 70), (180, 92), 'ui/frame_card', anchor='bottom-left',
               children=[icon('icons/cart', (40, 40), (-56, 0)),
                         text('Download', 18, tag='Download', tr=rect('stretch', (24, 0), (-60, 0)))]),
        button('btnGame2', (-110, 70), (180, 92), 'ui/frame_card', anchor='bottom-right',
               children=[icon('icons/cart', (40, 40), (-56, 0)),
                         text('Download', 18, tag='Download', tr=rect('stretch', (24, 0), (-60, 0)))]),
        languages,
    ])
    doc = canvas('MenuView', 1, [root], [{'type': 'MenuView'}])
    write('MenuView', doc)


# ---------------------------------------------------------------- garage

PALETTE = [[0.86, 0.12, 0.10, 1], [1.0, 0.48, 0.05, 1], [1.0, 0.83, 0.10, 1],
           [0.25, 0.78, 0.20, 1], [0.05, 0.65, 0.75, 1], [0.12, 0.35, 0.90, 1],
           [0.45, 0.20, 0.80, 1], [0.95, 0.35, 0.65, 1], [0.95, 0.95, 0.95, 1],
           [0.10, 0.10, 0.12, 1]]

STATS = [('Speed', 'Speed', 'icons/speed', 'Speed'), ('Brake', 'Brake', 'icons/brake', 'Brake'),
         ('Fuel', 'Nos', 'icons/nitro', 'Nos'), ('Acc', 'Acc', 'icons/accel', 'Acc')]


def stat_row(i, n, bar, ico, tag):
    y = 88 - i * 62
    return node('Row' + n, rect('center', (0, y), (840, 56)), [dict(RTL, flip=['arrow'])], [
        icon(ico, (44, 44), (-390, 0)),
        text(n, 22, 'MiddleLeft', tag=tag, tr=rect('center', (-262, 0), (170, 40))),
        node('Bar' + n, rect('center', (-30, 0), (300, 22)), [image('ui/bar_bg')], [
            node('imgNext' + bar, rect('stretch', size=(-6, -6)),
                 [image('ui/bar_fill_green', sliced=False, imageType='Filled',
                        fillMethod='Horizontal', fillAmount=0.6)]),
            node('imgUp' + bar, rect('stretch', size=(-6, -6)),
                 [image('ui/bar_fill_orange', sliced=False, imageType='Filled',
                        fillMethod='Horizontal', fillAmount=0.5)]),
        ]),
        text('0', 20, 'MiddleRight', name='txtCurrent' + n, tr=rect('center', (170, 0), (80, 40))),
        icon('icons/arrow_right', (22, 22), (222, 0), 'arrow'),
        text('0', 20, 'MiddleLeft', '#8ef07a', name='txtNext' + n, tr=rect('center', (276, 0), (80, 40))),
        button('btnUp' + n, (362, 0), (130, 50), 'ui/btn_orange', children=[
            node('img' + n + 'UpPrice', rect('center', (-38, 0), (30, 30)),
                 [image('icons/coin', sliced=False, preserveAspect=True)]),
            text('0', 20, name='txt' + n + 'UpCoins', tr=rect('stretch', (16, 0), (-40, 0))),
        ]),
    ])


def garage():
    colors = []
    for i, c in enumerate(PALETTE):
        colors.append(node('btnColors%d' % i, rect('center', (-360 + i * 80, 10), (66, 66)),
                           [image('ui/btn_grey', color=c, raycast=True),
                            {'type': 'Button', 'interactable': True}],
                           [icon('icons/check', (30, 30), (20, -20), 'imgColorlocked')]))
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [
        node('DragSurface', rect('stretch', size=(0, 0)),
             [image(None, [0, 0, 0, 0], raycast=True),
              {'type': 'DragCamera', 'cr': 'Main Camera', 'cm': 'CameraTour'}]),
        node('TopBar', rect('stretch-top', (0, 0), (0, 84), (0.5, 1)),
             [image(None, [0.03, 0.05, 0.12, 0.75])]),
        round_button('btnBack', (58, -42), 'ui/btn_round_blue', 'icons/arrow_left', 'top-left', 68),
        *wallet(),
        round_button('btnSet', (-58, -42), 'ui/btn_round_blue', 'icons/gear', 'top-right', 68),
        # name and class
        node('CarName', rect('top', (0, -128), (600, 70)), [image('ui/panel_dark', [1, 1, 1, 0.92])], [
            text('Car', 44, name='txtCarName', tr=rect('center', (40, 0), (460, 60))),
            node('imgLevel', rect('center', (-230, 0), (64, 64)),
                 [image('icons/badge_C', sliced=False, preserveAspect=True)]),
        ]),
        # left column
        round_button('btnBonus', (64, 150), 'ui/btn_round_orange', 'icons/wheel', 'left', 80),
        round_button('btnShowSign', (64, 60), 'ui/btn_round_green', 'icons/calendar', 'left', 80),
        round_button('btnRank', (64, -30), 'ui/btn_round_blue', 'icons/leaderboard', 'left', 80),
        round_button('btnLevel', (64, -120), 'ui/btn_round_blue', 'icons/trophy', 'left', 80),
        # right column
        round_button('btnShowSpecial', (-64, 150), 'ui/btn_round_red', 'icons/gift', 'right', 80),
        button('btnGetFree', (-84, 50), (128, 80), 'ui/btn_purple', anchor='right', children=[
            icon('icons/video', (40, 40), (0, 10)),
            text('Free coins', 15, tag='FreeCoin', tr=rect('bottom', (0, 14), (124, 22)))]),
        node('btnRemoveAds', rect('right', (-84, -44), (128, 80)),
             [image('ui/btn_orange', raycast=True), {'type': 'Button', 'interactable': True},
              {'type': 'GoodMono', 'goodid': 18}], [
            text('NO ADS', 20, tr=rect('top', (0, -22), (124, 28))),
            text('', 17, color=GOLD, name='money', tr=rect('bottom', (0, 18), (124, 24)))]),
        # browsing
        round_button('btnPreCar', (240, 20), 'ui/btn_round_blue', 'icons/arrow_left', 'left', 92),
        round_button('btnNextCar', (-240, 20), 'ui/btn_round_blue', 'icons/arrow_right', 'right', 92),
        # lock overlay
        node('objLock', rect('bottom', (0, 196), (420, 150)), [image('ui/panel_dark')], [
            icon('icons/lock', (56, 56), (-150, 30)),
            node('Price', rect('center', (30, 30), (260, 56)), [], [
                node('ConisOrDia', rect('center', (-70, 0), (44, 44)), [], [
                    icon('icons/coin', (44, 44), (0, 0), 'coinIcon')]),
                text('0', 34, 'MiddleLeft', GOLD, name='txtCarCoin',
                     tr=rect('center', (50, 0), (180, 50))),
            ]),
            button('btnBuyCar', (0, -38), (300, 62), 'ui/btn_orange', 'Unlock', 'Unlock', 28),
        ]),
        # bottom bar
        node('imgBottom', rect('bottom', (0, 56), (1180, 100)), [image('ui/panel_dark')], [
            button('btnUp', (-420, 0), (250, 76), 'ui/btn_blue', children=[
                icon('icons/speed', (44, 44), (-84, 0)),
                text('Upgrade', 26, tag='Upgrade', tr=rect('stretch', (24, 0), (-60, 0)))]),
            button('btnColor', (-150, 0), (250, 76), 'ui/btn_purple', children=[
                icon('icons/paint', (44, 44), (-84, 0)),
                text('Paint', 26, tag='Paint', tr=rect('stretch', (24, 0), (-60, 0)))]),
            button('btnNext', (420, 0), (280, 80), 'ui/btn_green', children=[
                text('NEXT', 32, tag='NEXT', tr=rect('stretch', (-20, 0), (-60, 0))),
                icon('icons/arrow_right', (40, 40), (96, 0))]),
        ]),
        # upgrade panel
        panel('imgUp', (0, 170), (900, 320), 'bottom', header='Upgrade', tag='Upgrade',
              children=[node('Rows', rect('stretch', (0, -26), (0, -52)), [],
                             [stat_row(i, *s) for i, s in enumerate(STATS)])], active=False),
        # paint panel
        panel('imgColor', (0, 110), (900, 200), 'bottom', header='Paint', tag='Paint', children=[
            node('Slots', rect('stretch', (0, -10), (0, -52)), [], colors + [
                node('imgColorSelected', rect('center', (0, 0), (80, 80)),
                     [image('ui/frame_selected')], active=False)]),
            button('btnColorInit', (-200, -62), (220, 50), 'ui/btn_grey', 'Original', 'Initial', 22),
            button('btnApplyColor', (160, -62), (300, 50), 'ui/btn_orange', children=[
                icon('icons/coin', (30, 30), (-110, 0)),
                text('1000', 22, tr=rect('center', (-52, 0), (80, 40))),
                text('Unlock', 22, tag='Unlock', tr=rect('center', (60, 0), (150, 40)))]),
        ], active=False),
    ])
    doc = canvas('CarsView', 0, [root], [{'type': 'CarsView', 'carPos': 'CarContainer/CarPos',
                                          'camera': 'Main Camera'}])
    root['active'] = False
    write('CarsView', doc)


# ---------------------------------------------------------------- map select

def booster(name, pos, ico, tag, title, desc_tag, desc, marker, cost=None):
    kids = [icon(ico, (72, 72), (-118, 24)),
            text(title, 22, 'MiddleLeft', tag=tag, tr=rect('center', (44, 52), (230, 34))),
            text(desc, 16, 'UpperLeft', PALE, bold=False, tag=desc_tag, wrap=True,
                 tr=rect('center', (44, 2), (230, 56))),
            ]
    if cost:
        kids.append(node('Cost', rect('bottom', (60, 30), (180, 42)), [image('ui/btn_orange')], [
            icon('icons/coin', (28, 28), (-50, 0)), text(str(cost), 20, tr=rect('center', (16, 0), (100, 36)))]))
    else:
        kids.append(node('Cost', rect('bottom', (60, 30), (180, 42)), [image('ui/btn_purple')], [
            icon('icons/video', (28, 28), (-50, 0)), text('Free', 20, tag='Free', tr=rect('center', (16, 0), (100, 36)))]))
    kids.append(node(marker, rect('bottom-left', (80, 30), (130, 34)), [image('ui/btn_green')],
                     [text('Activated', 17, tag='activated')], active=False))
    return node(name, rect('center', pos, (340, 190)),
                [image('ui/frame_card', raycast=True), {'type': 'Button', 'interactable': True}, RTL],
                kids)


def map_row():
    doc = node('MapRow', rect('top', (0, 0), (700, 70), (0.5, 1)),
               [image('ui/frame_card', raycast=True), {'type': 'Button', 'interactable': True},
                {'type': 'MapSelelct'}, RTL], [
                   node('MapFrame', rect('left', (56, 0), (96, 58)), [image('ui/frame_slot')], [
                       node('mapSprite', rect('center', (0, 0), (52, 52)), [image('MiniMap_0', sliced=False, preserveAspect=True, color=[1, 0.8, 0.45, 1])])]),
                   text('1-1', 24, 'MiddleLeft', name='levelName', tr=rect('left', (250, 0), (260, 50))),
                   text('Classic', 17, 'MiddleLeft', PALE, False, name='sceneName',
                        tr=rect('left', (460, 0), (150, 40))),
                   node('UnLocked', rect('stretch', size=(0, 0)), [], [
                       icon('icons/star_dark', (30, 30), (-180, 0), 'star0', 'right'),
                       icon('icons/star_dark', (30, 30), (-146, 0), 'star1', 'right'),
                       icon('icons/star_dark', (30, 30), (-112, 0), 'star2', 'right'),
                       node('BestTime', rect('right', (-48, 0), (90, 40)), [], [
                           text('00:00.00', 16, color=GOLD, name='txtBestTime',
                                tr=rect('stretch', size=(0, 0)))]),
                   ]),
                   node('Locked', rect('stretch', size=(0, 0)), [], [
                       icon('icons/lock', (36, 36), (-60, 0), 'lock', 'right')], active=False),
               ])
    doc['layer'] = 'UI'
    write('MapRow', doc)


def map_view():
    episodes = []
    for k in range(4):
        episodes.append(button('btnEpisodes%d' % k, (-420 + k * 280, 0), (260, 74), 'ui/tab_off',
                               children=[
                                   node('imgLvBg', rect('stretch', size=(0, 0)), [image('ui/tab_on')]),
                                   text('0%d' % (k + 1), 30, color=WHITE, name='txtLeveNumber',
                                        tr=rect('left', (36, 0), (60, 50))),
                                   text('Episode', 20, 'MiddleLeft', name='txtEpisodeNames', wrap=True,
                                        tr=rect('stretch', (5, 0), (-130, 0))),
                                   icon('icons/lock', (34, 34), (-28, 0), 'imgEpisodeLocked', 'right'),
                               ]))
        episodes[-1]['components'].append(RTL)
    list_panel = panel('imgLevelCotiner', (-150, -60), (760, 470), header='', children=[
        node('levelContainer', rect('top', (0, -66), (700, 380), (0.5, 1)), []),
        node('imgCurrentMap', rect('stretch', size=(10, 10)), [image('ui/frame_selected')], active=False),
    ])
    list_panel['children'][0]['children'][0]['name'] = 'txtEpisodeName'
    exam = panel('imgExam', (-150, -60), (760, 470), header='Episode', children=[
        node('ExamFrame', rect('left', (150, 40), (250, 200)), [image('ui/frame_slot')], [
            node('imgExamMap', rect('center', (0, 0), (180, 180)), [image('MiniMap_0', sliced=False, preserveAspect=True)]),
            icon('icons/trophy', (56, 56), (-34, 34), anchor='bottom-right')]),
        text('Exam', 28, 'MiddleLeft', ORANGE, name='txtLevelName', tr=rect('center', (140, 150), (420, 44))),
        text('', 17, 'UpperLeft', PALE, False, name='txtExemDes', wrap=True, tr=rect('center', (140, 60), (420, 120))),
        text('', 17, 'UpperLeft', WHITE, False, name='txtDes', wrap=True, tr=rect('center', (140, -40), (420, 70))),
        node('Price', rect('bottom', (-160, 50), (200, 56)), [image('ui/panel_dark')], [
            node('imgPrize', rect('center', (-60, 0), (40, 40)), [image('icons/diamond', sliced=False, preserveAspect=True)]),
            text('0', 28, color=GOLD, name='txtPrize', tr=rect('center', (30, 0), (120, 44)))]),
        button('btnExam', (120, 50), (300, 70), 'ui/btn_orange', 'Unlock episode', 'Unlock_Episode', 24, 'bottom'),
        round_button('btnClose', (-30, -30), 'ui/btn_round_red', 'icons/close', 'top-right', 56),
    ], active=False)
    exam['children'][0]['children'][0]['name'] = 'txtExamName'
    boosters = panel('imgGameConfig', (-150, -60), (760, 470), header='', children=[
        booster('btnDoubleReward', (-180, 85), 'icons/coin', 'Double_Rewards', 'Double rewards',
                'Double_the_rewards_you_get_in_the_game', 'Double the rewards', 'txtActiveDoubleCoins'),
        booster('btnFreeNos', (180, 85), 'icons/nitro', 'Free_nos', 'Free nitro',
                'Nitrogen_full_in_the_game', 'Full nitro', 'txtFreeNos'),
        booster('btnUpCar', (-180, -115), 'icons/speed', 'Retrofit_kit', 'Tuning kit',
                'Upgrade_your_cars_performance', 'Upgrade', 'txtUpCar'),
        booster('btnDoubleNosTime', (180, -115), 'icons/nitro', 'Additional_nitrogen_tank', 'Extra nitro tank',
                'Increase_your_nitrogen_capacity', 'More nitro', 'txtDoubleNosTime', 800),
    ], active=False)
    boosters['children'][0]['children'][0]['name'] = 'txtBoosterMap'
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [
        node('Backdrop', rect('stretch', size=(0, 0)), [image(None, [0.04, 0.06, 0.13, 0.92], raycast=True)]),
        node('TopBar', rect('stretch-top', (0, 0), (0, 84), (0.5, 1)), [image(None, [0.03, 0.05, 0.12, 0.9])]),
        round_button('btnBack', (58, -42), 'ui/btn_round_blue', 'icons/arrow_left', 'top-left', 68),
        *wallet(),
        round_button('btnRank', (-58, -42), 'ui/btn_round_blue', 'icons/leaderboard', 'top-right', 68),
        node('imgScale', rect('stretch', (0, -40), (0, -80)), [], [
            node('mapContainer', rect('top', (0, -50), (1160, 80)), [], episodes + [
                node('imgCurrentEpisode', rect('stretch', size=(12, 12)), [image('ui/frame_selected')])]),
            list_panel,
            node('LevelCotinerHide', rect('center', (-150, -760), (10, 10)), []),
            node('Side', rect('right', (-190, -60), (300, 470)), [image('ui/panel_dark')], [
                button('btnGetFree', (0, 150), (240, 80), 'ui/btn_purple', children=[
                    icon('icons/video', (40, 40), (-80, 0)),
                    text('Free coins', 20, tag='FreeCoin', tr=rect('stretch', (24, 0), (-70, 0)))]),
                button('btnNext', (0, 40), (240, 80), 'ui/btn_blue', children=[
                    icon('icons/nitro', (40, 40), (-80, 0)),
                    text('Boosters', 20, tag='Retrofit_kit', tr=rect('stretch', (24, 0), (-70, 0)))]),
                button('btnPlay', (0, -120), (260, 110), 'ui/btn_green', children=[
                    icon('icons/play', (48, 48), (-80, 0)),
                    text('START', 34, tag='START', tr=rect('stretch', (30, 0), (-80, 0)))]),
            ]),
            exam,
            boosters,
        ]),
    ])
    # Map and exam pictures by picture index: the race scenes' track outlines.
    pictures = ['MiniMap_0', 'MiniMap_1', 'MiniMap_2']
    doc = canvas('MapView', 2, [root], [{'type': 'MapView', 'selectMap': 'MapRow', 'rowHeight': 76,
                                         'carContatiner': 'CarContainer', 'mapSprites': pictures,
                                         'examMapSprites': pictures}])
    root['active'] = False
    write('MapView', doc)


if __name__ == '__main__':
    menu()
    garage()
    map_row()
    map_view()
