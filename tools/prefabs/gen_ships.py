#!/usr/bin/env python3
"""Writes assets/Prefabs/<ShipID>.json: the model of every ship type, built part by part.

A model is one object tree in the scene's object format (docs/scene-format.md): the root is
named after the ship type (the pool name) and carries the ship component `YDShip`; its child 0
"Parts" holds one object per part row of the type, named by the row's `Name` and in row order
(all hidden: the dock shows them as the cranes set them on), then the effect holders
"TX_Pr_Building" and "TX_Pr_Smoke1", each with its effect on its child 0.

Models are low-poly primitives in the ship's own frame: y up from the slipway top, the bow
towards +z (the launch direction), the keel on x = 0. The hull comes first (keel, bottom,
bow, stern, sides, deck), then what stands on it, so a ship in the dock visibly grows.

Usage: gen_ships.py [--tables DIR] [--out DIR] | --verify
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "scene"))
from gen_scene import Node, dumps  # noqa: E402

DEFAULT_TABLES = os.path.join(REPO, "assets", "JsonData")
DEFAULT_OUT = os.path.join(REPO, "assets", "Prefabs")

PARTS_NAME = "Parts"
EFFECTS = ("TX_Pr_Building", "TX_Pr_Smoke1")

WHITE, GLASS, DARK, STEEL, BRONZE = "#F5F5F5", "#263238", "#37474F", "#90A4AE", "#C9A227"
ORANGE, YELLOW, RED, LAMP = "#FF6F00", "#FFC107", "#E53935", "#FFEB3B"


class Ship:
    """One ship type's geometry: length L, beam B, hull depth D and its colours."""

    def __init__(self, ship_id, L, B, D, hull, band, deck, trim, keel=DARK, bow=0.9):
        self.id, self.L, self.B, self.D = ship_id, L, B, D
        self.hull, self.band, self.deck_color, self.trim, self.keel = hull, band, deck, trim, keel
        self.stern_r = min(B / 2, 2.5)
        self.bow_len = B * bow
        self.zs, self.zb = -L / 2, L / 2
        self.zp0, self.zp1 = self.zs + self.stern_r, self.zb - self.bow_len
        self.yd = D + 0.25  # top of the deck
        self.root = Node(ship_id)
        self.root.add("YDShip")
        self.parts = self.root.child(PARTS_NAME)

    # -- primitives, in ship coordinates: shape(node, size, centre, colour) ----------------
    box, cyl, ball, cone = (staticmethod(
        lambda node, size, at, color, kind=kind: node.mesh(kind, size, color, at))
        for kind in ("box", "cylinder", "sphere", "cone"))

    @staticmethod
    def turned(node, name, at, rotation, scale=(1, 1, 1)):
        """A child frame at `at` (ship coordinates when `node` is a part), turned."""
        return node.child(name, position=at, rotation=rotation, scale=scale)

    def mid(self):
        return (self.zp0 + self.zp1) / 2

    def run(self):
        return self.zp1 - self.zp0

    # -- the hull ---------------------------------------------------------------------------
    def bow_frame(self, node, name):
        """A frame whose unit square, turned 45 degrees, is the pointed bow in plan view."""
        stretch = node.child(name, position=(0, 0, self.zp1),
                             scale=(1, 1, self.bow_len / (self.B / 2)))
        return stretch.child("Shape", rotation=(0, 45, 0))

    def hull_part(self, name, p):
        B, D, s = self.B, self.D, math.sqrt(0.5)
        if name == "龙骨":
            z0, z1 = self.zs + 0.4, self.zb - 0.3
            self.box(p, (0.6, 0.5, z1 - z0), (0, 0.25, (z0 + z1) / 2), self.keel)
        elif name == "船底":
            self.box(p, (B - 0.7, 0.8, self.run()), (0, 0.6, self.mid()), self.band)
        elif name == "船首":
            # two plates closing in from the sides to the stem
            half, n = B / 2, self.bow_len
            length = math.hypot(half, n) + 0.2
            turn = math.degrees(math.atan2(half, n))
            for side, label in ((-1, "PortBow"), (1, "StarboardBow")):
                f = self.turned(p, label, (side * half / 2, 0, self.zp1 + n / 2),
                                (0, -side * turn, 0))
                self.box(f, (0.35, D, length), (0, D / 2, 0), self.hull)
                self.box(f, (0.41, D * 0.32, length), (0, D * 0.16, 0), self.band)
                self.box(f, (0.41, 0.18, length), (0, D - 0.08, 0), self.trim)
            self.cyl(p, (0.4, D, 0.4), (0, D / 2, self.zb - 0.15), self.hull)
        elif name == "船尾":
            r2 = 2 * self.stern_r
            self.cyl(p, (B, D, r2), (0, D / 2, self.zp0), self.hull)
            self.cyl(p, (B + 0.06, D * 0.32, r2 + 0.06), (0, D * 0.16, self.zp0), self.band)
        elif name in ("左舷", "右舷"):
            x = (B / 2 - 0.175) * (-1 if name == "左舷" else 1)
            self.box(p, (0.35, D, self.run()), (x, D / 2, self.mid()), self.hull)
            self.box(p, (0.41, D * 0.32, self.run()), (x, D * 0.16, self.mid()), self.band)
            self.box(p, (0.41, 0.18, self.run()), (x, D - 0.08, self.mid()), self.trim)
        elif name == "甲板":
            self.box(p, (B - 0.3, 0.25, self.run()), (0, D + 0.125, self.mid()), self.deck_color)
            f = self.bow_frame(p, "Foredeck")  # its top a little below the main deck's
            self.box(f, (B * s - 0.2, 0.24, B * s - 0.2), (0, D + 0.115, 0), self.deck_color)
            self.cyl(p, (B - 0.3, 0.25, 2 * self.stern_r - 0.3), (0, D + 0.125, self.zp0),
                     self.deck_color)
        elif name == "螺旋桨":
            z = self.zs - 0.3
            hub = self.turned(p, "Hub", (0, 0.9, z), (90, 0, 0))
            self.cyl(hub, (0.4, 0.7, 0.4), (0, 0, 0), BRONZE)
            self.box(p, (0.25, 1.5, 0.12), (0, 0.9, z - 0.1), BRONZE)
            self.box(p, (1.5, 0.25, 0.12), (0, 0.9, z - 0.1), BRONZE)
        elif name == "船舵":
            self.box(p, (0.16, 1.7, 0.9), (0, 1.25, self.zs - 0.95), self.band)
            self.box(p, (0.2, 0.9, 0.2), (0, 2.2, self.zs - 0.6), DARK)
        else:
            return False
        return True

    # -- things that stand on the hull ------------------------------------------------------
    def house(self, p, z0, z1, w, h, y, color=WHITE, windows=GLASS):
        """A deckhouse from z0 to z1, w wide and h high, standing at height y, with a band of
        windows around it."""
        zc, n = (z0 + z1) / 2, z1 - z0
        self.box(p, (w, h, n), (0, y + h / 2, zc), color)
        if windows:
            self.box(p, (w + 0.04, h * 0.24, n + 0.04), (0, y + h * 0.62, zc), windows)

    def funnel(self, p, z, w, h, y, color, top=DARK, x=0.0):
        self.cyl(p, (w, h, w * 1.25), (x, y + h / 2, z), color)
        self.cyl(p, (w + 0.05, h * 0.2, w * 1.25 + 0.05), (x, y + h * 0.88, z), top)

    def mast(self, p, z, h, y, color=DARK, x=0.0, yard=2.4):
        self.cyl(p, (0.25, h, 0.25), (x, y + h / 2, z), color)
        if yard:
            self.box(p, (yard, 0.15, 0.15), (x, y + h * 0.75, z), color)
        self.ball(p, (0.35, 0.35, 0.35), (x, y + h + 0.1, z), LAMP)

    def radar(self, p, z, y, x=0.0):
        self.cyl(p, (0.2, 0.8, 0.2), (x, y + 0.4, z), DARK)
        self.box(p, (2.0, 0.18, 0.3), (x, y + 0.9, z), "#ECEFF1")

    def dome(self, p, z, y, d=1.4, x=0.0):
        self.cyl(p, (0.3, 0.8, 0.3), (x, y + 0.4, z), DARK)
        self.ball(p, (d, d, d), (x, y + 0.8 + d / 2, z), "#ECEFF1")

    def antennas(self, p, z, y, h=2.4, xs=(-1.0, 1.0)):
        for x in xs:
            self.cyl(p, (0.1, h, 0.1), (x, y + h / 2, z), DARK)

    def rail(self, node, length, y, color):
        """A straight rail of two bars on posts along the node's z, centred on it."""
        for h in (0.62, 0.32):
            self.box(node, (0.08, 0.06, length), (0, y + h, 0), color)
        posts = max(2, int(length / 2.5) + 1)
        for k in range(posts):
            self.box(node, (0.08, 0.65, 0.08), (0, y + 0.32, -length / 2 + length * k /
                                                  (posts - 1)), color)

    def railing(self, p, z0, y, color="#ECEFF1"):
        """Rails along both sides from z0 forward and along the bow up to the stem."""
        inset = 0.2
        half = self.B / 2 - inset
        if self.zp1 - z0 > 0.5:
            for side in (-1, 1):
                f = self.turned(p, "Side%d" % side, (side * half, 0, (z0 + self.zp1) / 2),
                                (0, 0, 0))
                self.rail(f, self.zp1 - z0, y, color)
        n = self.bow_len - inset * 2
        length = math.hypot(half, n)
        turn = math.degrees(math.atan2(half, n))
        for side in (-1, 1):
            f = self.turned(p, "Bow%d" % side, (side * half / 2, 0, self.zp1 + n / 2),
                            (0, -side * turn, 0))
            self.rail(f, length, y, color)

    def boat(self, p, x, z, y, n=3.0, hull=ORANGE, top=WHITE):
        self.box(p, (1.0, 0.6, n), (x, y + 0.3, z), hull)
        self.box(p, (0.9, 0.35, n * 0.8), (x, y + 0.75, z), top)

    def stern_boat(self, p, z, y):
        """A free-fall lifeboat on its ramp at the stern, nose down towards the sea."""
        f = self.turned(p, "Ramp", (0, y + 1.0, z), (-20, 0, 0))
        self.box(f, (1.3, 0.9, 3.2), (0, 0, 0), ORANGE)
        self.box(f, (1.1, 0.4, 2.4), (0, 0.6, 0.2), WHITE)

    def portholes(self, p, y, z0, z1, step=2.5, color="#E1F5FE", size=0.45):
        n = int((z1 - z0) / step) + 1
        for k in range(n):
            z = z0 + k * step
            for x in (-(self.B / 2 + 0.02), self.B / 2 + 0.02):
                self.ball(p, (0.12, size, size), (x, y, z), color)

    def crane(self, p, x, z, y, jib=5.0, angle=35, color=YELLOW, toward=1):
        """A deck crane: pedestal, cab and a jib rising towards +z (toward=1) or -z."""
        self.cyl(p, (0.8, 1.4, 0.8), (x, y + 0.7, z), color)
        self.box(p, (1.0, 0.8, 1.2), (x, y + 1.8, z), color)
        rot = (-angle, 0, 0) if toward > 0 else (-(180 - angle), 0, 0)
        f = self.turned(p, "Jib", (x, y + 2.0, z), rot)
        self.box(f, (0.3, 0.3, jib), (0, 0, jib / 2), color)

    def helideck(self, p, z, y, n=5.6, w=None, color="#2E7D32"):
        w = w or (self.B - 0.6)
        self.box(p, (w, 0.3, n), (0, y + 0.15, z), color)
        self.box(p, (0.3, 0.06, 2.0), (-0.7, y + 0.33, z), WHITE)
        self.box(p, (0.3, 0.06, 2.0), (0.7, y + 0.33, z), WHITE)
        self.box(p, (1.4, 0.06, 0.3), (0, y + 0.33, z), WHITE)

    def flagpole(self, p, z, y, flag=RED, h=2.5):
        self.cyl(p, (0.1, h, 0.1), (0, y + h / 2, z), "#ECEFF1")
        self.box(p, (0.05, 0.7, 1.1), (0, y + h - 0.4, z - 0.55), flag)

    def searchlight(self, p, x, z, y):
        self.box(p, (0.5, 0.4, 0.6), (x, y + 0.2, z), DARK)
        self.ball(p, (0.35, 0.35, 0.2), (x, y + 0.2, z + 0.35), LAMP)

    def anchors(self, p, y=None):
        y = self.D * 0.65 if y is None else y
        for x in (-(self.B / 2 + 0.08), self.B / 2 + 0.08):
            self.box(p, (0.12, 1.0, 0.15), (x, y, self.zp1 + 0.4), DARK)
            self.box(p, (0.12, 0.15, 0.8), (x, y - 0.45, self.zp1 + 0.4), DARK)

    def effects(self):
        build = self.parts.child(EFFECTS[0], position=(0, self.yd + 1.5, 0))
        build.child("Fx").add("Effect", kind="particles", color="#FFD54F", duration=1.2,
                              loop=True)
        smoke = self.parts.child(EFFECTS[1], position=(0, self.yd + 0.6, 0))
        smoke.child("Fx").add("Effect", kind="particles", color="#ECEFF1", duration=1.0)


