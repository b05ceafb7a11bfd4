#!/usr/bin/env python3
"""Checks the shipyard scene against what the game looks up and relies on.

Reads the scene file on its own (it does not ask the generator anything) and reports every
problem it finds: missing objects and points, points off the navigation graphs or cut off from
the rest of their area, roads through sites, pieces riding off the belts or into the wrong site,
cranes and cameras out of place. Exit status 1 when anything is wrong.

Usage: check_scene.py [SCENE.json]
"""

import json
import math
import os
import sys
from collections import deque

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import scene_math as sm  # noqa: E402
from scene_facts import CAMERA_HEIGHT, CAMERA_VIEW, CRANES, PAN_MAX, PAN_MIN  # noqa: E402
from scene_facts import ZOOM_MAX, ZOOM_MIN  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_SCENE = os.path.join(ROOT, "assets", "Scenes", "Main.json")

# Highest worker, vehicle and forklift counts that the upgrade items can reach.
MAX_WORKERS = 10
MAX_VEHICLES = 10
MAX_FORKLIFTS = 10
TUTORIAL_TREE = 2          # the tutorial worker starts on tree 2

SITES = ["木材采集区", "钢铁采集区", "木材分拣", "钢铁分拣", "木材流水线1", "木材流水线2",
         "钢铁流水线1", "钢铁流水线2", "木材龙门架", "钢材龙门架", "船坞", "金库"]
SERVICE_OBJECTS = {"建造弹窗事件控制": "BuildingManage", "跳转事件管理": "UIBuildingMange",
                   "测试船只零件": "ShipPartsCheck", "GameEntry": "GameEntry"}
SITE_COMPONENTS = {"木材采集区": "WoodCollect", "钢铁采集区": "IronCollect",
                   "木材分拣": "WoodSort", "钢铁分拣": "IronSort", "木材流水线1": "WoodLine1",
                   "木材流水线2": "WoodLine2", "钢铁流水线1": "IronLine1",
                   "钢铁流水线2": "IronLine2", "木材龙门架": "WoodTransport",
                   "钢材龙门架": "IronTransport", "船坞": "ShipMake", "金库": "Vault"}
ENGINE_TYPES = {"Mesh", "BoxCollider", "Camera", "UICamera", "TouchCamera", "NavGraph",
                "Animator", "Effect", "Billboard", "Image", "Text", "CanvasGroup", "RectTransform"}
GAME_TYPES = set(SITE_COMPONENTS.values()) | {
    "GameEntry", "CameraManager", "PointManager", "PointNode", "HeadTips", "BuildingManage",
    "UIBuildingMange", "TipsManager", "TimeItemManger", "GudeStep1", "MakePart",
    "ShipPartsCheck", "UIGM"}
# Component fields that name sounds rather than objects.
SOUND_FIELDS = {"sound", "putpart"}


# The local rotations the game gives an agent on arrival: a worker at its work point (per
# area), a vehicle at a parking point and at a queue point.
WORK_ROTATION = {"木材采集区": (-42.0, 90.0, 90.0), "钢铁采集区": (306.0, 90.0, 90.0)}
PARK_ROTATION = (0.0, 90.0, 90.0)
QUEUE_ROTATION = (0.0, -90.0, 90.0)
AREA_AGENTS = {
    # area: worker pool, work point prefix, work objects, parking, loading, queue, unloading
    "木材采集区": ("木材采集员工", "树", "Tree", "木材采集汽车生成点", "木材采集点", "木材厂候车点",
              "木材上传送带点"),
    "钢铁采集区": ("铁矿采集员工", "矿点", "Mine", "钢铁采集汽车生成点", "钢铁采集点", "钢铁厂候车点",
              "碎矿上传送带点"),
}


def reachable_counts(tables_dir):
    """Highest worker, vehicle and forklift counts the design tables allow, per site.

    Workers start at BaseValue[1] of the area, vehicles and forklifts at 1; every level of an
    upgrade item of kind 5 (workers) or 3 (vehicles) adds its Value. Returns {} when the tables
    are not there or unreadable (the checker then relies on its own ceilings alone).
    """
    try:
        with open(os.path.join(tables_dir, "BuildingT.json"), encoding="utf-8") as f:
            sites = {r["ID"]: r for r in json.load(f)}
        with open(os.path.join(tables_dir, "ShipbuildItem.json"), encoding="utf-8") as f:
            items = json.load(f)
    except (OSError, ValueError, KeyError, TypeError):
        return {}
    counts = {}
    for sid in ("木材采集区", "钢铁采集区"):
        base = sites.get(sid, {}).get("BaseValue", [0, 0])
        counts[(sid, "workers")] = int(base[1]) if len(base) > 1 else 0
        counts[(sid, "vehicles")] = 1
    for sid in ("木材龙门架", "钢材龙门架"):
        counts[(sid, "vehicles")] = 1
    for it in items:
        kind = {5: "workers", 3: "vehicles"}.get(it.get("Type"))
        key = (it.get("BuildingName"), kind)
        if kind and key in counts:
            counts[key] += int(it.get("Value", 0)) * len(it.get("Price", []))
    return counts


def indexed(prefix, count):
    return [f"{prefix}{n}" for n in range(count)]


def ceilings(counts):
    """Counts the scene must serve: our own ceilings, or more if the tables reach further."""
    def top(sid, kind, ours):
        return max(ours, counts.get((sid, kind), 0))
    return {
        "木材采集区": (top("木材采集区", "workers", MAX_WORKERS),
                  top("木材采集区", "vehicles", MAX_VEHICLES)),
        "钢铁采集区": (top("钢铁采集区", "workers", MAX_WORKERS),
                  top("钢铁采集区", "vehicles", MAX_VEHICLES)),
        "木材龙门架": top("木材龙门架", "vehicles", MAX_FORKLIFTS),
        "钢材龙门架": top("钢材龙门架", "vehicles", MAX_FORKLIFTS),
    }


