#!/usr/bin/env python3
"""Writes assets/Scenes/Main.json: the whole shipyard as one scene.

Layout (world units, Y up, camera looking north along +Z):
  south   the two collection areas (wood east, steel west) with their forests, ore fields,
          parking rows and the main road at z = -10.5;
  middle  the conveyor "传送带" at the origin: intake belts and ramps up to the two sorting
          yards, then the four processing lines running north (steel lines at x 2 and 10,
          wood lines at x 40 and 48), with the open yard between them for the forklifts;
  west    the dock with its two slewing cranes: the wood crane's trolley rail at z = 0,
          the steel crane's rail at z = 46.4;
  east    the vault on its own, far out at x = 105.8.

Usage: gen_scene.py [--out FILE] | --verify   (verify: regenerate and compare byte for byte)
"""

import argparse
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scene_math as sm  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Scenes", "Main.json")

# Highest counts the upgrade items can reach; every indexed point and slot exists up to these.
MAX_WORKERS = 10
MAX_VEHICLES = 10
# Collection trucks: the spacing of their parking and queue rows, the rows' distance from the
# main road, and how many places of each row are paved (the tables give an area three trucks).
TRUCK_STEP = 5.0
MAIN_ROAD_Z, PARK_Z, QUEUE_Z = -10.5, -12.8, -8.3
PAVED_TRUCKS = 5
TRUCK_BAYS = []  # (x, z) of every paved truck bay, filled as the areas are laid out
MAX_FORKLIFTS = 10
WORK_POINTS = 12          # trees / ore points per area (more than workers, so nobody waits)
AREA_STORAGE = 12         # storage slots of a collection area
LINE_INPUT = 6            # input store of a line
LINE_PRODUCT = 8          # product store of a line
TROLLEY_SLOTS = 10

CAMERA_PITCH = 60.0       # fixed downward angle of the main camera, degrees
from scene_facts import CAMERA_HEIGHT, CAMERA_VIEW, VAULT_CAMERA  # noqa: E402
from scene_facts import CRANES as CRANE_FACTS, PAN_MAX, PAN_MIN, ZOOM_MAX, ZOOM_MIN  # noqa: E402
from scene_facts import PRESS, SAW_CUT, SMELT  # noqa: E402


def r4(v):
    """Round for the file: 4 decimals, no negative zero."""
    x = round(float(v), 4)
    return 0.0 if x == 0 else x


def vec(v):
    return [r4(x) for x in v]


def camera_forward():
    return sm.apply_dir(sm.trs(rotation=(CAMERA_PITCH, 0, 0)), [0, 0, 1])


def camera_for(focus, height=CAMERA_HEIGHT):
    """Camera position at `height` whose view centre is the ground point `focus`."""
    back = height / math.tan(math.radians(CAMERA_PITCH))
    return (focus[0], height, focus[2] - back)


def focus_of(camera_pos):
    ahead = camera_pos[1] / math.tan(math.radians(CAMERA_PITCH))
    return (camera_pos[0], 0.0, camera_pos[2] + ahead)


# ---- scene tree ----------------------------------------------------------------------------

class Node:
    def __init__(self, name, parent=None, position=(0, 0, 0), rotation=(0, 0, 0),
                 scale=(1, 1, 1), active=True, world=None):
        self.name = name
        self.parent = parent
        self.rotation = tuple(rotation)
        self.scale = tuple(scale)
        self.active = active
        self.components = []
        self.children = []
        if parent is not None:
            parent.children.append(self)
        if world is not None:
            # Place at a world position under whatever frame the parent has.
            local = sm.apply(sm.inverse(parent.world()) if parent else sm.IDENTITY, world)
            self.position = tuple(local)
        else:
            self.position = tuple(position)

    def local(self):
        return sm.trs(self.position, self.rotation, self.scale)

    def world(self):
        if self.parent is None:
            return self.local()
        return sm.compose(self.parent.world(), self.local())

    def world_pos(self):
        return sm.apply(self.world(), [0, 0, 0])

    def add(self, comp_type, **fields):
        c = {"type": comp_type}
        c.update(fields)
        self.components.append(c)
        return self

    def mesh(self, shape, size, color, offset=(0, 0, 0)):
        return self.add("Mesh", shape=shape, size=vec(size), color=color, offset=vec(offset))

    def child(self, name, **kw):
        return Node(name, self, **kw)

    def find(self, name):
        for c in self.children:
            if c.name == name:
                return c
        raise KeyError(f"{self.name} has no child {name}")

    def to_json(self):
        d = {"name": self.name}
        if not self.active:
            d["active"] = False
        if any(self.position):
            d["position"] = vec(self.position)
        if any(self.rotation):
            d["rotation"] = vec(self.rotation)
        if self.scale != (1, 1, 1):
            d["scale"] = vec(self.scale)
        if self.components:
            d["components"] = self.components
        if self.children:
            d["children"] = [c.to_json() for c in self.children]
        return d


# ---- navigation ----------------------------------------------------------------------------

class Graph:
    """Road network built from polylines; points join it at their projection onto a road."""

    def __init__(self, index, name):
        self.index = index
        self.name = name
        self.nodes = []
        self.edges = set()

    def node(self, p):
        p = (r4(p[0]), r4(p[1]), r4(p[2]))
        for i, q in enumerate(self.nodes):
            if sm.dist(p, q) < 1e-3:
                return i
        self.nodes.append(p)
        return len(self.nodes) - 1

    def edge(self, a, b):
        if a != b:
            self.edges.add((min(a, b), max(a, b)))

    def road(self, *pts):
        ids = [self.node((x, 0.0, z)) for x, z in pts]
        for a, b in zip(ids, ids[1:]):
            self.edge(a, b)

    def finish_roads(self):
        """Join roads where they cross or where one ends on another."""
        changed = True
        while changed:
            changed = False
            edges = sorted(self.edges)
            for i, (a, b) in enumerate(edges):
                for c, d in edges[i + 1:]:
                    if len({a, b, c, d}) < 4:
                        continue
                    hit = seg_cross(self.nodes[a], self.nodes[b], self.nodes[c], self.nodes[d])
                    if hit is None:
                        continue
                    k = self.node(hit)
                    for u, v in ((a, b), (c, d)):
                        if k not in (u, v):
                            self.edges.discard((min(u, v), max(u, v)))
                            self.edge(u, k)
                            self.edge(k, v)
                    changed = True
                    break
                if changed:
                    break

    def attach(self, p):
        """Add point p and join it to the nearest road by a straight spur."""
        best = None
        for a, b in sorted(self.edges):
            pa, pb = self.nodes[a], self.nodes[b]
            dx, dz = pb[0] - pa[0], pb[2] - pa[2]
            length2 = dx * dx + dz * dz
            t = ((p[0] - pa[0]) * dx + (p[2] - pa[2]) * dz) / length2
            t = max(0.0, min(1.0, t))
            q = (pa[0] + t * dx, 0.0, pa[2] + t * dz)
            d = sm.dist_xz(p, q)
            if best is None or d < best[0]:
                best = (d, a, b, q)
        _, a, b, q = best
        qi = self.node(q)
        if qi not in (a, b):
            self.edges.discard((min(a, b), max(a, b)))
            self.edge(a, qi)
            self.edge(qi, b)
        pi = self.node(p)
        self.edge(pi, qi)
        return pi

    def component(self):
        return {"type": "NavGraph", "index": self.index, "graph": self.name,
                "nodes": [vec(n) for n in self.nodes],
                "edges": [list(e) for e in sorted(self.edges)]}


