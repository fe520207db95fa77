"""The ten player cars' shape parameters (one per car of the car sheet, in sheet order).

Every car shares the driving layout of the proving car (wheels at x = +-0.8, z = +-1.35, radius
0.34; see make_car_templates.py), so the parameters shape only what is seen: length through
the overhangs, width, height, the line of bonnet, cabin and deck, the spoiler and the lamps.
Lengths in metres; z forward from the middle of the wheelbase.
"""

WHEELBASE = 2.7
TRACK = 1.6
WHEEL_RADIUS = 0.34

BASE = dict(
    wheelbase=WHEELBASE,
    track=TRACK,
    wheel_radius=WHEEL_RADIUS,
    tyre_width=0.22,
    ground=0.16,
    arch_gap=0.045,
    n_low=6.0,
    n_up=3.0,
    shoulder=0.55,
    lean=0.07,
    nose_round=0.55,
    tail_round=0.35,
    nose_plan=2.2,
    tail_plan=3.0,
    cabin_base=0.94,
    cabin_top=0.72,
    roof_crown=0.03,
    trim_h=0.13,
    spokes=5,
    spoke_width=0.3,
    dish=0.03,
    rim_ratio=0.68,
    spoiler="none",
    head_lamp=(0.06, 0.34, 0.25, 0.6),  # z from the nose (near, far), theta (low, high)
    tail_lamp=(0.03, 0.14, 0.25, 0.62),
    tail_full=False,
    exhaust_x=0.35,
    exhaust_y=0.27,
)


def car(**kw):
    p = dict(BASE)
    p.update(kw)
    return p


