#!/usr/bin/env python3
"""Writes the templates of the panels around a race and the front end's small panels into
assets/templates/: pause (with the out-of-nitro page), results, settings, the photo mode,
the quit and more-games dialog, the promoted-game card, the double-reward offer, the rate
prompt, and the race's message window. The layout is on the 1280x720 reference canvas with
3 % safe margins, in the front end's style. Run from anywhere; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from frontend import (WHITE, PALE, ORANGE, GOLD, rect, node, image, text, icon, button,  # noqa: E402
                      panel, round_button, canvas, write)

MX, MY = 38, 22  # safe margins
DIM = [0.01, 0.02, 0.06, 0.62]
COVER = [0.02, 0.03, 0.08, 0.72]

# (language key, flag sprite, native name), in LanguageType order.
LANGUAGES = [('English', 'flag_english', 'English'), ('Chinese', 'flag_chinese', '中文'),
             ('French', 'flag_french', 'Français'), ('Spainish', 'flag_spanish', 'Español'),
             ('Portuguese', 'flag_portuguese', 'Português'), ('German', 'flag_german', 'Deutsch'),
             ('Russian', 'flag_russian', 'Русский'), ('Arabic', 'flag_arabic', 'العربية'),
             ('Japanese', 'flag_japanese', '日本語'), ('Korean', 'flag_korean', '한국어')]


def label(name, s, size, pos, box, anchor='center', align='MiddleCenter', color=WHITE,
          tag=None, active=True, bold=True, wrap=False):
    n = text(s, size, align, color, bold=bold, tag=tag, name=name, tr=rect(anchor, pos, box),
             wrap=wrap)
    if not active:
        n['active'] = False
    return n


def dim(alpha=None):
    colour = list(DIM) if alpha is None else DIM[:3] + [alpha]
    return node('Dim', rect('stretch', size=(0, 0)), [image(None, colour, raycast=True)])


def slider(name, pos, width, value=0.8):
    """A volume slider: the bar, its orange fill and the round knob."""
    return node(name, rect('center', pos, (width, 30)),
                [image('ui/bar_bg', raycast=True),
                 {'type': 'Slider', 'value': value, 'fillRect': 'Fill', 'handleRect': 'Handle'}], [
                    node('Fill Area', rect('stretch', size=(-8, -8)), [], [
                        node('Fill', {'type': 'RectTransform', 'anchorMin': [0, 0],
                                      'anchorMax': [value, 1], 'anchoredPosition': [0, 0],
                                      'sizeDelta': [0, 0]},
                             [image('ui/bar_fill_orange')])]),
                    node('Handle Slide Area', rect('stretch', size=(-24, 0)), [], [
                        node('Handle', {'type': 'RectTransform', 'anchorMin': [value, 0],
                                        'anchorMax': [value, 1], 'anchoredPosition': [0, 0],
                                        'sizeDelta': [44, 18]},
                             [image('ui/slider_knob', sliced=False, preserveAspect=True)])]),
                ])


def choice(name, pos, ico, caption, tag):
    """One of two option cards (control scheme, camera): an icon over its caption."""
    return button(name, pos, (200, 118), 'ui/frame_card', children=[
        icon(ico, (64, 64), (0, 14)),
        label('caption', caption, 20, (0, -38), (190, 30), tag=tag)])


def cover(name, pos):
    """Dims the option that is not chosen; the views move it onto that card."""
    return node(name, rect('center', pos, (200, 118)), [image('ui/panel_dark', COVER)])


def settings_body(with_extras):
    """Controls, camera and the two volumes; the front end's page adds the language flags
    and the tutorial."""
    left, right = -232, 232
    kids = [
        label('capControls', 'Controls', 22, (left, 178), (420, 32), tag='Controls',
              color=ORANGE),
        choice('btnGray', (left - 108, 100), 'race/race_tilt', 'Tilt', 'Tilt'),
        choice('btnArrow', (left + 108, 100), 'race/race_arrows', 'Buttons', 'Arrows'),
        cover('imgNoSet0', (left + 108, 100)),
        label('capCamera', 'Camera', 22, (left, 8), (420, 32), tag='Camera', color=ORANGE),
        choice('btnInCar', (left - 108, -70), 'race/race_camera', 'Chase', 'Chase_view'),
        choice('btnOutCar', (left + 108, -70), 'icons/speed', 'Cockpit', 'Cockpit_view'),
        cover('imgNoSet1', (left + 108, -70)),
        node('MusicRow', rect('center', (right, 150), (430, 64)), [], [
            icon('icons/music', (44, 44), (-186, 0)),
            label('capMusic', 'Music', 20, (-88, 14), (130, 28), align='MiddleLeft', tag='Music'),
            slider('musicSlider', (46, -14), 300)]),
        node('SoundRow', rect('center', (right, 70), (430, 64)), [], [
            icon('icons/sound_on', (44, 44), (-186, 0)),
            label('capSound', 'Sound', 20, (-88, 14), (130, 28), align='MiddleLeft', tag='Sound'),
            slider('soundSlider', (46, -14), 300)]),
    ]
    if with_extras:
        flags = []
        for i, (key, flag, native) in enumerate(LANGUAGES):
            col, row = i % 5, i // 5
            flags.append(button('btnLg' + key, (-168 + col * 84, -10 - row * 62), (76, 54),
                                'ui/btn_grey', children=[
                                    node('flag', rect('center', (0, 0), (56, 38)),
                                         [image('flags/' + flag, sliced=False)])]))
        kids += [
            node('LanguageRow', rect('center', (right, -64), (430, 180)), [], [
                label('capLanguage', 'Language', 22, (0, 62), (420, 32), tag='Language',
                      color=ORANGE),
                label('txtLanguage', 'English', 18, (0, 36), (420, 24), color=PALE, bold=False),
                *flags,
                node('imgLanguage', rect('center', (-168, -10), (86, 64)),
                     [image('ui/frame_selected')]),
            ]),
            button('btnTutorial', (right, -214), (300, 70), 'ui/btn_blue', children=[
                icon('icons/play', (36, 36), (-112, 0)),
                label('caption', 'Tutorial', 24, (20, 0), (220, 44), tag='Tutorial')]),
        ]
    return kids


def set_view():
    page = panel('imgSet', (0, -8), (1000, 600), header='Settings', tag='Setting', children=[
        node('Divider', rect('center', (0, -20), (4, 470)), [image('ui/divider', [1, 1, 1, 0.3])]),
        *settings_body(True),
        round_button('btnClose', (-34, -26), 'ui/btn_round_red', 'icons/close', 'top-right', 64),
    ])
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [dim(), page], active=False)
    write('SetView', canvas('SetView', 8, [root], [{'type': 'SetView'}]))


def nos_good(name, x, count, price):
    """One of the out-of-nitro page's three nitro goods: a fixed buy button."""
    return node(name, rect('center', (x, 40), (200, 236)),
                [image('ui/frame_card'), {'type': 'GoodMono', 'tusi': True}], [
                    node('glow', rect('center', (0, 44), (130, 130)),
                         [image('ui/frame_slot', [1, 1, 1, 0.55])]),
                    node('Img', rect('center', (0, 44), (104, 104)),
                         [image('icons/nitro', sliced=False, preserveAspect=True)]),
                    node('infoGet', rect('center', (0, -34), (190, 36)), [], [
                        icon('icons/nitro', (28, 28), (-50, 0), 'imgGetType'),
                        label('txtInfoGet', 'x%d' % count, 26, (16, 0), (110, 34),
                              align='MiddleLeft', color=GOLD)]),
                    node('btnClick', rect('bottom', (0, 36), (172, 56)),
                         [image('ui/btn_green', raycast=True),
                          {'type': 'Button', 'interactable': True}], [
                             label('money', price, 24, (0, 0), (160, 44))]),
                ])