def seg_cross(p, q, r, s):
    """Meeting point of segments p-q and r-s in the ground plane (touching counts), or None."""
    d1 = (q[0] - p[0], q[2] - p[2])
    d2 = (s[0] - r[0], s[2] - r[2])
    den = d1[0] * d2[1] - d1[1] * d2[0]
    if abs(den) < 1e-9:
        return None
    t = ((r[0] - p[0]) * d2[1] - (r[2] - p[2]) * d2[0]) / den
    u = ((r[0] - p[0]) * d1[1] - (r[2] - p[2]) * d1[0]) / den
    if -1e-9 <= t <= 1 + 1e-9 and -1e-9 <= u <= 1 + 1e-9:
        return (p[0] + t * d1[0], 0.0, p[2] + t * d1[1])
    return None


# ---- look helpers --------------------------------------------------------------------------

GROUND = "#8DBB5A"
ROAD = "#B8B2A7"
BELT = "#2F3136"
BELT_EDGE = "#F2C14E"
FOUNDATION = "#C9C5BC"
SIGN = "#FFC93C"


def marker_uping(site, height):
    m = site.child("uping", position=(0, height, 0), scale=(0.05, 0.05, 0.05), active=False)
    m.add("Billboard")
    m.child("Bg").add("Image", sprite="Img_progress_bg", size=[120, 20], color="#202020CC",
                      fillMethod="None", fillAmount=1)
    m.child("jd").add("Image", sprite="Img_progress_fill", size=[116, 16], color="#4CD964FF",
                      fillMethod="Horizontal", fillAmount=1)
    m.child("RemainTime", position=(0, 24, 0)).add("Text", text="", fontSize=26, color="#FFFFFF")
    return m


def marker_up(site, height):
    m = site.child("up", position=(0, height, 0), scale=(0.05, 0.05, 0.05), active=False)
    m.add("Billboard")
    m.child("Arrow").add("Image", sprite="Img_up_arrow", size=[48, 48], color="#3CD070FF",
                         fillMethod="None", fillAmount=1)
    return m


def pop_up(parent, position=(0, 0, 0), bar=(90, 14), billboard=True):
    """The HeadTips pop-up: a progress bar and the pay text (scaled so one unit is a pixel)."""
    h = parent.child("HeadTips", position=position, scale=(0.05, 0.05, 0.05))
    if billboard:
        h.add("Billboard")
    h.add("HeadTips", imgProgress="ProgressBar/imgProgress", txtMsg="Pay/txtMsg")
    frame = h.child("ProgressBar", active=False)
    frame.add("Image", sprite="Img_progress_bg", size=list(bar), color="#202020CC",
              fillMethod="None", fillAmount=1)
    frame.child("imgProgress").add("Image", sprite="Img_progress_fill",
                                   size=[bar[0] - 4, bar[1] - 4], color="#FFD54FFF",
                                   fillMethod="Horizontal", fillAmount=0)
    pay = h.child("Pay", active=False)
    pay.add("CanvasGroup", alpha=1)
    pay.child("txtMsg", position=(0, -15, 0)).add("Text", text="", fontSize=30, color="#FFE066")
    return h


def head_tips(parent, name, position):
    """A site's floating marker: the pop-up on a holder object."""
    tip = parent.child(name, position=position)
    pop_up(tip)
    return tip


def effect(parent, name, color, position=(0, 0, 0)):
    return parent.child(name, position=position).add("Effect", kind="particles", color=color)


def world_text(parent, name, position, text="0", size=28):
    """A count over a site, white on a dark plate so it reads over any colour of the yard."""
    t = parent.child(name, position=position, scale=(0.05, 0.05, 0.05))
    t.add("Billboard").add("Image", sprite="Img_tips_bg", size=[size * 2.6, size * 1.5],
                           color="#1E2A36E6").add("Text", text=text, fontSize=size,
                                                  color="#FFFFFF")
    return t


def slots(parent, name, count, origin, step, per_row, shape, size, color, row_step):
    holder = parent.child(name, position=origin)
    for i in range(count):
        col, row = i % per_row, i // per_row
        pos = (col * step[0] + row * row_step[0], col * step[1] + row * row_step[1],
               col * step[2] + row * row_step[2])
        holder.child(f"Slot{i}", position=pos, active=False).mesh(shape, size, color)
    return holder


# ---- sites ---------------------------------------------------------------------------------

SITE_RECTS = {
    # id: (x0, x1, z0, z1, height of the tap area)
    "木材采集区": (45.5, 56.5, -20.0, -14.0, 5.0),
    "钢铁采集区": (-14.5, -3.5, -20.0, -14.0, 5.0),
    "木材分拣": (27.5, 36.2, -9.2, 1.0, 4.6),
    "钢铁分拣": (16.7, 24.9, -9.5, 1.0, 4.6),
    "木材流水线1": (37.5, 42.3, 3.0, 34.0, 5.0),
    "木材流水线2": (45.2, 50.0, 3.0, 34.0, 5.0),
    "钢铁流水线1": (8.3, 13.2, 3.0, 36.8, 5.0),
    "钢铁流水线2": (-0.3, 4.9, 3.0, 36.8, 5.0),
    "木材龙门架": (-8.2, 9.6, -1.5, 2.6, 11.0),
    "钢材龙门架": (-8.2, 12.5, 42.4, 48.8, 11.0),
    "船坞": (-30.0, -8.5, -6.0, 49.5, 8.0),
}
VAULT_FOCUS = focus_of(VAULT_CAMERA)
SITE_RECTS["金库"] = (VAULT_FOCUS[0] - 6, VAULT_FOCUS[0] + 6, VAULT_FOCUS[2] - 5,
                     VAULT_FOCUS[2] + 5, 9.0)

# Tap boxes shaped to what a player sees of a site, as world boxes (x0, x1, y0, y1, z0, z1),
# where one box over the whole site would catch taps aimed at the sites behind it in the
# camera's 60-degree view. Sites not listed get one box over their rectangle.
TAP_BOXES = {
    # Tower with its arm mount; rail, trolley and stock pile; the making place.
    "木材龙门架": [(-7.7, -4.3, 0.0, 10.2, 14.05, 17.45), (-3.8, 14.6, 0.0, 1.6, -1.5, 1.4),
               (-7.8, -4.2, 0.0, 1.7, 1.45, 5.05)],
    "钢材龙门架": [(-7.7, -4.3, 0.0, 10.2, 26.05, 29.45), (-4.3, 12.1, 0.0, 1.6, 42.2, 47.2),
               (-7.8, -4.2, 0.0, 1.7, 38.45, 42.05)],
    # Quay walls and gates; ships stand low in the basin.
    "船坞": [(-30.2, -8.3, 0.0, 5.0, -6.2, 49.5)],
}

SITE_ORDER = ["木材采集区", "钢铁采集区", "木材分拣", "钢铁分拣", "木材流水线1", "木材流水线2",
              "钢铁流水线1", "钢铁流水线2", "木材龙门架", "钢材龙门架", "船坞", "金库"]

