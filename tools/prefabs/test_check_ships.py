#!/usr/bin/env python3
"""The ship model checker must pass the committed models and catch each kind of broken one.

Every case copies the models, breaks one rule and expects the checker to name that rule."""

import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import check_ships  # noqa: E402

REPO = check_ships.REPO
TABLES = os.path.join(REPO, "assets", "JsonData")
SCENE = os.path.join(REPO, "assets", "Scenes", "Main.json")


def parts_of(models, sid):
    return models[sid]["children"][0]["children"]


def part(models, sid, name):
    return next(o for o in parts_of(models, sid) if o["name"] == name)


def missing_part(m):
    m["客船"]["children"][0]["children"] = [o for o in parts_of(m, "客船") if o["name"] != "烟囱"]


def renamed_part(m):
    # a near miss of the row's Name is still no part object
    part(m, "战舰", "舰桥")["name"] = "舰桥 "


def swapped_parts(m):
    objs = parts_of(m, "木船")
    objs[0], objs[1] = objs[1], objs[0]


def no_building_effect(m):
    m["油轮"]["children"][0]["children"] = [o for o in parts_of(m, "油轮")
                                            if o["name"] != "TX_Pr_Building"]


def effect_not_on_child_0(m):
    smoke = part(m, "游艇", "TX_Pr_Smoke1")
    smoke["components"] = smoke["children"][0]["components"]
    smoke["children"][0]["components"] = []


def no_ship_component(m):
    m["邮轮"]["components"] = [{"type": "PoolObj"}]


def turned_root(m):
    m["科考船"]["rotation"] = [-90, 0, 0]


def shown_at_start(m):
    part(m, "捕鱼船", "渔网").pop("active")


def part_without_looks(m):
    deck = part(m, "巡逻船", "甲板")
    deck["components"], deck["children"] = [], []


def too_wide(m):
    part(m, "运输船", "舱盖")["components"][0]["size"][0] = 12.0


def sunk(m):
    part(m, "救生船", "龙骨")["components"][0]["offset"][1] = -1.0


def past_the_gates(m):
    part(m, "工程船", "直升机坪")["components"][0]["offset"][2] = 30.0


def bad_mesh(m):
    part(m, "杂货船", "货物")["components"][0]["shape"] = "pyramid"


def not_one_tree(m):
    m["定制船"] = [m["定制船"]]


def wrong_root_name(m):
    m["起重船"]["name"] = "起重船(Clone)"


CASES = [
    (missing_part, "parts"),
    (renamed_part, "parts"),
    (swapped_parts, "part-order"),
    (no_building_effect, "effects"),
    (effect_not_on_child_0, "effects"),
    (no_ship_component, "root"),
    (turned_root, "root"),
    (wrong_root_name, "root"),
    (shown_at_start, "hidden"),
    (part_without_looks, "parts"),
    (too_wide, "fit"),
    (sunk, "fit"),
    (past_the_gates, "fit"),
    (bad_mesh, "mesh"),
    (not_one_tree, "format"),
]


def load(folder):
    with open(os.path.join(TABLES, "ShipInfo.json"), encoding="utf-8") as f:
        ids = [r["ID"] for r in json.load(f)]
    models = {}
    for sid in ids:
        with open(os.path.join(folder, sid + ".json"), encoding="utf-8") as f:
            models[sid] = json.load(f)
    return models


def main(argv):
    source = argv[1] if len(argv) > 1 else os.path.join(REPO, "assets", "Prefabs")
    failures = []
    base = check_ships.run(source, TABLES, SCENE)
    if base.errors:
        failures.append("the committed models fail: " + base.errors[0])
    with tempfile.TemporaryDirectory(prefix="oxbeam-ships-") as work:
        for breaker, rule in CASES:
            models = load(source)
            breaker(models)
            shutil.rmtree(work)
            os.makedirs(work)
            for sid, tree in models.items():
                with open(os.path.join(work, sid + ".json"), "w", encoding="utf-8") as f:
                    json.dump(tree, f, ensure_ascii=False)
            errors = check_ships.run(work, TABLES, SCENE).errors
            if not any("[%s]" % rule in e for e in errors):
                failures.append("%s: expected a [%s] failure, got %s"
                                % (breaker.__name__, rule, errors[:2] or "none"))
        shutil.rmtree(work)
        os.makedirs(work)
        errors = check_ships.run(work, TABLES, SCENE).errors
        if not any("[file]" in e for e in errors):
            failures.append("no models at all: expected a [file] failure, got %s"
                            % (errors[:2] or "none"))
    for line in failures:
        print(line)
    if failures:
        return 1
    print("the checker caught all %d broken models" % (len(CASES) + 1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