def pause_view():
    page = panel('imgPause', (0, 0), (560, 430), header='Pause', tag='pause', children=[
        button('btnResume', (0, 80), (380, 96), 'ui/btn_green', label='Resume', tag='Resume',
               fsize=32, children=[icon('icons/play', (44, 44), (-150, 0), name='ico')]),
        button('btnRestart', (0, -28), (380, 88), 'ui/btn_blue', label='Restart', tag='Restart',
               fsize=30),
        button('btnMenu', (0, -132), (380, 88), 'ui/btn_orange', label='MENU', tag='MENU',
               fsize=30, children=[icon('icons/home', (40, 40), (-150, 0), name='ico')]),
        round_button('btnSet', (-40, -30), 'ui/btn_round_blue', 'icons/gear', 'top-right', 60),
    ])
    offers = [
        button('btnGetFreeNos', (-150, -138), (280, 82), 'ui/btn_purple', children=[
            icon('icons/video', (40, 40), (-100, 10)),
            label('caption', 'Free nitro', 20, (18, 12), (190, 30), tag='Free_nos'),
            node('Reward', rect('center', (18, -18), (190, 28)), [], [
                icon('icons/nitro', (24, 24), (-24, 0)),
                label('amount', '+3', 20, (14, 0), (60, 28), color=GOLD)])]),
        button('btnGetFreeCoins', (150, -138), (280, 82), 'ui/btn_purple', children=[
            icon('icons/video', (40, 40), (-100, 10)),
            label('caption', 'Free coins', 20, (18, 12), (190, 30), tag='FreeCoin'),
            node('Reward', rect('center', (18, -18), (190, 28)), [], [
                icon('icons/coin', (24, 24), (-40, 0)),
                label('amount', '+5000', 20, (14, 0), (90, 28), color=GOLD)])]),
    ]
    nos = panel('imgNos', (0, 0), (760, 560), header='Nitro', tag='Nos',
                header_sprite='ui/panel_header_blue', children=[
                    label('txtNoNos', 'Out of nitro!', 24, (0, 196), (700, 34), color=ORANGE,
                          tag='Out_of_nitro'),
                    nos_good('btnNos1', -240, 30, '$0.99'),
                    nos_good('btnNos2', 0, 75, '$1.99'),
                    nos_good('btnNos3', 240, 150, '$3.99'),
                    *offers,
                    button('btnNosResume', (0, -226), (300, 70), 'ui/btn_green', label='Resume',
                           tag='Resume', fsize=28,
                           children=[icon('icons/play', (34, 34), (-118, 0), name='ico')]),
                ], active=False)
    count = node('Count', rect('center', (0, 40), (200, 250)), [], [
        node(str(i), rect('center', (0, 0), (160, 200)),
             [image('race/count_%d' % i, sliced=False, preserveAspect=True)], active=False)
        for i in (1, 2, 3)], active=False)
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [dim(0.6), page, nos, count],
                active=False)
    write('PauseView', canvas('PauseView', 7, [root], [{'type': 'PauseView'}]))


