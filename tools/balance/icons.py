#!/usr/bin/env python3
"""Draws an atlas sprite for every sprite name the design tables give.

Each icon is a drawing recipe of our own: layered shapes (rectangles, rounded rectangles,
circles and outlines), colours and a glyph, composed from small motifs (a tree, a log, ore, a
plank, a plate, a saw, a furnace, a gantry, a ship of each type, a gear, a medal...). The
recipes go into the atlas files next to the sprites made there by hand, which are kept as they
are: the icon atlas gets the site, item, research, staff, ship and medal icons, the reward atlas
the reward icons.

Usage: icons.py [--tables DIR] [--atlases DIR] [--verify]
  --verify  rebuild in memory and compare with the atlas files byte for byte
"""

import argparse
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

# ------------------------------------------------------------------------------------------
# Colours
# ------------------------------------------------------------------------------------------

SITE_COLOR = {
    "wood_collect": "#7CB342", "iron_collect": "#78909C", "wood_sort": "#C8A165",
    "iron_sort": "#8FA3B8", "wood_line1": "#D9A441", "wood_line2": "#E0B860",
    "iron_line1": "#5C7C99", "iron_line2": "#7896B3", "wood_gantry": "#F4B400",
    "iron_gantry": "#E65100", "dock": "#546E7A", "vault": "#FFD54F",
    "wood_line": "#D9A441", "iron_line": "#5C7C99",
}
BARK, BARK_DARK, WOOD_END, WOOD_RING = "#8D5A2B", "#5D3A1A", "#E8C58E", "#B98A4E"
PLANK, PLANK_DARK, PLANK_EDGE = "#E6C28B", "#B78B4E", "#A0733A"
STEEL, STEEL_LIGHT, STEEL_DARK = "#90A4AE", "#CFD8DC", "#546E7A"
ORE_ROCK, ORE_DARK, ORE_NUGGET = "#6D6A66", "#46433F", "#D9772B"
GOLD, GOLD_DARK, GOLD_TEXT = "#F5C542", "#A67C00", "#7A5200"
LEAF, LEAF_DARK = "#43A047", "#2E7D32"
SEA, SEA_DARK, SKY, SKY_LIGHT = "#1E88E5", "#1565C0", "#81D4FA", "#E1F5FE"
WHITE, INK, CLEAR = "#FFFFFF", "#263238", "#00000000"
GREEN_ARROW, RED_ARROW = "#43C047", "#E53935"


def rgba(c):
    """#RRGGBB or #RRGGBBAA as #RRGGBBAA."""
    return c.upper() if len(c) == 9 else c.upper() + "FF"


def mix(c, other, t):
    a = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def darker(c, t=0.35):
    return mix(c[:7], "#000000", t)


def lighter(c, t=0.45):
    return mix(c[:7], "#FFFFFF", t)


# ------------------------------------------------------------------------------------------
# Layers: every layer lives in the unit box of the sprite (x right, y down); a motif draws into
# the unit box and is moved into place with `at`.
# ------------------------------------------------------------------------------------------

def q(v):
    x = round(float(v), 3)
    return 0.0 if x == 0 else x


def layer(shape, rect=(0, 0, 1, 1), color=None, border=None, radius=None, points=None,
          glyph=None, glyph_color=None, glyph_size=None):
    d = {"shape": shape, "rect": [q(v) for v in rect]}
    if color:
        d["color"] = rgba(color)
    if border:
        d["border"] = rgba(border)
    if radius is not None:
        d["radius"] = q(radius)
    if points is not None:
        if not 3 <= len(points) <= 32:
            raise ValueError("a polygon needs 3 to 32 corners, has %d" % len(points))
        d["points"] = [[q(x), q(y)] for x, y in points]
    if glyph:
        d["glyph"] = glyph
        d["glyphColor"] = rgba(glyph_color or WHITE)[:7]
        if glyph_size is not None:
            d["glyphSize"] = q(glyph_size)
    return d


def box(x, y, w, h, color, border=None):
    return layer("rect", (x, y, w, h), color, border)


def rbox(x, y, w, h, color, border=None, radius=0.25):
    return layer("roundRect", (x, y, w, h), color, border, radius)


def disc(cx, cy, r, color, border=None):
    return layer("circle", (cx - r, cy - r, 2 * r, 2 * r), color, border)