# ------------------------------------------------------------------------------------------
# The ship types: dimensions, colours and what each named part is
# ------------------------------------------------------------------------------------------

def wooden_boat():
    s = Ship("木船", 22, 5.4, 2.0, "#8D5A2B", "#5D3A1A", "#C19A6B", "#6D4C41", "#3E2723", 1.0)
    y, brown = s.yd, "#5D4037"
    return s, {
        "船舵": lambda p: (s.box(p, (0.2, 2.0, 1.2), (0, 1.4, s.zs - 0.55), brown),
                         s.box(p, (0.15, 0.15, 2.0), (0, y + 0.3, s.zs + 0.6), brown)),
        "桅杆": lambda p: s.cyl(p, (0.35, 11, 0.35), (0, y + 5.5, 1.0), brown),
        "横桁": lambda p: s.box(p, (6.0, 0.25, 0.25), (0, y + 9.6, 1.0), brown),
        "主帆": lambda p: s.box(p, (5.6, 6.8, 0.1), (0, y + 6.1, 1.25), "#FFF8E1"),
        "前帆": lambda p: s.cone(p, (0.1, 7.0, 5.0), (0, y + 4.6, 5.8), "#FFF3E0"),
        "船舱": lambda p: (s.house(p, -8.0, -4.4, 3.2, 1.5, y, "#A1887F", "#4E342E"),
                         s.box(p, (3.5, 0.2, 4.0), (0, y + 1.6, -6.2), brown)),
        "舱门": lambda p: s.box(p, (1.6, 0.3, 1.6), (0, y + 0.15, 4.4), brown),
        "栏杆": lambda p: s.railing(p, s.zp0, y, "#6D4C41"),
        "船锚": lambda p: s.anchors(p),
        # shipped oars lie along the gunwales, so the boat slides out between the gates
        "船桨": lambda p: [(s.box(p, (0.15, 0.15, 4.2), (x * 1.9, y + 0.2 + 0.16 * k, -1.0),
                                  "#A1887F"),
                           s.box(p, (0.08, 0.5, 1.0), (x * 1.9, y + 0.2 + 0.16 * k, 1.6),
                                 "#A1887F"))
                          for x in (-1, 1) for k in range(2)],
        "木桶": lambda p: [s.cyl(p, (0.9, 1.1, 0.9), (x, y + 0.55, z), "#8D6E63")
                          for x, z in ((-1.2, -2.6), (1.2, -2.6), (0, -3.0))],
        "船灯": lambda p: (s.cyl(p, (0.12, 1.6, 0.12), (0, y + 0.8, s.zs + 0.9), brown),
                         s.ball(p, (0.5, 0.6, 0.5), (0, y + 1.8, s.zs + 0.9), LAMP)),
        "旗帜": lambda p: s.box(p, (0.05, 0.8, 1.5), (0, y + 10.6, 0.2), RED),
    }