def over_view():
    banner = node('imgWinOrLose', rect('center', (0, 90), (760, 190)), [], [
        node('imgBanner', rect('stretch', size=(0, 0)), [image('ui/banner_win')], [
            label('txtBanner', 'Passed', 64, (0, 10), (600, 100), tag=None)]),
    ])
    nxt = button('btnNext', (0, MY + 70), (300, 96), 'ui/btn_green', label='NEXT', tag='NEXT',
                 fsize=34, anchor='bottom', active=False)
    rows = []
    for i in range(8):
        bg = [1, 1, 1, 0.0] if i % 2 == 0 else [1, 1, 1, 0.07]
        rows.append(node('Row%d' % i, rect('top', (0, -24 - 48 * i), (600, 46)),
                         [image(None, bg)], [
                             label('rank', str(i + 1), 26, (-270, 0), (50, 44)),
                             label('playername', 'Racer', 22, (-130, 0), (220, 44),
                                   align='MiddleLeft'),
                             label('carname', 'Car', 20, (70, 0), (150, 44), align='MiddleLeft',
                                   color=PALE),
                             node('carrate', rect('center', (160, 0), (40, 40)),
                                  [image('icons/badge_C', sliced=False, preserveAspect=True)]),
                             label('time', '00:00:00', 22, (245, 0), (120, 44),
                                   align='MiddleRight'),
                         ]))
    ranking = node('Ranking', rect('left', (24 + 300, -10), (600, 400)),
                   [image('ui/panel_dark', color=[1, 1, 1, 0.6])], rows)
    stars = [node('star%d' % i, rect('center', (-80 + 80 * i, 0), (72, 72)),
                  [image('icons/star', sliced=False, preserveAspect=True)]) for i in range(3)]
    star_slots = [node('slot%d' % i, rect('center', (-80 + 80 * i, 0), (64, 64)),
                       [image('icons/star_dark', sliced=False, preserveAspect=True)])
                  for i in range(3)]

    def prize_row(name, caption, tag, amount, y, ico='icons/coin'):
        return node(name, rect('top', (0, y), (340, 40)), [image('ui/panel_light',
                                                              color=[1, 1, 1, 0.1])], [
            label('caption', caption, 22, (-60, 0), (200, 40), align='MiddleLeft', tag=tag),
            icon(ico, (30, 30), (70, 0)),
            label(amount, '+0', 24, (126, 0), (100, 40), align='MiddleRight', color=GOLD),
        ])
    prize = node('Prize', rect('bottom', (0, 14), (360, 210), (0.5, 0)), [], [
        label('txtFirstPass', 'Passed', 26, (0, -14), (340, 32), anchor='top', color=WHITE),
        prize_row('rowFirstPass', 'First win', 'First_Pass', 'txtFirstPassPrize', -50),
        prize_row('rowStar', 'Stars', 'Star_prize', 'txtStarPrize', -92, 'icons/star'),
        prize_row('rowRecord', 'New record', 'New_Recond', 'txtRecondPrize', -134),
        node('rowTotal', rect('bottom', (0, 4), (340, 48), (0.5, 0)),
             [image('ui/panel_header_orange')], [
                 icon('icons/coin', (36, 36), (-130, 0)),
                 label('txtAllRecond', '0', 30, (30, 0), (220, 44), align='MiddleRight'),
             ]),
    ])
    summary = node('Summary', rect('right', (-24 - 190, -10), (380, 400)),
                   [image('ui/panel_dark', color=[1, 1, 1, 0.6])], [
                       node('imgRank', rect('top', (-120, -56), (80, 80)),
                            [image('icons/medal_1', sliced=False, preserveAspect=True)]),
                       label('txtRank', '1', 64, (-30, -56), (90, 90), anchor='top'),
                       label('txtTime', '00:00:00', 30, (90, -56), (150, 50), anchor='top',
                             color=GOLD),
                       node('Stars', rect('top', (0, -140), (260, 80)), [],
                            star_slots + stars),
                       node('BestBox', rect('top', (0, -196), (360, 34)), [], [
                           icon('icons/trophy', (26, 26), (-160, 0)),
                           label('txtBestTime', '00:00:00', 22, (-70, 0), (140, 32),
                                 color=PALE),
                           {'name': 'txttime', 'layer': 'UI',
                            'transform': rect('center', (80, 0), (160, 32)),
                            'components': [{'type': 'Text', 'text': '', 'fontSize': 22,
                                            'alignment': 'MiddleCenter', 'color': WHITE,
                                            'raycastTarget': False, 'fontStyle': 'Bold',
                                            'horizontalOverflow': 'Overflow',
                                            'richText': True}],
                            'children': []},
                       ]),
                       prize,
                   ])
    free = button('btnGetFreeCoins', (0, 48), (260, 92), 'ui/btn_purple', anchor='bottom',
                  active=False, children=[
                      icon('icons/video', (44, 44), (-90, 10)),
                      label('txtFree', 'Free coins', 22, (24, 14), (170, 30), tag=None),
                      node('Reward', rect('center', (24, -18), (170, 30)), [], [
                          icon('icons/coin', (26, 26), (-36, 0), 'imgFree'),
                          label('txtFreeAmount', '+5000', 22, (18, 0), (90, 30), color=GOLD)]),
                  ])
    bottom = node('bottom', rect('stretch-bottom', (0, MY + 6), (0, 96), (0.5, 0)), [], [
        button('btnRunAgain', (-300, 48), (260, 92), 'ui/btn_blue', label='Run again',
               tag='Run_Again', fsize=28, anchor='bottom', active=False),
        button('btnContinue', (300, 48), (260, 92), 'ui/btn_green', label='Continue',
               tag='Continue', fsize=28, anchor='bottom', active=False),
        free,
    ])
    settlement = node('imgSettlement', rect('stretch', size=(0, 0)), [], [
        node('Header', rect('top', (0, -MY - 34), (420, 64)), [image('ui/panel_header_orange')],
             [text('Results', 34, tag='Result')]),
        ranking, summary, bottom,
    ], active=False)
    # Keys and a controller reach Next, then Continue, while the results show.
    nav = {'type': 'MenuNavigation', 'firstButtons': ['btnNext', 'btnContinue']}
    root = node('UIRoot', rect('stretch', size=(0, 0)), [nav], [dim(0.55), banner, settlement, nxt],
                active=False)
    write('OverView', canvas('OverView', 6, [root], [{'type': 'OverView', 'Rate': 'RatePanel',
                                                     'Reward': 'RewardPanel'}]))