def poly(points, color, border=None):
    """A polygon given in unit-box coordinates; its layer box is the points' bounds."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    x0, y0 = min(xs), min(ys)
    w, h = max(max(xs) - x0, 1e-3), max(max(ys) - y0, 1e-3)
    return layer("polygon", (x0, y0, w, h), color, border,
                 points=[((x - x0) / w, (y - y0) / h) for x, y in points])


def glyph(x, y, w, h, text, color, size=0.8):
    return layer("rect", (x, y, w, h), CLEAR, glyph=text, glyph_color=color, glyph_size=size)


def at(layers, x, y, w, h=None):
    """Moves layers drawn in the unit box into the box (x, y, w, h) of the sprite."""
    h = w if h is None else h
    out = []
    for l in layers:
        m = dict(l)
        lx, ly, lw, lh = l["rect"]
        m["rect"] = [q(x + lx * w), q(y + ly * h), q(lw * w), q(lh * h)]
        out.append(m)
    return out


def flip(layers):
    """Mirrors layers left to right within the unit box."""
    out = []
    for l in layers:
        m = dict(l)
        lx, ly, lw, lh = l["rect"]
        m["rect"] = [q(1 - lx - lw), ly, lw, lh]
        if "points" in l:
            m["points"] = [[q(1 - px), py] for px, py in reversed(l["points"])]
        out.append(m)
    return out


def ring_points(cx, cy, r_out, r_in, teeth, phase=0.0):
    """Outline of a toothed wheel: `teeth` teeth between radii r_in and r_out."""
    pts = []
    for k in range(teeth):
        a0 = 2 * math.pi * k / teeth + phase
        for da, r in ((0.0, r_in), (0.18, r_out), (0.5, r_out), (0.68, r_in)):
            a = a0 + da * 2 * math.pi / teeth
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts[:32]


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + math.pi * k / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ------------------------------------------------------------------------------------------
# Motifs (each fills the unit box)
# ------------------------------------------------------------------------------------------

def tree():
    return [
        box(0.44, 0.62, 0.12, 0.32, BARK, BARK_DARK),
        poly([(0.5, 0.04), (0.78, 0.38), (0.22, 0.38)], LEAF, LEAF_DARK),
        poly([(0.5, 0.2), (0.86, 0.58), (0.14, 0.58)], LEAF, LEAF_DARK),
        poly([(0.5, 0.36), (0.92, 0.76), (0.08, 0.76)], mix(LEAF, LEAF_DARK, 0.3), LEAF_DARK),
    ]


def log_end(cx, cy, r):
    return [disc(cx, cy, r, WOOD_END, BARK_DARK), disc(cx, cy, r * 0.62, WOOD_END, WOOD_RING),
            disc(cx, cy, r * 0.25, WOOD_RING)]


def log():
    """A log lying across, its cut end towards the viewer on the right."""
    return [rbox(0.06, 0.3, 0.74, 0.4, BARK, BARK_DARK, 0.3),
            box(0.16, 0.4, 0.4, 0.04, BARK_DARK), box(0.22, 0.56, 0.34, 0.04, BARK_DARK),
            ] + log_end(0.76, 0.5, 0.2)


def log_pile():
    out = []
    for cx, cy in ((0.3, 0.66), (0.7, 0.66), (0.5, 0.32)):
        out += log_end(cx, cy, 0.2)
    return out


def plank(color=PLANK):
    return [
        poly([(0.06, 0.42), (0.78, 0.3), (0.94, 0.44), (0.22, 0.56)], lighter(color, 0.2),
             PLANK_EDGE),
        poly([(0.06, 0.42), (0.22, 0.56), (0.22, 0.68), (0.06, 0.54)], PLANK_DARK, PLANK_EDGE),
        poly([(0.22, 0.56), (0.94, 0.44), (0.94, 0.56), (0.22, 0.68)], color, PLANK_EDGE),
        poly([(0.3, 0.6), (0.86, 0.51), (0.86, 0.53), (0.3, 0.62)], PLANK_DARK),
    ]


def planks():
    return at(plank(), 0.0, 0.2, 1.0) + at(plank(), 0.0, -0.1, 1.0)


def ore():
    rock = [(0.14, 0.62), (0.22, 0.34), (0.46, 0.2), (0.74, 0.28), (0.9, 0.52), (0.8, 0.78),
            (0.46, 0.86), (0.22, 0.8)]
    return [poly(rock, ORE_ROCK, ORE_DARK),
            poly([(0.46, 0.2), (0.74, 0.28), (0.62, 0.44), (0.4, 0.4)], mix(ORE_ROCK, WHITE, 0.2)),
            disc(0.4, 0.58, 0.09, ORE_NUGGET, darker(ORE_NUGGET)),
            disc(0.64, 0.5, 0.07, ORE_NUGGET, darker(ORE_NUGGET)),
            disc(0.6, 0.7, 0.05, "#F0A050")]


def plate():
    return [
        poly([(0.08, 0.46), (0.62, 0.3), (0.94, 0.42), (0.4, 0.58)], STEEL_LIGHT, STEEL_DARK),
        poly([(0.08, 0.46), (0.4, 0.58), (0.4, 0.66), (0.08, 0.54)], STEEL_DARK),
        poly([(0.4, 0.58), (0.94, 0.42), (0.94, 0.5), (0.4, 0.66)], STEEL, STEEL_DARK),
        poly([(0.3, 0.44), (0.62, 0.35), (0.66, 0.37), (0.34, 0.46)], WHITE),
    ]


def plates():
    return at(plate(), 0.0, 0.18, 1.0) + at(plate(), 0.0, -0.08, 1.0)


def saw():
    return [poly(ring_points(0.5, 0.5, 0.46, 0.36, 8), "#B0BEC5", "#455A64"),
            disc(0.5, 0.5, 0.3, "#CFD8DC", "#78909C"), disc(0.5, 0.5, 0.09, "#455A64")]


def furnace():
    return [
        box(0.62, 0.06, 0.14, 0.3, "#6D4C41", "#3E2723"),
        rbox(0.12, 0.28, 0.76, 0.66, "#8D6E63", "#4E342E", 0.12),
        rbox(0.26, 0.5, 0.48, 0.36, "#3E2723", None, 0.3),
        poly([(0.32, 0.86), (0.36, 0.66), (0.44, 0.74), (0.5, 0.54), (0.56, 0.72), (0.62, 0.62),
              (0.68, 0.86)], "#FF7043"),
        poly([(0.4, 0.86), (0.46, 0.72), (0.5, 0.78), (0.56, 0.7), (0.6, 0.86)], "#FFD54F"),
    ]


def conveyor():
    out = [rbox(0.04, 0.62, 0.92, 0.2, "#455A64", "#263238", 0.5)]
    for k in range(5):
        out.append(disc(0.14 + 0.18 * k, 0.72, 0.055, "#90A4AE"))
    return out


def split_arrows(color=WHITE):
    stem = [(0.44, 0.62), (0.44, 0.42), (0.56, 0.42), (0.56, 0.62)]
    left = [(0.46, 0.46), (0.24, 0.28), (0.3, 0.22), (0.1, 0.16), (0.14, 0.38), (0.2, 0.32),
            (0.42, 0.5)]
    return [poly(stem, color, INK), poly(left, color, INK), poly(flip_pts(left), color, INK)]


def flip_pts(pts):
    return [(1 - x, y) for x, y in reversed(pts)]


def sorter(piece):
    return conveyor() + at(piece, 0.3, 0.34, 0.4) + split_arrows()


def gantry(color):
    return [
        box(0.12, 0.2, 0.08, 0.74, color, darker(color)),
        box(0.8, 0.2, 0.08, 0.74, color, darker(color)),
        box(0.06, 0.12, 0.88, 0.1, color, darker(color)),
        box(0.5, 0.22, 0.03, 0.3, INK),
        rbox(0.4, 0.18, 0.22, 0.08, "#FFC107", INK, 0.2),
        poly([(0.46, 0.52), (0.58, 0.52), (0.58, 0.6), (0.52, 0.66), (0.52, 0.6), (0.46, 0.6)],
             "#FFC107", INK),
    ]


def dock_motif():
    return [
        box(0.0, 0.62, 1.0, 0.38, SEA, SEA_DARK),
        box(0.0, 0.56, 0.12, 0.44, "#607D8B", "#37474F"),
        box(0.88, 0.56, 0.12, 0.44, "#607D8B", "#37474F"),
        poly([(0.16, 0.44), (0.84, 0.44), (0.76, 0.66), (0.24, 0.66)], "#37474F", INK),
        box(0.36, 0.28, 0.26, 0.16, WHITE, INK),
        box(0.44, 0.14, 0.06, 0.14, "#E53935", INK),
    ]


def vault_motif():
    return [
        rbox(0.1, 0.1, 0.8, 0.8, "#616161", "#212121", 0.12),
        rbox(0.16, 0.16, 0.68, 0.68, "#9E9E9E", "#424242", 0.1),
        disc(0.5, 0.5, 0.2, "#CFD8DC", "#424242"),
        disc(0.5, 0.5, 0.07, "#424242"),
        box(0.48, 0.3, 0.04, 0.14, "#424242"),
        box(0.7, 0.4, 0.06, 0.2, GOLD, GOLD_DARK),
    ]


def coin(text="$"):
    return [disc(0.5, 0.5, 0.46, GOLD, GOLD_DARK), disc(0.5, 0.5, 0.36, "#F9D66B"),
            glyph(0.1, 0.1, 0.8, 0.8, text, GOLD_TEXT, 0.75)]


def arrow(up=True, color=None):
    color = color or (GREEN_ARROW if up else RED_ARROW)
    pts = [(0.5, 0.06), (0.92, 0.5), (0.66, 0.5), (0.66, 0.94), (0.34, 0.94), (0.34, 0.5),
           (0.08, 0.5)]
    if not up:
        pts = [(x, 1 - y) for x, y in pts]
    return [poly(pts, color, darker(color, 0.45))]


def chevrons(color="#29B6F6"):
    one = [(0.1, 0.14), (0.34, 0.14), (0.62, 0.5), (0.34, 0.86), (0.1, 0.86), (0.38, 0.5)]
    two = [(x + 0.32, y) for x, y in one]
    return [poly(one, color, darker(color, 0.45)), poly(two, color, darker(color, 0.45))]


def clock():
    return [disc(0.5, 0.5, 0.44, WHITE, "#1565C0"), disc(0.5, 0.5, 0.36, "#E3F2FD"),
            box(0.475, 0.22, 0.05, 0.3, INK), poly([(0.5, 0.47), (0.74, 0.6), (0.72, 0.64),
                                                    (0.48, 0.53)], INK),
            disc(0.5, 0.5, 0.05, "#E53935")]


def hourglass():
    return [box(0.2, 0.08, 0.6, 0.08, "#8D6E63", "#4E342E"),
            box(0.2, 0.84, 0.6, 0.08, "#8D6E63", "#4E342E"),
            poly([(0.28, 0.16), (0.72, 0.16), (0.54, 0.5), (0.72, 0.84), (0.28, 0.84),
                  (0.46, 0.5)], "#E3F2FD", "#607D8B"),
            poly([(0.36, 0.84), (0.64, 0.84), (0.5, 0.66)], "#FFCA28"),
            poly([(0.36, 0.22), (0.64, 0.22), (0.5, 0.4)], "#FFCA28")]


def truck(color="#FB8C00"):
    return [
        rbox(0.04, 0.3, 0.6, 0.42, lighter(color, 0.15), darker(color), 0.1),
        rbox(0.64, 0.42, 0.3, 0.3, color, darker(color), 0.15),
        box(0.72, 0.48, 0.14, 0.1, "#B3E5FC", INK),
        disc(0.22, 0.76, 0.11, INK), disc(0.22, 0.76, 0.05, "#B0BEC5"),
        disc(0.78, 0.76, 0.11, INK), disc(0.78, 0.76, 0.05, "#B0BEC5"),
    ]


def forklift(color="#FFB300"):
    return [
        box(0.7, 0.1, 0.06, 0.7, "#455A64"),
        box(0.76, 0.7, 0.22, 0.05, "#455A64"),
        rbox(0.1, 0.42, 0.6, 0.3, color, darker(color), 0.15),
        poly([(0.2, 0.42), (0.3, 0.14), (0.56, 0.14), (0.62, 0.42)], CLEAR, INK),
        box(0.28, 0.16, 0.3, 0.04, INK),
        disc(0.24, 0.76, 0.12, INK), disc(0.24, 0.76, 0.05, "#B0BEC5"),
        disc(0.6, 0.78, 0.1, INK), disc(0.6, 0.78, 0.04, "#B0BEC5"),
    ]


def worker(hat="#FFCA28", shirt="#1976D2"):
    return [
        poly([(0.16, 0.96), (0.22, 0.7), (0.38, 0.62), (0.62, 0.62), (0.78, 0.7), (0.84, 0.96)],
             shirt, darker(shirt)),
        box(0.44, 0.62, 0.12, 0.12, "#F5CBA7"),
        disc(0.5, 0.42, 0.2, "#F5CBA7", "#C68E5E"),
        poly([(0.26, 0.36), (0.3, 0.2), (0.42, 0.12), (0.58, 0.12), (0.7, 0.2), (0.74, 0.36)],
             hat, darker(hat)),
        box(0.22, 0.34, 0.56, 0.05, darker(hat, 0.15)),
        disc(0.42, 0.44, 0.025, INK), disc(0.58, 0.44, 0.025, INK),
        box(0.44, 0.52, 0.12, 0.025, "#C0392B"),
    ]


def pickaxe():
    return [poly([(0.2, 0.9), (0.26, 0.94), (0.62, 0.34), (0.56, 0.3)], BARK, BARK_DARK),
            poly([(0.26, 0.22), (0.5, 0.16), (0.74, 0.24), (0.9, 0.42), (0.7, 0.32),
                  (0.5, 0.28), (0.3, 0.3)], "#B0BEC5", "#455A64")]


def axe():
    return [poly([(0.24, 0.92), (0.3, 0.94), (0.64, 0.22), (0.58, 0.2)], BARK, BARK_DARK),
            poly([(0.52, 0.2), (0.72, 0.1), (0.86, 0.3), (0.78, 0.44), (0.6, 0.36)],
                 "#B0BEC5", "#455A64")]


def gear(color="#78909C"):
    return [poly(ring_points(0.5, 0.5, 0.48, 0.36, 8, 0.2), color, darker(color)),
            disc(0.5, 0.5, 0.16, lighter(color, 0.6), darker(color))]


def flask(liquid="#7E57C2"):
    return [
        poly([(0.4, 0.08), (0.6, 0.08), (0.6, 0.38), (0.86, 0.86), (0.8, 0.94), (0.2, 0.94),
              (0.14, 0.86), (0.4, 0.38)], "#E3F2FD", "#546E7A"),
        poly([(0.3, 0.62), (0.7, 0.62), (0.84, 0.86), (0.8, 0.9), (0.2, 0.9), (0.16, 0.86)],
             liquid),
        disc(0.42, 0.76, 0.04, lighter(liquid)), disc(0.56, 0.7, 0.03, lighter(liquid)),
        box(0.36, 0.05, 0.28, 0.05, "#546E7A"),
    ]


def plus(color=GREEN_ARROW):
    return [poly([(0.38, 0.1), (0.62, 0.1), (0.62, 0.38), (0.9, 0.38), (0.9, 0.62), (0.62, 0.62),
                  (0.62, 0.9), (0.38, 0.9), (0.38, 0.62), (0.1, 0.62), (0.1, 0.38), (0.38, 0.38)],
                 color, darker(color, 0.45))]


def badge(text, color, text_color=WHITE):
    return [disc(0.5, 0.5, 0.48, color, darker(color, 0.45)),
            glyph(0.05, 0.05, 0.9, 0.9, text, text_color, 0.8)]


# ------------------------------------------------------------------------------------------
# Ships seen from the side (bow to the right); one look per ship type
# ------------------------------------------------------------------------------------------

def hull(x0, x1, deck, keel, color, band=None, bow=0.1, stern=0.03, sheer=0.0):
    """Hull outline from stern x0 to bow x1, deck line at `deck`, bottom at `keel`."""
    pts = [(x0, deck - sheer), (x1, deck - 2 * sheer), (x1 - bow, keel), (x0 + stern, keel)]
    out = [poly(pts, color, darker(color, 0.5))]
    if band:
        t = 0.6
        y = deck + (keel - deck) * t
        bx1 = x1 - bow * t
        out.append(poly([(x0 + stern * t, y), (bx1, y), (x1 - bow, keel), (x0 + stern, keel)],
                        band))
    return out


def windows(x0, x1, y, n, r=0.018, color="#B3E5FC"):
    step = (x1 - x0) / max(n - 1, 1)
    return [disc(x0 + step * k, y, r, color) for k in range(n)]


def ship_look(ship):
    """Layers of one ship type in the unit box, waterline near y 0.72."""
    W = 0.72
    if ship == "木船":
        return hull(0.1, 0.9, 0.6, 0.8, "#8D5A2B", None, 0.16, 0.06, 0.04) + [
            box(0.14, 0.6, 0.72, 0.025, BARK_DARK), box(0.2, 0.66, 0.6, 0.02, BARK_DARK),
            box(0.48, 0.14, 0.03, 0.46, "#5D4037"),
            poly([(0.52, 0.16), (0.8, 0.52), (0.52, 0.52)], "#FFF8E1", "#BCAAA4"),
            poly([(0.47, 0.2), (0.47, 0.52), (0.24, 0.52)], "#FFF3E0", "#BCAAA4")]
    if ship == "游艇":
        return hull(0.08, 0.94, 0.58, 0.76, WHITE, "#1565C0", 0.22, 0.02) + [
            poly([(0.26, 0.58), (0.34, 0.44), (0.66, 0.44), (0.78, 0.58)], WHITE, "#90A4AE"),
            poly([(0.36, 0.48), (0.64, 0.48), (0.72, 0.56), (0.32, 0.56)], "#263238"),
            poly([(0.4, 0.44), (0.46, 0.34), (0.6, 0.34), (0.64, 0.44)], "#ECEFF1", "#90A4AE"),
            box(0.5, 0.2, 0.015, 0.14, "#90A4AE")]
    if ship == "定制船":
        return hull(0.08, 0.92, 0.56, 0.78, "#6A1B9A", "#FFB300", 0.14, 0.04) + [
            box(0.14, 0.54, 0.72, 0.03, "#FFB300"),
            rbox(0.3, 0.36, 0.4, 0.2, "#F3E5F5", "#6A1B9A", 0.2),
            rbox(0.38, 0.24, 0.22, 0.12, "#CE93D8", "#6A1B9A", 0.2),
            box(0.48, 0.1, 0.02, 0.14, "#6A1B9A"),
            poly([(0.5, 0.1), (0.6, 0.13), (0.5, 0.16)], "#FFB300")] + windows(
            0.36, 0.64, 0.46, 5)
    if ship == "捕鱼船":
        return hull(0.06, 0.92, 0.56, 0.78, "#C62828", "#37474F", 0.12, 0.04, 0.03) + [
            rbox(0.58, 0.32, 0.2, 0.24, WHITE, "#546E7A", 0.1),
            box(0.62, 0.38, 0.12, 0.07, "#4FC3F7"),
            box(0.36, 0.12, 0.03, 0.44, "#5D4037"),
            poly([(0.37, 0.14), (0.08, 0.44), (0.1, 0.46), (0.38, 0.2)], "#5D4037"),
            poly([(0.09, 0.44), (0.26, 0.56), (0.14, 0.66)], "#A5D6A7", "#2E7D32")]
    if ship == "科考船":
        return hull(0.06, 0.94, 0.56, 0.78, WHITE, "#0277BD", 0.14, 0.02) + [
            box(0.38, 0.36, 0.42, 0.2, WHITE, "#78909C"),
            box(0.5, 0.24, 0.26, 0.12, WHITE, "#78909C"),
            box(0.52, 0.27, 0.22, 0.05, "#263238"),
            disc(0.62, 0.17, 0.06, "#ECEFF1", "#78909C"),
            poly([(0.1, 0.56), (0.14, 0.3), (0.2, 0.3), (0.24, 0.56), (0.21, 0.56), (0.17, 0.34),
                  (0.13, 0.56)], "#FF8F00", INK)] + windows(0.42, 0.76, 0.46, 6)
    if ship == "起重船":
        return hull(0.06, 0.94, 0.58, 0.78, "#F9A825", "#37474F", 0.08, 0.03) + [
            box(0.7, 0.4, 0.18, 0.18, WHITE, "#78909C"), box(0.72, 0.44, 0.14, 0.05, "#263238"),
            box(0.2, 0.42, 0.14, 0.16, "#E65100", INK),
            poly([(0.26, 0.44), (0.3, 0.4), (0.74, 0.06), (0.76, 0.1)], "#E65100", INK),
            box(0.72, 0.1, 0.012, 0.3, INK),
            poly([(0.7, 0.4), (0.76, 0.4), (0.73, 0.44)], "#FFC107", INK)]
    if ship == "运输船":
        out = hull(0.05, 0.95, 0.58, 0.78, "#1565C0", "#B71C1C", 0.1, 0.02)
        cols = ["#E53935", "#43A047", "#FB8C00", "#8E24AA", "#00897B", "#FDD835"]
        for k in range(6):
            out.append(box(0.3 + 0.09 * k, 0.46, 0.085, 0.12, cols[k], INK))
            out.append(box(0.3 + 0.09 * k, 0.34, 0.085, 0.12, cols[(k + 3) % 6], INK))
        return out + [box(0.1, 0.3, 0.14, 0.28, WHITE, "#78909C"),
                      box(0.11, 0.33, 0.12, 0.05, "#263238"), box(0.16, 0.2, 0.04, 0.1, INK)]
    if ship == "巡逻船":
        return hull(0.06, 0.94, 0.56, 0.76, "#78909C", "#37474F", 0.22, 0.02) + [
            poly([(0.3, 0.56), (0.36, 0.38), (0.62, 0.38), (0.68, 0.56)], "#90A4AE", "#455A64"),
            box(0.4, 0.42, 0.18, 0.05, "#263238"),
            box(0.48, 0.16, 0.02, 0.22, "#455A64"), box(0.42, 0.2, 0.14, 0.02, "#455A64"),
            box(0.74, 0.5, 0.08, 0.06, "#546E7A"), box(0.8, 0.52, 0.1, 0.015, "#37474F"),
            box(0.12, 0.54, 0.08, 0.02, "#FDD835")]
    if ship == "杂货船":
        return hull(0.05, 0.95, 0.58, 0.78, "#2E7D32", "#B71C1C", 0.1, 0.02) + [
            box(0.72, 0.34, 0.16, 0.24, WHITE, "#78909C"), box(0.73, 0.38, 0.14, 0.05, "#263238"),
            box(0.22, 0.52, 0.14, 0.06, "#8D6E63", INK), box(0.46, 0.52, 0.14, 0.06, "#8D6E63", INK),
            box(0.4, 0.16, 0.02, 0.42, "#37474F"),
            poly([(0.41, 0.2), (0.24, 0.46), (0.26, 0.47), (0.41, 0.26)], "#37474F"),
            poly([(0.41, 0.2), (0.58, 0.46), (0.56, 0.47), (0.41, 0.26)], "#37474F"),
            box(0.3, 0.44, 0.06, 0.06, "#FFB300", INK)]
    if ship == "救生船":
        return hull(0.12, 0.88, 0.58, 0.78, "#FF6F00", "#E65100", 0.14, 0.08, 0.03) + [
            rbox(0.2, 0.36, 0.6, 0.24, "#FF8F00", "#BF360C", 0.45),
            box(0.24, 0.54, 0.52, 0.04, WHITE)] + windows(0.3, 0.7, 0.46, 5, 0.025, "#FFF3E0")
    if ship == "油轮":
        out = hull(0.04, 0.96, 0.6, 0.78, "#B71C1C", "#263238", 0.08, 0.02)
        out += [box(0.24, 0.57, 0.64, 0.03, "#D32F2F"),
                box(0.24, 0.54, 0.64, 0.012, "#FFB300")]
        for k in range(4):
            out.append(poly([(0.3 + 0.15 * k, 0.57), (0.34 + 0.15 * k, 0.5),
                             (0.4 + 0.15 * k, 0.5), (0.44 + 0.15 * k, 0.57)], "#ECEFF1", "#78909C"))
        return out + [box(0.08, 0.3, 0.14, 0.3, WHITE, "#78909C"),
                      box(0.09, 0.34, 0.12, 0.05, "#263238"), box(0.12, 0.2, 0.05, 0.1, "#E53935")]
    if ship == "工程船":
        return hull(0.05, 0.95, 0.58, 0.78, "#FBC02D", "#37474F", 0.1, 0.02) + [
            box(0.7, 0.38, 0.18, 0.2, WHITE, "#78909C"), box(0.72, 0.42, 0.14, 0.05, "#263238"),
            poly([(0.3, 0.58), (0.38, 0.08), (0.44, 0.08), (0.52, 0.58), (0.47, 0.58),
                  (0.41, 0.16), (0.35, 0.58)], "#E53935", INK),
            box(0.32, 0.36, 0.18, 0.02, "#E53935"), box(0.34, 0.22, 0.14, 0.02, "#E53935"),
            box(0.14, 0.46, 0.12, 0.12, "#FF8F00", INK)]
    if ship == "客船":
        return hull(0.05, 0.95, 0.58, 0.78, "#0D47A1", "#B71C1C", 0.12, 0.03) + [
            box(0.14, 0.44, 0.7, 0.14, WHITE, "#90A4AE"),
            box(0.22, 0.32, 0.52, 0.12, WHITE, "#90A4AE"),
            box(0.3, 0.22, 0.3, 0.1, WHITE, "#90A4AE"),
            box(0.64, 0.12, 0.08, 0.2, "#E53935", INK), box(0.64, 0.12, 0.08, 0.04, INK),
        ] + windows(0.18, 0.8, 0.51, 9) + windows(0.26, 0.7, 0.38, 7)
    if ship == "破冰船":
        return hull(0.05, 0.92, 0.56, 0.8, "#C62828", "#263238", 0.2, 0.02, 0.03) + [
            box(0.28, 0.3, 0.3, 0.26, WHITE, "#78909C"),
            box(0.32, 0.2, 0.22, 0.1, WHITE, "#78909C"), box(0.33, 0.23, 0.2, 0.04, "#263238"),
            box(0.16, 0.36, 0.08, 0.2, "#FFB300", INK),
            poly([(0.84, 0.72), (0.96, 0.66), (0.99, 0.74), (0.9, 0.8)], "#E1F5FE", "#81D4FA"),
            poly([(0.74, 0.76), (0.84, 0.74), (0.82, 0.8)], "#E1F5FE", "#81D4FA")] + windows(
            0.32, 0.54, 0.4, 4)
    if ship == "战舰":
        return hull(0.04, 0.96, 0.56, 0.76, "#607D8B", "#37474F", 0.16, 0.02) + [
            poly([(0.36, 0.56), (0.4, 0.34), (0.56, 0.34), (0.6, 0.56)], "#78909C", "#37474F"),
            box(0.44, 0.14, 0.02, 0.2, "#37474F"), box(0.38, 0.2, 0.14, 0.02, "#37474F"),
            rbox(0.66, 0.48, 0.12, 0.08, "#546E7A", "#263238", 0.3),
            box(0.76, 0.5, 0.14, 0.02, "#263238"),
            rbox(0.18, 0.48, 0.12, 0.08, "#546E7A", "#263238", 0.3),
            box(0.06, 0.5, 0.14, 0.02, "#263238")]
    if ship == "邮轮":
        return hull(0.03, 0.97, 0.58, 0.78, WHITE, "#0D47A1", 0.12, 0.03) + [
            box(0.1, 0.46, 0.76, 0.12, WHITE, "#90A4AE"),
            box(0.14, 0.36, 0.66, 0.1, WHITE, "#90A4AE"),
            box(0.2, 0.27, 0.52, 0.09, WHITE, "#90A4AE"),
            box(0.28, 0.19, 0.36, 0.08, WHITE, "#90A4AE"),
            poly([(0.52, 0.19), (0.54, 0.06), (0.64, 0.06), (0.64, 0.19)], "#1565C0", INK),
        ] + windows(0.14, 0.82, 0.52, 10) + windows(0.18, 0.76, 0.41, 9) + windows(
            0.24, 0.68, 0.315, 7)
    if ship == "引导船":
        return hull(0.16, 0.84, 0.6, 0.78, "#43A047", "#FFFFFF", 0.12, 0.06, 0.03) + [
            box(0.48, 0.2, 0.025, 0.4, "#5D4037"),
            poly([(0.505, 0.2), (0.72, 0.27), (0.505, 0.34)], "#FFEB3B", "#F57F17"),
            rbox(0.3, 0.5, 0.16, 0.1, "#A5D6A7", "#2E7D32", 0.3)]
    raise KeyError(ship)


def sea_and_sky(waterline=0.72):
    return [box(0, 0, 1, waterline, SKY), box(0, waterline * 0.5, 1, waterline * 0.5, SKY_LIGHT),
            box(0, waterline, 1, 1 - waterline, SEA),
            box(0, waterline + 0.06, 1, 0.03, lighter(SEA, 0.3))]


# ------------------------------------------------------------------------------------------
# Site motifs and the icon families
# ------------------------------------------------------------------------------------------

def numeral_badge(n, color):
    return at(badge(str(n), darker(color, 0.25)), 0.68, 0.02, 0.3)


def site_motif(slug):
    if slug == "wood_collect":
        return at(tree(), 0.0, 0.02, 0.7) + at(log(), 0.34, 0.44, 0.64)
    if slug == "iron_collect":
        return at(ore(), 0.04, 0.3, 0.72) + at(pickaxe(), 0.44, 0.02, 0.56)
    if slug == "wood_sort":
        return sorter(log_pile())
    if slug == "iron_sort":
        return sorter(ore())
    if slug.startswith("wood_line"):
        out = at(saw(), 0.04, 0.02, 0.62) + at(plank(), 0.3, 0.4, 0.68)
        return out + (numeral_badge(slug[-1], SITE_COLOR[slug]) if slug[-1].isdigit() else [])
    if slug.startswith("iron_line"):
        out = at(furnace(), 0.02, 0.04, 0.62) + at(plate(), 0.34, 0.42, 0.64)
        return out + (numeral_badge(slug[-1], SITE_COLOR[slug]) if slug[-1].isdigit() else [])
    if slug == "wood_gantry":
        return gantry("#F4B400") + at(planks(), 0.24, 0.5, 0.52)
    if slug == "iron_gantry":
        return gantry("#E65100") + at(plates(), 0.24, 0.52, 0.52)
    if slug == "dock":
        return dock_motif()
    if slug == "vault":
        return vault_motif()
    raise KeyError(slug)


def tile(color, radius=0.2):
    """Rounded square in the site's colour, lighter inside: the ground of site icons."""
    return [rbox(0.02, 0.02, 0.96, 0.96, color, darker(color, 0.4), radius),
            rbox(0.08, 0.08, 0.84, 0.84, lighter(color, 0.55), None, radius)]


