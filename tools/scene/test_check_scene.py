#!/usr/bin/env python3
"""The scene checker must notice each kind of damage that would break the running factory."""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_scene as cs  # noqa: E402


def find(scene, name):
    def walk(o):
        if o["name"] == name:
            return o
        for c in o.get("children", []):
            hit = walk(c)
            if hit:
                return hit
        return None
    for r in scene["roots"]:
        hit = walk(r)
        if hit:
            return hit
    raise KeyError(name)


def comp(obj, ctype):
    return next(c for c in obj["components"] if c["type"] == ctype)


def outer(scene):
    return comp(find(scene, "外围"), "NavGraph")


def remove_child(scene, parent, name):
    p = find(scene, parent)
    p["children"] = [c for c in p["children"] if c["name"] != name]


def nudge(scene, name, axis, by):
    o = find(scene, name)
    pos = list(o.get("position", [0, 0, 0]))
    pos[axis] += by
    o["position"] = pos


def road_through_site(scene):
    g = outer(scene)
    a = g["nodes"].index([25.2, 0.0, 1.8]) if [25.2, 0.0, 1.8] in g["nodes"] else 0
    g["nodes"].append([40.0, 0.0, 20.0])        # inside wood line 1
    g["edges"].append([a, len(g["nodes"]) - 1])


def cut_off_point(scene):
    g = outer(scene)
    p = find(scene, "钢材转折点")["position"]
    i = next(k for k, n in enumerate(g["nodes"]) if n == p)
    g["edges"] = [e for e in g["edges"] if i not in e]


def set_field(name, ctype, key, value):
    def apply(scene):
        comp(find(scene, name), ctype)[key] = value
    return apply


def enable_tap_area(scene):
    comp(find(scene, "钢铁分拣"), "BoxCollider")["enabled"] = True


def drop_tree(scene):
    tree = find(scene, "木材采集区")["children"]
    holder = next(c for c in tree if c["name"] == "Tree")
    holder["children"].pop()


def turn_ship_frame(scene):
    find(scene, "ShipList")["rotation"] = [0, 0, 0]


def raise_crane_rail_box(scene):
    box = find(scene, "木材龙门架")["components"][1]       # the rail's tap box
    box["size"] = [box["size"][0], 11.0, box["size"][2]]
    box["center"] = [box["center"][0], 5.5, box["center"][2]]


def unturn_steel_agents(scene):
    area = find(scene, "钢铁采集区")
    for child in area["children"]:
        if child["name"] in ("Staff", "Car"):
            child.pop("rotation", None)


def under(scene, root, name):
    """The first object called name below the root object root."""
    def walk(o):
        for c in o.get("children", []):
            if c["name"] == name:
                return c
            hit = walk(c)
            if hit:
                return hit
        return None
    return walk(find(scene, root))


def shrink_trolley_slots(scene):
    slots = under(scene, "木材龙门架", "woodList")
    slots["children"] = slots["children"][:3]


def shorten_rail(scene):
    for mesh in comp_all(under(scene, "钢材龙门架", "Rail"), "Mesh"):
        mesh["size"][0] = 6.0


def comp_all(obj, ctype):
    return [c for c in obj.get("components", []) if c["type"] == ctype]


def lengthen_gate(scene):
    mesh = comp_all(find(scene, "Gate1"), "Mesh")[0]
    mesh["size"][0] = 16.0
    mesh["offset"][0] = 8.0


def ship_in_dock(scene):
    find(scene, "ShipList").setdefault("children", []).append({"name": "木船"})


def drop_steel_machine(scene):
    place = under(scene, "钢材龙门架", "MakePlace")
    place["children"] = [c for c in place["children"] if c["name"] != "MakeMachine"]