SITE_COLORS = {
    "木材采集区": "#7CB342", "钢铁采集区": "#78909C", "木材分拣": "#C8A165",
    "钢铁分拣": "#8FA3B8", "木材流水线1": "#D9A441", "木材流水线2": "#E0B860",
    "钢铁流水线1": "#5C7C99", "钢铁流水线2": "#7896B3", "木材龙门架": "#F4B400",
    "钢材龙门架": "#E65100", "船坞": "#546E7A", "金库": "#FFD54F",
}

# Sites the player builds from a construction sign; the others appear through the unlock chains.
SIGNED = {"木材采集区", "木材流水线2", "钢铁采集区", "钢铁流水线2"}
# Sites whose construction sign only appears when the chain before them is unlocked.
SIGN_HIDDEN = {"木材流水线2", "钢铁流水线2"}


def rect_center(rect):
    x0, x1, z0, z1, _ = rect
    return ((x0 + x1) / 2, 0.0, (z0 + z1) / 2)


def make_site(scene, sid):
    rect = SITE_RECTS[sid]
    x0, x1, z0, z1, h = rect
    c = rect_center(rect)
    site = Node(sid, None, position=c)
    scene.append(site)
    w, d = x1 - x0, z1 - z0
    for bx0, bx1, by0, by1, bz0, bz1 in TAP_BOXES.get(sid, [(x0, x1, 0.0, h, z0, z1)]):
        centre = ((bx0 + bx1) / 2 - c[0], (by0 + by1) / 2, (bz0 + bz1) / 2 - c[2])
        site.add("BoxCollider", center=vec(centre), size=vec((bx1 - bx0, by1 - by0, bz1 - bz0)),
                 enabled=False)
    lv0 = site.child("Lv0", active=(sid not in SIGN_HIDDEN and sid != "金库"))
    lv0.mesh("box", (w, 0.2, d), FOUNDATION, (0, 0.1, 0))
    if sid in SIGNED:
        lv0.mesh("box", (0.25, 2.6, 0.25), "#6D4C41", (-0.9, 1.3, 0))
        lv0.mesh("box", (0.25, 2.6, 0.25), "#6D4C41", (0.9, 1.3, 0))
        lv0.mesh("box", (2.6, 1.4, 0.15), SIGN, (0, 2.6, 0))
        lv0.mesh("cone", (0.8, 1.0, 0.8), "#FF7043", (w / 2 - 1.0, 0.5, d / 2 - 1.0))
    lv1 = site.child("Lv1", active=(sid == "金库"))
    site.child("CameraPos", position=camera_for(c))
    marker_uping(site, h + 3.0)
    marker_up(site, h + 3.0)
    fx = site.child("UpTx")
    effect(fx, "UpTx0", "#FFF176", (0, 0.5, 0))
    effect(fx, "UpTx1", "#FFFFFF", (0, h, 0))
    return site, lv1


