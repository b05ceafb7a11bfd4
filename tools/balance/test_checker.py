#!/usr/bin/env python3
"""The table checker must pass the committed tables and catch each kind of broken table.

Every case copies the tables, breaks one rule and expects the checker to name that rule."""

import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import check_tables  # noqa: E402


def row(rows, rid, key="ID"):
    return next(r for r in rows if r[key] == rid)


def item_too_dear(t):
    row(t["ShipbuildItem"], "木材分拣单价2")["Price"][3] = 10.0 ** 9


def empty_stage(t):
    for r in t["Task"]:
        if r["StateID"] == 7:
            r["StateID"] = 6


def foreign_requirement(t):
    row(t["BuildingT"], "木材采集区")["Relyon"][2] = "研究*钢铁采集区Ⅰ"


def two_materials(t):
    row(t["ShipBuild"], "木船5")["iron"] = 3


def early_steel_ship(t):
    row(t["ShipInfo"], "捕鱼船")["LvNum"] = 2


def missing_text(t):
    key = row(t["BuildingT"], "船坞")["Des"]
    t["Localization"] = [r for r in t["Localization"] if r["Key"] != key]


def untranslated_cell(t):
    row(t["Localization"], "钱不够了", key="Key")["Thai"] = ""


def research_loop(t):
    row(t["ResearchItem"], "船坞Ⅰ")["Dependy"] = "船坞Ⅲ"


def too_many_levels(t):
    site = row(t["BuildingT"], "船坞")
    for field in ("UpPrice", "WaitTime"):
        site[field] += [site[field][-1]] * 5
    site["Relyon"] += ["null"] * 5
    for field in ("Reward1", "Reward2", "Reward3"):
        site[field] += [site[field][-1]] * 5


def wrong_start_limit(t):
    row(t["BuildingT"], "金库")["Capacity"][0] = 5000.0


def ship_name_not_id(t):
    row(t["ShipInfo"], "游艇")["ShipName"] = "木船"


def unreachable_item_count(t):
    task = next(r for r in t["Task"] if r["Type"] == 3)
    task["NeedCount"] = 999


def endless_speed(t):
    row(t["ShipbuildItem"], "木材分拣效率1")["Value"] = 60


def dear_first_build(t):
    row(t["BuildingT"], "木材采集区")["UpPrice"][0] = 500.0


def missing_field(t):
    del row(t["ShipStaff"], "船坞员工")["SkillUnlockLv"]


def grid_gap(t):
    for r in t["ResearchItem"]:
        if r["BuildingID"] == "木材分拣" and r["Row"] == 2:
            r["Row"] = 3


def locked_vault(t):
    # the vault's next level waits for research of a tree that opens only later
    row(t["BuildingT"], "金库")["Relyon"][1] = "研究*金库Ⅳ"


def same_staff(t):
    a, b = row(t["ShipStaff"], "木材采集区员工"), row(t["ShipStaff"], "船坞员工")
    for field in ("Price", "RevenueBuff", "WorkSpeedBuff", "LevelUpBuff"):
        b[field] = list(a[field])


def invisible_speed_step(t):
    # 3 % off a 6-second cycle: 10 cycles a minute stay 10 on the panel
    row(t["ShipbuildItem"], "木材采集区效率1")["Value"] = 3


def sprite_in_other_case(t):
    row(t["DailyReward"], "daily_1")["RewardDatas"][0]["IconName"] = "reward_money"


def missing_ship_icon(t):
    row(t["ShipInfo"], "邮轮")["ShipIconBig"] = "ship_big_99"


def unasked_last_item(t):
    for r in t["Task"]:
        if r["Type"] == 3 and r["TargetID"] == "船坞效率5":
            r["NeedCount"] = min(r["NeedCount"], 24)


CASES = [
    (item_too_dear, "money-limit"),
    (empty_stage, "stage"),
    (foreign_requirement, "requirement"),
    (two_materials, "material"),
    (early_steel_ship, "steel-ship"),
    (missing_text, "missing-key"),
    (untranslated_cell, "text"),
    (research_loop, "prerequisite"),
    (too_many_levels, "max-level"),
    (wrong_start_limit, "vault-capacity"),
    (ship_name_not_id, "ship-name"),
    (unreachable_item_count, "target"),
    (endless_speed, "work-time"),
    (dear_first_build, "first-build"),
    (missing_field, "field"),
    (grid_gap, "grid"),
    (locked_vault, "money-limit"),
    (same_staff, "staff-distinct"),
    (invisible_speed_step, "speed-step"),
    (sprite_in_other_case, "sprite"),
    (missing_ship_icon, "sprite"),
    (unasked_last_item, "unasked"),
]


def load_all(folder):
    tables = {}
    for name in list(check_tables.SCHEMA) + ["Localization"]:
        with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
            tables[name] = json.load(f)
    return tables


def write_all(folder, tables):
    for name, rows in tables.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(rows, f, ensure_ascii=False)



def main(argv):
    source = argv[1] if len(argv) > 1 else check_tables.DEFAULT_DIR
    failures = []
    atlases = os.path.join(source, "..", "Atlases")
    base = check_tables.run(source, atlases)
    if base.errors:
        failures.append("the committed tables fail: " + base.errors[0])
    with tempfile.TemporaryDirectory(prefix="oxbeam-broken-") as work:
        for breaker, rule in CASES:
            tables = load_all(source)
            breaker(tables)
            shutil.rmtree(work)
            os.makedirs(work)
            write_all(work, tables)
            errors = check_tables.run(work, atlases).errors
            if not any("[%s]" % rule in e for e in errors):
                failures.append("%s: expected a [%s] failure, got %s"
                                % (breaker.__name__, rule, errors[:2] or "none"))
    for line in failures:
        print(line)
    if failures:
        return 1
    print("the checker caught all %d broken tables" % len(CASES))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