def yacht():
    s = Ship("游艇", 26, 5.6, 2.2, WHITE, "#1565C0", "#D7CCC8", "#1565C0", bow=1.3)
    y = s.yd
    return s, {
        "船舱": lambda p: s.house(p, -7.0, 3.0, 4.6, 1.8, y),
        "驾驶室": lambda p: s.house(p, -3.5, 1.5, 3.8, 1.3, y + 1.8),
        "挡风玻璃": lambda p: s.box(s.turned(p, "Glass", (0, y + 1.3, 3.4), (-35, 0, 0)),
                                 (4.4, 1.5, 0.15), (0, 0, 0), GLASS),
        "遮阳顶": lambda p: (s.box(p, (4.2, 0.2, 5.6), (0, y + 4.0, -1.2), WHITE),
                          [s.cyl(p, (0.12, 0.9, 0.12), (x, y + 3.5, z), "#B0BEC5")
                           for x in (-1.9, 1.9) for z in (-3.6, 1.2)]),
        "天线": lambda p: s.antennas(p, -2.5, y + 4.1, 1.8, (-1.4, 1.4)),
        "雷达": lambda p: s.radar(p, -0.6, y + 4.1),
        "栏杆": lambda p: s.railing(p, 3.2, y, "#CFD8DC"),
        "泳台": lambda p: s.box(p, (s.B - 0.6, 0.2, 1.4), (0, 1.0, s.zs - 0.6), "#D7CCC8"),
        "日光垫": lambda p: s.box(p, (3.2, 0.35, 3.2), (0, y + 0.18, 5.6), "#ECEFF1"),
        "小艇": lambda p: s.boat(p, 0, -9.2, y, 2.8, "#546E7A", ORANGE),
    }


def custom_ship():
    s = Ship("定制船", 28, 6.0, 2.4, "#6A1B9A", "#311B92", "#D7CCC8", "#FFB300")
    y, light = s.yd, "#F3E5F5"
    return s, {
        "船舱": lambda p: s.house(p, -7.0, 5.0, 5.0, 2.0, y, light, "#4A148C"),
        "上层船舱": lambda p: s.house(p, -6.0, 2.0, 4.2, 1.6, y + 2.0, light, "#4A148C"),
        "驾驶室": lambda p: s.house(p, -1.7, 1.7, 3.6, 1.4, y + 3.6, "#CE93D8", "#4A148C"),
        "烟囱": lambda p: s.funnel(p, -4.5, 1.4, 2.2, y + 3.6, "#FFB300", "#311B92"),
        "桅杆": lambda p: s.mast(p, 0.4, 2.6, y + 5.0, "#4A148C", yard=1.6),
        "舷窗": lambda p: s.portholes(p, s.D * 0.55, s.zp0 + 0.5, s.zp1 - 0.5),
        "栏杆": lambda p: s.railing(p, 5.2, y, "#FFE082"),
        "装饰条": lambda p: s.box(p, (s.B + 0.1, 0.22, s.run()), (0, s.D * 0.8, s.mid()),
                               "#FFB300"),
        "旗杆": lambda p: s.flagpole(p, s.zs + 0.7, y, "#FFB300"),
        "小艇": lambda p: s.boat(p, 0, -10.2, y, 2.8),
    }