def required_points(work_points, counts=None):
    """Every path point name the factory asks for, up to the highest reachable counts."""
    top = ceilings(counts or {})
    names = []
    for area, sid in (("木材", "木材采集区"), ("钢铁", "钢铁采集区")):
        workers, vehicles = top[sid]
        names += indexed(f"{area}采集区人生成点", workers)
        names += indexed(f"{area}采集区存放点", workers)
        names += indexed(f"{area}采集汽车生成点", vehicles)
        names += indexed(f"{area}厂候车点", vehicles)
        names.append(f"{area}采集点")
    names += indexed("树", work_points["木材采集区"])
    names += indexed("矿点", work_points["钢铁采集区"])
    names += ["木材上传送带点", "碎矿上传送带点", "钢材转折点", "木板卸货点", "铁板卸货点",
              "木材流水线1搬运点", "木材流水线2搬运点", "钢铁流水线1搬运点", "钢铁流水线2搬运点"]
    names += indexed("木材铲车停车点", top["木材龙门架"])
    names += indexed("铁板铲车停车点", top["钢材龙门架"])
    names += indexed("木材龙门架卸货等待点", top["木材龙门架"])
    names += indexed("钢铁龙门架卸货等待点", top["钢材龙门架"])
    return names


# Piece paths in world coordinates (the conveyor sits at the origin with no rotation): each is a
# list of legs, each leg a list of points the piece moves through; between legs it is re-placed.
def _z(p, z):
    return (p[0], p[1], z)


PIECE_PATHS = [
    ("log to wood sorting", "木材上传送带点", "木材分拣",
     [[(40, 0.9, -6.8), (38, 0.9, -6.8), (31, 4, -6.68)], [(30.7, 4, -7), (30.7, 4, -0.5)]]),
    ("ore to steel sorting", "碎矿上传送带点", "钢铁分拣",
     [[(10.69, 1.14, -6.71), (12.59, 1.14, -6.71), (19.39, 4.36, -6.891)],
      [(19.86, 4.364, -7.068), (19.86, 4.364, -0.69)]]),
]
for _n, _px, _saw, _half in ((1, 39.9, 15.39, 15.76), (2, 47.6, 15.7, 16.11)):
    PIECE_PATHS += [
        (f"log to wood line {_n}", None, f"木材流水线{_n}",
         [[(_px, 0.87, 3.8), (_px, 0.87, 8.8), (_px, 0.87, _saw)]]),
        (f"stored log on wood line {_n}", None, f"木材流水线{_n}",
         [[(_px, 0.87, 8.8), (_px, 0.87, 15.7)]]),
        (f"cut log on wood line {_n}", None, f"木材流水线{_n}",
         [[(_px, 0.87, _half), (_px, 0.87, 23.59)]]),
        (f"plank on wood line {_n}", None, f"木材流水线{_n}",
         [[(_px, 0.87, 23.6), (_px, 0.87, 29)]]),
    ]
for _n, _ore, _oz, _sz, _ingot, _iy, _iz, _plate in (
        (1, (10.74, 1.37, 4.73), 9.5, 15.61, (10.13, 0.27, 21.92), 0.79, 27.59,
         (10.14, 0.854, 27.66)),
        (2, (2.82, 1.37, 4.69), 9.57, 15.79, (2.11, 0.2, 22.16), 0.92, 27.7,
         (2.05, 0.86, 27.66))):
    PIECE_PATHS += [
        (f"ore on steel line {_n}", None, f"钢铁流水线{_n}",
         [[_ore, _z(_ore, _oz), _z(_ore, _sz)]]),
        (f"ingot on steel line {_n}", None, f"钢铁流水线{_n}",
         [[_ingot, (_ingot[0], _iy, _ingot[2]), (_ingot[0], _iy, _iz)]]),
        (f"plate on steel line {_n}", None, f"钢铁流水线{_n}",
         [[_plate, _z(_plate, 33.7)]]),
    ]

# Where each ride ends: the machine or store of its site that takes the piece (a path under the
# site object); the ride must end over that object's footprint.
PIECE_TARGETS = {"log to wood sorting": None, "ore to steel sorting": None}
for _n in (1, 2):
    PIECE_TARGETS.update({
        f"log to wood line {_n}": "Saw", f"stored log on wood line {_n}": "Saw",
        f"cut log on wood line {_n}": "Lv1/Press", f"plank on wood line {_n}": "PlankPlace",
        f"ore on steel line {_n}": "SmeltIron", f"ingot on steel line {_n}": "PressIron",
        f"plate on steel line {_n}": "PlatePlace"})
# A piece's origin rides this far above the top of the belt under it: it rests on the belt
# (where two belts meet, it may graze the end of the one it leaves).
REST_GAP = (-0.05, 0.3)
TARGET_MARGIN = 0.6

# Animation states the game plays (their clip lengths are the C++ test ShippedScene's).
ANIMATION_STATES = [
    ("木材流水线1", "Saw", {"Cut", "Back"}),
    ("木材流水线2", "Saw", {"Cut", "Back"}),
    ("钢铁流水线1", "SmeltIron", {"Smelt"}),
    ("钢铁流水线2", "SmeltIron", {"Smelt"}),
    ("钢铁流水线1", "PressIron", {"Press", "Back"}),
    ("钢铁流水线2", "PressIron", {"Press", "Back"}),
]
HOOK_STATES = {"idle", "Down", "Back"}
MAKING_STATES = {"Build", "Idle"}
FORKLIFT_LOAD = 4             # items a forklift puts onto the trolley in one go
TROLLEY_HALF = 1.1            # half the trolley's length along its rail
# The hook sets parts from above the ship's keel line, within the shortest hull (the tutorial
# boat runs from 7.0 behind to 7.2 ahead of the dock's ShipList) and above the highest deck.
HOOK_OVER_KEEL = 1.0
HOOK_HULL_Z = (-7.0, 7.2)
DECK_TOP = 3.85
GATE_OPEN = 65.0
LAUNCH_HALF_WIDTH = 3.92      # half the widest hull plus room on either side



class Obj:
    def __init__(self, data, parent, problems):
        self.data = data
        self.parent = parent
        self.name = data.get("name")
        if not isinstance(self.name, str) or not self.name:
            where = parent.path() if parent else "the root"
            problems.append(f"an object under {where} has no name")
            self.name = "?"
        self.active = data.get("active", True)
        self.position = tuple(data.get("position", (0, 0, 0)))
        self.rotation = tuple(data.get("rotation", (0, 0, 0)))
        self.scale = tuple(data.get("scale", (1, 1, 1)))
        for key, v in (("position", self.position), ("rotation", self.rotation),
                       ("scale", self.scale)):
            if len(v) != 3 or not all(isinstance(x, (int, float)) for x in v):
                problems.append(f"{self.path()}: {key} is not three numbers")
        self.components = data.get("components", [])
        self.children = [Obj(c, self, problems) for c in data.get("children", [])]
        self._world = None

    def path(self):
        return (self.parent.path() + "/" if self.parent else "") + self.name

    def local(self, rotation=None, position=None):
        return sm.trs(position or self.position, rotation or self.rotation, self.scale)

    def world(self):
        if self._world is None:
            self._world = (self.local() if self.parent is None
                           else sm.compose(self.parent.world(), self.local()))
        return self._world

    def world_pos(self):
        return sm.apply(self.world(), [0, 0, 0])

    def comp(self, ctype):
        for c in self.components:
            if c.get("type") == ctype:
                return c
        return None

    def comps(self, ctype):
        return [c for c in self.components if c.get("type") == ctype]

    def child(self, name):
        for c in self.children:
            if c.name == name:
                return c
        return None

    def resolve(self, path, roots):
        if path == ".":
            return self
        if path.startswith("/"):
            parts = path[1:].split("/")
            node = roots.get(parts[0])
            parts = parts[1:]
        else:
            parts = path.split("/")
            node = self
        for part in parts:
            if node is None:
                return None
            node = node.child(part)
        return node

    def walk(self):
        yield self
        for c in self.children:
            yield from c.walk()


