#!/usr/bin/env python3
"""Writes assets/Prefabs/<PoolName>.json: the object templates of the pools the factory and the
interface take from (agents, material pieces, reward icons). Each file is one object tree in
the scene's object format (see docs/scene-format.md, "Prefabs").

Usage: gen_prefabs.py [--out DIR] | --verify   (verify: regenerate and compare byte for byte)
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_scene import Node, dumps, pop_up, vec  # noqa: E402
import scene_math as sm  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "assets", "Prefabs")

# Fixed rotations the agents take on arrival (the game sets them as local rotations under the
# area's agent parent): at a work point, and at a vehicle parking or queue point.
WORK_ROTATION = {"wood": (-42.0, 90.0, 90.0), "iron": (306.0, 90.0, 90.0)}
PARK_ROTATION = (0.0, 90.0, 90.0)
QUEUE_ROTATION = (0.0, -90.0, 90.0)
# At those rotations an agent's model stands upright and faces +X (east) under an unturned
# parent; the steel side's parents are turned half a turn, so there it faces west.
FACING_AT_REST = sm.rot_y(90)

SKIN = "#F1C27D"
HAT = "#FFD600"
AGENT_SPEED = 2.5
VEHICLE_LOAD = 4          # load slots of a collection vehicle


def model_rotation(rest):
    """The Model child's rotation that turns the agent's fixed rotation into FACING_AT_REST,
    and the mover's matching turn (so while moving the model is upright along its heading)."""
    fixed = sm.euler(*rest)
    m = sm.mat_mul(sm.transpose(fixed), FACING_AT_REST)
    return sm.euler_of(m), sm.euler_of(sm.transpose(m))


def effect(parent, name, color, position, active=True, loop=False, duration=1.0):
    e = parent.child(name, position=position, active=active)
    e.add("Effect", kind="particles", color=color, loop=loop, duration=duration)
    return e


def worker(name, kind, shirt):
    """A worker: body with its animation states, the tools of its trade, the pay pop-up."""
    wood = kind == "wood"
    model_rot, mover_rot = model_rotation(WORK_ROTATION[kind])
    root = Node(name)
    fields = {"GetCash": "Model/GetCash", "RestTx": "Model/RestTx"}
    if wood:
        fields.update(CutTree="Model/Body/Axe", MoveTree="Model/Body/Log")
    else:
        fields.update(Pickax="Model/Body/Pickax", Cart="Model/Body/Cart",
                      MoveTree="Model/Body/Cart/Ore")
    root.add("CollectStaff", **fields)
    root.add("NavMover", maxSpeed=AGENT_SPEED, graphMask=1, modelRotation=vec(mover_rot))
    model = root.child("Model", rotation=model_rot)
    body = model.child("Body")
    states = {"Idle": 1.0, "Walk": 0.8}
    states.update({"Cut": 0.8, "TreeMove": 0.8, "TreeMoveIdle": 1.0} if wood else
                  {"Dig": 0.75, "IronMove": 0.8, "IronIdle": 1.0})
    body.add("Animator", states=states, default="Idle")
    for side in (-1, 1):
        body.mesh("box", (0.22, 0.8, 0.25), "#37474F", (0.14 * side, 0.4, 0))
        body.mesh("box", (0.16, 0.62, 0.18), shirt, (0.4 * side, 1.12, 0))
    body.mesh("box", (0.62, 0.72, 0.36), shirt, (0, 1.16, 0))
    body.mesh("sphere", (0.42, 0.42, 0.42), SKIN, (0, 1.76, 0.02))
    body.mesh("cylinder", (0.5, 0.12, 0.5), HAT, (0, 1.96, 0))
    if wood:
        axe = body.child("Axe", position=(0.42, 1.15, 0.3), active=False)
        axe.add("Animator", states={"Cut": 0.8}, default="Cut")
        axe.mesh("box", (0.07, 0.85, 0.07), "#8D6E63", (0, 0.1, 0))
        axe.mesh("box", (0.05, 0.26, 0.3), "#B0BEC5", (0, 0.45, 0.12))
        log = body.child("Log", position=(0, 1.6, -0.12), rotation=(0, 0, 90), active=False)
        log.add("Animator", states={"TreeMove": 0.8, "TreeMoveIdle": 1.0}, default="TreeMove")
        log.mesh("cylinder", (0.34, 1.4, 0.34), "#A0522D")
    else:
        pick = body.child("Pickax", position=(0.42, 1.15, 0.3), active=False)
        pick.mesh("box", (0.07, 0.85, 0.07), "#8D6E63", (0, 0.1, 0))
        pick.mesh("box", (0.06, 0.08, 0.5), "#78909C", (0, 0.5, 0.0))
        cart = body.child("Cart", position=(0, 0, 0.75), active=False)
        cart.mesh("box", (0.7, 0.35, 0.7), "#546E7A", (0, 0.45, 0))
        for side in (-1, 1):
            cart.mesh("cylinder", (0.3, 0.1, 0.3), "#263238", (0.38 * side, 0.2, 0))
        cart.child("Ore").mesh("sphere", (0.55, 0.3, 0.55), "#7E7B85", (0, 0.7, 0))
    effect(model, "GetCash", "#FFD700", (0, 2.1, 0))
    effect(model, "RestTx", "#B3E5FC", (0.35, 2.3, 0), active=False, loop=True, duration=1.5)
    pop_up(model, (0, 2.7, 0), bar=(80, 12), billboard=False)  # it faces the camera itself
    return root