def fishing_boat():
    s = Ship("捕鱼船", 26, 6.0, 2.6, "#C62828", DARK, "#78909C", WHITE)
    y = s.yd
    return s, {
        "驾驶室": lambda p: s.house(p, 2.0, 6.0, 4.0, 2.6, y, WHITE, "#4FC3F7"),
        "桅杆": lambda p: s.mast(p, 4.0, 4.6, y + 2.6),
        "吊杆": lambda p: s.box(s.turned(p, "Boom", (0, y + 4.0, -4.0), (25, 0, 0)),
                             (0.25, 0.25, 9.0), (0, 0, 0), "#455A64"),
        "渔网": lambda p: (s.cone(p, (2.4, 3.2, 2.4), (0, y + 3.0, -8.0), "#2E7D32"),
                         s.cyl(p, (0.06, 1.2, 0.06), (0, y + 5.2, -8.0), DARK)),
        "绞车": lambda p: (s.box(p, (2.8, 0.5, 1.2), (0, y + 0.25, 0.4), DARK),
                         s.cyl(s.turned(p, "Drum", (0, y + 0.9, 0.4), (0, 0, 90)),
                               (1.0, 2.4, 1.0), (0, 0, 0), "#455A64")),
        "鱼舱": lambda p: s.box(p, (2.4, 0.4, 2.4), (0, y + 0.2, -4.5), "#546E7A"),
        "浮标": lambda p: [s.ball(p, (0.6, 0.6, 0.6), (x, y + 0.9, z), ORANGE)
                          for x, z in ((-2.2, -10.0), (2.2, -10.0), (0, -11.3))],
        "探照灯": lambda p: s.searchlight(p, 0, 5.6, y + 2.6),
        "救生圈": lambda p: [s.cyl(s.turned(p, "Ring%d" % i, (x, y + 1.6, 4.0), (0, 0, 90)),
                                  (0.9, 0.15, 0.9), (0, 0, 0), ORANGE)
                            for i, x in enumerate((-2.1, 2.1))],
        "烟囱": lambda p: s.funnel(p, 1.0, 0.9, 3.6, y, "#212121", RED),
    }


def research_vessel():
    s = Ship("科考船", 32, 6.6, 3.0, WHITE, "#0277BD", "#90A4AE", "#0277BD")
    y = s.yd
    return s, {
        "船舱": lambda p: s.house(p, -4.0, 10.0, 5.6, 2.4, y),
        "驾驶室": lambda p: s.house(p, 4.0, 9.0, 4.6, 1.8, y + 2.4),
        "实验室": lambda p: s.house(p, -3.5, 3.6, 5.0, 1.8, y + 2.4, "#E3F2FD", "#0277BD"),
        "A型架": lambda p: ([s.box(p, (0.4, 4.2, 0.4), (x, y + 2.1, s.zs + 1.4), "#FF8F00")
                            for x in (-2.4, 2.4)],
                           s.box(p, (5.2, 0.45, 0.45), (0, y + 4.2, s.zs + 1.4), "#FF8F00")),
        "雷达": lambda p: s.dome(p, 6.5, y + 4.2),
        "天线": lambda p: s.antennas(p, 5.0, y + 4.2, 2.6, (-1.6, 1.6)),
        "吊臂": lambda p: s.crane(p, 2.0, -7.0, y, 5.0, 30, "#FFB300", -1),
        "直升机坪": lambda p: s.helideck(p, s.zp1 - 2.2, y + 0.6, 4.8),
        "烟囱": lambda p: s.funnel(p, -2.2, 1.4, 2.2, y + 4.2, WHITE, "#0277BD"),
        "采样器": lambda p: (s.cyl(p, (0.8, 1.6, 0.8), (0, y + 1.4, s.zs + 1.4), YELLOW),
                          s.cyl(p, (0.06, 1.9, 0.06), (0, y + 3.2, s.zs + 1.4), DARK)),
    }


def crane_ship():
    s = Ship("起重船", 34, 7.0, 3.0, "#F9A825", DARK, "#616161", DARK)
    y, red = s.yd, "#E65100"
    tip_z = -6.5 + 16 * math.cos(math.radians(40))
    tip_y = y + 4.0 + 16 * math.sin(math.radians(40))
    return s, {
        "驾驶室": lambda p: s.house(p, 9.0, 13.0, 5.0, 2.0, y + 2.4),
        "船舱": lambda p: s.house(p, 8.0, 14.0, 6.0, 2.4, y),
        "起重机座": lambda p: s.cyl(p, (4.2, 2.0, 4.2), (0, y + 1.0, -8.0), red),
        "起重机房": lambda p: s.house(p, -10.6, -6.0, 4.0, 2.6, y + 2.0, red, GLASS),
        "起重臂": lambda p: (s.box(s.turned(p, "Jib", (0, y + 4.0, -6.5), (-40, 0, 0)),
                                 (0.9, 0.9, 16.0), (0, 0, 8.0), red)),
        "吊钩": lambda p: s.box(p, (0.8, 0.6, 0.8), (0, tip_y - 6.0, tip_z), YELLOW),
        "吊索": lambda p: s.box(p, (0.08, 5.7, 0.08), (0, tip_y - 2.85, tip_z), DARK),
        "配重": lambda p: s.box(p, (3.6, 2.2, 1.6), (0, y + 3.1, -11.4), "#424242"),
        "支腿": lambda p: [s.box(p, (s.B - 0.4, 0.6, 1.2), (0, 1.2, z), "#424242")
                          for z in (-10.5, -5.5)],
        "烟囱": lambda p: s.funnel(p, 8.8, 1.0, 2.0, y + 2.4, "#212121", YELLOW, x=2.0),
    }


def container_colors(k):
    return ["#E53935", "#43A047", "#FB8C00", "#8E24AA", "#00897B", "#FDD835", "#1E88E5",
            "#6D4C41"][k % 8]


def transport_ship():
    s = Ship("运输船", 38, 7.0, 3.2, "#1565C0", "#B71C1C", "#546E7A", WHITE)
    y = s.yd

    def stack(p, zs, seed):
        k = seed
        for z in zs:
            for tier in range(2):
                for x in (-1.5, 1.5):
                    s.box(p, (2.9, 1.1, 2.4), (x, y + 0.4 + 0.55 + 1.12 * tier, z),
                          container_colors(k))
                    k += 3
    return s, {
        "船舱": lambda p: s.house(p, -15.5, -10.5, 6.0, 3.2, y),
        "驾驶室": lambda p: s.house(p, -14.3, -10.9, 6.6, 1.6, y + 3.2),
        "烟囱": lambda p: s.funnel(p, -16.2, 1.6, 2.4, y + 3.2, "#1565C0"),
        "舱盖": lambda p: s.box(p, (s.B - 1.2, 0.4, 24.0), (0, y + 0.2, 2.0), "#455A64"),
        "前集装箱": lambda p: stack(p, (9.4, 11.9), 0),
        "中集装箱": lambda p: stack(p, (1.9, 4.4, 6.9), 1),
        "后集装箱": lambda p: stack(p, (-7.0, -4.5, -2.0), 2),
        "桅杆": lambda p: s.mast(p, 15.0, 4.0, y),
        "雷达": lambda p: s.radar(p, -12.6, y + 4.8),
        "救生艇": lambda p: s.stern_boat(p, -17.6, y),
    }