class Checker:
    def __init__(self, scene, counts=None, prefabs=None):
        self.counts = counts or {}
        self.prefabs = prefabs or {}
        self.problems = []
        if not isinstance(scene, dict) or not isinstance(scene.get("roots"), list):
            self.problems.append('the file is not {"name": ..., "roots": [...]}')
            self.roots = {}
            self.all = []
            return
        if scene.get("name") != "Main":
            self.problems.append('the scene is not named "Main"')
        roots = [Obj(r, None, self.problems) for r in scene["roots"]]
        self.roots = {}
        for r in roots:
            self.roots.setdefault(r.name, r)
        self.all = [o for r in roots for o in r.walk()]
        self.by_name = {}
        for o in self.all:
            self.by_name.setdefault(o.name, []).append(o)

    def fail(self, msg):
        self.problems.append(msg)

    def one(self, name):
        found = self.by_name.get(name, [])
        if not found:
            self.fail(f"missing object {name}")
            return None
        return found[0]

    # -- format and names ----------------------------------------------------------------

    def check_components(self):
        for o in self.all:
            for c in o.components:
                t = c.get("type")
                if t not in ENGINE_TYPES and t not in GAME_TYPES:
                    self.fail(f"{o.path()}: unknown component type {t!r}")
                if t == "Mesh":
                    if c.get("shape") not in ("box", "cylinder", "cone", "sphere"):
                        self.fail(f"{o.path()}: mesh shape {c.get('shape')!r}")
                    col = c.get("color", "")
                    if not (isinstance(col, str) and len(col) == 7 and col[0] == "#"):
                        self.fail(f"{o.path()}: mesh colour {col!r} is not #RRGGBB")
                if t in GAME_TYPES:
                    for key, value in c.items():
                        if key == "type" or key in SOUND_FIELDS:
                            continue
                        refs = value if isinstance(value, list) else [value]
                        for ref in refs:
                            if isinstance(ref, str) and o.resolve(ref, self.roots) is None:
                                self.fail(f"{o.path()}: {t}.{key} = {ref!r} does not resolve")

    def check_services(self):
        if "GameEntry" not in self.roots:
            self.fail("no root object GameEntry")
        for name, ctype in SERVICE_OBJECTS.items():
            o = self.one(name)
            if o is not None and ctype and o.comp(ctype) is None:
                self.fail(f"{name} has no {ctype} component")
        conv = self.roots.get("传送带")
        if conv is None:
            self.fail("missing root object 传送带 (conveyor)")
        elif any(conv.position) or any(conv.rotation) or conv.scale != (1, 1, 1):
            self.fail("the conveyor 传送带 must sit at the origin with no rotation or scale")
        # Names the game finds anywhere in the scene must name one object only.
        unique = SITES + list(SERVICE_OBJECTS) + ["传送带", "ShipList", "Gate1", "Gate2"]
        unique += required_points({"木材采集区": 0, "钢铁采集区": 0})
        for name in unique:
            if len(self.by_name.get(name, [])) > 1:
                self.fail(f"{len(self.by_name[name])} objects are named {name}; the game finds one")
        wood_area = self.roots.get("木材采集区")
        if wood_area is not None and wood_area.comp("GudeStep1") is None:
            self.fail("木材采集区 has no GudeStep1 for the tutorial's first finger")
        ui = [o for o in self.all if o.comp("UICamera")]
        if not ui:
            self.fail("no interface root with a UICamera")

    # -- sites -----------------------------------------------------------------------------

    def site_boxes(self, sid):
        """The site's tap boxes as (world transform of the box centre, size)."""
        site = self.roots.get(sid)
        if site is None:
            return []
        return [(sm.compose(site.world(), sm.trs(box.get("center", (0, 0, 0)))),
                 box.get("size", (1, 1, 1)))
                for box in site.comps("BoxCollider")]

    def check_sites(self):
        self.work_points = {"木材采集区": 0, "钢铁采集区": 0}
        for sid in SITES:
            site = self.roots.get(sid)
            if site is None:
                self.fail(f"missing site {sid} (a root object)")
                continue
            boxes = site.comps("BoxCollider")
            if not boxes:
                self.fail(f"{sid}: no box tap area")
            elif any(box.get("enabled", True) for box in boxes):
                self.fail(f"{sid}: tap area must start disabled")
            if len(site.children) < 2:
                self.fail(f"{sid}: needs child 0 (unbuilt look) and child 1 (built look)")
            cam = site.child("CameraPos")
            if cam is None:
                self.fail(f"{sid}: no CameraPos child")
            comp = site.comp(SITE_COMPONENTS[sid])
            if comp is None:
                self.fail(f"{sid}: no {SITE_COMPONENTS[sid]} component")
                continue
            uping = site.child("uping")
            if uping is None or uping.comp("Billboard") is None:
                self.fail(f"{sid}: no floating progress marker uping")
            else:
                jd = uping.child("jd")
                if jd is None or (jd.comp("Image") or {}).get("fillMethod") in (None, "None"):
                    self.fail(f"{sid}: uping has no filled progress image jd")
                remain = uping.child("RemainTime")
                if remain is None or remain.comp("Text") is None:
                    self.fail(f"{sid}: uping has no RemainTime text")
            if site.child("up") is None:
                self.fail(f"{sid}: no can-upgrade marker up")
        self.check_tap_overlap()
        self.check_areas()
        self.check_lines()

    def check_tap_overlap(self):
        """Two sites' tap areas must not overlap on the ground, or one tap could open either."""
        rects = []
        for sid in SITES:
            for tf, size in self.site_boxes(sid):
                corners = [sm.apply(tf, [dx * size[0] / 2, 0, dz * size[2] / 2])
                           for dx in (-1, 1) for dz in (-1, 1)]
                rects.append((sid, (min(p[0] for p in corners), max(p[0] for p in corners),
                                    min(p[2] for p in corners), max(p[2] for p in corners))))
        reported = set()
        for i, (a, ra) in enumerate(rects):
            for b, rb in rects[i + 1:]:
                if a == b or (a, b) in reported:
                    continue
                if ra[0] < rb[1] and rb[0] < ra[1] and ra[2] < rb[3] and rb[2] < ra[3]:
                    reported.add((a, b))
                    self.fail(f"the tap areas of {a} and {b} overlap")
        self.check_tap_rays()

    def check_tap_rays(self):
        """A tap on any ground point of a site, as the main camera sees it, opens that site.

        Every tap box stands on the ground; rays along the camera's forward axis aimed at a
        grid over the ground face of each box must enter that site's boxes before any other's.
        """
        cam = self.roots.get("Main Camera")
        if cam is None:
            return
        fwd = sm.apply_dir(cam.world(), [0, 0, 1])
        boxes = [(sid, tf, size) for sid in SITES for tf, size in self.site_boxes(sid)]
        # Every ray has the camera's direction: take it into each box's frame once.
        frames = [(other, sm.inverse(tf2), size2) for other, tf2, size2 in boxes]
        frames = [(other, inv, sm.apply_dir(inv, fwd), size2) for other, inv, size2 in frames]
        steps = 20
        for sid, tf, size in boxes:
            wrong = {}
            for i in range(steps):
                for j in range(steps):
                    ground = sm.apply(tf, [((i + 0.5) / steps - 0.5) * size[0], -size[1] / 2,
                                           ((j + 0.5) / steps - 0.5) * size[2]])
                    origin = [ground[k] - fwd[k] * 500 for k in range(3)]
                    best = None
                    for other, inv, local_dir, size2 in frames:
                        t = ray_enters_local_box(sm.apply(inv, origin), local_dir, size2)
                        if t is not None and (best is None or t < best[0] - 1e-6):
                            best = (t, other)
                    if best and best[1] != sid:
                        wrong[best[1]] = wrong.get(best[1], 0) + 1
            for other, n in sorted(wrong.items()):
                self.fail(f"{100.0 * n / steps ** 2:.1f} % of {sid}'s ground opens {other} "
                          "(its tap box stands in front in the camera's view)")

    def slot_count(self, site, path):
        o = site.resolve(path, self.roots) if site else None
        return len(o.children) if o else 0

    def check_areas(self):
        for sid, ctype, holder, count_key, store, cap in (
                ("木材采集区", "WoodCollect", "Tree", "CutTreeNum", "WoodPlace", "WoodUpNum"),
                ("钢铁采集区", "IronCollect", "Mine", "DigNum", "IronPlace", "IronUpNum")):
            site = self.roots.get(sid)
            comp = site.comp(ctype) if site else None
            if comp is None:
                continue
            count = comp.get(count_key, 0)
            self.work_points[sid] = count
            workers = ceilings(self.counts)[sid][0]
            if count < workers or count <= TUTORIAL_TREE:
                self.fail(f"{sid}: {count_key} {count} is below the {workers} workers")
            parent = site.resolve(comp.get(holder, holder), self.roots)
            kids = parent.children if parent else []
            if len(kids) < count:
                self.fail(f"{sid}: {len(kids)} work point objects under {holder}, want {count}")
            for k in kids[:count]:
                if sid == "木材采集区":
                    ok = (len(k.children) >= 2 and k.children[0].comp("Animator") is not None
                          and k.children[1].children
                          and k.children[1].children[0].comp("Effect") is not None)
                    what = "child 0 with an animator and child 1 holding an effect"
                else:
                    ok = (k.children and k.children[0].children
                          and k.children[0].children[0].comp("Effect") is not None)
                    what = "an effect on child 0 of child 0"
                if not ok:
                    self.fail(f"{sid}: work point {k.name} needs {what}")
            if self.slot_count(site, comp.get(store, store)) < comp.get(cap, 0):
                self.fail(f"{sid}: fewer storage slots than {cap} {comp.get(cap)}")

    def check_lines(self):
        for sid, ctype, pairs in (
                ("木材流水线1", "WoodLine1", (("WoodPlace", "WoodUpNum"), ("PlankPlace", "PlankUpNum"))),
                ("木材流水线2", "WoodLine2", (("WoodPlace", "WoodUpNum"), ("PlankPlace", "PlankUpNum"))),
                ("钢铁流水线1", "IronLine1", (("IronPlace", "IronUpNum"), ("PlatePlace", "PlateUpNum"))),
                ("钢铁流水线2", "IronLine2",
                 (("IronPlace", "IronUpNum"), ("PlatePlace", "PlateUpNum")))):
            site = self.roots.get(sid)
            comp = site.comp(ctype) if site else None
            if comp is None:
                continue
            for store, cap in pairs:
                if comp.get(cap, 0) <= 0:
                    self.fail(f"{sid}: {cap} must be positive")
                if self.slot_count(site, comp.get(store, store)) < comp.get(cap, 0):
                    self.fail(f"{sid}: fewer {store} slots than {cap} {comp.get(cap)}")

    # -- points and graphs -----------------------------------------------------------------

    def graphs(self):
        out = {}
        for o in self.all:
            c = o.comp("NavGraph")
            if c is not None:
                out[c.get("graph")] = c
        return out

    def check_navigation(self):
        graphs = self.graphs()
        for name, index in (("外围", 0), ("室内", 1)):
            g = graphs.get(name)
            if g is None:
                self.fail(f"no navigation graph {name}")
            elif g.get("index") != index:
                self.fail(f"navigation graph {name} has index {g.get('index')}, want {index}")
        boxes = [(sid, b) for sid in SITES for b in self.site_boxes(sid)]
        for name, g in graphs.items():
            nodes = g.get("nodes", [])
            edges = g.get("edges", [])
            bad = [e for e in edges if not (len(e) == 2 and all(
                isinstance(i, int) and 0 <= i < len(nodes) for i in e))]
            if bad:
                self.fail(f"graph {name}: edges {bad[:3]} name nodes that do not exist")
                continue
            for a, b in edges:
                for sid, (tf, size) in boxes:
                    if segment_hits_box(nodes[a], nodes[b], tf, size):
                        self.fail(f"graph {name}: edge {nodes[a]} - {nodes[b]} crosses site {sid}")
            if nodes and len(reach(nodes, edges, 0)) != len(nodes):
                self.fail(f"graph {name} falls apart into unconnected pieces")

        g = graphs.get("外围")
        managers = [o for o in self.all if o.comp("PointManager")]
        if not managers:
            self.fail("no PointManager on the parent of the path points")
            return
        points = {}
        for m in managers:
            for c in m.children:
                if c.comp("PointNode") is not None:
                    points.setdefault(c.name, c)
        nodes = g.get("nodes", []) if g else []
        edges = g.get("edges", []) if g else []
        node_of = {}
        for name in required_points(self.work_points, self.counts):
            p = points.get(name)
            if p is None:
                self.fail(f"missing path point {name}")
                continue
            pos = p.world_pos()
            near = [i for i, n in enumerate(nodes) if sm.dist(pos, n) <= 0.01]
            if not near:
                self.fail(f"path point {name} at {fmt(pos)} is not on the 外围 graph")
            else:
                node_of[name] = near[0]
        if node_of:
            first = next(iter(node_of.values()))
            seen = reach(nodes, edges, first)
            for name, i in node_of.items():
                if i not in seen:
                    self.fail(f"path point {name} cannot be reached from the other points")

    # -- conveyor ---------------------------------------------------------------------------

    def belts(self):
        conv = self.roots.get("传送带")
        out = []
        if conv is None:
            return out
        for b in conv.children:
            mesh = b.comp("Mesh")
            if b.name.startswith("Belt") and mesh and mesh.get("shape") == "box":
                tf = sm.compose(b.world(), sm.trs(mesh.get("offset", (0, 0, 0))))
                out.append((b.name, sm.inverse(tf), mesh["size"]))
        return out

    def on_belt(self, p, belts):
        return self.rest_gap(p, belts) is not None

    def rest_gap(self, p, belts):
        """Height of p above the top of the belt under it (the nearest one), or None."""
        best = None
        for _, inv, size in belts:
            q = sm.apply(inv, p)
            if abs(q[0]) <= size[0] / 2 and abs(q[2]) <= size[2] / 2:
                gap = q[1] - size[1] / 2
                if -size[1] <= gap <= 1.6 and (best is None or abs(gap) < abs(best)):
                    best = gap
        return best

    def footprint(self, obj):
        """World ground rectangle (x0, x1, z0, z1) of every mesh under obj, or None."""
        xs, zs = [], []
        for o in obj.walk():
            for m in o.comps("Mesh"):
                half = [v / 2 for v in m.get("size", (0, 0, 0))]
                off = m.get("offset", (0, 0, 0))
                for dx in (-1, 1):
                    for dz in (-1, 1):
                        for dy in (-1, 1):
                            w = sm.apply(o.world(), [off[0] + dx * half[0], off[1] + dy * half[1],
                                                     off[2] + dz * half[2]])
                            xs.append(w[0])
                            zs.append(w[2])
        return (min(xs), max(xs), min(zs), max(zs)) if xs else None

    def check_pieces(self):
        belts = self.belts()
        if not belts:
            self.fail("the conveyor has no belts")
            return
        for label, start_point, sid, legs in PIECE_PATHS:
            off = lifted = None
            for leg in legs:
                for a, b in zip(leg, leg[1:]):
                    # A move straight up or down is a lift between two belts, not a ride.
                    if sm.dist_xz(a, b) < 1e-6:
                        continue
                    steps = max(2, int(sm.dist(a, b) / 0.25))
                    for k in range(steps + 1):
                        p = [a[i] + (b[i] - a[i]) * k / steps for i in range(3)]
                        gap = self.rest_gap(p, belts)
                        if gap is None:
                            off = off or p
                        elif not REST_GAP[0] - 1e-6 <= gap <= REST_GAP[1] + 1e-6:
                            lifted = lifted or (p, gap)
            if off:
                self.fail(f"{label}: the piece leaves the belts at {fmt(off)}")
            if lifted:
                how = "sinks into" if lifted[1] < REST_GAP[0] else "floats over"
                self.fail(f"{label}: the piece {how} the belt at {fmt(lifted[0])} "
                          f"({lifted[1]:+.2f} from its top)")
            target = PIECE_TARGETS.get(label)
            site = self.roots.get(sid)
            goal = site.resolve(target, self.roots) if target and site else None
            if target and goal is None:
                self.fail(f"{label}: {sid} has no {target} to take the piece")
            elif goal is not None:
                box = self.footprint(goal)
                end = legs[-1][-1]
                m = TARGET_MARGIN
                if box is None or not (box[0] - m <= end[0] <= box[1] + m
                                       and box[2] - m <= end[2] <= box[3] + m):
                    self.fail(f"{label}: the ride ends at {fmt(end)}, not at {sid}/{target}")
            boxes = self.site_boxes(sid)
            end = legs[-1][-1]
            if boxes and not any(point_in_box_xz(end, *box) for box in boxes):
                self.fail(f"{label}: the path ends at {fmt(end)}, outside site {sid}")
            if start_point:
                p = self.point(start_point)
                if p is not None and sm.dist_xz(p.world_pos(), legs[0][0]) > 3.5:
                    gap = sm.dist_xz(p.world_pos(), legs[0][0])
                    self.fail(f"{label}: the belt starts {gap:.1f} away from {start_point}")

    def point(self, name):
        for o in self.by_name.get(name, []):
            if o.comp("PointNode") is not None:
                return o
        return None

    # -- cranes and dock ----------------------------------------------------------------------

    def check_cranes(self):
        dock_boxes = self.site_boxes("船坞")
        for sid, cfg in CRANES.items():
            site = self.roots.get(sid)
            comp = site.comp(SITE_COMPONENTS[sid]) if site else None
            if comp is None:
                continue
            trolley = site.resolve(comp.get("obj", ""), self.roots)
            hook = site.resolve(comp.get("Crane", ""), self.roots)
            arm = site.resolve(comp.get("RotatePart", ""), self.roots)
            place = site.resolve(comp.get("shipPartObj", ""), self.roots)
            if not (trolley and hook and arm and place):
                self.fail(f"{sid}: trolley, hook, arm or making place missing")
                continue
            # Where the trolley and the hook start is the C++ test ShippedScene's.
            if "trolley_world" in cfg:
                out = (cfg["out_x"], trolley.world_pos()[1], trolley.world_pos()[2])
            else:
                pos = list(trolley.position)
                pos[0] = cfg["out_x"]
                out = sm.apply(trolley.parent.world(), pos)
            unload = self.point(cfg["unload"])
            if unload is not None and sm.dist_xz(out, unload.world_pos()) > 3.5:
                self.fail(f"{sid}: the trolley's out position {fmt(out)} is far from "
                          f"{cfg['unload']}")
            if any(arm.rotation):
                self.fail(f"{sid}: the arm must start at rotation (0, 0, 0)")

            def hook_at(turn, y):
                tf = sm.compose(arm.parent.world(), arm.local(rotation=(0, 0, turn)))
                chain = []
                node = hook.parent
                while node is not arm:
                    chain.append(node)
                    node = node.parent
                for n in reversed(chain):
                    tf = sm.compose(tf, n.local())
                return sm.apply(tf, [cfg["hook_rest"][0], y, cfg["hook_rest"][2]])

            over_ship = hook_at(0.0, cfg["hook_up"])
            if dock_boxes and not any(point_in_box_xz(over_ship, *b) for b in dock_boxes):
                self.fail(f"{sid}: the raised hook at {fmt(over_ship)} does not hang over the dock")
            at_place = hook_at(cfg["turn"], cfg["hook_down"])
            if sm.dist_xz(at_place, place.world_pos()) > 1.0:
                self.fail(f"{sid}: the lowered, turned hook at {fmt(at_place)} misses the making "
                          f"place at {fmt(place.world_pos())}")
            if not 0.3 < at_place[1] < over_ship[1]:
                self.fail(f"{sid}: the lowered hook must hang between the ground and the "
                          "raised hook")

        dock = self.roots.get("船坞")
        if dock is None:
            return
        ships = dock.child("ShipList")
        if ships is None:
            self.fail("船坞 has no child ShipList")
        else:
            out = sm.apply(ships.world(), [0, -110, 0])
            start = ships.world_pos()
            if abs(out[1] - start[1]) > 0.01:
                self.fail("ShipList's local Y must be level so a launched ship slides out, "
                          "not down")
            if dock_boxes and any(point_in_box_xz(out, *b) for b in dock_boxes):
                self.fail("a launched ship ends inside the dock")
        for g in ("Gate1", "Gate2"):
            gate = next((o for o in dock.walk() if o.name == g), None)
            if gate is None:
                self.fail(f"船坞 has no {g}")
                continue
            axis = sm.apply_dir(gate.parent.world(), [0, 0, 1])
            if abs(abs(axis[1]) - 1.0) > 0.01:
                self.fail(f"{g} must turn about the vertical (its parent's Z axis is not upright)")

    def check_crane_work(self):
        """Trolley slots for a forklift's load, a rail under the whole trolley ride, the hook
        setting parts from above the ship's keel, and a making machine for each crane."""
        ships = self.roots.get("船坞")
        ships = ships.child("ShipList") if ships else None
        for sid, cfg in CRANES.items():
            site = self.roots.get(sid)
            comp = site.comp(SITE_COMPONENTS[sid]) if site else None
            if comp is None:
                continue
            slots = site.resolve(comp.get("woodList", comp.get("IronList", "")), self.roots)
            if slots is None or len(slots.children) < FORKLIFT_LOAD:
                self.fail(f"{sid}: the trolley needs at least {FORKLIFT_LOAD} item slots")
            trolley = site.resolve(comp.get("obj", ""), self.roots)
            if trolley is not None and trolley.parent is not None:
                self.check_rail(sid, cfg, trolley)
            hook = site.resolve(comp.get("Crane", ""), self.roots)
            arm = site.resolve(comp.get("RotatePart", ""), self.roots)
            if hook is not None and arm is not None and ships is not None:
                tf = arm.world()
                chain, node = [], hook.parent
                while node is not None and node is not arm:
                    chain.append(node)
                    node = node.parent
                for n in reversed(chain):
                    tf = sm.compose(tf, n.local())
                at = sm.apply(tf, [cfg["hook_rest"][0], cfg["hook_up"], cfg["hook_rest"][2]])
                rel = sm.apply(sm.inverse(ships.world()), at)
                # ShipList is turned (-90, 0, 0): its local -Y is the ship's forward, +Z up.
                across, along, up = rel[0], -rel[1], rel[2]
                if abs(across) > HOOK_OVER_KEEL or not HOOK_HULL_Z[0] <= along <= HOOK_HULL_Z[1]:
                    self.fail(f"{sid}: the hook sets parts at {fmt(at)}, not over the ship's "
                              "keel line within the shortest hull")
                if up < DECK_TOP:
                    self.fail(f"{sid}: the hook sets parts below the highest deck")
            if arm is not None and ships is not None:
                self.check_jib_clearance(sid, arm, ships)
            makers = [o for o in site.walk() if o.comp("MakePart")]
            want = 1 if cfg["turn"] > 0 else 2
            if not any(m.comp("MakePart").get("i") == want for m in makers):
                self.fail(f"{sid}: no MakePart machine with i = {want} at the making place")
            place = site.resolve(comp.get("shipPartObj", ""), self.roots)
            for m in makers:
                if place is not None and sm.dist_xz(m.world_pos(), place.world_pos()) > 4.0:
                    self.fail(f"{sid}: the MakePart machine stands away from the making place")

    def check_jib_clearance(self, sid, arm, ships):
        """The jib slews over the ship: its underside clears the highest point of every ship
        model, set upright at the dock's ShipList as the dock puts it."""
        jib = min((sm.apply(arm.world(), m.get("offset", (0, 0, 0)))[1]
                   - m.get("size", (0, 0, 0))[1] / 2 for m in arm.comps("Mesh")), default=None)
        if jib is None:
            return
        at = ships.world_pos()
        for name, tree in self.prefabs.items():
            if not any(c.get("type") == "YDShip" for c in tree.get("components", [])):
                continue
            model = Obj(tree, None, [])
            model.position = tuple(at)
            top = max((sm.apply(o.world(), [m.get("offset", (0, 0, 0))[0],
                                            m.get("offset", (0, 0, 0))[1] + sy * m.get(
                                                "size", (0, 0, 0))[1] / 2,
                                            m.get("offset", (0, 0, 0))[2]])[1]
                       for o in model.walk() if not o.name.startswith("TX_")
                       for m in o.comps("Mesh") for sy in (-1, 1)), default=at[1])
            if top >= jib:
                self.fail(f"{sid}: the jib at height {jib:.2f} runs through the ship {name} "
                          f"(up to {top:.2f})")

    def check_rail(self, sid, cfg, trolley):
        rail = trolley.parent
        if "trolley_world" in cfg:
            home = trolley.world_pos()
            out = (cfg["out_x"], home[1], home[2])
        else:
            pos = list(trolley.position)
            home = sm.apply(rail.world(), pos)
            pos[0] = cfg["out_x"]
            out = sm.apply(rail.world(), pos)
        inv = sm.inverse(rail.world())
        a, b = sm.apply(inv, home)[0], sm.apply(inv, out)[0]
        lo, hi = min(a, b) - TROLLEY_HALF, max(a, b) + TROLLEY_HALF
        spans = []
        for m in rail.comps("Mesh"):
            half, off = m.get("size", (0, 0, 0))[0] / 2, m.get("offset", (0, 0, 0))[0]
            spans.append((off - half, off + half))
        if not any(s0 <= lo + 1e-6 and hi - 1e-6 <= s1 for s0, s1 in spans):
            self.fail(f"{sid}: the rail does not run under the trolley's whole ride "
                      f"({lo:.2f} to {hi:.2f} along it)")

    def check_launch(self):
        """ShipList empty at start, and the gates swinging outwards, clear of the launch."""
        dock = self.roots.get("船坞")
        ships = dock.child("ShipList") if dock else None
        if ships is None:
            return
        if ships.children:
            self.fail("ShipList must be empty at start: the dock puts the ship there")
        keel = ships.world_pos()
        inward = sm.apply_dir(ships.world(), [0, -1, 0])  # the launch direction
        for name, angle in (("Gate1", GATE_OPEN), ("Gate2", -GATE_OPEN)):
            gate = next((o for o in dock.walk() if o.name == name), None)
            if gate is None or gate.parent is None:
                continue
            hinge = gate.parent.world_pos()
            opened = sm.compose(gate.parent.world(), gate.local(rotation=(0, 0, angle)))
            for m in gate.comps("Mesh"):
                size, off = m.get("size", (0, 0, 0)), m.get("offset", (0, 0, 0))
                for dx in (-1, 1):
                    for dz in (-1, 1):
                        corner = sm.apply(opened, [off[0] + dx * size[0] / 2, off[1],
                                                   off[2] + dz * size[2] / 2])
                        ahead = sum((corner[i] - hinge[i]) * inward[i] for i in (0, 2))
                        if ahead < -0.3:
                            self.fail(f"{name} swings inwards, into the dock")
                            return
                        side = [corner[0] - keel[0], 0, corner[2] - keel[2]]
                        lateral = abs(side[0] * inward[2] - side[2] * inward[0])
                        if ahead > 0.3 and lateral < LAUNCH_HALF_WIDTH:
                            self.fail(f"{name} opened stands in the launch "
                                      f"({lateral:.2f} from the keel line)")
                            return

    def check_animations(self):
        wanted = list(ANIMATION_STATES)
        for sid, cfg in CRANES.items():
            site = self.roots.get(sid)
            comp = site.comp(SITE_COMPONENTS[sid]) if site else None
            if comp is not None:
                wanted.append((sid, comp.get("CraneAnim", comp.get("Crane", "")), HOOK_STATES))
                for o in site.walk():
                    mp = o.comp("MakePart")
                    if mp:
                        for key in ("anim", "animT"):
                            wanted.append((sid, o.path().split("/", 1)[1] + "/" + mp.get(key, ""),
                                           MAKING_STATES))
        for sid, path, states in wanted:
            site = self.roots.get(sid)
            obj = site.resolve(path, self.roots) if site else None
            anim = obj.comp("Animator") if obj else None
            if anim is None:
                self.fail(f"{sid}/{path}: no animator")
                continue
            clips = anim.get("states", {})
            for state in sorted(states):
                if state not in clips:
                    self.fail(f"{sid}/{path}: no animation state {state}")

    # -- cameras -----------------------------------------------------------------------------

    def check_camera(self):
        cams = [o for o in self.all if (o.comp("Camera") or {}).get("main")]
        if len(cams) != 1:
            self.fail(f"want one main camera, found {len(cams)}")
            return
        cam = cams[0]
        c = cam.comp("Camera")
        if c.get("orthographic") is not True or c.get("viewSize") != CAMERA_VIEW:
            self.fail(f"main camera must be orthographic with view size {CAMERA_VIEW}")
        if abs(cam.world_pos()[1] - CAMERA_HEIGHT) > 0.01:
            self.fail(f"main camera height {cam.world_pos()[1]}, want {CAMERA_HEIGHT}")
        touch = cam.comp("TouchCamera")
        if (touch is None or touch.get("panMin") != list(PAN_MIN)
                or touch.get("panMax") != list(PAN_MAX)
                or touch.get("zoomMin") != ZOOM_MIN or touch.get("zoomMax") != ZOOM_MAX):
            self.fail(f"main camera needs TouchCamera with pan {PAN_MIN}..{PAN_MAX}, "
                      f"zoom {ZOOM_MIN}..{ZOOM_MAX}")
        if cam.comp("CameraManager") is None:
            self.fail("main camera has no CameraManager")
        fwd = sm.apply_dir(cam.world(), [0, 0, 1])
        if fwd[1] > -0.3 or abs(cam.rotation[2]) > 1e-6:
            self.fail("main camera must look down at a fixed angle without roll")
        for sid in SITES:
            site = self.roots.get(sid)
            pos = site.child("CameraPos") if site else None
            boxes = self.site_boxes(sid)
            if pos is None or not boxes:
                continue
            target = pos.position  # the game moves the camera to this local position
            # The player can pan to every site; the vault's fixed camera point lies a little
            # east of the pan bounds, so only the programmed move takes the camera there.
            if sid != "金库" and not (PAN_MIN[0] <= target[0] <= PAN_MAX[0]
                                     and PAN_MIN[1] <= target[2] <= PAN_MAX[1]):
                self.fail(f"{sid}: CameraPos {fmt(target)} lies outside the pan bounds")
            if not any(ray_hits_box(target, fwd, *box) for box in boxes):
                self.fail(f"{sid}: the camera at its CameraPos {fmt(target)} does not see the site")

    def run(self):
        if not self.roots:
            return self.problems
        self.check_components()
        self.check_services()
        self.check_sites()
        self.check_navigation()
        self.check_pieces()
        self.check_cranes()
        self.check_crane_work()
        self.check_launch()
        self.check_animations()
        self.check_camera()
        self.check_agent_facing()
        return self.problems

    # -- agents at rest ------------------------------------------------------------------------

    def agent_pose(self, parent, rest, prefab):
        """World facing and up of an agent's model at a fixed local rotation under parent."""
        model = next((c for c in prefab.get("children", []) if c["name"] == "Model"), None)
        m = sm.euler(*(model.get("rotation", (0, 0, 0)) if model else (0, 0, 0)))
        full = sm.mat_mul(parent.world()[0], sm.mat_mul(sm.euler(*rest), m))
        return sm.mat_vec(full, [0, 0, 1]), sm.mat_vec(full, [0, 1, 0])

    def check_facing(self, label, parent, rest, prefab, at, towards):
        facing, up = self.agent_pose(parent, rest, prefab)
        want = [towards[0] - at[0], 0.0, towards[2] - at[2]]
        length = math.hypot(want[0], want[2])
        if up[1] < 0.9:
            self.fail(f"{label}: the agent does not stand upright (its up is {fmt(up)})")
        elif length > 1e-6 and (facing[0] * want[0] + facing[2] * want[2]) / length < 0.7:
            self.fail(f"{label}: the agent faces {fmt(facing)}, away from {fmt(towards)}")

    def check_agent_facing(self):
        """At the fixed rotations the game gives them, workers face their tree or rock, parked
        vehicles face the way their row moves up, queued ones the way to the conveyor."""
        truck = self.prefabs.get("采集车")
        for sid, (pool, work, holder, park, load, queue, unload) in AREA_AGENTS.items():
            site = self.roots.get(sid)
            if site is None:
                continue
            staff, car = site.child("Staff"), site.child("Car")
            man = self.prefabs.get(pool)
            things = site.child(holder)
            if man and staff and things:
                for n, thing in enumerate(things.children):
                    p = self.point(f"{work}{n}")
                    if p is not None:
                        self.check_facing(f"{sid}: a worker at {work}{n}", staff,
                                          WORK_ROTATION[sid], man, p.world_pos(),
                                          thing.world_pos())
            if not (truck and car):
                continue
            for prefix, rest, first in ((park, PARK_ROTATION, load),
                                        (queue, QUEUE_ROTATION, unload)):
                ahead = self.point(first)
                for n in range(MAX_VEHICLES):
                    p = self.point(f"{prefix}{n}")
                    if p is None or ahead is None:
                        break
                    self.check_facing(f"{sid}: a vehicle at {prefix}{n}", car, rest, truck,
                                      p.world_pos(), ahead.world_pos())
                    ahead = p