def reward_panel():
    box = panel('TanKuang', (0, 10), (560, 380), header='Double rewards', tag='Double_Rewards',
                children=[
                    node('Coins', rect('center', (0, 62), (420, 110)), [], [
                        icon('icons/coin', (92, 92), (-120, 0)),
                        label('txtDouble', 'x2', 60, (30, 4), (120, 80), color=GOLD),
                        label('txtAmount', '+0', 30, (150, 0), (150, 50), color=WHITE)]),
                    label('txtInfo', 'Watch an ad to get rewards', 20, (0, -18), (520, 56),
                          color=PALE, tag='Watch_Ad_to_get_rewards', bold=False, wrap=True),
                    button('btnGet', (100, -116), (250, 80), 'ui/btn_purple', children=[
                        icon('icons/video', (40, 40), (-82, 0)),
                        label('caption', 'Get', 26, (22, 0), (160, 44), tag='Get')]),
                    button('btnCanel', (-150, -116), (170, 70), 'ui/btn_grey', label='Cancel',
                           tag='Cancel', fsize=22),
                ])
    doc = node('RewardPanel', rect('stretch', size=(0, 0)), [{'type': 'RewardPanel'}], [
        node('img', rect('stretch', size=(0, 0)), [image(None, [0, 0, 0, 0], raycast=True)]),
        box])
    box['active'] = False
    write('RewardPanel', doc)