def patrol_boat():
    s = Ship("巡逻船", 30, 5.6, 2.6, "#78909C", DARK, "#90A4AE", "#263238", bow=1.4)
    y, grey = s.yd, "#90A4AE"
    return s, {
        "船舱": lambda p: s.house(p, -5.5, 3.5, 4.6, 2.0, y, grey, "#263238"),
        "驾驶室": lambda p: s.house(p, -0.5, 3.5, 4.0, 1.6, y + 2.0, grey, "#263238"),
        "桅杆": lambda p: s.mast(p, -1.0, 4.4, y + 3.6, "#455A64"),
        "雷达": lambda p: s.radar(p, -1.0, y + 8.1),
        "天线": lambda p: s.antennas(p, -4.5, y + 2.0, 2.4, (-1.6, 1.6)),
        "探照灯": lambda p: s.searchlight(p, 0, 3.0, y + 3.6),
        "甲板炮": lambda p: (s.cyl(p, (1.4, 0.5, 1.4), (0, y + 0.25, 7.5), "#546E7A"),
                          s.box(p, (1.2, 0.8, 1.6), (0, y + 0.9, 7.5), "#546E7A"),
                          s.cyl(s.turned(p, "Barrel", (0, y + 1.0, 9.3), (90, 0, 0)),
                                (0.22, 2.4, 0.22), (0, 0, 0), DARK)),
        "机枪座": lambda p: [(s.box(p, (0.6, 0.6, 0.6), (x, y + 2.3, -4.5), "#546E7A"),
                             s.box(p, (0.12, 0.12, 1.4), (x, y + 2.45, -3.6), DARK))
                            for x in (-1.8, 1.8)],
        "快艇": lambda p: s.boat(p, 0, -9.6, y, 3.4, "#37474F", ORANGE),
        "旗杆": lambda p: s.flagpole(p, s.zs + 0.7, y),
    }


def cargo_ship():
    s = Ship("杂货船", 36, 7.0, 3.2, "#2E7D32", "#B71C1C", "#8D6E63", WHITE)
    y = s.yd

    def derrick(p, z, toward):
        s.cyl(p, (0.4, 6.0, 0.4), (0, y + 3.0, z), "#37474F")
        rot = (-32, 0, 0) if toward > 0 else (-148, 0, 0)
        s.box(s.turned(p, "Boom", (0, y + 1.0, z), rot), (0.3, 0.3, 7.0), (0, 0, 3.5), DARK)
    return s, {
        "船舱": lambda p: s.house(p, -15.0, -9.0, 6.0, 2.8, y),
        "驾驶室": lambda p: s.house(p, -12.8, -9.6, 6.4, 1.6, y + 2.8),
        "烟囱": lambda p: s.funnel(p, -14.2, 1.4, 2.6, y + 2.8, "#212121", YELLOW),
        "前货舱": lambda p: (s.box(p, (5.0, 1.0, 7.0), (0, y + 0.5, 9.0), "#6D4C41"),
                          s.box(p, (4.6, 0.2, 6.6), (0, y + 1.1, 9.0), "#455A64")),
        "后货舱": lambda p: (s.box(p, (5.0, 1.0, 7.0), (0, y + 0.5, -2.5), "#6D4C41"),
                          s.box(p, (4.6, 0.2, 6.6), (0, y + 1.1, -2.5), "#455A64")),
        "前吊杆": lambda p: derrick(p, 4.2, 1),
        "后吊杆": lambda p: derrick(p, -6.8, -1),
        "货物": lambda p: [s.box(p, (1.6, 1.2, 1.6), (x, y + 1.8, z), c)
                          for x, z, c in ((-1.2, -3.5, "#A1887F"), (1.1, -1.6, "#8D6E63"),
                                          (0.9, -4.0, "#FFB300"))],
        "桅杆": lambda p: s.mast(p, 15.2, 4.5, y),
        "救生艇": lambda p: s.stern_boat(p, -16.4, y),
    }


def lifeboat():
    s = Ship("救生船", 22, 5.6, 2.4, ORANGE, "#E65100", "#FFE0B2", WHITE, bow=1.1)
    y, cabin = s.yd, "#FF8F00"
    return s, {
        "船舱": lambda p: (s.box(p, (4.6, 1.6, 10.0), (0, y + 0.8, -1.0), cabin),
                         s.cyl(s.turned(p, "Roof", (0, y + 1.6, -1.0), (90, 0, 0)),
                               (4.6, 10.0, 1.6), (0, 0, 0), cabin)),
        "驾驶室": lambda p: s.house(p, 0.4, 2.8, 2.6, 1.0, y + 2.3, WHITE, GLASS),
        "舷窗": lambda p: [s.ball(p, (0.12, 0.5, 0.5), (x, y + 0.9, z), "#FFF3E0")
                          for x in (-2.32, 2.32) for z in (-5.0, -3.0, -1.0, 1.0, 3.0)],
        "护舷": lambda p: [s.cyl(s.turned(p, "Fender%d" % i, (x, s.D - 0.35, s.mid()),
                                         (90, 0, 0)),
                                (0.55, s.run(), 0.55), (0, 0, 0), "#212121")
                          for i, x in enumerate((-(s.B / 2 + 0.05), s.B / 2 + 0.05))],
        "救生圈": lambda p: [s.cyl(s.turned(p, "Ring%d" % i, (x, y + 1.0, 4.0), (90, 0, 0)),
                                  (0.8, 0.15, 0.8), (0, 0, 0), WHITE) for i, x in
                            enumerate((-1.2, 1.2))],
        "探照灯": lambda p: s.searchlight(p, 0.6, 2.4, y + 3.3),
        "天线": lambda p: s.antennas(p, 0.6, y + 3.3, 2.2, (-0.9,)),
        "信号灯": lambda p: s.ball(p, (0.45, 0.45, 0.45), (0.8, y + 3.55, 1.2), "#2979FF"),
        "拖缆桩": lambda p: [s.cyl(p, (0.4, 0.7, 0.4), (x, y + 0.35, s.zs + 1.3), DARK)
                           for x in (-0.6, 0.6)],
        "救生筏": lambda p: s.cyl(s.turned(p, "Canister", (0, y + 0.45, -7.8), (0, 0, 90)),
                               (0.9, 2.2, 0.9), (0, 0, 0), WHITE),
    }