# ---- geometry ---------------------------------------------------------------------------------

def fmt(p):
    return "(" + ", ".join(f"{x:.2f}" for x in p) + ")"


def reach(nodes, edges, start):
    adj = {i: [] for i in range(len(nodes))}
    for a, b in edges:
        adj[a].append(b)
        adj[b].append(a)
    seen = {start}
    todo = deque([start])
    while todo:
        n = todo.popleft()
        for m in adj[n]:
            if m not in seen:
                seen.add(m)
                todo.append(m)
    return seen


def point_in_box_xz(p, tf, size):
    q = sm.apply(sm.inverse(tf), p)
    return abs(q[0]) <= size[0] / 2 and abs(q[2]) <= size[2] / 2


def segment_hits_box(a, b, tf, size):
    """Does the ground segment a-b touch the box's footprint? (Slab test in the box's frame.)"""
    inv = sm.inverse(tf)
    p, q = sm.apply(inv, a), sm.apply(inv, b)
    t0, t1 = 0.0, 1.0
    for axis in (0, 2):
        lo, hi = -size[axis] / 2, size[axis] / 2
        d = q[axis] - p[axis]
        if abs(d) < 1e-12:
            if p[axis] < lo or p[axis] > hi:
                return False
            continue
        u0, u1 = (lo - p[axis]) / d, (hi - p[axis]) / d
        if u0 > u1:
            u0, u1 = u1, u0
        t0, t1 = max(t0, u0), min(t1, u1)
        if t0 > t1:
            return False
    return True


