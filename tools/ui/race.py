#!/usr/bin/env python3
"""Writes the race's screen templates (the HUD, the race buttons) into
assets/templates/. The layout is on the 1280x720 reference canvas with 3 % safe margins:
rank at the top left, lap and clock at the top right, speed, nitro tank and bottles at the
bottom right. Run from anywhere; the outputs are committed."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from frontend import (WHITE, PALE, ORANGE, GOLD, rect, node, image, text, icon,  # noqa: E402
                      canvas, write)

MX, MY = 38, 22  # safe margins
SHADOW = '#000000b0'


def label(name, s, size, pos, box, anchor='center', align='MiddleCenter', color=WHITE,
          tag=None, active=True):
    n = text(s, size, align, color, tag=tag, name=name, tr=rect(anchor, pos, box))
    if not active:
        n['active'] = False
    return n


def digits(name, places, size, pos, advance, anchor='center', color=WHITE, zeros=False,
           active=True):
    """A HudDigits read-out: `places` digit places `advance` apart, each with ten
    pre-shaped labels, centred on pos."""
    width = places * advance
    kids = []
    for p in range(places):
        x = -width / 2 + advance * (p + 0.5)
        glyphs = [text(str(d), size, 'MiddleCenter', color, name=str(d),
                       tr=rect('center', (0, 0), (advance + 8, size * 1.3))) for d in range(10)]
        kids.append(node(str(p), rect('center', (x, 0), (advance, size * 1.3)), [], glyphs))
    n = node(name, rect(anchor, pos, (width, size * 1.3)),
             [{'type': 'HudDigits', 'zeros': zeros}], kids)
    if not active:
        n['active'] = False
    return n


def name_tag(i):
    """One rival's floating tag: the name and, at its right, the distance in metres."""
    rec = node('imgRec', rect('bottom-left', (0, 0), (196, 36)), [], [
        node('Plate', rect('stretch', size=(0, 0)),
             [image('ui/panel_dark', color=[1, 1, 1, 0.8])], [
                 node('Accent', rect('left', (4, 0), (5, 26)),
                      [image(None, [1.0, 0.42, 0.36, 1.0])]),
                 label('txtRacerName', 'Racer', 19, (-28, 0), (124, 32), align='MiddleLeft'),
                 digits('txtdis', 3, 17, (50, 0), 10, color=PALE),
                 label('unit', 'm', 15, (78, -1), (18, 22), align='MiddleLeft', color=PALE)]),
    ], active=False)
    return node('Tag%d' % i, rect('stretch', size=(0, 0)),
                [{'type': 'UIFollowTarget', 'offset': [0, 2.3, 0], 'lerpSpeed': 14,
                  'showDistance': 150}], [rec])


def mini_map():
    """The mini-map at the top right, under the lap box: the street picture and, made at
    run time, the raced layout and the racers' markers."""
    return node('MiniMap', rect('top-right', (-MX - 85, -MY - 136 - 85), (170, 170)),
                [image('race/hud_panel', color=[1, 1, 1, 0.8]), {'type': 'MiniMap'}], [
                    node('map', rect('center', (0, 0), (158, 158)),
                         [image('MiniMap_0', sliced=False, color=[1, 1, 1, 0.85])]),
                ])


