#!/usr/bin/env python3
"""Checks the ship models in assets/Prefabs against the design tables and the dock.

For every ship type of the ShipInfo table, Prefabs/<ID>.json must be one object tree in the
scene's object format whose root is named after the type and carries `YDShip`, stands
unturned at scale 1 (the pools keep a model's world placement when they parent it), and whose
child 0 holds, in this order, one hidden object per part row of the type named by the row's
`Name`, each with something to draw, then "TX_Pr_Building" and "TX_Pr_Smoke1", each with its
effect on its child 0. Every mesh must be well formed, and the whole model must fit the dock:
standing on the slipway (nothing below the model's origin), inside the dock from its south
wall to its gates, and narrow enough to slide out between the opened gates.

Usage: check_ships.py [--prefabs DIR] [--tables DIR] [--scene FILE]
Exit status 0 when every rule holds, 1 otherwise; every failure names the ship and the rule.
"""

import argparse
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "scene"))
import scene_math as sm  # noqa: E402

EFFECTS = ("TX_Pr_Building", "TX_Pr_Smoke1")
OBJECT_KEYS = {"name", "active", "position", "rotation", "scale", "components", "children"}
SHAPES = {"box", "cylinder", "cone", "sphere"}
COLOR = re.compile(r"#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?$")
GATE_OPEN_DEGREES = 65.0   # the dock turns each gate this far before the ship slides out
GATE_MARGIN = 0.3          # room left between a ship and an opened gate
DOCK = "船坞"


def is_vec(v):
    return (isinstance(v, list) and len(v) == 3
            and all(isinstance(x, (int, float)) and not isinstance(x, bool) for x in v))


class Report:
    def __init__(self):
        self.errors = []

    def fail(self, where, rule, message):
        self.errors.append("%s: [%s] %s" % (where, rule, message))


def check_tree(node, where, report):
    """The scene's object format, recursively; False stops the checks that rely on it."""
    if not isinstance(node, dict) or not isinstance(node.get("name"), str):
        report.fail(where, "format", "an object without a name")
        return False
    here = where + "/" + node["name"]
    ok = True
    for key in node:
        if key not in OBJECT_KEYS:
            report.fail(here, "format", "unknown key %s" % key)
            ok = False
    for key in ("position", "rotation", "scale"):
        if key in node and not is_vec(node[key]):
            report.fail(here, "format", "%s is not three numbers" % key)
            ok = False
    if "active" in node and not isinstance(node["active"], bool):
        report.fail(here, "format", "active is not true or false")
        ok = False
    comps = node.get("components", [])
    if not isinstance(comps, list) or not all(
            isinstance(c, dict) and isinstance(c.get("type"), str) for c in comps):
        report.fail(here, "format", "components must be objects with a type")
        return False
    for c in comps:
        if c["type"] == "Mesh":
            if c.get("shape") not in SHAPES or not is_vec(c.get("size")) \
                    or any(x <= 0 for x in c["size"]) \
                    or not COLOR.match(str(c.get("color", ""))) \
                    or ("offset" in c and not is_vec(c["offset"])):
                report.fail(here, "mesh", "a Mesh needs a shape of %s, a positive size, a "
                            "#RRGGBB colour and an offset of three numbers" % sorted(SHAPES))
                ok = False
        elif c["type"] == "Effect":
            if not COLOR.match(str(c.get("color", ""))):
                report.fail(here, "effect", "an Effect needs a colour")
                ok = False
    kids = node.get("children", [])
    if not isinstance(kids, list):
        report.fail(here, "format", "children is not a list")
        return False
    for kid in kids:
        ok = check_tree(kid, here, report) and ok
    return ok


def local(node):
    return sm.trs(node.get("position", [0, 0, 0]), node.get("rotation", [0, 0, 0]),
                  node.get("scale", [1, 1, 1]))