# (what is damaged, damage, words the report must contain)
CASES = [
    ("a queue point missing", lambda s: remove_child(s, "路径点", "木材厂候车点9"),
     "missing path point 木材厂候车点9"),
    ("a tree's work point off the road", lambda s: nudge(s, "树3", 0, 1.0),
     "树3 at (63.70, 0.00, -26.00) is not on the 外围 graph"),
    ("a road through a site", road_through_site, "crosses site 木材流水线1"),
    ("a point cut off", cut_off_point, "钢材转折点 cannot be reached"),
    ("a ramp moved off the path", lambda s: nudge(s, "Belt_OreRamp", 2, 2.0),
     "ore to steel sorting: the piece leaves the belts"),
    ("a line's belt shortened", lambda s: nudge(s, "Belt_WoodLine2", 2, -3.0),
     "plank on wood line 2: the piece leaves the belts"),
    ("the conveyor moved", lambda s: nudge(s, "传送带", 0, 0.5),
     "conveyor 传送带 must sit at the origin"),
    ("a site renamed", lambda s: find(s, "金库").update(name="金库2"), "missing site 金库"),
    ("wrong view size", set_field("Main Camera", "Camera", "viewSize", 20), "view size 30"),
    ("wrong zoom range", set_field("Main Camera", "TouchCamera", "zoomMax", 20), "zoom 10..30"),
    ("a camera point beyond the pan bounds", lambda s: find(s, "木材采集区")["children"][2].update(
        position=[51.0, 75.0, -101.0]), "木材采集区: CameraPos"),
    ("a camera point that misses its site", lambda s: find(s, "钢铁分拣")["children"][2]["position"]
     .__setitem__(0, 60.0), "钢铁分拣: the camera at its CameraPos"),
    ("a tap area enabled", enable_tap_area, "钢铁分拣: tap area must start disabled"),
    ("a dangling object reference", set_field("木材流水线1", "WoodLine1", "cutwood", "Saw2"),
     "WoodLine1.cutwood = 'Saw2' does not resolve"),
    ("too few trees", drop_tree, "11 work point objects under Tree"),
    ("too few storage slots", set_field("钢铁采集区", "IronCollect", "IronUpNum", 40),
     "fewer storage slots than IronUpNum"),
    ("ship frame upright", turn_ship_frame, "ShipList's local Y must be level"),
    ("a belt lowered under its pieces", lambda s: nudge(s, "Belt_WoodLine1", 1, -0.5),
     "plank on wood line 1: the piece floats over the belt"),
    ("a belt raised through its pieces", lambda s: nudge(s, "Belt_IronLine2_Plate", 1, 0.3),
     "plate on steel line 2: the piece sinks into the belt"),
    ("a saw moved off its logs' stop", lambda s: nudge(s, "Saw", 2, 3.0),
     "log to wood line 1: the ride ends at (39.90, 0.87, 15.39), not at 木材流水线1/Saw"),
    ("too few trolley slots", shrink_trolley_slots, "木材龙门架: the trolley needs at least 4"),
    ("a rail shorter than the trolley's ride", shorten_rail,
     "钢材龙门架: the rail does not run under the trolley's whole ride"),
    ("a hook beside the ship", lambda s: nudge(s, "HookFrame", 0, 3.0),
     "木材龙门架: the hook sets parts at"),
    ("a jib lower than the tallest ship", lambda s: find(s, "木材龙门架").update(
        position=[find(s, "木材龙门架")["position"][0], -8.0, find(s, "木材龙门架")["position"][2]]),
     "木材龙门架: the jib at height"),
    ("a gate hinged the wrong way", lambda s: find(s, "GateHinge2").update(rotation=[-90, 0, 0]),
     "Gate2 swings inwards"),
    ("a gate too long to clear the launch", lengthen_gate, "Gate1 opened stands in the launch"),
    ("a ship left in the dock", ship_in_dock, "ShipList must be empty at start"),
    ("a hook without its lowering state", lambda s: comp(find(s, "Crane"), "Animator")["states"]
     .pop("Down"), "no animation state Down"),
    ("a crane without its making machine", drop_steel_machine,
     "钢材龙门架: no MakePart machine with i = 2"),
    ("tables that reach more forklifts than the scene has points for",
     lambda s: None, "missing path point 铁板铲车停车点11", {("钢材龙门架", "vehicles"): 12}),
    ("a second object with a point's name", lambda s: find(s, "Staff").update(name="木材采集点"),
     "2 objects are named 木材采集点"),
    ("overlapping tap areas", lambda s: comp(find(s, "钢铁分拣"), "BoxCollider")["size"]
     .__setitem__(0, 30.0), "the tap areas of 木材分拣 and 钢铁分拣 overlap"),
    ("a tall tap box in front of a site", raise_crane_rail_box,
     "of 钢铁流水线2's ground opens 木材龙门架"),
    ("the steel agents' parents not turned", unturn_steel_agents,
     "钢铁采集区: a worker at 矿点0: the agent faces"),
    ("an unknown component", lambda s: find(s, "GameEntry")["components"].append({"type": "Gizmo"}),
     "unknown component type 'Gizmo'"),
]


def check_reachable_counts():
    """Workers start at BaseValue[1]; each level of a worker or vehicle item adds its Value."""
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "BuildingT.json"), "w", encoding="utf-8") as f:
            json.dump([{"ID": "木材采集区", "BaseValue": [6, 2, 4]},
                       {"ID": "钢铁采集区", "BaseValue": [8, 1, 7]}], f)
        with open(os.path.join(tmp, "ShipbuildItem.json"), "w", encoding="utf-8") as f:
            json.dump([{"BuildingName": "木材采集区", "Type": 5, "Value": 1, "Price": [1, 2, 3]},
                       {"BuildingName": "木材采集区", "Type": 1, "Value": 9, "Price": [1]},
                       {"BuildingName": "钢材龙门架", "Type": 3, "Value": 2, "Price": [1, 2]}], f)
        got = cs.reachable_counts(tmp)
        want = {("木材采集区", "workers"): 5, ("木材采集区", "vehicles"): 1,
                ("钢铁采集区", "workers"): 1, ("钢材龙门架", "vehicles"): 5}
        wrong = {k: (got.get(k), v) for k, v in want.items() if got.get(k) != v}
        if wrong:
            print("FAIL reachable counts (got, want):", wrong)
            return 1
        if cs.reachable_counts(os.path.join(tmp, "nowhere")) != {}:
            print("FAIL missing tables should give no counts")
            return 1
    return 0


def main(argv):
    path = argv[0] if argv else cs.DEFAULT_SCENE
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    prefabs = cs.prefabs_beside(path)
    clean = cs.Checker(copy.deepcopy(scene),
                       cs.reachable_counts(cs.tables_beside(path)), prefabs).run()
    if clean:
        print("FAIL the committed scene is reported broken:", clean[:5])
        return 1
    failures = 0
    for label, damage, words, *counts in CASES:
        broken = copy.deepcopy(scene)
        damage(broken)
        report = cs.Checker(broken, counts[0] if counts else None, prefabs).run()
        if not any(words in p for p in report):
            print(f"FAIL {label}: expected a report containing {words!r}, got {report[:4]}")
            failures += 1
    failures += check_reachable_counts()
    print("ok" if not failures else f"{failures} of {len(CASES)} faults went unnoticed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