def icon_site(slug):
    return tile(SITE_COLOR[slug]) + at(site_motif(slug), 0.14, 0.14, 0.72)


def preview_big(slug):
    color = SITE_COLOR[slug]
    return ([rbox(0.0, 0.0, 1.0, 1.0, darker(color, 0.3), None, 0.06),
             box(0.03, 0.04, 0.94, 0.62, SKY), box(0.03, 0.35, 0.94, 0.31, SKY_LIGHT),
             box(0.03, 0.66, 0.94, 0.3, mix("#8BC34A", color, 0.4)),
             disc(0.85, 0.16, 0.07, "#FFF59D")]
            + at(site_motif(slug), 0.22, 0.12, 0.56, 0.8))


def preview_small(slug):
    color = SITE_COLOR[slug]
    return ([disc(0.5, 0.5, 0.48, color, darker(color, 0.4)),
             disc(0.5, 0.5, 0.42, lighter(color, 0.7))]
            + at(site_motif(slug), 0.18, 0.18, 0.64))


def item_kind(slug, kind):
    if kind == "price":
        return at(coin(), 0.06, 0.1, 0.62) + at(arrow(True), 0.6, 0.06, 0.36)
    if kind == "speed":
        return at(clock(), 0.04, 0.08, 0.6) + at(chevrons(), 0.5, 0.3, 0.46)
    if kind == "car":
        return at(forklift() if "gantry" in slug else truck(), 0.04, 0.04, 0.84)
    if kind == "worker":
        return at(worker(), 0.1, 0.02, 0.72) + at(axe() if "wood" in slug else pickaxe(),
                                                  0.5, 0.3, 0.44)
    raise KeyError(kind)