def game_info_view():
    rank = node('RankBox', rect('top-left', (MX + 120, -MY - 58), (240, 116)),
                [image('race/hud_panel', color=[1, 1, 1, 0.92])], [
                    node('Accent', rect('stretch-bottom', (0, 0), (0, 6), (0.5, 0)),
                         [image('ui/panel_header_orange', sliced=True)]),
                    label('posCaption', 'POS', 17, (-83, 42), (66, 22), align='MiddleLeft', color=ORANGE,
                          tag='Hud_position'),
                    digits('digRank', 1, 84, (-16, 2), 56),
                    label('txtCarsNum', '/8', 40, (66, -8), (100, 56), align='MiddleLeft',
                          color=PALE),
                ])
    lap = node('LapBox', rect('top-right', (-MX - 130, -MY - 64), (260, 128)),
               [image('race/hud_panel', color=[1, 1, 1, 0.92])], [
                   label('lapCaption', 'LAP', 20, (-84, 28), (76, 30), align='MiddleLeft', color=ORANGE,
                         tag='Hud_lap'),
                   label('txtLap', '1', 50, (-8, 26), (80, 60), align='MiddleRight'),
                   label('txtLapNum', '/3', 34, (78, 22), (90, 50), align='MiddleLeft',
                         color=PALE),
                   digits('digMinute', 2, 30, (-62, -30), 20, zeros=True, color=GOLD),
                   label('colon1', ':', 30, (-32, -28), (20, 40), color=GOLD),
                   digits('digSecond', 2, 30, (-2, -30), 20, zeros=True, color=GOLD),
                   label('colon2', '.', 30, (26, -30), (20, 40), color=GOLD),
                   digits('digMilliSecond', 2, 30, (56, -30), 20, zeros=True, color=GOLD),
                   label('txtOneStar', '00:00:00', 22, (0, -78), (200, 30), color=ORANGE,
                         active=False),
               ])
    # Speed cluster at the bottom centre, between the thumbs.
    speed = node('SpeedBox', rect('bottom', (0, MY + 74), (300, 148)),
                 [image('race/hud_panel', color=[1, 1, 1, 0.85])], [
                     digits('digCurrentSpeed', 3, 80, (-22, 20), 50),
                     label('kmh', 'km/h', 24, (108, 4), (78, 30), align='MiddleLeft',
                           color=PALE, tag='Hud_kmh'),
                     # The nitro tank along the bottom, the bottle boost above it.
                     icon('icons/nitro', (22, 22), (-140, -52), name='tankIcon'),
                     node('FuelBg', rect('bottom', (10, 18), (250, 18)), [image('ui/bar_bg')], [
                         node('imgFuel', rect('stretch', size=(-4, -4)),
                              [image('ui/bar_fill_blue', sliced=False, imageType='Filled',
                                     fillMethod='Horizontal', fillAmount=1.0)]),
                     ]),
                     node('NosTimeBg', rect('bottom', (10, 40), (250, 8)), [image('ui/bar_bg')], [
                         node('imgNostime', rect('stretch', size=(-2, -2)),
                              [image('ui/bar_fill_orange', sliced=False, imageType='Filled',
                                     fillMethod='Horizontal', fillAmount=0.0)]),
                     ]),
                 ])
    # The bottle button sits above the right thumb's buttons, clear of both schemes.
    bottle = node('btnUseFull', rect('bottom-right', (-MX - 242, MY + 218), (104, 104)),
                  [image('ui/btn_round_orange', sliced=False, raycast=True,
                         color=[1, 1, 1, 0.9]),
                   {'type': 'Button', 'interactable': True}], [
                      node('FullAAni', rect('stretch', size=(16, 16)),
                           [image('ui/btn_round_orange', sliced=False,
                                  color=[1, 0.85, 0.4, 0.45])], active=False),
                      icon('icons/nitro', (60, 60), (0, 4), name='bottleIcon'),
                      node('NosCount', rect('bottom-right', (-4, 10), (60, 32)),
                           [image('ui/panel_dark')], [
                               label('txtNos', 'X0', 22, (0, 0), (60, 32), color=GOLD)]),
                  ])
    nitro_ready = node('NitroReady', rect('bottom', (0, MY + 168), (220, 30)),
                       [image('ui/panel_header_blue')], [
                           icon('icons/nitro', (24, 24), (-86, 0)),
                           label('nitroText', 'NITRO', 20, (10, 0), (160, 30), tag='Nos')],
                       active=False)
    wrong = node('imgNixing', rect('top', (0, -MY - 226), (400, 88)),
                 [image('ui/btn_red', color=[1, 1, 1, 0.92])], [
                     icon('icons/warning', (60, 60), (-162, 0)),
                     icon('icons/arrow_down', (44, 44), (162, 0)),
                     label('txtNixing', 'WRONG WAY', 34, (0, 0), (270, 70), tag='Wrong_way'),
                 ], active=False)
    # Right to left, the box reads icon, caption, count, unit from the right; the count's
    # digits keep their order.
    elim = node('EliminationBox', rect('top', (0, -MY - 40), (290, 72)),
                [image('race/hud_panel', color=[1, 1, 1, 0.92]),
                 {'type': 'RtlMirror', 'keep': ['digNexteltminationTime']}], [
                    node('Accent', rect('stretch-bottom', (0, 0), (0, 5), (0.5, 0)),
                         [image('ui/panel_header_orange', sliced=True)]),
                    icon('icons/warning', (38, 38), (-118, 0), name='elimIcon'),
                    label('elimCaption', 'OUT IN', 22, (-40, 0), (120, 40), align='MiddleRight',
                          color=PALE, tag='Hud_out_in'),
                    digits('digNexteltminationTime', 2, 44, (52, 0), 28, color=ORANGE),
                    label('elimUnit', 's', 24, (102, -6), (30, 40), align='MiddleLeft',
                          color=PALE, tag='Hud_seconds'),
                ], active=False)
    # The last seconds before an elimination: a red disc with the count, popping in large.
    out_time = node('PlayerOutTime', rect('center', (0, 110), (200, 200)), [], [
        node('Ring', rect('center', (0, 0), (204, 204)),
             [image('ui/btn_round_orange', sliced=False, color=[1, 1, 1, 0.45])]),
        node('Disc', rect('center', (0, 0), (184, 184)),
             [image('ui/btn_round_red', sliced=False, color=[1, 1, 1, 0.92])]),
        digits('digPlayerOutTime', 1, 130, (0, 4), 100, color=WHITE)], active=False)
    out = node('OutBox', rect('top', (0, -MY - 140), (400, 60)), [image('ui/toast')], [
        icon('icons/warning', (34, 34), (-172, 0), name='outIcon'),
        label('txtOut', 'OUT', 30, (16, 0), (336, 56), color='#ff6a5c')], active=False)
    tags = node('NameTags', rect('stretch', size=(0, 0)), [{'type': 'NameTags'}],
                [name_tag(i) for i in range(7)])
    root = node('UIRoot', rect('stretch', size=(0, 0)), [],
                [tags, rank, lap, mini_map(), speed, nitro_ready, bottle, elim, out, out_time,
                 wrong])
    write('GameInfoView', canvas('GameInfoView', 3, [root], [{'type': 'GameInfoView'}]))