def mesh_bounds(node, parent=sm.IDENTITY):
    """(min xyz, max xyz) of every mesh under node in the frame of node's parent, or None."""
    tf = sm.compose(parent, local(node))
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    for c in node.get("components", []):
        if c["type"] != "Mesh":
            continue
        off, size = c.get("offset", [0, 0, 0]), c["size"]
        for corner in range(8):
            p = [off[i] + (size[i] / 2 if corner >> i & 1 else -size[i] / 2) for i in range(3)]
            w = sm.apply(tf, p)
            lo = [min(a, b) for a, b in zip(lo, w)]
            hi = [max(a, b) for a, b in zip(hi, w)]
    for kid in node.get("children", []):
        b = mesh_bounds(kid, tf)
        if b:
            lo = [min(a, x) for a, x in zip(lo, b[0])]
            hi = [max(a, x) for a, x in zip(hi, b[1])]
    return (lo, hi) if lo[0] != math.inf else None


def has_type(node, ctype):
    return any(c["type"] == ctype for c in node.get("components", []))


# ------------------------------------------------------------------------------------------
# The dock: where a model stands and how much room it has
# ------------------------------------------------------------------------------------------

def dock_room(scene_path, report):
    """{x, z0, z1, half}: the ShipList's world x, the z range a ship may fill and the half
    width that passes the opened gates, from the scene."""
    try:
        with open(scene_path, encoding="utf-8") as f:
            scene = json.load(f)
    except (OSError, ValueError) as e:
        report.fail("scene", "dock", "cannot read %s: %s" % (scene_path, e))
        return None
    dock = next((r for r in scene.get("roots", []) if r.get("name") == DOCK), None)
    if dock is None:
        report.fail("scene", "dock", "no %s in the scene" % DOCK)
        return None
    dock_tf = local(dock)
    kids = {k["name"]: k for k in dock.get("children", [])}
    try:
        ship_list = sm.apply(sm.compose(dock_tf, local(kids["ShipList"])), [0, 0, 0])
        hinges = []
        for i in (1, 2):
            hinge = kids["GateHinge%d" % i]
            gate = next(k for k in hinge["children"] if k["name"] == "Gate%d" % i)
            mesh = next(c for c in gate["components"] if c["type"] == "Mesh")
            hinges.append((sm.apply(sm.compose(dock_tf, local(hinge)), [0, 0, 0]),
                           mesh["size"][0]))
        box = next(c for c in dock["components"] if c["type"] == "BoxCollider")
    except (KeyError, StopIteration) as e:
        report.fail("scene", "dock", "the dock lacks ShipList, its gates or its tap area (%s)"
                    % e)
        return None
    reach = math.cos(math.radians(GATE_OPEN_DEGREES))
    west, east = sorted(hinges, key=lambda h: h[0][0])
    opening = (west[0][0] + west[1] * reach, east[0][0] - east[1] * reach)
    half = min(ship_list[0] - opening[0], opening[1] - ship_list[0]) - GATE_MARGIN
    south = dock_tf[1][2] + box["center"][2] - box["size"][2] / 2
    gates_z = min(west[0][2], east[0][2])
    return {"x": ship_list[0], "z": ship_list[2], "half": half,
            "z0": south - ship_list[2], "z1": gates_z - GATE_MARGIN - ship_list[2]}


# ------------------------------------------------------------------------------------------
# One model
# ------------------------------------------------------------------------------------------