def ray_enters_local_box(p, d, size):
    """Distance along a ray (in the box's frame) to where it enters the box (0 inside), or None
    for a miss."""
    t0, t1 = 0.0, math.inf
    for axis in range(3):
        lo, hi = -size[axis] / 2, size[axis] / 2
        if abs(d[axis]) < 1e-12:
            if p[axis] < lo or p[axis] > hi:
                return None
            continue
        u0, u1 = (lo - p[axis]) / d[axis], (hi - p[axis]) / d[axis]
        if u0 > u1:
            u0, u1 = u1, u0
        t0, t1 = max(t0, u0), min(t1, u1)
        if t0 > t1:
            return None
    return t0


def ray_hits_box(origin, direction, tf, size):
    inv = sm.inverse(tf)
    return ray_enters_local_box(sm.apply(inv, origin), sm.apply_dir(inv, direction), size) is not None


def tables_beside(scene_path):
    return os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(scene_path))), "JsonData")


def prefabs_beside(scene_path):
    """The agent templates and the ship models in the Prefabs folder next to the scene's
    folder, by pool name."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(scene_path)))
    folder = os.path.join(root, "Prefabs")
    out = {}
    try:
        with open(os.path.join(root, "JsonData", "ShipInfo.json"), encoding="utf-8") as f:
            ships = [row["ID"] for row in json.load(f)]
    except (OSError, ValueError, KeyError, TypeError):
        ships = []
    for name in ("采集车", *(agents[0] for agents in AREA_AGENTS.values()), *ships):
        try:
            with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
                out[name] = json.load(f)
        except (OSError, ValueError):
            pass
    return out


def check_file(path, counts=None, prefabs=None):
    try:
        with open(path, encoding="utf-8") as f:
            scene = json.load(f)
    except (OSError, ValueError) as err:
        return [f"cannot read {path}: {err}"]
    return Checker(scene, counts, prefabs if prefabs is not None else prefabs_beside(path)).run()


def main(argv):
    path = argv[0] if argv else DEFAULT_SCENE
    counts = reachable_counts(tables_beside(path))
    problems = check_file(path, counts)
    for p in problems:
        print("FAIL", p)
    if not problems:
        reach_text = ", ".join(f"{sid} {kind} {n}" for (sid, kind), n in sorted(counts.items()))
        print(f"ok: {os.path.relpath(path, ROOT)} passes every scene check"
              f" (tables reach: {reach_text or 'no tables found'};"
              f" scene serves {MAX_WORKERS} workers, {MAX_VEHICLES} vehicles,"
              f" {MAX_FORKLIFTS} forklifts)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