def hold_button(name, anchor, pos, size, sprite, ico=None, alpha=0.78):
    kids = [icon(ico, (size * 0.5, size * 0.5))] if ico else []
    return node(name, rect(anchor, pos, (size, size)),
                [image(sprite, sliced=False, raycast=True, color=[1, 1, 1, alpha]),
                 {'type': 'Button', 'interactable': True}], kids)


def game_view():
    # Arrows: steer with the left thumb, brake (two pads) and nitro with the right.
    arrows = node('aControll', rect('stretch', size=(0, 0)), [], [
        hold_button('btnSteerLeft', 'bottom-left', (MX + 80, MY + 80), 150, 'race/race_left'),
        hold_button('btnSteerRight', 'bottom-left', (MX + 250, MY + 80), 150,
                    'race/race_right'),
        hold_button('btnBrakeA1', 'bottom-right', (-MX - 80, MY + 80), 150, 'race/race_brake'),
        hold_button('btnBrakeA2', 'bottom-right', (-MX - 242, MY + 66), 124, 'race/race_drift'),
        hold_button('btnFullA1', 'bottom-right', (-MX - 80, MY + 226), 116, 'race/race_nitro'),
        hold_button('btnFullA2', 'bottom-left', (MX + 80, MY + 226), 104, 'race/race_nitro',
                    alpha=0.6),
    ])
    # Tilt: the device steers; brake on the left thumb, nitro on the right.
    tilt = node('gControll', rect('stretch', size=(0, 0)), [], [
        hold_button('btnBrakeG', 'bottom-left', (MX + 96, MY + 96), 172, 'race/race_brake'),
        hold_button('btnFullG', 'bottom-right', (-MX - 96, MY + 96), 172, 'race/race_nitro'),
    ], active=False)
    top = [
        hold_button('btnPause', 'top-right', (-MX - 260 - 60, -MY - 50), 96, 'race/race_pause'),
        hold_button('btnCamera', 'top-left', (MX + 48, -MY - 116 - 66), 96, 'race/race_camera'),
        hold_button('btnControll', 'top-left', (MX + 48 + 108, -MY - 116 - 66), 96,
                    'race/race_arrows'),
        # The photo mode (its own shutter takes pictures) and a picture of the race as it is.
        hold_button('btnJieTu', 'top-left', (MX + 48, -MY - 116 - 66 - 100), 84,
                    'race/race_screenshot'),
        hold_button('btnScreenshot', 'top-left', (MX + 48 + 108, -MY - 116 - 66 - 100), 84,
                    'ui/btn_round_orange', 'icons/share'),
    ]
    root = node('UIRoot', rect('stretch', size=(0, 0)), [], [arrows, tilt] + top)
    write('GameView', canvas('GameView', 4, [root], [{'type': 'GameView'}, {'type': 'InputSystem'}]))


if __name__ == '__main__':
    game_info_view()
    game_view()
