"""Shape parameters of the street traffic's cars and the police car (see build_traffic.py).

The same parameters as cars.py (carshape.Body, cabin_parts), plus what only these cars use:
  glass_from   cabin faces behind this z are painted panels, not glass (a van's load area)
  pillars      z values where the cabin's side is a painted pillar between windows
  extras       roof and front fittings: "taxi_sign", "light_bar", "push_bar", "roof_rails"
  two_tone     (z_front, z_rear, colour): vertex colour of the body outside the doors
               (the police car's dark ends on white doors)
  checker      (y_low, y_high, cell): two rows of dark checks along the sides (the taxi's)
The civilian cars have their own wheelbase and wheels (the templates read them from the
models); the police car drives as a racer, so it keeps the racers' layout (wheelbase 2.7,
track 1.6, wheel radius 0.34). Lengths in metres; z forward from the middle of the wheelbase.
"""

import cars

# Fewer stations and segments than the racing cars: six of these share the screen with the
# racers.
LEAN = dict(stations=14, section_steps=8, cabin_stations=10, wheel_segments=14)


def car(**kw):
    p = dict(cars.BASE)
    p.update(LEAN)
    p.update(kw)
    return p


TRAFFIC = [
    # A panel van: one tall box with a short sloping bonnet, a flat roof with rails, glass
    # only at the front doors, a long rear overhang and big plain wheels.
    ("TrafficVan", car(
        length=4.95, width=1.96, height=1.98, wheelbase=3.05, front_overhang=0.82, track=1.68,
        wheel_radius=0.36, tyre_width=0.21, ground=0.2,
        nose_h=0.86, cowl_h=1.12, belt_h=1.12, deck_h=1.12, tail_h=1.1, tail_len=0.04,
        nose_len=0.42, z_cowl=1.5, z_deck=-2.55, z_roof_front=0.82, z_roof_rear=-2.47,
        rear_curve=0.12, front_curve=1.1, n_low=9.0, n_up=6.0, nose_round=0.3, tail_round=0.1,
        nose_plan=3.2, tail_plan=7.0, cabin_base=0.99, cabin_top=0.93, lean=0.025,
        roof_crown=0.015, roof_cut=0.95, glass_from=0.3, trim_h=0.2, grille=(0.55, 0.36, 0.74),
        spokes=6, spoke_width=0.5, dish=0.01, rim_ratio=0.55, exhaust_x=0.6, exhaust_y=0.3,
        head_lamp=(0.03, 0.2, 0.4, 0.8), tail_lamp=(0.01, 0.05, 0.2, 0.95),
        extras=["roof_rails"])),
    # A taxi: a plain upright saloon in yellow with a lit sign on the roof.
    ("TrafficTaxi", car(
        length=4.62, width=1.8, height=1.47, wheelbase=2.72, front_overhang=0.9, track=1.56,
        wheel_radius=0.33, ground=0.17,
        nose_h=0.76, cowl_h=0.96, belt_h=0.98, deck_h=1.0, tail_h=0.96, tail_len=0.16,
        z_cowl=0.72, z_deck=-1.25, z_roof_front=0.05, z_roof_rear=-0.78,
        rear_curve=0.8, front_curve=0.95, n_up=3.4, cabin_top=0.78, lean=0.08,
        spokes=8, spoke_width=0.4, dish=0.015, rim_ratio=0.6, exhaust_x=0.42,
        head_lamp=(0.05, 0.24, 0.3, 0.58), tail_lamp=(0.02, 0.12, 0.35, 0.7),
        pillars=[-0.2, -0.95, -1.15], checker=(0.66, 0.8, 0.07), extras=["taxi_sign"])),
    # A small city car: short, narrow and tall, a stubby rounded nose, an upright hatch and
    # small wheels.
    ("TrafficSmall", car(
        length=3.55, width=1.68, height=1.5, wheelbase=2.32, front_overhang=0.62, track=1.46,
        wheel_radius=0.3, tyre_width=0.18, ground=0.16,
        nose_h=0.74, cowl_h=0.98, belt_h=1.02, deck_h=1.04, tail_h=1.0, tail_len=0.08,
        nose_len=0.35, z_cowl=0.82, z_deck=-1.72, z_roof_front=0.12, z_roof_rear=-1.5,
        rear_curve=0.3, front_curve=1.2, n_low=5.5, n_up=2.6, nose_round=0.75, tail_round=0.5,
        nose_plan=2.0, tail_plan=2.4, cabin_base=0.96, cabin_top=0.82, roof_crown=0.05,
        spokes=4, spoke_width=0.34, exhaust_x=0.35, pillars=[-0.35, -1.3, -1.55],
        head_lamp=(0.08, 0.36, 0.38, 0.7), tail_lamp=(0.01, 0.06, 0.3, 0.85))),
]

# The police car: a full-size saloon in black and white, a light bar across the roof and a
# push bar on the nose. Racer layout (see above).
POLICE = ("PoliceCar", car(
    length=4.8, width=1.88, height=1.46, front_overhang=0.98,
    nose_h=0.74, cowl_h=0.95, belt_h=0.98, deck_h=0.99, tail_h=0.95, tail_len=0.16,
    z_cowl=0.7, z_deck=-1.3, z_roof_front=0.0, z_roof_rear=-0.85,
    rear_curve=0.85, front_curve=0.9, n_up=3.4, cabin_top=0.76,
    spokes=6, spoke_width=0.3, dish=0.02, rim_ratio=0.62, exhaust_x=0.4,
    head_lamp=(0.04, 0.26, 0.3, 0.55), tail_lamp=(0.02, 0.14, 0.35, 0.7),
    two_tone=(1.05, -1.2, (0.04, 0.045, 0.06, 1)), pillars=[-0.2, -1.0, -1.2],
    extras=["light_bar", "push_bar"]))

# Lamps as on the racing cars: head lamps low on the nose's corners, taller tail clusters.
for _name, _p in TRAFFIC + [POLICE]:
    near, far, t0, t1 = _p["head_lamp"]
    _p["head_lamp"] = (0.02, far, t0 - 0.28, t1 - 0.12)
    near, far, t0, t1 = _p["tail_lamp"]
    _p["tail_lamp"] = (near, far + 0.04, t0 - 0.12, t1)
