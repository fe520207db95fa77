"""The street plans: one per district and the tutorial's. A plan is a graph: junctions
(points where three or more streets meet) and streets between them, each street a polyline
whose inner corners are rounded with their own radius. A layout is a closed loop of
junctions; consecutive junctions are joined by the street between them. Heights come from
the district's ground function, so roads, terrain and buildings agree."""
import math


class Plan:
    def __init__(self, name, scene, width, junctions, streets, layouts, ground, style,
                 junction_radius=None):
        self.name = name
        self.scene = scene
        self.width = width              # road width, kerb to kerb (metres)
        self.junctions = junctions      # name -> (x, z)
        self.streets = streets          # list of (a, b, [(x, z, r) ...])
        self.layouts = layouts          # list of dict(route, forward, fire)
        self.ground = ground            # (x, z) -> height
        self.style = style              # "harbour", "downtown", "hills", "guide"
        self.junction_radius = junction_radius or width * 0.8


def flat(x, z):
    return 0.0


def hills_ground(x, z):
    # A broad hill rising north of the valley road, with a shoulder to the east.
    h = 88.0 * math.exp(-((x + 20) ** 2 + (z - 300) ** 2) / (2 * 300.0 ** 2))
    h += 26.0 * math.exp(-((x - 380) ** 2 + (z - 120) ** 2) / (2 * 160.0 ** 2))
    h -= 88.0 * math.exp(-((-20) ** 2 + (-600) ** 2) / (2 * 300.0 ** 2))
    return max(0.0, h) if z > -320 else 0.0


HARBOUR = Plan(
    "Harbour", "0", 18.0,
    junctions={
        "Q0": (-450, 0), "Q1": (0, 0), "Q2": (450, 0),
        "M0": (-450, 270), "M1": (0, 270), "M2": (450, 270),
        "N0": (-260, 560), "N2": (300, 600),
    },
    streets=[
        ("Q0", "Q1", []), ("Q1", "Q2", []),
        ("Q0", "M0", []), ("Q1", "M1", []), ("Q2", "M2", []),
        ("M0", "M1", []), ("M1", "M2", [(225, 250, 400)]),
        ("M0", "N0", [(-470, 450, 110)]),
        ("M2", "N2", [(480, 470, 120)]),
        ("N0", "N2", [(-60, 700, 260), (160, 700, 200)]),
    ],
    layouts=[
        dict(route=["Q0", "Q1", "Q2", "M2", "N2", "N0", "M0"], forward=True, fire=True),
        dict(route=["Q0", "M0", "M1", "M2", "Q2", "Q1"], forward=False, fire=False),
        dict(route=["M1", "M2", "N2", "N0", "M0"], forward=True, fire=True),
    ],
    ground=flat, style="harbour")

DOWNTOWN = Plan(
    "Downtown", "1", 16.0,
    junctions={
        "B": (0, -300), "D": (-300, 0), "E": (0, 0), "F": (300, 0), "H": (0, 300),
    },
    streets=[
        ("B", "F", [(300, -300, 45)]),
        ("F", "H", [(300, 300, 22)]),
        ("H", "D", [(-300, 300, 60)]),
        ("D", "B", [(-300, -300, 35)]),
        ("B", "E", []), ("D", "E", []), ("E", "F", []), ("E", "H", []),
    ],
    layouts=[
        dict(route=["B", "F", "H", "D"], forward=True, fire=True),
        dict(route=["B", "E", "F", "H", "D"], forward=False, fire=False),
        dict(route=["B", "E", "H", "D"], forward=True, fire=True),
    ],
    ground=flat, style="downtown")

HILLS = Plan(
    "Hills", "2", 14.0,
    junctions={
        "V0": (-420, -300), "M": (0, -300), "V1": (420, -300),
        "S0": (-150, 260), "S1": (210, 250),
    },
    streets=[
        ("V0", "M", []), ("M", "V1", []),
        ("V1", "S1", [(470, -120, 60), (300, -40, 16), (440, 60, 16), (360, 170, 30),
                      (300, 300, 40)]),
        ("S1", "S0", [(40, 330, 150)]),
        ("S0", "V0", [(-330, 200, 90), (-470, 20, 140)]),
        ("M", "S1", [(20, -120, 60), (-120, -20, 18), (40, 90, 18), (200, 120, 40)]),
    ],
    layouts=[
        dict(route=["V0", "M", "V1", "S1", "S0"], forward=True, fire=True),
        dict(route=["M", "V1", "S1"], forward=False, fire=False),
        dict(route=["V0", "M", "S1", "S0"], forward=True, fire=True),
    ],
    ground=hills_ground, style="hills")

GUIDE = Plan(
    "Guide", "Guide", 16.0,
    junctions={"A": (0, -150), "C": (0, 150)},
    streets=[
        ("A", "C", [(160, -150, 30), (160, 150, 30)]),
        ("C", "A", [(-160, 150, 45), (-160, -150, 45)]),
    ],
    layouts=[dict(route=["A", "C"], forward=True, fire=False)],
    ground=flat, style="guide")

DISTRICTS = [HARBOUR, DOWNTOWN, HILLS]