def icon_item(slug, kind):
    color = SITE_COLOR[slug]
    return ([rbox(0.02, 0.02, 0.96, 0.96, "#FFF8E7", darker(color, 0.3), 0.18)]
            + at(item_kind(slug, kind), 0.04, 0.04, 0.82)
            + [disc(0.8, 0.8, 0.17, lighter(color, 0.6), darker(color, 0.35))]
            + at(site_motif(slug), 0.68, 0.68, 0.24))


def pill(x, y, w, h, text, color):
    return [rbox(x, y, w, h, WHITE, color, 0.5), glyph(x, y, w, h, text, color, 0.85)]


def icon_research(slug, row):
    """A research item's icon from its row: the level it opens (a numbered flask), the second
    line of a kind (the line with a 2 and a plus), a cost cut or an income rise (a coin, an
    arrow and the percentage)."""
    color = SITE_COLOR[slug]
    ground = [rbox(0.02, 0.02, 0.96, 0.96, "#EDE7F6", "#5E35B1", 0.2)]
    corner = [disc(0.8, 0.8, 0.17, lighter(color, 0.5), darker(color, 0.35))] + at(
        site_motif(slug), 0.68, 0.68, 0.24)
    kind, number, rid = row["StudyType"], row["number"], row["ID"]
    if kind == 3:
        return (ground + at(coin(), 0.08, 0.06, 0.56) + at(arrow(False), 0.6, 0.08, 0.32)
                + pill(0.06, 0.68, 0.56, 0.22, "-%d%%" % number, "#C62828") + corner)
    if kind == 4:
        return (ground + at(coin(), 0.08, 0.06, 0.56) + at(arrow(True), 0.6, 0.06, 0.32)
                + pill(0.06, 0.68, 0.56, 0.22, "+%d%%" % number, "#2E7D32") + corner)
    if rid[-1:] == "2":
        return (ground + at(site_motif(slug), 0.06, 0.08, 0.6)
                + at(badge("2", "#7E57C2"), 0.6, 0.06, 0.34) + at(plus(), 0.62, 0.58, 0.32))
    numeral = {"Ⅰ": "I", "Ⅱ": "II", "Ⅲ": "III", "Ⅳ": "IV"}.get(rid[-1:], "")
    return (ground + at(flask(), 0.04, 0.06, 0.56) + at(arrow(True, "#7E57C2"), 0.58, 0.06, 0.34)
            + pill(0.06, 0.68, 0.5, 0.24, numeral, "#4527A0") + corner)