CARS = [
    # 0 Sparrow (C): a small, tall hatchback with a short bonnet and an upright hatch.
    ("Sparrow", car(
        length=3.95, width=1.76, height=1.45, front_overhang=0.72,
        nose_h=0.78, cowl_h=0.98, belt_h=1.0, deck_h=1.02, tail_h=0.92, tail_len=0.12,
        z_cowl=0.95, z_deck=-1.82, z_roof_front=0.25, z_roof_rear=-1.62,
        rear_curve=0.35, front_curve=1.0, nose_round=0.6, tail_round=0.3,
        spoiler="roof", spokes=4, exhaust_x=0.3,
        head_lamp=(0.08, 0.3, 0.3, 0.62), tail_lamp=(0.02, 0.1, 0.35, 0.75))),
    # 1 Badger (C): a boxy, rugged hatch; squarer sections, a flat roof and a big grille.
    ("Badger", car(
        length=4.05, width=1.82, height=1.45, front_overhang=0.78, ground=0.2,
        nose_h=0.88, cowl_h=1.02, belt_h=1.04, deck_h=1.05, tail_h=1.0, tail_len=0.1,
        z_cowl=1.0, z_deck=-1.88, z_roof_front=0.35, z_roof_rear=-1.75,
        rear_curve=0.25, n_low=8.0, n_up=5.0, nose_round=0.35, tail_round=0.22, nose_plan=3.5,
        cabin_top=0.8, spoiler="roof", spokes=6, spoke_width=0.22, trim_h=0.2,
        grille=(0.5, 0.45, 0.7), head_lamp=(0.03, 0.16, 0.3, 0.6), tail_lamp=(0.02, 0.08, 0.3, 0.8))),
    # 2 Comet (C): a hot hatch: lower, a raked windscreen and a larger roof wing.
    ("Comet", car(
        length=4.1, width=1.8, height=1.4, front_overhang=0.76,
        nose_h=0.74, cowl_h=0.94, belt_h=0.97, deck_h=0.98, tail_h=0.9, tail_len=0.14,
        z_cowl=0.9, z_deck=-1.85, z_roof_front=0.1, z_roof_rear=-1.55,
        rear_curve=0.45, spoiler="roof_big", spokes=5, spoke_width=0.2, exhaust_x=0.45,
        head_lamp=(0.06, 0.3, 0.32, 0.55), tail_lamp=(0.02, 0.12, 0.3, 0.7))),
    # 3 Raptor (B): a fastback coupé with a long bonnet and a ducktail.
    ("Raptor", car(
        length=4.45, width=1.85, height=1.36, front_overhang=0.88,
        nose_h=0.72, cowl_h=0.9, belt_h=0.92, deck_h=0.92, tail_h=0.88, tail_len=0.18,
        z_cowl=0.55, z_deck=-1.85, z_roof_front=-0.1, z_roof_rear=-0.75,
        rear_curve=1.2, front_curve=0.9, spoiler="ducktail", spokes=10, spoke_width=0.35,
        tail_full=True, head_lamp=(0.05, 0.32, 0.3, 0.5), tail_lamp=(0.02, 0.1, 0.4, 0.7))),
    # 4 Mirage (B): a three-box saloon with a boot lid and a lip spoiler.
    ("Mirage", car(
        length=4.65, width=1.83, height=1.42, front_overhang=0.9,
        nose_h=0.76, cowl_h=0.94, belt_h=0.97, deck_h=0.98, tail_h=0.94, tail_len=0.15,
        z_cowl=0.65, z_deck=-1.3, z_roof_front=0.0, z_roof_rear=-0.85,
        rear_curve=0.9, spoiler="lip", spokes=7, spoke_width=0.25,
        head_lamp=(0.04, 0.28, 0.3, 0.52), tail_lamp=(0.02, 0.16, 0.35, 0.68))),
    # 5 Tempest (A): a front-engined sports car, long bonnet, short deck, a wing on struts.
    ("Tempest", car(
        length=4.45, width=1.9, height=1.3, front_overhang=0.92, ground=0.13,
        nose_h=0.66, cowl_h=0.86, belt_h=0.88, deck_h=0.9, tail_h=0.86, tail_len=0.16,
        z_cowl=0.35, z_deck=-1.45, z_roof_front=-0.25, z_roof_rear=-0.75,
        rear_curve=0.9, front_curve=0.9, spoiler="wing", spokes=5, spoke_width=0.18, side_bulge=0.02,
        head_lamp=(0.05, 0.34, 0.28, 0.48), tail_lamp=(0.02, 0.12, 0.3, 0.62), tail_full=True)),
    # 6 Vortex (A): the odd one out: a time-attack wedge, very wide and low, a huge
    # swan-neck wing with end plates and lamps in a thin full-width bar.
    ("Vortex", car(
        length=4.5, width=1.98, height=1.22, front_overhang=0.95, ground=0.11,
        nose_h=0.52, cowl_h=0.84, belt_h=0.86, deck_h=0.9, tail_h=0.92, tail_len=0.1,
        z_cowl=0.55, z_deck=-1.2, z_roof_front=0.05, z_roof_rear=-0.55,
        rear_curve=1.0, front_curve=0.7, n_low=8.0, n_up=4.0, nose_round=0.25, tail_round=0.15,
        nose_plan=4.0, tail_plan=5.0, spoiler="swan", spokes=6, spoke_width=0.16, side_bulge=0.06,
        cabin_top=0.62, head_lamp=(0.02, 0.12, 0.2, 0.55), tail_lamp=(0.01, 0.05, 0.55, 0.8),
        trim_h=0.26, stripes=(0.09, 0.26),
        tail_full=True, exhaust_x=0.0, exhaust_y=0.3, centre_exhaust=True)),
    # 7 Phantom (S): a mid-engined supercar: the cabin far forward, a long engine deck.
    ("Phantom", car(
        length=4.55, width=1.95, height=1.22, front_overhang=1.0, ground=0.12,
        nose_h=0.56, cowl_h=0.78, belt_h=0.86, deck_h=0.95, tail_h=0.92, tail_len=0.2,
        z_cowl=1.0, z_deck=-0.55, z_roof_front=0.35, z_roof_rear=-0.15,
        rear_curve=1.0, front_curve=0.8, spoiler="wing_low", spokes=5, spoke_width=0.14,
        side_bulge=0.04, cabin_top=0.66, head_lamp=(0.05, 0.3, 0.25, 0.45),
        tail_lamp=(0.02, 0.08, 0.4, 0.7), tail_full=True, exhaust_x=0.28)),
    # 8 Nebula (SS): a supercar with a rounded, flowing shell and a raised ducktail wing.
    ("Nebula", car(
        length=4.65, width=1.97, height=1.2, front_overhang=1.05, ground=0.11,
        nose_h=0.54, cowl_h=0.76, belt_h=0.84, deck_h=0.93, tail_h=0.95, tail_len=0.3,
        z_cowl=0.9, z_deck=-0.9, z_roof_front=0.25, z_roof_rear=-0.3,
        rear_curve=1.4, front_curve=0.7, n_low=5.0, n_up=2.6, spoiler="ducktail_high",
        spokes=10, spoke_width=0.3, side_bulge=0.05, cabin_top=0.64,
        head_lamp=(0.06, 0.36, 0.22, 0.42), tail_lamp=(0.02, 0.14, 0.3, 0.55), exhaust_x=0.5)),
    # 9 Apex (SSS): the hypercar: longest and lowest, a teardrop cabin and a big wing.
    ("Apex", car(
        length=4.8, width=2.0, height=1.2, front_overhang=1.1, ground=0.1,
        nose_h=0.5, cowl_h=0.74, belt_h=0.82, deck_h=0.9, tail_h=0.86, tail_len=0.35,
        z_cowl=0.95, z_deck=-1.0, z_roof_front=0.3, z_roof_rear=-0.25,
        rear_curve=1.6, front_curve=0.7, n_low=5.0, n_up=2.4, nose_round=0.7, spoiler="wing_big",
        spokes=6, spoke_width=0.12, side_bulge=0.06, cabin_top=0.6,
        head_lamp=(0.08, 0.4, 0.2, 0.38), tail_lamp=(0.01, 0.06, 0.3, 0.62), tail_full=True,
        exhaust_x=0.18)),
]

# Head lamps sit low on the nose's corners, facing forwards, so they read as lamps from the
# front and the side: each car's band of the section, lowered onto the front face.
for _name, _p in CARS:
    near, far, t0, t1 = _p["head_lamp"]
    _p["head_lamp"] = (0.02, far, t0 - 0.28, t1 - 0.12)

# Tail lamps: taller clusters, wider still on the cars with a full-width bar.
for _name, _p in CARS:
    near, far, t0, t1 = _p["tail_lamp"]
    if _p["tail_full"]:
        _p["tail_lamp"] = (0.005, max(far, 0.09), 0.22, 0.5)
    else:
        _p["tail_lamp"] = (near, far + 0.04, t0 - 0.12, t1)