def vehicle(name, cab):
    """A collection vehicle: a small truck with a loader arm at the front and load slots for
    logs and for ore on its bed (one vehicle serves either area)."""
    model_rot, mover_rot = model_rotation(PARK_ROTATION)
    root = Node(name)
    root.add("CollectCar", WoodList="Model/Body/WoodList", IronList="Model/Body/IronList",
             Wood="Model/Body/Loader/Wood", Iron="Model/Body/Loader/Iron",
             WoodUpNum=VEHICLE_LOAD)
    root.add("NavMover", maxSpeed=AGENT_SPEED, graphMask=1, modelRotation=vec(mover_rot))
    model = root.child("Model", rotation=model_rot)
    body = model.child("Body")
    body.mesh("box", (1.3, 0.35, 2.6), "#455A64", (0, 0.5, 0))
    body.mesh("box", (1.24, 0.95, 0.95), cab, (0, 1.12, 0.72))
    body.mesh("box", (1.26, 0.32, 0.5), "#263238", (0, 1.32, 0.95))
    body.mesh("box", (1.3, 0.12, 1.5), "#6D4C41", (0, 0.72, -0.5))
    for side in (-1, 1):
        body.mesh("box", (0.08, 0.35, 1.5), "#5D4037", (0.62 * side, 0.92, -0.5))
    for x in (-0.62, 0.62):
        for z in (-0.85, 0.85):
            body.child(f"Wheel{'L' if x < 0 else 'R'}{'F' if z > 0 else 'B'}",
                       position=(x, 0.3, z), rotation=(0, 0, 90)).mesh(
                "cylinder", (0.58, 0.24, 0.58), "#212121")
    loader = body.child("Loader", position=(0, 0.9, 1.3))
    loader.add("Animator", states={"Idel": 1.0, "Empty": 1.0, "GetWood_Car": 1.433,
                                   "WoodBack_Car": 1.267, "Back_car": 1.233}, default="Idel")
    loader.mesh("box", (0.12, 0.12, 0.8), "#FFB300", (-0.45, 0, 0.3))
    loader.mesh("box", (0.12, 0.12, 0.8), "#FFB300", (0.45, 0, 0.3))
    loader.mesh("box", (1.0, 0.1, 0.35), "#FFB300", (0, -0.05, 0.7))
    wood = loader.child("Wood", position=(0, 0.1, 0.7), rotation=(0, 0, 90), active=False)
    wood.mesh("cylinder", (0.32, 1.0, 0.32), "#A0522D")
    loader.child("Iron", position=(0, 0.12, 0.7), active=False).mesh(
        "sphere", (0.5, 0.3, 0.4), "#7E7B85")
    logs = body.child("WoodList", position=(0, 0.95, -0.5))
    ores = body.child("IronList", position=(0, 0.95, -0.5))
    for k in range(VEHICLE_LOAD):
        z = -0.35 + 0.7 * (k % 2)
        y = 0.18 * (k // 2)
        logs.child(f"Slot{k}", position=(0, y, z), rotation=(0, 0, 90), active=False).mesh(
            "cylinder", (0.3, 1.1, 0.3), "#A0522D")
        ores.child(f"Slot{k}", position=(0.3 * (1 if k % 2 else -1), y, z * 0.8),
                   active=False).mesh("sphere", (0.55, 0.32, 0.5), "#7E7B85")
    return root


# A piece's origin rides BELT_GAP above the top of its belt: its model's bottom is there.
BELT_GAP = 0.12


def log_piece():
    """A log riding the conveyor to wood sorting and on to a saw (lies across the belt)."""
    root = Node("木材")
    root.add("Woodmove")
    root.child("Model", position=(0, 0.21 - BELT_GAP, 0), rotation=(90, 0, 0)).mesh(
        "cylinder", (0.42, 1.0, 0.42), "#A0522D")
    return root


def ore_piece():
    """A load of crushed ore riding the conveyor to steel sorting and on to a smelter."""
    root = Node("碎矿")
    root.add("OreMove")
    model = root.child("Model", position=(0, 0.15 - BELT_GAP, 0))
    model.mesh("sphere", (0.5, 0.3, 0.5), "#7E7B85", (-0.15, 0, 0))
    model.mesh("sphere", (0.4, 0.28, 0.4), "#6D6A75", (0.2, 0.02, 0.1))
    return root


def cut_log_piece():
    """A sawn log between saw and press: squared timber across the belt, light cut ends. The
    game turns it (0, 90, 0), so its local Z runs across the belt."""
    root = Node("一半木材")
    root.add("WoodHalfmove")
    model = root.child("Model", position=(0, 0.15 - BELT_GAP, 0))
    model.mesh("box", (0.34, 0.3, 0.96), "#B5763A")
    for end in (-1, 1):
        model.mesh("box", (0.3, 0.26, 0.04), "#E8C18A", (0, 0, 0.49 * end))
    return root


def plank_piece():
    """A plank between press and store. The game turns it (90, 0, 90): its local -Z is up,
    its local -Y runs across the belt and its local X along it."""
    root = Node("木板")
    root.add("Plankmove")
    root.child("Model").mesh("box", (0.6, 1.4, 0.1), "#E6C28B", (0, 0, BELT_GAP - 0.05))
    return root


def ingot_piece():
    """A fresh ingot between smelter and press, still glowing on top."""
    root = Node("铁锭")
    root.add("IronMove")
    model = root.child("Model", position=(0, 0.13 - BELT_GAP, 0))
    model.mesh("box", (0.8, 0.26, 0.4), "#8E9AA6")
    model.mesh("box", (0.7, 0.04, 0.3), "#FF8A3D", (0, 0.14, 0))
    return root


def plate_piece():
    """A steel plate between press and store."""
    root = Node("铁板")
    root.add("PlateMove")
    root.child("Model", position=(0, 0.035 - BELT_GAP, 0)).mesh(
        "box", (1.1, 0.07, 0.8), "#B0BEC5")
    return root


# A forklift stands at its parking and queue points at this local rotation (the steel area's
# forklift parent is turned half a turn about Z, which makes the steel rest pose the same);
# there its model stands upright and faces west, towards the cranes.
FORKLIFT_REST = (0.0, -90.0, -90.0)
FORKLIFT_LOAD = 4


def forklift(name, body):
    """A forklift: chassis, cab and mast, and its forks with four plank and four plate slots."""
    fixed = sm.euler(*FORKLIFT_REST)
    m = sm.mat_mul(sm.transpose(fixed), sm.rot_y(-90))
    root = Node(name)
    root.add("CarryWoodCar", WoodList="Model/Forks/WoodList", IronList="Model/Forks/IronList",
             CarrryUpNum=FORKLIFT_LOAD)
    root.add("NavMover", maxSpeed=AGENT_SPEED, graphMask=1,
             modelRotation=vec(sm.euler_of(sm.transpose(m))))
    model = root.child("Model", rotation=sm.euler_of(m))
    model.mesh("box", (1.2, 0.5, 1.9), body, (0, 0.45, -0.2))
    model.mesh("box", (1.1, 0.9, 0.9), body, (0, 1.05, -0.55))
    model.mesh("box", (1.0, 0.08, 1.0), "#263238", (0, 1.9, -0.55))
    for x in (-0.45, 0.45):
        model.mesh("box", (0.06, 1.1, 0.06), "#263238", (x, 1.4, -0.12))
        model.mesh("box", (0.12, 2.0, 0.12), "#424242", (x, 1.05, 0.8))
        for z in (-0.8, 0.45):
            model.child(f"Wheel{'L' if x < 0 else 'R'}{'F' if z > 0 else 'B'}",
                        position=(x * 1.25, 0.28, z), rotation=(0, 0, 90)).mesh(
                "cylinder", (0.56, 0.2, 0.56), "#212121")
    model.mesh("box", (0.6, 0.5, 0.5), "#546E7A", (0, 0.55, -1.25))
    forks = model.child("Forks", position=(0, 0.25, 1.25))
    for x in (-0.3, 0.3):
        forks.mesh("box", (0.12, 0.06, 1.1), "#9E9E9E", (x, 0, 0))
    planks = forks.child("WoodList", position=(0, 0.1, 0))
    plates = forks.child("IronList", position=(0, 0.08, 0))
    for k in range(FORKLIFT_LOAD):
        planks.child(f"Slot{k}", position=(0, 0.1 * k, 0), active=False).mesh(
            "box", (1.3, 0.09, 0.55), "#E6C28B")
        plates.child(f"Slot{k}", position=(0, 0.07 * k, 0), active=False).mesh(
            "box", (1.0, 0.06, 0.75), "#B0BEC5")
    return root


def reward_icon(name):
    """A flying reward icon: the reward atlas's sprite of the same name."""
    icon = Node(name)
    icon.add("RectTransform", size=[64, 64])
    icon.add("Image", sprite=name, color="#FFFFFFFF", raycastTarget=False)
    icon.add("PoolObj")
    return icon


def build():
    prefabs = {
        "木材采集员工": worker("木材采集员工", "wood", "#EF6C00"),
        "引导木材采集员工": worker("引导木材采集员工", "wood", "#FBC02D"),
        "铁矿采集员工": worker("铁矿采集员工", "iron", "#1565C0"),
        "采集车": vehicle("采集车", "#E53935"),
        "引导采集车": vehicle("引导采集车", "#FDD835"),
        "木材": log_piece(),
        "碎矿": ore_piece(),
        "一半木材": cut_log_piece(),
        "木板": plank_piece(),
        "铁锭": ingot_piece(),
        "铁板": plate_piece(),
        "采集铲车": forklift("采集铲车", "#FFB300"),
        "引导采集铲车": forklift("引导采集铲车", "#FFEE58"),
    }
    for name in ("TX_AddMoney", "TX_AddDiamond"):
        prefabs[name] = reward_icon(name)
    return {name: node.to_json() for name, node in prefabs.items()}


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=DEFAULT_OUT)
    ap.add_argument("--verify", action="store_true",
                    help="regenerate and compare with the files in --out byte for byte")
    args = ap.parse_args(argv)
    prefabs = build()
    bad = []
    for name, tree in sorted(prefabs.items()):
        path = os.path.join(args.out, name + ".json")
        text = dumps(tree)
        if args.verify:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        bad.append(name)
            except OSError:
                bad.append(name)
            continue
        os.makedirs(args.out, exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if args.verify:
        if bad:
            print("FAIL prefabs differ from a fresh generation (run gen_prefabs.py): " +
                  ", ".join(bad))
            return 1
        print(f"ok: {len(prefabs)} prefabs match their generator")
        return 0
    print(f"wrote {len(prefabs)} prefabs to {os.path.relpath(args.out, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