def tanker():
    s = Ship("油轮", 40, 7.0, 3.0, "#B71C1C", "#263238", "#A93226", WHITE)
    y = s.yd

    def tanks(p, z):
        s.cyl(s.turned(p, "Tank", (0, y + 0.1, z), (90, 0, 0)), (4.8, 7.0, 1.8), (0, 0, 0),
              "#ECEFF1")
    return s, {
        "船舱": lambda p: s.house(p, -17.5, -12.5, 6.0, 3.2, y),
        "驾驶室": lambda p: s.house(p, -16.3, -12.9, 6.6, 1.6, y + 3.2),
        "烟囱": lambda p: s.funnel(p, -18.0, 1.6, 2.6, y + 3.2, "#263238", "#B71C1C"),
        "前油舱": lambda p: tanks(p, 11.0),
        "中油舱": lambda p: tanks(p, 3.0),
        "后油舱": lambda p: tanks(p, -5.0),
        "输油管": lambda p: [s.cyl(s.turned(p, "Pipe%d" % i, (x, y + 1.1, 3.0), (90, 0, 0)),
                                  (0.35, 24.0, 0.35), (0, 0, 0), YELLOW)
                            for i, x in enumerate((-1.3, 1.3))],
        "输油臂": lambda p: s.crane(p, 2.4, -1.0, y, 4.5, 40, YELLOW, 1),
        "桅杆": lambda p: s.mast(p, 16.2, 4.0, y),
        "救生艇": lambda p: s.stern_boat(p, -19.0, y),
    }


def engineering_ship():
    s = Ship("工程船", 34, 7.0, 3.2, "#FBC02D", DARK, "#757575", DARK)
    y = s.yd
    return s, {
        "船舱": lambda p: s.house(p, 8.0, 14.0, 6.0, 2.6, y),
        "驾驶室": lambda p: s.house(p, 9.8, 13.2, 5.0, 1.6, y + 2.6),
        "烟囱": lambda p: s.funnel(p, -13.0, 1.2, 3.0, y, "#424242", YELLOW, x=2.0),
        "钻塔": lambda p: (s.box(p, (4.2, 1.2, 4.2), (0, y + 0.6, -0.5), "#B71C1C"),
                         s.cone(p, (3.6, 11.0, 3.6), (0, y + 6.7, -0.5), RED),
                         s.box(p, (1.4, 0.8, 1.4), (0, y + 12.4, -0.5), "#B71C1C")),
        "钻杆": lambda p: s.cyl(p, (0.35, 14.0, 0.35), (0, y + 6.0, -0.5), STEEL),
        "管架": lambda p: [s.cyl(s.turned(p, "Pipe%d" % i, (x, y + 0.3 + 0.5 * t, -7.0),
                                          (90, 0, 0)), (0.5, 7.0, 0.5), (0, 0, 0), STEEL)
                          for i, (x, t) in enumerate(((-1.0, 0), (0, 0), (1.0, 0),
                                                       (-0.5, 1), (0.5, 1)))],
        "吊臂": lambda p: s.crane(p, -2.2, -11.0, y, 6.0, 35, ORANGE, 1),
        "绞车": lambda p: s.cyl(s.turned(p, "Drum", (0, y + 0.7, s.zs + 1.6), (0, 0, 90)),
                              (1.2, 3.0, 1.2), (0, 0, 0), DARK),
        "直升机坪": lambda p: s.helideck(p, 15.2, y + 4.2, 5.2),
        "救生艇": lambda p: s.boat(p, 2.4, -4.6, y, 3.0),
    }


def passenger_ship():
    s = Ship("客船", 36, 7.0, 3.0, "#0D47A1", "#B71C1C", "#B0BEC5", WHITE)
    y, band = s.yd, "#1A237E"
    return s, {
        "一层客舱": lambda p: s.house(p, -13.0, 11.0, 6.4, 2.0, y, WHITE, band),
        "二层客舱": lambda p: s.house(p, -12.0, 8.0, 6.0, 1.8, y + 2.0, WHITE, band),
        "三层客舱": lambda p: s.house(p, -9.0, 3.0, 5.2, 1.6, y + 3.8, WHITE, band),
        "驾驶室": lambda p: s.house(p, 4.2, 7.6, 6.6, 1.4, y + 3.8, WHITE, GLASS),
        "烟囱": lambda p: s.funnel(p, -6.0, 1.8, 2.8, y + 5.4, RED),
        "舷窗": lambda p: s.portholes(p, s.D * 0.6, s.zp0 + 0.5, s.zp1 - 0.5, 2.2),
        "救生艇": lambda p: [s.boat(p, x * 2.9, z, y + 2.0, 2.8)
                           for x in (-1, 1) for z in (-8.0, -3.0, 2.0)],
        "栏杆": lambda p: s.railing(p, 11.2, y),
        "桅杆": lambda p: s.mast(p, 5.9, 3.0, y + 5.2),
        "雷达": lambda p: s.radar(p, 5.9, y + 8.4),
    }