def icon_staff(slug):
    color = SITE_COLOR[slug]
    return ([disc(0.5, 0.5, 0.48, lighter(color, 0.5), darker(color, 0.4))]
            + at(worker(hat=color, shirt=darker(color, 0.2)), 0.1, 0.06, 0.8)
            + [disc(0.8, 0.8, 0.18, WHITE, darker(color, 0.4))]
            + at(site_motif(slug), 0.66, 0.66, 0.28))


def icon_skill(kind):
    if kind == "revenue":
        return [disc(0.5, 0.5, 0.48, "#FFF3C4", GOLD_DARK)] + at(coin(), 0.08, 0.14, 0.6) + at(
            arrow(True), 0.56, 0.1, 0.36)
    if kind == "speed":
        return [disc(0.5, 0.5, 0.48, "#E1F5FE", "#0277BD")] + at(chevrons(), 0.12, 0.12, 0.76)
    if kind == "levelup":
        return [disc(0.5, 0.5, 0.48, "#EDE7F6", "#5E35B1")] + at(hourglass(), 0.1, 0.12, 0.62) + \
            at(arrow(True, "#7E57C2"), 0.56, 0.14, 0.34)
    raise KeyError(kind)


def ship_small(ship):
    return ([disc(0.5, 0.5, 0.48, SKY_LIGHT, "#0277BD"),
             poly([(0.06, 0.72), (0.94, 0.72), (0.8, 0.9), (0.5, 0.98), (0.2, 0.9)], SEA)]
            + at(ship_look(ship), 0.06, 0.08, 0.88))