def check_model(sid, tree, parts, room, report):
    where = "Prefabs/%s.json" % sid
    if not isinstance(tree, dict):
        report.fail(where, "format", "the file must hold one object tree")
        return
    if not check_tree(tree, "", report):
        return
    if tree["name"] != sid:
        report.fail(where, "root", "the root is named %r, the pool's name is %s"
                    % (tree["name"], sid))
    if not has_type(tree, "YDShip"):
        report.fail(where, "root", "the root carries no YDShip")
    if any(tree.get("rotation", [0, 0, 0])) or tree.get("scale", [1, 1, 1]) != [1, 1, 1]:
        report.fail(where, "root", "the root must stand unturned at scale 1")
    kids = tree.get("children", [])
    if not kids:
        report.fail(where, "parts", "the root has no child 0 to hold the parts")
        return
    holder = kids[0]
    objects = holder.get("children", [])
    names = [o["name"] for o in objects]
    for name in set(names):
        if names.count(name) > 1:
            report.fail(where, "parts", "child 0 holds %d objects named %s"
                        % (names.count(name), name))
    for k, row in enumerate(parts):
        if row["Name"] not in names:
            report.fail(where, "parts", "part %s (%s) has no object under child 0"
                        % (row["ID"], row["Name"]))
            continue
        if k >= len(names) or names[k] != row["Name"]:
            report.fail(where, "part-order", "part %s (%s) is not child %d of child 0"
                        % (row["ID"], row["Name"], k))
        obj = objects[names.index(row["Name"])]
        if obj.get("active", True):
            report.fail(where, "hidden", "part %s must start hidden" % row["Name"])
        if mesh_bounds(obj) is None:
            report.fail(where, "parts", "part %s has nothing to draw" % row["Name"])
    part_names = {row["Name"] for row in parts}
    for o in objects:
        if o["name"] not in part_names and o["name"] not in EFFECTS:
            report.fail(where, "parts", "child 0 holds %s, which is no part of %s"
                        % (o["name"], sid))
    for fx in EFFECTS:
        obj = next((o for o in objects if o["name"] == fx), None)
        if obj is None:
            report.fail(where, "effects", "child 0 has no %s" % fx)
        elif not obj.get("children") or not has_type(obj["children"][0], "Effect"):
            report.fail(where, "effects", "%s carries no Effect on its child 0" % fx)
    if room is None:
        return
    b = mesh_bounds(tree)
    if b is None:
        return
    lo, hi = b
    if lo[1] < -0.01:
        report.fail(where, "fit", "reaches %.2f below the slipway" % -lo[1])
    if max(-lo[0], hi[0]) > room["half"]:
        report.fail(where, "fit", "is %.2f wide, the opened gates leave %.2f around the keel"
                    % (hi[0] - lo[0], 2 * room["half"]))
    if lo[2] < room["z0"] or hi[2] > room["z1"]:
        report.fail(where, "fit", "spans z %.2f..%.2f of the dock, which holds %.2f..%.2f "
                    "from its south wall to its gates" % (lo[2], hi[2], room["z0"],
                                                          room["z1"]))


def run(prefabs, tables, scene):
    report = Report()
    try:
        with open(os.path.join(tables, "ShipInfo.json"), encoding="utf-8") as f:
            ships = [r["ID"] for r in json.load(f)]
        with open(os.path.join(tables, "ShipBuild.json"), encoding="utf-8") as f:
            rows = json.load(f)
    except (OSError, ValueError, KeyError, TypeError) as e:
        report.fail("tables", "tables", "cannot read the ship tables: %s" % e)
        return report
    parts = {}
    for r in rows:
        parts.setdefault(r["Affiliation"], []).append(r)
    room = dock_room(scene, report)
    for sid in ships:
        path = os.path.join(prefabs, sid + ".json")
        try:
            with open(path, encoding="utf-8") as f:
                tree = json.load(f)
        except (OSError, ValueError) as e:
            report.fail("Prefabs/%s.json" % sid, "file", "cannot read the model: %s" % e)
            continue
        check_model(sid, tree, parts.get(sid, []), room, report)
    return report


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--prefabs", default=os.path.join(REPO, "assets", "Prefabs"))
    ap.add_argument("--tables", default=os.path.join(REPO, "assets", "JsonData"))
    ap.add_argument("--scene", default=os.path.join(REPO, "assets", "Scenes", "Main.json"))
    args = ap.parse_args(argv)
    report = run(args.prefabs, args.tables, args.scene)
    for line in report.errors:
        print(line)
    if report.errors:
        print("%d ship model rule(s) broken" % len(report.errors))
        return 1
    print("every ship type has a model with all its parts, and every model fits the dock")
    return 0


if __name__ == "__main__":
    sys.exit(main())