def icebreaker():
    s = Ship("破冰船", 34, 7.0, 3.6, "#C62828", "#263238", "#9E9E9E", WHITE, bow=1.4)
    y, D, B, r2 = s.yd, s.D, s.B, math.sqrt(0.5)
    ice = "#B0BEC5"

    def ice_bow(p):
        f = s.bow_frame(p, "IceBow")
        s.box(f, (B * r2 + 0.16, D * 0.55, B * r2 + 0.16), (0, D * 0.3, 0), ice)

    def belt(p, side):
        x = (B / 2 - 0.12) * side
        s.box(p, (0.45, 0.9, s.run()), (x, D * 0.42, s.mid()), ice)
    return s, {
        "破冰艏": ice_bow,
        "左冰带": lambda p: belt(p, -1),
        "右冰带": lambda p: belt(p, 1),
        "前甲板": lambda p: (s.box(p, (B - 0.4, 1.0, 6.0), (0, y + 0.5, s.zp1 - 3.0), s.hull),
                          s.box(p, (B - 0.5, 0.1, 6.0), (0, y + 1.05, s.zp1 - 3.0), "#9E9E9E")),
        "后甲板": lambda p: s.box(p, (B - 0.4, 0.3, 7.0), (0, y + 0.15, s.zp0 + 2.5), "#757575"),
        "一层船舱": lambda p: s.house(p, -5.0, 7.0, 6.2, 2.2, y),
        "二层船舱": lambda p: s.house(p, -3.0, 6.0, 5.6, 2.0, y + 2.2),
        "三层船舱": lambda p: s.house(p, -1.0, 5.0, 4.8, 1.8, y + 4.2),
        "驾驶室": lambda p: s.house(p, 1.2, 4.8, 5.2, 1.6, y + 6.0, WHITE, GLASS),
        "驾驶室左翼": lambda p: s.box(p, (0.8, 0.5, 1.6), (-2.9, y + 6.9, 4.0), WHITE),
        "驾驶室右翼": lambda p: s.box(p, (0.8, 0.5, 1.6), (2.9, y + 6.9, 4.0), WHITE),
        "烟囱": lambda p: s.funnel(p, -2.4, 2.2, 3.0, y + 4.2, YELLOW),
        "桅杆": lambda p: s.mast(p, 2.6, 3.4, y + 7.6),
        "雷达": lambda p: s.radar(p, 2.6, y + 11.1),
        "天线": lambda p: s.antennas(p, 1.6, y + 7.6, 2.2, (-1.8, 1.8)),
        "左探照灯": lambda p: s.searchlight(p, -2.9, 4.2, y + 7.15),
        "右探照灯": lambda p: s.searchlight(p, 2.9, 4.2, y + 7.15),
        "直升机坪": lambda p: s.helideck(p, -8.6, y + 2.4, 5.4),
        "机库": lambda p: s.house(p, -5.0, -1.4, 4.4, 2.0, y + 2.2, "#ECEFF1", None),
        "前吊臂": lambda p: s.crane(p, -2.0, 8.6, y, 4.5, 35, YELLOW, 1),
        "后吊臂": lambda p: s.crane(p, 2.0, -12.4, y, 4.5, 35, YELLOW, -1),
        "左救生艇": lambda p: s.boat(p, -2.9, 1.0, y + 2.2, 2.8),
        "右救生艇": lambda p: s.boat(p, 2.9, 1.0, y + 2.2, 2.8),
        "绞车": lambda p: s.cyl(s.turned(p, "Drum", (0, y + 0.9, -13.6), (0, 0, 90)),
                              (1.2, 3.2, 1.2), (0, 0, 0), DARK),
        "拖缆桩": lambda p: [s.cyl(p, (0.4, 0.7, 0.4), (x, y + 0.35, s.zs + 1.0), DARK)
                           for x in (-0.7, 0.7)],
        "船锚": lambda p: s.anchors(p),
        "旗杆": lambda p: s.flagpole(p, s.zs + 0.5, y + 0.3),
        "舷梯": lambda p: s.box(s.turned(p, "Ladder", (3.05, D * 0.75, -3.0), (22, 0, 0)),
                              (0.7, 0.1, 4.0), (0, 0, 0), "#ECEFF1"),
    }


def cruise_ship():
    s = Ship("邮轮", 42, 7.0, 3.4, WHITE, "#0D47A1", "#B0BEC5", "#0D47A1", bow=1.3)
    y, band = s.yd, "#1A237E"
    decks = [(6.6, 30.0, -1.0), (6.4, 28.0, -1.5), (6.2, 26.0, -2.0), (6.0, 22.0, -2.5),
             (5.6, 18.0, -3.0), (5.0, 12.0, -4.0)]
    names = ["一层客舱", "二层客舱", "三层客舱", "四层客舱", "五层客舱", "六层客舱"]
    h = 1.5
    top = y + h * len(decks)

    def deck(k):
        w, n, z = decks[k]
        return lambda p: s.house(p, z - n / 2, z + n / 2, w, h, y + h * k, WHITE, band)

    parts = {names[k]: deck(k) for k in range(len(decks))}
    boats = {}
    for side, prefix in ((-1, "左救生艇"), (1, "右救生艇")):
        for i, z in enumerate((-10.0, -4.0, 2.0), start=1):
            boats[prefix + str(i)] = (lambda x, z: lambda p: s.boat(p, x, z, y + 1.6, 3.0))(
                side * 3.0, z)
    parts.update(boats)
    parts.update({
        "左阳台": lambda p: s.box(p, (0.1, 4.5, 24.0), (-3.36, y + 1.5 + 2.25, -2.0), "#90CAF9"),
        "右阳台": lambda p: s.box(p, (0.1, 4.5, 24.0), (3.36, y + 1.5 + 2.25, -2.0), "#90CAF9"),
        "驾驶室": lambda p: s.house(p, 5.6, 8.6, 5.6, 1.3, y + 6.0, WHITE, GLASS),
        "驾驶室左翼": lambda p: s.box(p, (0.6, 0.5, 1.6), (-3.1, y + 6.9, 7.6), WHITE),
        "驾驶室右翼": lambda p: s.box(p, (0.6, 0.5, 1.6), (3.1, y + 6.9, 7.6), WHITE),
        "烟囱": lambda p: s.funnel(p, -8.2, 2.4, 3.2, top, "#1565C0"),
        "桅杆": lambda p: s.mast(p, 7.0, 2.6, y + 7.3),
        "雷达": lambda p: s.radar(p, 7.0, y + 10.0),
        "泳池": lambda p: (s.box(p, (3.8, 0.3, 3.4), (0, y + 7.6, 4.0), "#ECEFF1"),
                         s.box(p, (3.4, 0.32, 3.0), (0, y + 7.62, 4.0), "#29B6F6")),
        "水滑梯": lambda p: [s.cyl(s.turned(p, "Slide%d" % i, (x, top + 1.4, -12.0), (0, 0, r)),
                                   (0.6, 4.2, 0.6), (0, 0, 0), c)
                             for i, (x, r, c) in enumerate(((1.6, 35, LAMP), (-1.6, -35,
                                                                              "#E91E63")))],
        "观景台": lambda p: (s.box(p, (4.4, 0.25, 4.0), (0, top + 0.12, -0.6), "#D7CCC8"),
                          [s.box(p, (0.6, 0.25, 1.4), (x, top + 0.37, -0.6), WHITE)
                           for x in (-1.4, 0, 1.4)]),
        "餐厅": lambda p: s.ball(p, (3.2, 2.2, 3.2), (0, top, -4.8), "#80DEEA"),
        "剧院": lambda p: s.house(p, -15.4, -13.2, 5.4, 1.5, y + 4.5, "#F8BBD0", band),
        "舷窗": lambda p: s.portholes(p, s.D * 0.6, s.zp0 + 0.5, s.zp1 - 0.5, 2.0),
        "栏杆": lambda p: s.railing(p, 14.2, y),
        "船锚": lambda p: s.anchors(p),
        "天线": lambda p: s.antennas(p, -8.2, top + 3.2, 1.8, (-0.6, 0.6)),
        "旗杆": lambda p: s.flagpole(p, s.zs + 0.6, y),
        "船名牌": lambda p: s.box(p, (s.B + 0.06, 0.5, 3.0), (0, s.D * 0.72, s.zp1 - 1.8),
                               "#FFD54F"),
    })
    return s, parts