def ship_big(ship):
    return ([rbox(0.0, 0.0, 1.0, 1.0, SEA_DARK, None, 0.08)]
            + at(sea_and_sky(), 0.02, 0.02, 0.96)
            + at(ship_look(ship), 0.04, 0.04, 0.92))


MEDAL_TIERS = [("#CD7F32", "#8A4B12"), ("#C0C0C0", "#6E6E6E"), ("#FFD700", "#A67C00")]


def medal(level, big):
    """Bronze for levels 1..5, silver 6..10, gold 11..15; the level on the disc, more stars
    within a tier as it rises; the pop-up's medal adds laurels."""
    tier = min(2, (level - 1) // 5)
    face, rim = MEDAL_TIERS[tier]
    ribbon = ["#1E88E5", "#E53935", "#8E24AA"][tier]
    out = [poly([(0.3, 0.02), (0.46, 0.02), (0.56, 0.42), (0.4, 0.42)], ribbon,
                darker(ribbon)),
           poly([(0.54, 0.02), (0.7, 0.02), (0.6, 0.42), (0.44, 0.42)], lighter(ribbon, 0.3),
                darker(ribbon))]
    if big:
        for side in (0, 1):
            leaves = [poly([(0.14 + 0.02 * k, 0.88 - 0.1 * k), (0.06 + 0.02 * k, 0.8 - 0.1 * k),
                            (0.18 + 0.02 * k, 0.78 - 0.1 * k)], LEAF, LEAF_DARK)
                      for k in range(4)]
            out += flip(leaves) if side else leaves
    out += [disc(0.5, 0.62, 0.33, face, rim), disc(0.5, 0.62, 0.27, lighter(face, 0.3), rim),
            glyph(0.3, 0.4, 0.4, 0.3, str(level), darker(rim, 0.3), 0.95)]
    stars = (level - 1) % 5 + 1
    for k in range(stars):
        cx = 0.5 + (k - (stars - 1) / 2) * 0.085
        out.append(poly(star_points(cx, 0.77, 0.045, 0.02), "#FFF8E1", darker(rim, 0.2)))
    return out


# ------------------------------------------------------------------------------------------
# Names -> recipes
# ------------------------------------------------------------------------------------------

SHIP_ORDER = ["木船", "游艇", "定制船", "捕鱼船", "科考船", "起重船", "运输船", "巡逻船", "杂货船",
              "救生船", "油轮", "工程船", "客船", "破冰船", "战舰", "邮轮", "引导船"]


def recipe(name, row=None):
    """The recipe of one sprite name (with the table row that names it where the drawing
    depends on it), or None for a name this tool does not draw."""
    layers = None
    m = re.fullmatch(r"icon_site_(\w+)", name)
    if m and m.group(1) in SITE_COLOR:
        layers = icon_site(m.group(1))
    m = re.fullmatch(r"preview_(big|small)_(\w+)", name)
    if m and m.group(2) in SITE_COLOR:
        layers = (preview_big if m.group(1) == "big" else preview_small)(m.group(2))
    m = re.fullmatch(r"icon_item_(\w+)_(price|speed|car|worker)", name)
    if m and m.group(1) in SITE_COLOR:
        layers = icon_item(m.group(1), m.group(2))
    m = re.fullmatch(r"icon_research_(\w+)_(\d)", name)
    if m and m.group(1) in SITE_COLOR and row is not None:
        layers = icon_research(m.group(1), row)
    m = re.fullmatch(r"icon_staff_(\w+)", name)
    if m and m.group(1) in SITE_COLOR:
        layers = icon_staff(m.group(1))
    m = re.fullmatch(r"icon_skill_(revenue|speed|levelup)", name)
    if m:
        layers = icon_skill(m.group(1))
    m = re.fullmatch(r"Img_tj_ship(\d+)", name)
    if m and int(m.group(1)) < len(SHIP_ORDER):
        layers = ship_small(SHIP_ORDER[int(m.group(1))])
    m = re.fullmatch(r"ship_big_(\d\d)", name)
    if m and int(m.group(1)) < len(SHIP_ORDER):
        layers = ship_big(SHIP_ORDER[int(m.group(1))])
    m = re.fullmatch(r"medal_(pop|main)_(\d\d)", name)
    if m and 1 <= int(m.group(2)) <= 15:
        layers = medal(int(m.group(2)), m.group(1) == "pop")
    if layers is None:
        return None
    return {"shape": "rect", "color": rgba(CLEAR), "layers": layers}


# ------------------------------------------------------------------------------------------
# The sprite names the tables give, and which atlas holds each
# ------------------------------------------------------------------------------------------

REWARD_ATLAS, ICON_ATLAS = "RewardAtlas", "IconAtlas"


def table_sprites(tables_dir):
    """{sprite name: atlas} for every sprite name the design tables give, and the research
    row of each research icon."""
    def load(name):
        with open(os.path.join(tables_dir, name + ".json"), encoding="utf-8") as f:
            return json.load(f)

    names, rows = {}, {}

    def add(name, atlas=ICON_ATLAS):
        if name and name != "null":
            names.setdefault(name, atlas)

    for r in load("BuildingT"):
        for f in ("IconName", "PreviewPictureNameBig", "PreviewPictureNamesmall"):
            add(r[f])
    for r in load("ShipbuildItem"):
        add(r["IconName"])
    for r in load("ResearchItem"):
        add(r["IconName"])
        rows.setdefault(r["IconName"], r)
    for r in load("ShipStaff"):
        add(r["IconName"])
        for s in r["SkillIcon"]:
            add(s)
    for r in load("ShipInfo"):
        add(r["ShipIconSmall"])
        add(r["ShipIconBig"])
    for r in load("LvInfo"):
        for f in ("ShipIcon", "StageiconPop", "StageiconMain"):
            add(r[f])
    for r in load("Order"):
        add(r["ShipIcon"])
    for table in ("DailyReward", "OnlineReward"):
        for r in load(table):
            for v in r["RewardDatas"]:
                add(v["IconName"], REWARD_ATLAS)
    return names, rows


# ------------------------------------------------------------------------------------------
# Atlas files: hand-made sprites stay as they are, drawn icons follow them
# ------------------------------------------------------------------------------------------

def read_atlas(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def atlas_text(name, sprites):
    lines = ['  "sprites": {']
    items = list(sprites.items())
    for i, (key, rec) in enumerate(items):
        sep = "," if i + 1 < len(items) else ""
        lines.append("    %s: %s%s" % (json.dumps(key, ensure_ascii=False),
                                         json.dumps(rec, ensure_ascii=False), sep))
    lines.append("  }")
    return '{\n  "name": %s,\n%s\n}\n' % (json.dumps(name, ensure_ascii=False), "\n".join(lines))


def build(tables_dir, atlas_dir):
    """{file name: text} of every atlas after drawing the icons; raises on a name it cannot
    draw (a table giving a sprite nobody made)."""
    wanted, rows = table_sprites(tables_dir)
    drawn = {}
    problems = []
    for sprite, atlas in sorted(wanted.items()):
        rec = recipe(sprite, rows.get(sprite))
        if rec is not None:
            drawn.setdefault(atlas, {})[sprite] = rec
    out = {}
    for fname in sorted(os.listdir(atlas_dir)):
        if not fname.endswith(".json"):
            continue
        data = read_atlas(os.path.join(atlas_dir, fname))
        atlas = data.get("name", fname[:-5])
        mine = drawn.pop(atlas, {})
        kept = {k: v for k, v in data.get("sprites", {}).items()
                if k not in mine and not is_drawn_name(k)}
        kept.update(mine)
        out[fname] = atlas_text(atlas, kept)
    for atlas, sprites in drawn.items():
        problems.append("no atlas file %s.json for %d sprites" % (atlas, len(sprites)))
    held = {}
    for fname, text in out.items():
        data = json.loads(text)
        for k in data["sprites"]:
            held.setdefault(k, data["name"])
    for sprite, atlas in sorted(wanted.items()):
        if held.get(sprite) != atlas:
            problems.append("%s: no recipe draws it and %s does not hold it" % (sprite, atlas))
    if problems:
        raise SystemExit("icons: " + "; ".join(problems[:10]))
    return out


DRAWN_PATTERNS = [r"icon_site_\w+", r"preview_(big|small)_\w+", r"icon_item_\w+",
                  r"icon_research_\w+", r"icon_staff_\w+", r"icon_skill_\w+",
                  r"Img_tj_ship\d+", r"ship_big_\d\d", r"medal_(pop|main)_\d\d"]


def is_drawn_name(name):
    """Names of this tool's families: a stale one (no longer named by a table) is dropped."""
    return any(re.fullmatch(p, name) for p in DRAWN_PATTERNS)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tables", default=os.path.join(REPO, "assets", "JsonData"))
    ap.add_argument("--atlases", default=os.path.join(REPO, "assets", "Atlases"))
    ap.add_argument("--verify", action="store_true")
    args = ap.parse_args(argv)
    texts = build(args.tables, args.atlases)
    bad = []
    for fname, text in texts.items():
        path = os.path.join(args.atlases, fname)
        with open(path, encoding="utf-8") as f:
            old = f.read()
        if old == text:
            continue
        if args.verify:
            bad.append(fname)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            print("wrote", os.path.relpath(path, REPO))
    if bad:
        print("atlas files differ from the icon recipes: %s; run tools/balance/icons.py"
              % ", ".join(bad))
        return 1
    if args.verify:
        print("all %d atlas files match the icon recipes" % len(texts))
    return 0


if __name__ == "__main__":
    sys.exit(main())