def wood_or_steel_area(scene, g, wood):
    sid = "木材采集区" if wood else "钢铁采集区"
    site, lv1 = make_site(scene, sid)
    col = SITE_COLORS[sid]
    cx = site.position[0]
    # Built look: a low work shed on the field side, the storage yard beside it; the vehicles
    # park and load on the road side, where the shed does not hide them from the camera.
    lv1.mesh("box", (11, 0.2, 6), "#A1887F" if wood else "#90A4AE", (0, 0.1, 0))
    lv1.mesh("box", (5, 2.4, 3.4), "#8D6E63" if wood else "#607D8B", (-2.5, 1.3, -1.1))
    lv1.mesh("box", (5.6, 0.4, 4.0), "#5D4037" if wood else "#37474F", (-2.5, 2.6, -1.1))
    lv1.mesh("box", (0.3, 1.0, 5.6), col, (5.3, 0.6, 0))
    # Work points: trees or ore lumps on the field south of the shed.
    cols = (46, 52, 58, 64) if wood else (-18, -12, -6, 0)
    rows = (-26, -31, -36)
    holder = site.child("Tree" if wood else "Mine")
    field = site.child("Field")
    fx0, fx1 = (42, 69) if wood else (-35, 5)
    field.mesh("box", (fx1 - fx0, 0.06, 19), "#6E9B3F" if wood else "#9E9A8E",
               ((fx0 + fx1) / 2 - cx, 0.03, -30.5 - site.position[2]))
    work_points = []
    for i in range(WORK_POINTS):
        x, z = cols[i % 4], rows[i // 4]
        if wood:
            t = holder.child(f"Tree{i}", world=(x, 0, z))
            model = t.child("Model")
            model.mesh("cylinder", (0.6, 2.2, 0.6), "#6D4C41", (0, 1.1, 0))
            model.mesh("cone", (2.6, 3.4, 2.6), "#2E7D32", (0, 3.6, 0))
            model.add("Animator", states={"Idle": 1.0, "TreeCuting": 0.5, "TreeFall": 0.8},
                      default="Idle")
            effect(t.child("Fx"), "TX_tree", "#9CCC65", (0, 1.5, 0))
            work_points.append((f"树{i}", (x - 1.3, 0, z)))
        else:
            o = holder.child(f"Ore{i}", world=(x, 0, z))
            rock = o.child("Rock")
            rock.mesh("sphere", (2.0, 1.4, 1.8), "#6D6A75", (0, 0.6, 0))
            rock.mesh("sphere", (1.0, 0.8, 1.0), "#B0855A", (0.5, 1.0, 0.3))
            effect(rock, "TX_Dig", "#BCAAA4", (0, 0.8, 0))
            work_points.append((f"矿点{i}", (x + 1.3, 0, z)))
    # Storage yard slots (shown while the count is above the slot index).
    slots(site, "WoodPlace" if wood else "IronPlace", AREA_STORAGE, (1.0, 0.35, -0.6),
          (1.0, 0, 0), 4, "cylinder" if wood else "sphere",
          (0.5, 0.9, 0.5) if wood else (0.8, 0.6, 0.8), "#A0522D" if wood else "#7E7B85",
          (0, 0.55, 0.0) if wood else (0, 0.5, 0))
    # Agent parents. The steel side is the wood side's mirror (ore work points east of their
    # rocks, parking and queue rows running the other way), so its workers and vehicles stand
    # under a parent turned half a turn: the agents' fixed rotations face the work on both.
    for name in ("Staff", "Car"):
        site.child(name, rotation=(0, 0, 0) if wood else (0, 180, 0))
    # Forklifts rest at one fixed local rotation on both sides; the steel side's parent is
    # turned half a turn about Z so that this rotation stands them upright there too.
    site.child("CarryCar", rotation=(0, 0, 0) if wood else (0, 0, 180))
    makers = site.child("PartMakerList")
    for k in range(3):
        m = makers.child(f"Maker{k}", position=(-4.5 + 1.6 * k, 0, 2.4), active=False)
        m.mesh("box", (1.0, 0.6, 1.0), "#795548" if wood else "#546E7A", (0, 0.3, 0))
    prefix = "木材" if wood else "钢铁"
    if wood:
        # The tutorial's finger points at this site and calls its OpenBuilding.
        site.add("GudeStep1")
    site.add("WoodCollect" if wood else "IronCollect",
             **({"CutTreeNum": WORK_POINTS, "WoodUpNum": AREA_STORAGE, "Tree": "Tree",
                 "WoodPlace": "WoodPlace"} if wood else
                {"DigNum": WORK_POINTS, "IronUpNum": AREA_STORAGE, "Mine": "Mine",
                 "IronPlace": "IronPlace"}),
             Staff="Staff", Car="Car", CarryCar="CarryCar", PartMakerList="PartMakerList",
             sound="TX_Sn_cutTree" if wood else "TX_Sn_digOre",
             uping="uping", up="up", jd="uping/jd", RemainTime="uping/RemainTime",
             upTx=["UpTx/UpTx0", "UpTx/UpTx1"])

    # Points and roads of the area.
    lanes = (43, 49, 55, 61, 67) if wood else (-21, -15, -9, -3, 3)
    west, east = (lanes[0], lanes[-1]) if wood else (-34, lanes[-1])
    g.road((west, -22), (east, -22))
    g.road((lanes[0], -38.5), (lanes[-1], -38.5))
    for x in lanes:
        g.road((x, -22), (x, -38.5))
    for x in (lanes[0], lanes[-1]):
        g.road((x, -22), (x, -10.5))
    pts = list(work_points)
    for n in range(MAX_WORKERS):
        pts.append((f"{prefix}采集区存放点{n}", ((46.5 + n) if wood else (-13.5 + n), 0, -21.0)))
        pts.append((f"{prefix}采集区人生成点{n}", ((57.5 + n) if wood else (-24.5 - n), 0, -21.0)))
    # Parked vehicles face their loading point and move up towards it; queued ones face the
    # conveyor: the parking row runs away from the loading point the other way from the queue.
    # A truck with its loader is about 4 long: the rows leave a gap between them. Each place is a
    # paved bay off the main road, reached straight from the road, so a truck never drives
    # through the trucks parked or queued beside it and never leaves the pavement.
    side = -1 if wood else 1
    unload_x = 42.0 if wood else 9.0
    park = [cx + side * TRUCK_STEP * (n + 1) for n in range(MAX_VEHICLES)]
    queue = [unload_x - side * TRUCK_STEP * (n + 1) for n in range(MAX_VEHICLES)]
    for n in range(MAX_VEHICLES):
        pts.append((f"{prefix}采集汽车生成点{n}", (park[n], 0, PARK_Z)))
        pts.append((f"{prefix}厂候车点{n}", (queue[n], 0, QUEUE_Z)))
    pts.append((f"{prefix}采集点", (cx, 0, PARK_Z)))
    pts.append(("木材上传送带点" if wood else "碎矿上传送带点", (unload_x, 0, QUEUE_Z)))
    for x in [cx] + park[:PAVED_TRUCKS]:
        TRUCK_BAYS.append((x, PARK_Z))
    for x in [unload_x] + queue[:PAVED_TRUCKS]:
        TRUCK_BAYS.append((x, QUEUE_Z))
    if not wood:
        pts.append(("钢材转折点", (4.0, 0, -14.5)))
    return pts


def sorting_site(scene, wood):
    sid = "木材分拣" if wood else "钢铁分拣"
    site, lv1 = make_site(scene, sid)
    col = SITE_COLORS[sid]
    c = site.position
    # The sorting yard sits under the raised end of the intake ramp.
    bx = (30.7 if wood else 19.86) - c[0]
    lv1.mesh("box", (6.0, 0.3, 9.0), col, (bx, 0.15, -3.6 - c[2]))
    lv1.mesh("box", (1.2, 3.6, 1.2), "#5D5D5D", (bx - 2.2, 1.8, -1.0 - c[2]))
    lv1.mesh("box", (1.2, 3.6, 1.2), "#5D5D5D", (bx + 2.2, 1.8, -1.0 - c[2]))
    lv1.mesh("box", (5.6, 0.5, 2.0), col, (bx, 3.8, -1.0 - c[2]))
    lv1.mesh("box", (3.0, 2.0, 2.5), "#EEEEEE", (bx + 3.8, 1.0, -5.0 - c[2]))
    head_tips(site, "Tip", (bx, 6.5, -1.0 - c[2]))
    effect(site, "GetCash", "#FFD700", (bx, 5.0, -1.0 - c[2]))
    text = "Text_woodNum" if wood else "Text_ironNum"
    world_text(site, text, (bx + 3.8, 2.6, -5.0 - c[2]))
    fields = {"Tip": "Tip", "GetCash": "GetCash", text: text}
    site.add("WoodSort" if wood else "IronSort", uping="uping", up="up", jd="uping/jd",
             RemainTime="uping/RemainTime", upTx=["UpTx/UpTx0", "UpTx/UpTx1"], **fields)


def wood_line(scene, n):
    sid = f"木材流水线{n}"
    site, lv1 = make_site(scene, sid)
    col = SITE_COLORS[sid]
    px = 39.9 if n == 1 else 47.6
    c = site.position
    lx = px - c[0]

    def at(z, y=0.0, dx=0.0):
        return (lx + dx, y, z - c[2])

    lv1.mesh("box", (4.8, 0.2, 31.0), col, at(18.5, 0.1))
    # Saw bench around the saw stop, press further up, product store at the far end.
    saw = site.child("Saw", position=at(15.6, 0.0, 0.0))
    saw.mesh("box", (3.0, 0.6, 1.6), "#8D6E63", (0, 0.3, 0))
    saw.mesh("cylinder", (1.6, 0.12, 1.6), "#CFD8DC", (0, 1.4, 0))
    saw.add("Animator", states={"Idle": 1.0, "Cut": SAW_CUT, "Back": 1.0}, default="Idle")
    press = lv1.child("Press", position=at(23.6))
    press.mesh("box", (0.5, 3.0, 0.5), "#6D4C41", (-1.4, 1.5, 0))
    press.mesh("box", (0.5, 3.0, 0.5), "#6D4C41", (1.4, 1.5, 0))
    press.mesh("box", (3.2, 0.6, 1.8), "#8D6E63", (0, 2.9, 0))
    slots(site, "WoodPlace", LINE_INPUT, at(6.0, 0.3, -1.9), (0, 0, 0.9), 3, "cylinder",
          (0.5, 0.9, 0.5), "#A0522D", (0, 0.5, 0))
    slots(site, "PlankPlace", LINE_PRODUCT, at(30.0, 0.2, -0.9), (0.9, 0, 0), 2, "box",
          (0.8, 0.12, 1.8), "#E6C28B", (0, 0.16, 0))
    head_tips(site, "Tip", at(15.6, 4.5))
    head_tips(site, "Tip2", at(23.6, 5.0))
    effect(site, "GetCash", "#FFD700", at(15.6, 3.0))
    effect(site, "GetCash2", "#FFD700", at(23.6, 3.5))
    effect(site, "CutTX", "#D7B98E", at(15.6, 1.2))
    effect(site, "PressTX", "#FFFFFF", at(23.6, 1.5))
    effect(site, "RedDeng", "#FF1744", at(23.6, 3.4, 1.7))
    effect(site, "GreenDeng", "#00E676", at(23.6, 3.4, -1.7))
    site.add(f"WoodLine{n}", WoodUpNum=LINE_INPUT, PlankUpNum=LINE_PRODUCT, pointX=px,
             WoodPlace="WoodPlace", PlankPlace="PlankPlace", cutwood="Saw", Tip="Tip",
             Tip2="Tip2", GetCash="GetCash", GetCash2="GetCash2", CutTX="CutTX",
             PressTX="PressTX", RedDeng="RedDeng", GreenDeng="GreenDeng", sound="TX_Sn_saw",
             uping="uping", up="up", jd="uping/jd", RemainTime="uping/RemainTime",
             upTx=["UpTx/UpTx0", "UpTx/UpTx1"])
    return [(f"木材流水线{n}搬运点", (px, 0, 35.6))]


def steel_line(scene, n):
    sid = f"钢铁流水线{n}"
    site, lv1 = make_site(scene, sid)
    col = SITE_COLORS[sid]
    px = 10.45 if n == 1 else 2.45
    c = site.position
    lx = px - c[0]

    def at(z, y=0.0, dx=0.0):
        return (lx + dx, y, z - c[2])

    lv1.mesh("box", (5.0, 0.2, 33.0), col, at(19.8, 0.1))
    smelt = site.child("SmeltIron", position=at(17.6))
    smelt.mesh("cylinder", (3.4, 4.2, 3.4), "#8D3B2A", (0, 2.1, 0))
    smelt.mesh("cylinder", (1.0, 2.5, 1.0), "#4E342E", (0.8, 5.4, 0.8))
    smelt.add("Animator", states={"Idle": 1.0, "Smelt": SMELT}, default="Idle")
    site.child("Stone1", position=at(15.8, 1.6, -0.3)).mesh("sphere", (0.7, 0.5, 0.7), "#6D6A75")
    site.child("Stone2", position=at(15.8, 1.6, 0.4)).mesh("sphere", (0.7, 0.5, 0.7), "#6D6A75")
    site.child("Iron", position=at(17.6, 4.3), active=False).mesh(
        "cylinder", (2.6, 0.3, 2.6), "#FF6D00")
    press = site.child("PressIron", position=at(27.65))
    press.mesh("box", (0.5, 3.2, 0.5), "#37474F", (-1.5, 1.6, 0))
    press.mesh("box", (0.5, 3.2, 0.5), "#37474F", (1.5, 1.6, 0))
    press.mesh("box", (3.4, 0.7, 2.0), "#546E7A", (0, 3.0, 0))
    press.add("Animator", states={"Idle": 1.0, "Press": PRESS, "Back": PRESS}, default="Idle")
    lv1.mesh("box", (1.4, 1.2, 3.2), "#455A64", at(6.9, 0.6, -1.8))   # input bin under the ore
    slots(site, "IronPlace", LINE_INPUT, at(6.0, 1.45, -1.8), (0, 0, 0.9), 3, "sphere",
          (0.7, 0.5, 0.7), "#7E7B85", (0, 0.45, 0))
    slots(site, "PlatePlace", LINE_PRODUCT, at(34.6, 0.2, -0.9), (0.9, 0, 0), 2, "box",
          (0.8, 0.1, 1.6), "#B0BEC5", (0, 0.14, 0))
    head_tips(site, "Tip", at(17.6, 7.5))
    head_tips(site, "Tip2", at(27.65, 5.0))
    effect(site, "GetCash", "#FFD700", at(17.6, 6.0))
    effect(site, "GetCash2", "#FFD700", at(27.65, 4.0))
    site.add(f"IronLine{n}", IronUpNum=LINE_INPUT, PlateUpNum=LINE_PRODUCT, pointX=10.617,
             IronPlace="IronPlace", PlatePlace="PlatePlace", SmeltIron="SmeltIron",
             PressIron="PressIron", Stone1="Stone1", Stone2="Stone2", Iron="Iron", Tip="Tip",
             Tip2="Tip2", GetCash="GetCash", GetCash2="GetCash2",
             uping="uping", up="up", jd="uping/jd", RemainTime="uping/RemainTime",
             upTx=["UpTx/UpTx0", "UpTx/UpTx1"])
    return [(f"钢铁流水线{n}搬运点", (px - 0.05, 0, 37.9))]


# Crane geometry: a slewing jib on a tower beside the dock. The jib's frame is turned so that
# the arm's Z rotation slews it about the vertical; the hook hangs in an upright frame at the
# jib's end and moves along that frame's local Y.
# The towers stand on the dock's east quay; at arm rotation 0 the jibs reach west over the keel
# line, the wood crane's hook 6 units south of the ship's middle and the steel crane's 6 north,
# where every ship type has hull under them.
SHIP_MIDDLE = (-18.5, 1.2, 21.75)     # world position of the dock's ShipList
HOOK_OFFSET = 6.0
# The jibs slew over the ship at this height, above the tallest mast, funnel or crane of any
# ship model (19.1 over the crane ship); the hooks hang from them on long cables.
JIB_HEIGHT = 20.5
HOOK_CABLE = 9.5          # the hook's own cable, overlapping the one hanging from the jib
# What the generator adds to the facts the checks share: the tower, the jib, the hook's size,
# the steel trolley's rail.
CRANES = {
    "木材龙门架": dict(tower=(-6.0, 0.0, SHIP_MIDDLE[2] - HOOK_OFFSET), jib=12.5, hook_scale=1.0,
                    top=JIB_HEIGHT, trolley_parent=None, material="wood"),
    "钢材龙门架": dict(tower=(-6.0, 0.0, SHIP_MIDDLE[2] + HOOK_OFFSET), jib=12.5, hook_scale=0.5,
                    top=JIB_HEIGHT,
                    trolley_parent=dict(position=(7.8, 1.34, 46.1), rotation=(0, 180, 0)),
                    material="iron"),
}
for _sid, _facts in CRANE_FACTS.items():
    CRANES[_sid].update(_facts, trolley_out_x=_facts["out_x"])
HOOK_UP_HEIGHT = 7.7      # hook over the ship's deck when placing


def crane_site(scene, sid):
    cfg = CRANES[sid]
    site, lv1 = make_site(scene, sid)
    col = SITE_COLORS[sid]
    wood = cfg["material"] == "wood"
    c = site.position
    tx, _, tz = cfg["tower"]
    tower = site.child("Tower", world=(tx, 0, tz), rotation=(0, 180, 0))
    tower.mesh("box", (3.0, 0.6, 3.0), "#424242", (0, 0.3, 0))
    tower.mesh("box", (1.2, cfg["top"], 1.2), col, (0, cfg["top"] / 2, 0))
    # Pitched so that the arm's positive turn slews the wood jib south and the steel jib north
    # (the steel crane's turn is negative): each making place lies on its crane's own side.
    mount = tower.child("ArmMount", position=(0, cfg["top"], 0), rotation=(90, 0, 0))
    arm = mount.child("RotatePart")
    arm.mesh("box", (cfg["jib"] + 2.0, 0.7, 0.7), col, (cfg["jib"] / 2 - 1.0, 0, 0.4))
    arm.mesh("box", (1.4, 1.4, 1.4), "#FFFFFF", (-1.6, 0, 0.4))
    # Upright frame at the jib's end, placed so the hook at its "up" height hangs over the ship.
    hook_local_up = (cfg["hook_rest"][0], cfg["hook_up"], cfg["hook_rest"][2])
    s = cfg["hook_scale"]
    end_world = sm.apply(arm.world(), [cfg["jib"], 0, 0])
    want = (end_world[0], HOOK_UP_HEIGHT, end_world[2])
    frame_rot = sm.compose(arm.world(), sm.trs(rotation=(-90, 0, 0), scale=(s, s, s)))
    offset = sm.apply_dir(frame_rot, hook_local_up)
    frame_world = [w - o for w, o in zip(want, offset)]
    frame = Node("HookFrame", arm, rotation=(-90, 0, 0), scale=(s, s, s), world=frame_world)
    hook = frame.child("Crane", position=cfg["hook_rest"])
    hs = 1.0 / s
    hook.mesh("box", (0.12 * hs, HOOK_CABLE * hs, 0.12 * hs), "#212121",
              (0, HOOK_CABLE / 2 * hs, 0))
    hook.mesh("box", (1.0 * hs, 0.35 * hs, 1.0 * hs), "#FFC107", (0, 0, 0))
    hook.add("Animator", states={"idle": 1.0, "Down": 1.0, "Back": 1.0}, default="idle")
    part = hook.child("PartObj", position=(0, -0.9 * hs, 0), active=False)
    part.mesh("box", (2.0 * hs, 1.0 * hs, 1.2 * hs), "#D7CCC8" if wood else "#B0BEC5")

    # The cable from the jib's end down to where the hook's own cable reaches when it is down
    # (the drawn lowering adds 2.5 below the hook's lowest place).
    down_y = HOOK_UP_HEIGHT + (cfg["hook_down"] - cfg["hook_up"]) * s - 2.5
    cable_lo = (down_y + HOOK_CABLE - 0.5 - frame_world[1]) / s
    cable_hi = (cfg["top"] - frame_world[1]) / s
    frame.mesh("box", (0.12 * hs, cable_hi - cable_lo, 0.12 * hs), "#212121",
               (cfg["hook_rest"][0], (cable_lo + cable_hi) / 2, cfg["hook_rest"][2]))

    # The making place lies under the hook when the arm has turned and the hook is down.
    arm_turned = sm.compose(mount.local(), sm.trs(rotation=(0, 0, cfg["turn"])))
    turned = sm.compose(tower.world(), arm_turned)
    frame_t = sm.compose(turned, frame.local())
    down_world = sm.apply(frame_t, [cfg["hook_rest"][0], cfg["hook_down"], cfg["hook_rest"][2]])
    place = site.child("MakePlace", world=(down_world[0], 0, down_world[2]))
    place.mesh("box", (3.2, 0.5, 3.2), "#9E9E9E", (0, 0.25, 0))
    place.child("shipPartObj", position=(0, 1.0, 0), active=False).mesh(
        "box", (2.0, 1.0, 1.2), "#D7CCC8" if wood else "#B0BEC5")
    effect(place, "MakePart", "#FFAB40", (0, 1.2, 0))
    # The machine beside the pad works while its crane makes a part: a stamping head and a
    # welding torch, each with the states "Idle" and "Build".
    machine = place.child("MakeMachine", position=(2.3, 0, 0))
    machine.add("MakePart", woodobj="Stamp/Wood", Ironobj="Stamp/Iron", anim="Stamp",
                animT="Torch", v=[0, 90 if wood else -90, 0], i=1 if wood else 2)
    machine.mesh("box", (1.2, 0.4, 1.6), "#616161", (0, 0.2, 0))
    machine.mesh("box", (0.3, 2.6, 0.3), "#424242", (0, 1.5, -0.6))
    stamp = machine.child("Stamp", position=(0, 2.2, 0))
    stamp.add("Animator", states={"Idle": 1.0, "Build": 0.8}, default="Idle")
    stamp.mesh("box", (0.9, 0.5, 0.9), col, (0, 0, 0))
    stamp.child("Wood", position=(0, -0.45, 0), active=wood).mesh(
        "box", (0.7, 0.12, 0.7), "#E6C28B")
    stamp.child("Iron", position=(0, -0.45, 0), active=not wood).mesh(
        "box", (0.7, 0.12, 0.7), "#B0BEC5")
    torch = machine.child("Torch", position=(0, 1.2, 0.55))
    torch.add("Animator", states={"Idle": 1.0, "Build": 0.5}, default="Idle")
    torch.mesh("cylinder", (0.16, 0.7, 0.16), "#FF7043", (0, 0, 0))
    effect(place, "GetCash2", "#FFD700", (0, 2.5, 0))
    head_tips(place, "Tip2", (0, 4.0, 0))
    mt = place.child("MaterialNumtip", position=(0, 5.5, 0), scale=(0.05, 0.05, 0.05),
                     active=False)
    mt.add("Billboard").add("Image", sprite="Img_material_tip", size=[110, 40],
                            color="#000000AA", fillMethod="None", fillAmount=1)
    mt.child("MaterialNum").add("Text", text="0/0", fontSize=28, color="#FFFFFF")

    # Trolley on its rail between the stock pile (home) and the forklift unloading point (out).
    if cfg["trolley_parent"] is None:
        rail = site.child("Rail")
        trolley = Node("Trolley", rail, world=cfg["trolley_world"])
        home_w = cfg["trolley_world"]
        out_w = (cfg["trolley_out_x"], home_w[1], home_w[2])
    else:
        p = cfg["trolley_parent"]
        rail = Node("Rail", site, rotation=p["rotation"], world=p["position"])
        trolley = rail.child("Trolley", position=cfg["trolley_local"])
        home_w = trolley.world_pos()
        out_w = sm.apply(rail.world(), [cfg["trolley_out_x"]] + list(cfg["trolley_local"][1:]))
    a_w, b_w = (min(home_w[0], out_w[0]), max(home_w[0], out_w[0]))
    rail_len = b_w - a_w + 2.6
    rail_mid = sm.apply(sm.inverse(rail.world()), [(a_w + b_w) / 2, 0.05, home_w[2]])
    for side in (-0.8, 0.8):
        rail.mesh("box", (rail_len, 0.1, 0.25), "#616161",
                  (rail_mid[0], rail_mid[1], rail_mid[2] + side))
    trolley.mesh("box", (2.2, 0.5, 2.0), col, (0, -0.5, 0))
    slots(trolley, "woodList" if wood else "IronList", TROLLEY_SLOTS, (-0.6, -0.1, -0.5),
          (0.6, 0, 0), 3, "box", (0.5, 0.12, 0.9), "#E6C28B" if wood else "#B0BEC5",
          (0, 0.14, 0.0))
    # The stock pile the trolley fills, beside its home end.
    pile_at = (home_w[0] - 2.2, 0, home_w[2]) if wood else (home_w[0], 0, home_w[2] - 2.4)
    pile = site.child("Stock", world=pile_at)
    pile.mesh("box", (2.0, 1.0, 2.0), "#E6C28B" if wood else "#B0BEC5", (0, 0.5, 0))
    world_text(site, "WoodNumUI" if wood else "IronNumUI",
               sm.apply(sm.inverse(site.world()), [pile.world_pos()[0], 2.5, pile.world_pos()[2]]))
    head_tips(site, "Tip", sm.apply(sm.inverse(site.world()), [out_w[0], 4.0, out_w[2]]))
    effect(site, "GetCash", "#FFD700",
           sm.apply(sm.inverse(site.world()), [out_w[0], 2.5, out_w[2]]))
    effect(site, "FinishShip", "#FFFFFF", sm.apply(sm.inverse(site.world()), [-19.25, 6.0, 21.75]))
    stock_text = "WoodNumUI" if wood else "IronNumUI"
    slots_name = "woodList" if wood else "IronList"
    fields = dict(obj="Rail/Trolley", Crane="Tower/ArmMount/RotatePart/HookFrame/Crane",
                  RotatePart="Tower/ArmMount/RotatePart",
                  CraneAnim="Tower/ArmMount/RotatePart/HookFrame/Crane",
                  PartObj="Tower/ArmMount/RotatePart/HookFrame/Crane/PartObj",
                  shipPartObj="MakePlace/shipPartObj", MakePart="MakePlace/MakePart",
                  Tip="Tip", Tip2="MakePlace/Tip2", GetCash="GetCash",
                  GetCash2="MakePlace/GetCash2", FinishShip="FinishShip",
                  MaterialNum="MakePlace/MaterialNumtip/MaterialNum",
                  MaterialNumtip="MakePlace/MaterialNumtip", sound="TX_Sn_make",
                  putpart="TX_Sn_putPart", shipMake="/船坞",
                  uping="uping", up="up", jd="uping/jd", RemainTime="uping/RemainTime",
                  upTx=["UpTx/UpTx0", "UpTx/UpTx1"])
    fields[stock_text] = stock_text
    fields[slots_name] = "Rail/Trolley/" + slots_name
    fields["woodCollect" if wood else "IronCollect"] = "/木材采集区" if wood else "/钢铁采集区"
    site.add("WoodTransport" if wood else "IronTransport", **fields)
    # Forklift unloading point beside the trolley's out position, just past the rail's end.
    unload = (out_w[0] + 2.4, 0, out_w[2] + (1.6 if wood else 0.0))
    return [(cfg["unload"], unload)]


def dock_site(scene):
    site, lv1 = make_site(scene, "船坞")
    c = site.position
    # Dry dock: quay walls, a water basin and the slipway the ship stands on.
    lv1.mesh("box", (21.5, 0.3, 55.5), "#607D8B", (0, 0.15, 0))
    lv1.mesh("box", (17.0, 0.2, 51.0), "#1E88E5", (0, 0.35, 0.5))
    lv1.mesh("box", (1.6, 2.4, 55.5), "#455A64", (-10.0, 1.2, 0))
    lv1.mesh("box", (1.6, 2.4, 55.5), "#455A64", (10.0, 1.2, 0))
    lv1.mesh("box", (21.5, 2.4, 1.6), "#455A64", (0, 1.2, -27.0))
    lv1.mesh("box", (6.0, 0.8, 44.0), "#8D6E63", (0, 0.8, 0))
    # Gates at the north end, hinged on the quay walls; they swing outwards about the vertical.
    north = 49.5 - c[2] - 0.6
    for i, (hx, sign) in enumerate(((-8.6, 1), (8.6, -1)), start=1):
        hinge = site.child(f"GateHinge{i}", position=(hx, 2.5, north), rotation=(90, 0, 0))
        gate = hinge.child(f"Gate{i}")
        gate.mesh("box", (8.6, 0.6, 5.0), "#37474F", (sign * 4.3, 0, 0))
        gate.mesh("box", (8.0, 0.65, 0.4), "#FFB300", (sign * 4.3, 0, -1.8))
    # Ship models stand here; the frame is turned so its local -Y points out through the gates.
    site.child("ShipList", position=(0.75, 1.2, 0.0), rotation=(-90, 0, 0))
    site.add("ShipMake", Gate1="GateHinge1/Gate1", Gate2="GateHinge2/Gate2",
             ShipList="ShipList", woodTransport="/木材龙门架", ironTransport="/钢材龙门架",
             uping="uping", up="up", jd="uping/jd", RemainTime="uping/RemainTime",
             upTx=["UpTx/UpTx0", "UpTx/UpTx1"])


def vault_site(scene):
    site, lv1 = make_site(scene, "金库")
    site.find("CameraPos").position = VAULT_CAMERA
    lv1.mesh("box", (12.0, 0.4, 10.0), "#BCAAA4", (0, 0.2, 0))
    lv1.mesh("box", (9.0, 5.0, 7.0), "#FFD54F", (0, 2.9, 0))
    lv1.mesh("box", (10.0, 0.8, 8.0), "#FFA000", (0, 5.8, 0))
    lv1.mesh("cylinder", (2.6, 0.3, 2.6), "#8D6E63", (0, 2.6, -3.55))
    lv1.mesh("cylinder", (0.9, 1.2, 0.9), "#FFF59D", (0, 6.8, 0))
    site.add("Vault", uping="uping", up="up", jd="uping/jd", RemainTime="uping/RemainTime",
             upTx="UpTx/UpTx0")


# ---- conveyor ------------------------------------------------------------------------------

def belt(conv, name, a, b, width=1.3, thick=0.4, drop=0.12):
    """A straight belt whose top runs `drop` below the segment a-b (the pieces' path)."""
    if (b[0], b[2]) < (a[0], a[2]):
        a, b = b, a
    dx, dy, dz = (b[i] - a[i] for i in range(3))
    h = math.hypot(dx, dz)
    yaw = -math.degrees(math.atan2(dz, dx))
    roll = math.degrees(math.atan2(dy, h))
    length = math.sqrt(dx * dx + dy * dy + dz * dz)
    mid = [(a[i] + b[i]) / 2 for i in range(3)]
    mid[1] -= drop + thick / 2
    obj = conv.child(name, position=mid, rotation=(0, yaw, roll))
    obj.mesh("box", (length + 1.0, thick, width), BELT)
    obj.mesh("box", (length + 1.0, thick + 0.1, 0.12), BELT_EDGE, (0, 0.05, width / 2))
    obj.mesh("box", (length + 1.0, thick + 0.1, 0.12), BELT_EDGE, (0, 0.05, -width / 2))
    return obj


def conveyor(scene):
    conv = Node("传送带", None)
    scene.append(conv)
    belt(conv, "Belt_WoodIntake", (40.0, 0.9, -6.8), (38.0, 0.9, -6.8))
    belt(conv, "Belt_WoodRamp", (38.0, 0.9, -6.8), (31.0, 4.0, -6.68))
    belt(conv, "Belt_WoodSort", (30.7, 4.0, -7.0), (30.7, 4.0, -0.5))
    belt(conv, "Belt_OreIntake", (10.69, 1.14, -6.71), (12.59, 1.14, -6.71))
    belt(conv, "Belt_OreRamp", (12.59, 1.14, -6.71), (19.39, 4.36, -6.891))
    belt(conv, "Belt_OreSort", (19.86, 4.364, -7.068), (19.86, 4.364, -0.69))
    for n, px in ((1, 39.9), (2, 47.6)):
        belt(conv, f"Belt_WoodLine{n}", (px, 0.87, 3.8), (px, 0.87, 29.0))
    belt(conv, "Belt_IronLine1_Ore", (10.74, 1.37, 4.73), (10.74, 1.37, 15.61))
    # Ingots are lifted from the smelter's outlet onto the belt, then ride it to the press.
    belt(conv, "Belt_IronLine1_Ingot", (10.13, 0.79, 21.92), (10.13, 0.79, 27.59))
    belt(conv, "Belt_IronLine1_Plate", (10.14, 0.854, 27.66), (10.14, 0.854, 33.7))
    belt(conv, "Belt_IronLine2_Ore", (2.82, 1.37, 4.69), (2.82, 1.37, 15.79))
    belt(conv, "Belt_IronLine2_Ingot", (2.11, 0.92, 22.16), (2.11, 0.92, 27.7))
    belt(conv, "Belt_IronLine2_Plate", (2.05, 0.86, 27.66), (2.05, 0.86, 33.7))
    legs = conv.child("Supports")
    for x, z, top in ((37.0, -6.78, 1.3), (34.5, -6.73, 2.4), (31.8, -6.7, 3.5),
                      (30.7, -4.0, 3.5), (30.7, -1.0, 3.5), (13.6, -6.74, 1.6),
                      (16.0, -6.8, 2.7), (18.6, -6.87, 3.8), (19.86, -4.0, 3.8),
                      (19.86, -1.2, 3.8)):
        legs.mesh("box", (0.4, top, 0.4), "#5D5D5D", (x, top / 2, z))
    return conv


# ---- whole scene ---------------------------------------------------------------------------

def roads(g):
    g.road((-46, -10.5), (90, -10.5))            # main south road
    g.road((25.2, -10.5), (25.2, 39.5))          # between the sorting yards, up the yard
    g.road((15.5, 1.8), (35.0, 1.8))             # yard road south of the lines
    g.road((18.0, 1.8), (18.0, 39.5))
    g.road((35.0, 1.8), (35.0, 39.5))
    g.road((-2.0, 39.5), (52.0, 39.5))           # north road past the line ends
    g.road((14.0, 39.5), (14.0, 44.4), (40.0, 44.4))   # steel crane unloading lane


def yard_points():
    pts = []
    for n in range(MAX_FORKLIFTS):
        pts.append((f"木材铲车停车点{n}", (20.5 + 2.6 * (n % 5), 0, 6.0 + 4.0 * (n // 5))))
        pts.append((f"木材龙门架卸货等待点{n}", (16.2, 0, 3.6 + 2.4 * n)))
        pts.append((f"铁板铲车停车点{n}", (16.0 + 2.6 * n, 0, 42.2)))
        pts.append((f"钢铁龙门架卸货等待点{n}", (16.0 + 2.6 * n, 0, 46.4)))
    return pts


def environment(scene, g):
    env = Node("Environment", None)
    scene.append(env)
    env.mesh("box", (260, 0.2, 150), GROUND, (-10, -0.1, 0))
    env.mesh("box", (260, 0.2, 120), "#4FC3F7", (-10, -0.3, 135))
    env.mesh("box", (260, 0.3, 12), "#E0D3A8", (-10, -0.05, 77))
    for x, z in TRUCK_BAYS:
        # A bay reaches from the road's edge to a little past the truck's place.
        near, far = MAIN_ROAD_Z + (1.0 if z > MAIN_ROAD_Z else -1.0), z + (1.4 if z > MAIN_ROAD_Z else -1.4)
        env.mesh("box", (3.0, 0.05, abs(far - near)), ROAD, (x, 0.01, (near + far) / 2))
    for a, b in sorted(g.edges):
        pa, pb = g.nodes[a], g.nodes[b]
        length = sm.dist_xz(pa, pb)
        if length < 3.0:
            continue
        if abs(pa[2] - pb[2]) < 1e-6:
            env.mesh("box", (length + 2.0, 0.05, 2.0), ROAD, ((pa[0] + pb[0]) / 2, 0.01,
                                                                pa[2]))
        elif abs(pa[0] - pb[0]) < 1e-6:
            env.mesh("box", (2.0, 0.05, length + 2.0), ROAD, (pa[0], 0.01,
                                                                (pa[2] + pb[2]) / 2))
    return env


def build():
    scene = []
    scene.append(Node("GameEntry", None).add("GameEntry"))
    cam = Node("Main Camera", None, position=camera_for((22.0, 0.0, 8.0)),
               rotation=(CAMERA_PITCH, 0, 0))
    cam.add("Camera", orthographic=True, viewSize=CAMERA_VIEW, main=True)
    cam.add("TouchCamera", panMin=list(PAN_MIN), panMax=list(PAN_MAX), zoomMin=ZOOM_MIN, zoomMax=ZOOM_MAX,
            enabled=True)
    cam.add("CameraManager", moveSpeed=150, size=CAMERA_VIEW)
    scene.append(cam)
    ui = Node("UIRoot", None)
    ui.add("UICamera")
    tips = ui.child("TipsManager")
    tips.add("CanvasGroup", alpha=0).add("TipsManager", transBg="transBg",
                                         txtMsg="transBg/txtMsg", canvasGroup=".")
    tips.child("transBg").add("Image", sprite="Img_tips_bg", size=[520, 70], color="#000000B0",
                              fillMethod="None", fillAmount=1).child("txtMsg").add(
        "Text", text="", fontSize=30, color="#FFFFFF")
    # The developer panel builds its own body from its layout, above every panel.
    ui.child("UIGM").add("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], size=[0, 0]).add(
        "UIGM")
    scene.append(ui)
    scene.append(Node("建造弹窗事件控制", None).add("BuildingManage"))
    scene.append(Node("跳转事件管理", None).add("UIBuildingMange"))
    scene.append(Node("TimeItemManger", None).add("TimeItemManger"))
    scene.append(Node("测试船只零件", None, position=(-60.0, 0.0, 120.0)).add("ShipPartsCheck"))

    outer = Graph(0, "外围")
    roads(outer)
    points = []
    points += wood_or_steel_area(scene, outer, True)
    points += wood_or_steel_area(scene, outer, False)
    sorting_site(scene, True)
    sorting_site(scene, False)
    points += wood_line(scene, 1)
    points += wood_line(scene, 2)
    points += steel_line(scene, 1)
    points += steel_line(scene, 2)
    points += crane_site(scene, "木材龙门架")
    points += crane_site(scene, "钢材龙门架")
    dock_site(scene)
    vault_site(scene)
    conveyor(scene)
    points += yard_points()

    outer.finish_roads()
    holder = Node("路径点", None)
    holder.add("PointManager")
    for name, p in points:
        outer.attach(p)
        holder.child(name, position=p).add("PointNode")
    scene.append(holder)

    indoor = Graph(1, "室内")
    indoor.road((28.0, 14.0), (33.0, 14.0), (33.0, 20.0), (28.0, 20.0), (28.0, 14.0))
    nav = Node("导航", None)
    nav.child("外围").components.append(outer.component())
    nav.child("室内").components.append(indoor.component())
    scene.append(nav)
    environment(scene, outer)

    return {"name": "Main", "roots": [n.to_json() for n in scene]}


NUM_LIST = re.compile(r"\[\s*(-?[\d.e+-]+(?:\s*,\s*-?[\d.e+-]+)*)\s*\]")


def dumps(scene):
    text = json.dumps(scene, ensure_ascii=False, indent=1)
    # Keep short number lists (vectors, edges) on one line.
    return NUM_LIST.sub(lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]",
                        text) + "\n"


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--verify", action="store_true",
                    help="regenerate and compare with --out byte for byte")
    args = ap.parse_args(argv)
    text = dumps(build())
    if args.verify:
        try:
            with open(args.out, encoding="utf-8") as f:
                same = f.read() == text
        except OSError as err:
            print(f"FAIL cannot read {args.out}: {err}")
            return 1
        print("ok: scene matches its generator" if same else
              f"FAIL {args.out} differs from a fresh generation; run gen_scene.py")
        return 0 if same else 1
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", os.path.relpath(args.out, ROOT), f"({len(text)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