def rate_panel():
    stars = [icon('icons/star', (64, 64), (-136 + 68 * i, 56), 'star%d' % i) for i in range(5)]
    box = panel('Box', (0, 10), (560, 360), header='Rate us', tag='Rate_us', children=[
        *stars,
        label('txtRate', 'Rate us 5 stars if you like this game', 22, (0, -28), (520, 60),
              tag='Rate_us_5_stars_if_you_like_this_game', wrap=True),
        button('btnRate', (100, -114), (250, 76), 'ui/btn_orange', children=[
            icon('icons/star', (36, 36), (-84, 0)),
            label('caption', 'OK', 26, (20, 0), (170, 44), tag='OK')]),
        button('btnCanel', (-150, -114), (170, 70), 'ui/btn_grey', label='Cancel', tag='Cancel',
               fsize=22),
    ])
    doc = node('RatePanel', rect('stretch', size=(0, 0)), [{'type': 'RatePanel'}], [
        node('img', rect('stretch', size=(0, 0)), [image(None, [0, 0, 0, 0.69], raycast=True)]),
        box])
    write('RatePanel', doc)


def game_card(name, x, picture, title):
    return button(name, (x, 24), (250, 240), 'ui/frame_card', children=[
        node('pic', rect('top', (0, -74), (226, 128)), [image(picture, sliced=False)]),
        label('name', title, 22, (0, -40), (230, 30), anchor='center'),
        node('Get', rect('bottom', (0, 24), (200, 40)), [image('ui/btn_green')], [
            icon('icons/cart', (26, 26), (-70, 0)),
            label('caption', 'Download', 18, (16, 0), (150, 34), tag='Download')]),
    ])


def share_view():
    box = panel('Box', (0, 0), (640, 470), header='QUIT', children=[
        # Without Yes and No (more games) the cards move down into the middle.
        node('Games', rect('center', (0, 0), (600, 370)), [], [
            game_card('btnGame1', -140, 'MapPicture_1', 'Drift Kings'),
            game_card('btnGame2', 140, 'MapPicture_2', 'Rally Heroes'),
            label('txtAlso', 'You may also like', 18, (0, 164), (560, 28), color=PALE,
                  bold=False, tag='Message_You_may_also_like')]),
        button('btnNo', (-150, -176), (230, 76), 'ui/btn_green', label='Cancel', tag='Cancel',
               fsize=26),
        button('btnYes', (150, -176), (230, 76), 'ui/btn_red', label='Exit', tag='Exit',
               fsize=26),
        round_button('btnClose', (-30, -26), 'ui/btn_round_red', 'icons/close', 'top-right', 60),
    ])
    box['children'][0]['children'][0]['name'] = 'txtTitle'
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [dim(), box], active=False)
    write('ShareView', canvas('ShareView', 8, [root], [{'type': 'ShareView'}]))