def warship():
    s = Ship("战舰", 40, 6.6, 3.2, "#607D8B", DARK, "#78909C", "#455A64", bow=1.5)
    y, grey = s.yd, "#78909C"

    def turret(p, z, toward):
        s.cyl(p, (2.6, 0.5, 2.6), (0, y + 0.25, z), "#546E7A")
        s.box(p, (2.2, 1.2, 2.8), (0, y + 1.1, z), "#546E7A")
        s.cyl(s.turned(p, "Barrel", (0, y + 1.2, z + toward * 2.8), (90, 0, 0)),
              (0.3, 3.2, 0.3), (0, 0, 0), DARK)
    return s, {
        "上层建筑": lambda p: s.house(p, -6.0, 5.0, 5.0, 2.6, y, grey, None),
        "舰桥": lambda p: s.house(p, 1.0, 5.0, 4.4, 1.8, y + 2.6, grey, GLASS),
        "烟囱": lambda p: (s.box(p, (2.4, 2.4, 3.0), (0, y + 3.8, -2.6), "#546E7A"),
                         s.box(p, (2.5, 0.4, 3.1), (0, y + 4.8, -2.6), "#212121")),
        "主桅": lambda p: s.cone(p, (1.8, 6.0, 1.8), (0, y + 4.4 + 3.0, 1.8), "#455A64"),
        "雷达": lambda p: (s.box(p, (2.4, 0.3, 0.5), (0, y + 10.6, 1.8), "#ECEFF1"),
                         s.ball(p, (0.9, 0.9, 0.9), (0, y + 11.2, 1.8), "#ECEFF1")),
        "前主炮": lambda p: turret(p, 12.0, 1),
        "后主炮": lambda p: turret(p, -9.0, -1),
        "导弹发射器": lambda p: (s.box(p, (2.6, 0.5, 2.6), (0, y + 0.25, 7.6), "#546E7A"),
                             [s.box(p, (0.5, 0.06, 0.5), (x, y + 0.52, 7.6 + z), "#263238")
                              for x in (-0.7, 0, 0.7) for z in (-0.7, 0, 0.7)]),
        "近防炮": lambda p: (s.cyl(p, (0.9, 0.8, 0.9), (0, y + 3.0, -5.0), "#ECEFF1"),
                          s.ball(p, (1.0, 1.0, 1.0), (0, y + 3.6, -5.0), "#ECEFF1")),
        "直升机坪": lambda p: s.helideck(p, -16.0, y, 6.0, None, "#546E7A"),
        "机库": lambda p: s.house(p, -12.2, -6.0, 4.6, 2.2, y, "#6D838F", None),
        "天线": lambda p: s.antennas(p, -1.0, y + 2.6, 2.8, (-1.8, 1.8)),
        "舰旗": lambda p: s.flagpole(p, s.zs + 0.6, y, "#1565C0"),
    }


def tutorial_boat():
    s = Ship("引导船", 14, 4.0, 1.8, "#43A047", WHITE, "#C19A6B", WHITE, bow=1.1)
    y = s.yd

    def whole(p):
        for k, name in enumerate(("龙骨", "船底", "船首", "船尾", "左舷", "右舷", "甲板")):
            s.hull_part(name, s.turned(p, "Piece%d" % k, (0, 0, 0), (0, 0, 0)))
        s.cyl(p, (0.25, 6.0, 0.25), (0, y + 3.0, 0.6), "#5D4037")
        s.box(p, (0.05, 1.2, 2.0), (0, y + 5.2, -0.45), LAMP)
        s.house(p, -3.6, -1.6, 2.2, 1.0, y, "#A5D6A7", "#2E7D32")
    return s, {"船体": whole}


SHIP_TYPES = [wooden_boat, yacht, custom_ship, fishing_boat, research_vessel, crane_ship,
              transport_ship, patrol_boat, cargo_ship, lifeboat, tanker, engineering_ship,
              passenger_ship, icebreaker, warship, cruise_ship, tutorial_boat]


# ------------------------------------------------------------------------------------------
# Models from the part rows
# ------------------------------------------------------------------------------------------

def load_table(tables, name):
    with open(os.path.join(tables, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def build(tables):
    """{ship ID: object tree} for every ship type of the ShipInfo table."""
    part_rows = {}
    for row in load_table(tables, "ShipBuild"):
        part_rows.setdefault(row["Affiliation"], []).append(row)
    makers = {}
    for maker in SHIP_TYPES:
        ship, parts = maker()
        makers[ship.id] = (ship, parts)
    out, problems = {}, []
    for info in load_table(tables, "ShipInfo"):
        sid = info["ID"]
        if sid not in makers:
            problems.append("%s: no model for this ship type" % sid)
            continue
        ship, parts = makers[sid]
        for row in part_rows.get(sid, []):
            node = Node(row["Name"], ship.parts, active=False)
            if row["Name"] in parts:
                parts[row["Name"]](node)
            elif not ship.hull_part(row["Name"], node):
                problems.append("%s: the model has no drawing of the part %s (%s)"
                                % (sid, row["Name"], row["ID"]))
        ship.effects()
        out[sid] = ship.root.to_json()
    if problems:
        raise SystemExit("gen_ships: " + "; ".join(problems))
    return out


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tables", default=DEFAULT_TABLES)
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--verify", action="store_true",
                    help="regenerate and compare with the files in --out byte for byte")
    args = ap.parse_args(argv)
    models = build(args.tables)
    bad = []
    for sid, tree in models.items():
        path = os.path.join(args.out, sid + ".json")
        text = dumps(tree)
        if args.verify:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        bad.append(sid)
            except OSError:
                bad.append(sid)
            continue
        os.makedirs(args.out, exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if args.verify:
        if bad:
            print("FAIL ship models differ from a fresh generation (run "
                  "tools/prefabs/gen_ships.py): " + ", ".join(bad))
            return 1
        print("ok: %d ship models match their generator" % len(models))
        return 0
    print("wrote %d ship models to %s" % (len(models), os.path.relpath(args.out, REPO)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