def popularize_view():
    card = panel('Card', (0, 0), (640, 480), header='You may also like',
                 tag='Message_You_may_also_like', children=[
                     node('TGXc', rect('top', (0, -76 - 130), (580, 260)),
                          [image('MapPicture_0', sliced=False)]),
                     node('IconFrame', rect('bottom-left', (84, 80), (110, 110)),
                          [image('ui/frame_slot')], [
                              node('TGIcon', rect('center', (0, 0), (92, 92)),
                                   [image('MiniMap_0', sliced=False, preserveAspect=True)])]),
                     label('txtTgName', 'Drift Kings', 30, (-60, 100), (300, 44),
                           anchor='bottom', align='MiddleLeft'),
                     button('btnGame3', (-150, 60), (240, 80), 'ui/btn_green', anchor='bottom-right',
                            children=[icon('icons/cart', (36, 36), (-80, 0)),
                                      label('caption', 'Download', 22, (20, 0), (170, 40),
                                            tag='Download')]),
                     round_button('btnClose', (-30, -26), 'ui/btn_round_red', 'icons/close',
                                  'top-right', 60),
                 ])
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [dim(), card], active=False)
    write('PopularizeView', canvas('PopularizeView', 8, [root], [{
        'type': 'PopularizeView',
        'icons': ['MiniMap_1', 'MiniMap_0', 'MiniMap_2'],
        'xcs': ['MapPicture_1', 'MapPicture_0', 'MapPicture_2'],
        'tgNane': ['Drift Kings', 'Nitro Streets', 'Rally Heroes']}]))


def jie_tu():
    """The photo mode: the left half flies the camera with a stick under the finger, the
    right half turns it; Continue and the shutter at the top."""
    stick = node('Joystick', rect('bottom-left', (MX + 150, MY + 150), (220, 220)),
                 [image('ui/frame_slot', [1, 1, 1, 0.35])], [
                     node('Knob', rect('center', (0, 0), (96, 96)),
                          [image('ui/btn_round_blue', sliced=False, color=[1, 1, 1, 0.85])],
                          [icon('icons/arrow_up', (40, 40))])], active=False)
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [
        node('MoveArea', rect('stretch-left', (0, 0), (640, 0), (0, 0.5)),
             [image(None, [0, 0, 0, 0], raycast=True), {'type': 'TouchMove'}], [stick]),
        node('LookArea', rect('stretch-right', (0, 0), (640, 0), (1, 0.5)),
             [image(None, [0, 0, 0, 0], raycast=True), {'type': 'TouchRotate'}]),
        node('Frame', rect('stretch', size=(-2 * MX, -2 * MY)),
             [image('ui/frame_selected', [1, 1, 1, 0.35])]),
        node('TopBar', rect('stretch-top', (0, 0), (0, 92), (0.5, 1)),
             [image(None, [0.02, 0.03, 0.08, 0.55])], [
                 label('txtTitle', 'Photo mode', 28, (MX + 130, -46), (260, 44), anchor='top-left',
                       align='MiddleLeft', tag='Photo_mode'),
                 label('txtHelp', 'WASD / stick: fly   drag / mouse: look   Q E: down, up', 16,
                       (0, -46), (560, 30), anchor='top', color=PALE, bold=False,
                       tag='Photo_mode_help'),
             ]),
        button('btnShot', (-MX - 230, -MY - 46), (96, 80), 'ui/btn_orange', anchor='top-right',
               ico='race/race_screenshot', icosize=(60, 60)),
        button('btnContinue', (-MX - 90, -MY - 46), (170, 80), 'ui/btn_green', anchor='top-right',
               children=[label('caption', 'Continue', 22, (0, 0), (160, 44), tag='Continue')]),
    ])
    write('JieTu', canvas('JieTu', 9, [root], [{'type': 'JieTu', 'moveSpeed': 0.3,
                                                 'sensitivityR': 0.2}]))


def race_messages():
    doc = canvas('RaceMessages', 10, [{'template': 'MessageWindow'}],
                 [{'type': 'MessageWindowHost'}])
    write('RaceMessages', doc)


if __name__ == '__main__':
    pause_view()
    over_view()
    set_view()
    reward_panel()
    rate_panel()
    share_view()
    popularize_view()
    jie_tu()
    race_messages()
