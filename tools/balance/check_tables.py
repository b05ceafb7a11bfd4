#!/usr/bin/env python3
"""Checks Oxbeam Shipyard's design tables from the JSON files alone.

It knows the game's rules (how levels, items, research, the vault and the task chain work) but
nothing of the balance model that wrote the files. Every failure names the table, the row and
the rule it breaks. Exit status 0 when every rule holds, 1 otherwise.

Usage: check_tables.py [DIR]   (DIR defaults to assets/JsonData of this repository; the sprite
names are looked up in the atlases of the folder Atlases beside it)
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from site_math import cycles_per_minute  # noqa: E402

DEFAULT_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "JsonData"))

SITES = ["木材采集区", "钢铁采集区", "木材分拣", "钢铁分拣", "木材流水线1", "木材流水线2",
         "钢铁流水线1", "钢铁流水线2", "木材龙门架", "钢材龙门架", "船坞", "金库"]
VAULT = "金库"
WOOD_CASCADE = ["木材采集区", "木材分拣", "木材流水线1", "木材龙门架", "船坞"]
STEEL_CASCADE = ["钢铁采集区", "钢铁分拣", "钢铁流水线1", "钢材龙门架"]
# Sites the player builds, and the site whose level opens each one's tap area.
CONSTRUCTIBLE = {"木材采集区": None, "钢铁采集区": None, "木材流水线2": "木材流水线1",
                 "钢铁流水线2": "钢铁流水线1"}
COLLECTION = ("木材采集区", "钢铁采集区")
CRANES = ("木材龙门架", "钢材龙门架")
START_MONEY = 137
START_MONEY_LIMIT = 10000
MAX_SITE_LEVEL = 9          # the upgrade panel writes levels as Roman numerals up to 10
GRID_SLOTS = 3              # slots in one row of the research tree panel
STAGES = 36
TASKS = 290
LANG_COLUMNS = ["English", "Chinese", "ChineseTraditional", "German", "Spanish", "French",
                "Indonesian", "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Thai",
                "Turkish", "Vietnamese"]
TIP_KEYS = ["钱不够了", "钻石不够了", "完成任务", "所有任务已完成！", "当前有订单未进行结算",
            "新船只：", "已建造的数量：", "Level "]

SHIPS = ["木船", "游艇", "定制船", "捕鱼船", "科考船", "起重船", "运输船", "巡逻船", "杂货船",
         "救生船", "油轮", "工程船", "客船", "破冰船", "战舰", "邮轮", "引导船"]
PART_ORDER = [("木船", 20), ("游艇", 19), ("定制船", 19), ("捕鱼船", 19), ("科考船", 19),
              ("起重船", 19), ("巡逻船", 19), ("杂货船", 19), ("救生船", 19), ("油轮", 19),
              ("工程船", 19), ("客船", 19), ("破冰船", 37), ("邮轮", 40), ("引导船", 1),
              ("运输船", 19), ("战舰", 22)]
STAFF_IDS = ["木材采集区员工", "钢铁采集区员工", "木材分拣员工", "钢铁分拣员工", "木材流水线员工",
             "钢铁流水线员工", "木材龙门架员工", "钢材龙门架员工", "船坞员工"]


def item_ids():
    out = []
    for site, car, worker in (("木材采集区", "木材转运车3", "木材采集员工"),
                              ("钢铁采集区", "钢铁转运车3", "钢铁采集员工")):
        out += [site + "单价%d" % i for i in range(1, 6)] + [site + "效率%d" % i for i in range(1, 6)]
        out += [car, worker + "1", worker + "2"]
    for site in ("木材分拣", "钢铁分拣", "木材流水线1", "木材流水线2", "钢铁流水线1", "钢铁流水线2"):
        out += [site + "单价%d" % i for i in range(1, 6)] + [site + "效率%d" % i for i in range(1, 6)]
    for site, fork in (("木材龙门架", "木材叉车2"), ("钢材龙门架", "钢板叉车2")):
        out += [site + "单价%d" % i for i in range(1, 6)] + [site + "效率%d" % i for i in range(1, 6)]
        out.append(fork)
    out += ["船坞单价%d" % i for i in range(1, 6)] + ["船坞效率%d" % i for i in range(1, 6)]
    return out


def research_ids():
    out = []
    for tree in ("木材采集区", "钢铁采集区", "木材分拣", "钢铁分拣"):
        out += [tree + "Ⅰ", tree + "Ⅱ", tree + "Ⅲ", tree + "升级消耗", tree + "收益增加Ⅰ"]
    for tree in ("木材流水线", "钢铁流水线"):
        out += [tree + "Ⅰ", tree + "Ⅱ", tree + "Ⅲ", tree + "2", tree + "收益增加Ⅰ"]
    for tree in ("木材龙门架", "钢材龙门架", "船坞"):
        out += [tree + "Ⅰ", tree + "Ⅱ", tree + "Ⅲ", tree + "升级消耗", tree + "收益增加Ⅰ"]
    return out + ["金库Ⅰ", "金库Ⅱ", "金库Ⅲ", "金库Ⅳ"]


EXPECTED_IDS = {
    "BuildingT": SITES,
    "DailyReward": ["daily_%d" % i for i in range(1, 8)],
    "LvInfo": ["等级%d" % i for i in range(1, 16)],
    "OnlineReward": ["online_%d" % i for i in range(1, 5)],
    "Order": ["订单0", "订单1", "订单2"],
    "ResearchItem": research_ids(),
    "ShipBuild": [s + str(k) for s, n in PART_ORDER for k in range(n)],
    "ShipInfo": SHIPS,
    "ShipStaff": STAFF_IDS,
    "ShipbuildItem": item_ids(),
    "Task": ["task_%d" % i for i in range(1, TASKS + 1)],
}

# Field types: i int, f number, s text, b bool, [x] list of x, R daily/online reward,
# L site level reward.
SCHEMA = {
    "BuildingT": {"ID": "s", "Name": "s", "Des": "s", "IconName": "s",
                  "PreviewPictureNameBig": "s", "Property": "[i]", "BaseValue": "[i]",
                  "Level": "i", "StaffID": "s", "UpPrice": "[f]", "WaitTime": "[f]",
                  "Reward1": "[L]", "Reward2": "[L]", "Reward3": "[L]", "Relyon": "[s]",
                  "UpgradeDes": "[s]", "Capacity": "[f]", "ResearchDes": "s",
                  "ResearchTip": "s", "isStudy": "b", "Researchname": "s",
                  "PreviewPictureNamesmall": "s", "isFrontBuilding": "b"},
    "DailyReward": {"ID": "s", "Des": "s", "RewardDatas": "[R]"},
    "LvInfo": {"ID": "s", "LvNum": "i", "LvName": "s", "ShipIcon": "s", "ShipName": "s",
               "StageiconPop": "s", "EmpiricalValue": "i", "StageiconMain": "s"},
    "OnlineReward": {"ID": "s", "TargetMinutes": "i", "RewardDatas": "[R]"},
    "Order": {"ID": "s", "Name": "s", "ShipDes": "s", "MaterialDes": "s", "OtherDes": "s",
              "ShipName": "s", "ShipIcon": "s", "BuildLv": "i", "Affiliation": "s"},
    "ResearchItem": {"ID": "s", "Name": "s", "Des": "s", "IconName": "s", "Price": "i",
                     "BuildTime": "i", "Dependy": "s", "StudyType": "i", "number": "i",
                     "Row": "i", "Column": "i", "TreeType": "i", "BuildingID": "s"},
    "ShipBuild": {"ID": "s", "Name": "s", "wood": "i", "iron": "i", "time": "f",
                  "Affiliation": "s"},
    "ShipInfo": {"ID": "s", "LvNum": "i", "ShipName": "s", "ShipIconBig": "s",
                 "ShipIconSmall": "s", "EfficiencyValue": "[i]", "IncomeValue": "[i]",
                 "DiamondNum": "[i]", "BaseIncomeNum": "[f]", "ExtraIncomeNum": "[f]",
                 "unlockType": "i"},
    "ShipStaff": {"ID": "s", "Name": "s", "Des": "s", "IconName": "s", "RevenueBuff": "[i]",
                  "WorkSpeedBuff": "[i]", "LevelUpBuff": "[i]", "Price": "[i]",
                  "SkillIcon": "[s]", "SkillDes": "[s]", "BuildingID": "s",
                  "SkillUnlockLv": "[i]"},
    "ShipbuildItem": {"ID": "s", "Name": "s", "Des": "s", "IconName": "s", "Type": "i",
                      "Value": "i", "Price": "[f]", "Stage": "i", "BuildingName": "s"},
    "Task": {"ID": "s", "StateID": "i", "Des": "s", "Type": "i", "TargetID": "s",
             "NeedCount": "i", "RewardType": "i", "Reward": "f", "BuildingID": "s",
             "StepRewardType": "i", "StepReward": "i", "LevelExp": "i"},
}
LOCALIZATION_FIELDS = ["Key"] + LANG_COLUMNS


class Report:
    def __init__(self):
        self.errors = []

    def fail(self, where, rule, message):
        self.errors.append("%s: [%s] %s" % (where, rule, message))


def type_ok(value, kind):
    if kind == "i":
        return isinstance(value, int) and not isinstance(value, bool)
    if kind == "f":
        return isinstance(value, (int, float)) and not isinstance(value, bool)
    if kind == "s":
        return isinstance(value, str)
    if kind == "b":
        return isinstance(value, bool)
    if kind == "R":
        return (isinstance(value, dict) and set(value) == {"IconName", "RewardType", "RewardNum"}
                and type_ok(value["IconName"], "s") and type_ok(value["RewardType"], "i")
                and type_ok(value["RewardNum"], "i"))
    if kind == "L":
        return (isinstance(value, dict) and set(value) == {"RewardType", "RewardNum"}
                and type_ok(value["RewardType"], "i") and type_ok(value["RewardNum"], "f"))
    if kind.startswith("["):
        return isinstance(value, list) and all(type_ok(v, kind[1:-1]) for v in value)
    raise ValueError(kind)


def load(folder, report):
    tables = {}
    for name in list(SCHEMA) + ["Localization"]:
        path = os.path.join(folder, name + ".json")
        try:
            with open(path, encoding="utf-8") as f:
                tables[name] = json.load(f)
        except (OSError, ValueError) as e:
            report.fail(name, "file", "cannot read %s: %s" % (path, e))
            tables[name] = []
        if not isinstance(tables[name], list):
            report.fail(name, "file", "the file must hold one JSON array of rows")
            tables[name] = []
    return tables


def check_shape(tables, report):
    for name, fields in SCHEMA.items():
        rows = tables[name]
        ids = [r.get("ID") if isinstance(r, dict) else None for r in rows]
        if ids != EXPECTED_IDS[name]:
            missing = [i for i in EXPECTED_IDS[name] if i not in ids]
            extra = [i for i in ids if i not in EXPECTED_IDS[name]]
            report.fail(name, "ids", "row IDs differ from the game's ID list in set or order "
                        "(missing %s, unexpected %s)" % (missing[:5], extra[:5]))
        for r in rows:
            if not isinstance(r, dict):
                report.fail(name, "row", "a row is not an object")
                continue
            where = "%s/%s" % (name, r.get("ID"))
            for field, kind in fields.items():
                if field not in r:
                    report.fail(where, "field", "field %s is missing" % field)
                elif not type_ok(r[field], kind):
                    report.fail(where, "field", "field %s must be %s, is %r"
                                % (field, kind, r[field]))
            for field in r:
                if field not in fields:
                    report.fail(where, "field", "unknown field %s" % field)
    for r in tables["Localization"]:
        if not isinstance(r, dict) or list(r) != LOCALIZATION_FIELDS \
                or not all(isinstance(v, str) for v in r.values()):
            report.fail("Localization/%s" % (r.get("Key") if isinstance(r, dict) else r),
                        "field", "a row must hold Key and the fifteen language texts, all text")


def by_id(rows):
    return {r["ID"]: r for r in rows if isinstance(r, dict) and "ID" in r}


def relyon_id(text):
    if text == "null":
        return None
    parts = text.split("*")
    return parts[1] if len(parts) == 2 else ""


# ------------------------------------------------------------------------------------------
# Row rules
# ------------------------------------------------------------------------------------------

def check_sites(t, report):
    research = by_id(t["ResearchItem"])
    staff_trees = {r["BuildingID"] for r in t["ShipStaff"]}
    for r in t["BuildingT"]:
        where = "BuildingT/" + r["ID"]
        vault = r["ID"] == VAULT
        max_lv = len(r["UpPrice"])
        if not 1 <= max_lv <= MAX_SITE_LEVEL:
            report.fail(where, "max-level", "MaxLv (count of UpPrice) is %d, must be 1..%d"
                        % (max_lv, MAX_SITE_LEVEL))
        for field in ("WaitTime", "Relyon", "Reward1", "Reward2", "Reward3"):
            if len(r[field]) < max_lv:
                report.fail(where, "list-length", "%s has %d entries, every level up to MaxLv "
                            "%d needs one" % (field, len(r[field]), max_lv))
        first_timed = 1 if vault else 0
        for lv, w in enumerate(r["WaitTime"][:max_lv]):
            if lv >= first_timed and w <= 0:
                report.fail(where, "duration", "WaitTime[%d] must be positive" % lv)
        if len(r["BaseValue"]) != 3 or r["BaseValue"][0] <= 0:
            report.fail(where, "base-value", "BaseValue needs [cycle seconds > 0, workers, "
                        "income]")
        if vault:
            if r["Level"] < 1:
                report.fail(where, "vault-start", "the vault must start at Level 1 or more")
            if len(r["Capacity"]) < max_lv:
                report.fail(where, "vault-capacity", "Capacity needs one entry per level "
                            "(%d), has %d" % (max_lv, len(r["Capacity"])))
            elif r["Capacity"][0] != START_MONEY_LIMIT:
                report.fail(where, "vault-capacity", "Capacity[0] must equal the starting "
                            "money limit %d" % START_MONEY_LIMIT)
            caps = r["Capacity"]
            for i in range(1, len(caps)):
                if caps[i] <= caps[i - 1]:
                    report.fail(where, "vault-capacity", "Capacity[%d] does not grow" % i)
            for lv in range(1, max_lv):
                if lv - 1 < len(caps) and r["UpPrice"][lv - 1] > caps[lv - 1]:
                    report.fail(where, "vault-price", "the upgrade from level %d costs %s, "
                                "above that level's limit %s" % (lv, r["UpPrice"][lv - 1],
                                                                 caps[lv - 1]))
        else:
            if r["Level"] != 0:
                report.fail(where, "start-level", "a new game starts with only the vault built")
            if r["Researchname"] not in staff_trees:
                report.fail(where, "staff", "no staff row serves Researchname %s"
                            % r["Researchname"])
        for lv, text in enumerate(r["Relyon"][:max_lv]):
            rid = relyon_id(text)
            if rid is None:
                continue
            if rid not in research:
                report.fail(where, "requirement", "Relyon[%d] %r names no research item"
                            % (lv, text))
            elif research[rid]["BuildingID"] != r["Researchname"]:
                report.fail(where, "requirement", "Relyon[%d] names %s of another research "
                            "tree (%s)" % (lv, rid, research[rid]["BuildingID"]))
        if r["isFrontBuilding"] and relyon_id(r["Relyon"][0]) is not None:
            report.fail(where, "front-build", "the research overview would offer building it "
                        "without its research")
        if r["isStudy"] and not any(x["BuildingID"] == r["Researchname"]
                                    for x in t["ResearchItem"]):
            report.fail(where, "research-tree", "listed for research but its tree is empty")


def check_items(t, report):
    sites = by_id(t["BuildingT"])
    staff = {r["BuildingID"]: r for r in t["ShipStaff"]}
    seen = {}
    chains = {}
    speed = {}
    for r in t["ShipbuildItem"]:
        where = "ShipbuildItem/" + r["ID"]
        site = sites.get(r["BuildingName"])
        if site is None or r["BuildingName"] == VAULT:
            report.fail(where, "site", "BuildingName %s is not a production site"
                        % r["BuildingName"])
            continue
        if not 1 <= r["Stage"] <= len(site["UpPrice"]):
            report.fail(where, "stage", "Stage %d is no level of %s" % (r["Stage"], site["ID"]))
        if r["Type"] not in (1, 2, 3, 5):
            report.fail(where, "type", "Type %d has no effect" % r["Type"])
        if r["Type"] == 3 and r["BuildingName"] not in COLLECTION + CRANES:
            report.fail(where, "type", "only collection areas and cranes have vehicles")
        if r["Type"] == 5 and r["BuildingName"] not in COLLECTION:
            report.fail(where, "type", "only collection areas have workers")
        if r["Value"] <= 0 or not r["Price"] or any(p <= 0 for p in r["Price"]):
            report.fail(where, "price", "Value and every Price must be positive")
        key = (r["Des"], r["Stage"])
        if key in seen:
            report.fail(where, "chain", "shares Des and Stage with %s, so stage lookups would "
                        "find the wrong item" % seen[key])
        seen[key] = r["ID"]
        owner = chains.setdefault(r["Des"], (r["BuildingName"], r["Type"]))
        if owner != (r["BuildingName"], r["Type"]):
            report.fail(where, "chain", "its Des links items of different sites or kinds")
        if r["Type"] == 2:
            speed[r["BuildingName"]] = speed.get(r["BuildingName"], 0) + r["Value"] * len(
                r["Price"])
    for site, total in speed.items():
        if total >= 100:
            report.fail("BuildingT/" + site, "work-time", "efficiency items add up to %d%%, "
                        "the work cycle would reach 0 seconds" % total)
        tree = sites[site]["Researchname"]
        if tree in staff:
            factor = (1 - max(staff[tree]["WorkSpeedBuff"]) / 100.0) * (1 - total / 100.0)
            if factor <= 0:
                report.fail("BuildingT/" + site, "work-time", "staff and items bring the work "
                            "cycle to 0 seconds")


def check_research(t, report):
    items = t["ResearchItem"]
    ids = by_id(items)
    trees = {}
    for r in items:
        trees.setdefault(r["BuildingID"], []).append(r)
    study_trees = {s["Researchname"] for s in t["BuildingT"] if s["isStudy"]}
    for tree, rows in trees.items():
        if tree not in study_trees:
            report.fail("ResearchItem/" + rows[0]["ID"], "tree", "tree %s belongs to no site "
                        "listed for research" % tree)
        row_values = []
        for r in rows:
            if r["Row"] not in row_values:
                row_values.append(r["Row"])
        if sorted(row_values) != list(range(len(row_values))):
            report.fail("ResearchItem/" + rows[0]["ID"], "grid", "tree %s rows are %s, must be "
                        "contiguous from 0" % (tree, sorted(row_values)))
        cells = set()
        for r in rows:
            cell = (r["Row"], r["Column"])
            if cell in cells:
                report.fail("ResearchItem/" + r["ID"], "grid", "cell %s is taken twice"
                            % (cell,))
            cells.add(cell)
    for r in items:
        where = "ResearchItem/" + r["ID"]
        if not 0 <= r["Column"] < GRID_SLOTS:
            report.fail(where, "grid", "Column %d is outside the %d slots of a tree row"
                        % (r["Column"], GRID_SLOTS))
        if r["Price"] <= 0 or r["BuildTime"] <= 0:
            report.fail(where, "price", "Price and BuildTime must be positive")
        if r["StudyType"] == 3 and not 0 < r["number"] < 100:
            report.fail(where, "effect", "a cost reduction must be between 0 and 100 percent")
        if r["StudyType"] == 4 and r["number"] <= 0:
            report.fail(where, "effect", "an income increase must be positive")
        dep = r["Dependy"]
        if dep != "null":
            if dep not in ids:
                report.fail(where, "prerequisite", "Dependy %s names no research item" % dep)
            elif ids[dep]["BuildingID"] != r["BuildingID"]:
                report.fail(where, "prerequisite", "Dependy %s is in another tree" % dep)
        seen, cur = set(), r["ID"]
        while cur in ids and ids[cur]["Dependy"] != "null":
            if cur in seen:
                report.fail(where, "prerequisite", "its prerequisites form a loop")
                break
            seen.add(cur)
            cur = ids[cur]["Dependy"]


def check_ships(t, report):
    parts = {}
    for p in t["ShipBuild"]:
        parts.setdefault(p["Affiliation"], []).append(p)
        where = "ShipBuild/" + p["ID"]
        if (p["wood"] > 0) == (p["iron"] > 0):
            report.fail(where, "material", "a part needs exactly one material (wood %d, iron "
                        "%d): both cranes or none would make it" % (p["wood"], p["iron"]))
        if p["wood"] < 0 or p["iron"] < 0 or p["time"] <= 0:
            report.fail(where, "material", "amounts must not be negative and time positive")
    for ship, rows in parts.items():
        names = [p["Name"] for p in rows]
        if len(set(names)) != len(names):
            report.fail("ShipBuild/" + ship, "part-names", "part Names repeat within the ship")
        if [p["ID"] for p in rows] != [ship + str(k) for k in range(len(rows))]:
            report.fail("ShipBuild/" + ship, "part-ids", "parts must be numbered from 0 in order")
    for s in t["ShipInfo"]:
        where = "ShipInfo/" + s["ID"]
        if s["ID"] not in parts:
            report.fail(where, "parts", "the ship type has no parts")
        n = len(s["DiamondNum"])
        if n < 1 or any(d <= 0 for d in s["DiamondNum"]):
            report.fail(where, "levels", "DiamondNum needs positive prices")
        for field in ("EfficiencyValue", "IncomeValue"):
            if len(s[field]) < n + 1:
                report.fail(where, "list-length", "%s needs an entry for every ship level 0..%d"
                            % (field, n))
        for field in ("BaseIncomeNum", "ExtraIncomeNum"):
            v = s[field]
            if len(v) != 2 or not 0 <= v[0] <= v[1]:
                report.fail(where, "order-reward", "%s must be [minimum, maximum]" % field)
        if s["unlockType"] == 1 and s["ShipName"] != s["ID"]:
            report.fail(where, "ship-name", "an orderable ship's ShipName must equal its ID "
                        "(the accepted order builds the ship named by it)")
    if not any(s["unlockType"] == 1 and s["LvNum"] <= 1 for s in t["ShipInfo"]):
        report.fail("ShipInfo", "orders", "no ship type can be ordered at player level 1")


def check_staff(t, report):
    trees = {s["Researchname"] for s in t["BuildingT"] if s["ID"] != VAULT}
    for r in t["ShipStaff"]:
        where = "ShipStaff/" + r["ID"]
        n = len(r["Price"])
        if n < 1:
            report.fail(where, "levels", "Price needs at least one level")
        for field in ("RevenueBuff", "WorkSpeedBuff", "LevelUpBuff"):
            if len(r[field]) < n + 1:
                report.fail(where, "list-length", "%s needs an entry for staff levels 0..%d"
                            % (field, n))
        if any(v >= 100 for v in r["WorkSpeedBuff"] + r["LevelUpBuff"]):
            report.fail(where, "effect", "a time reduction of 100% or more")
        if not len(r["SkillIcon"]) == len(r["SkillDes"]) == len(r["SkillUnlockLv"]) == 3:
            report.fail(where, "skills", "three skill icons, texts and unlock levels")
        if any(not 0 <= u <= n for u in r["SkillUnlockLv"]):
            report.fail(where, "skills", "a skill unlocks beyond the last staff level")
        if r["BuildingID"] not in trees:
            report.fail(where, "site", "BuildingID %s names no site group" % r["BuildingID"])


def check_staff_distinct(t, report):
    """Every site's foreman is worth choosing for itself: no two staff rows share prices and
    effects."""
    seen = {}
    for r in t["ShipStaff"]:
        key = json.dumps([r["Price"], r["RevenueBuff"], r["WorkSpeedBuff"], r["LevelUpBuff"]])
        if key in seen:
            report.fail("ShipStaff/" + r["ID"], "staff-distinct", "has the same prices and "
                        "effects as %s" % seen[key])
        seen.setdefault(key, r["ID"])


def check_speed_steps(t, report):
    """Every level of a speed item must change the work cycles per minute the upgrade panel
    shows (truncated, so a small step can change nothing), whatever the staff level."""
    sites = by_id(t["BuildingT"])
    staff = {r["BuildingID"]: r for r in t["ShipStaff"]}
    for site_id, site in sites.items():
        steps = sorted((it for it in t["ShipbuildItem"]
                        if it["BuildingName"] == site_id and it["Type"] == 2),
                       key=lambda it: it["Stage"])
        if not steps:
            continue
        row = staff.get(site["Researchname"])
        buffs = sorted(set(row["WorkSpeedBuff"])) if row else [0]
        base, total = site["BaseValue"][0], 0
        for it in steps:
            for lv in range(len(it["Price"])):
                after = total + it["Value"]
                for p in buffs:
                    if after >= 100:
                        break
                    if cycles_per_minute(base, after, p) <= cycles_per_minute(base, total, p):
                        report.fail("ShipbuildItem/" + it["ID"], "speed-step", "level %d "
                                    "(work time -%d%% in all) leaves %s at %d cycles a minute "
                                    "with staff speed %d%%: the panel's income would not "
                                    "change" % (lv + 1, after, site_id,
                                                cycles_per_minute(base, total, p), p))
                        break
                total = after


def atlas_sprites(folder, report):
    """{atlas name: set of sprite names} of the atlas files in `folder`."""
    out = {}
    try:
        files = sorted(f for f in os.listdir(folder) if f.endswith(".json"))
    except OSError as e:
        report.fail("Atlases", "sprite", "cannot list the atlases in %s: %s" % (folder, e))
        return out
    for f in files:
        try:
            with open(os.path.join(folder, f), encoding="utf-8") as fh:
                data = json.load(fh)
            out[data.get("name", f[:-5])] = set(data.get("sprites", {}))
        except (OSError, ValueError, AttributeError) as e:
            report.fail("Atlases/" + f, "sprite", "cannot read the atlas: %s" % e)
    return out


def check_sprites(t, atlases, report):
    """Every sprite a table names exists in the atlas the game takes it from: reward icons
    from the reward atlas, every other picture from the icon atlas."""
    icon, reward = atlases.get("IconAtlas", set()), atlases.get("RewardAtlas", set())

    def need(where, field, name, held, atlas):
        if name != "null" and name not in held:
            report.fail(where, "sprite", "%s %r is no sprite of %s" % (field, name, atlas))

    for table, fields in (("BuildingT", ("IconName", "PreviewPictureNameBig",
                                         "PreviewPictureNamesmall")),
                          ("ShipbuildItem", ("IconName",)), ("ResearchItem", ("IconName",)),
                          ("ShipStaff", ("IconName",)),
                          ("ShipInfo", ("ShipIconSmall", "ShipIconBig")),
                          ("LvInfo", ("ShipIcon", "StageiconPop", "StageiconMain")),
                          ("Order", ("ShipIcon",))):
        for r in t[table]:
            for field in fields:
                need("%s/%s" % (table, r["ID"]), field, r[field], icon, "IconAtlas")
    for r in t["ShipStaff"]:
        for name in r["SkillIcon"]:
            need("ShipStaff/" + r["ID"], "SkillIcon", name, icon, "IconAtlas")
    for table in ("DailyReward", "OnlineReward"):
        for r in t[table]:
            for v in r["RewardDatas"]:
                need("%s/%s" % (table, r["ID"]), "IconName", v["IconName"], reward,
                     "RewardAtlas")


def check_last_level_items(t, report):
    """No level upgrade follows a site's last level, so its items count for nothing unless a
    task asks for them: some task must ask for each in full."""
    sites = by_id(t["BuildingT"])
    chains = {}
    for it in t["ShipbuildItem"]:
        chains.setdefault(it["Des"], []).append(it)
    asked = {}
    for task in t["Task"]:
        if task["Type"] == 3:
            asked[task["TargetID"]] = max(asked.get(task["TargetID"], 0), task["NeedCount"])
    for it in t["ShipbuildItem"]:
        site = sites.get(it["BuildingName"])
        if site is None or it["Stage"] != len(site["UpPrice"]):
            continue
        full = sum(len(r["Price"]) for r in chains[it["Des"]] if r["Stage"] <= it["Stage"])
        if asked.get(it["ID"], 0) < full:
            report.fail("ShipbuildItem/" + it["ID"], "unasked", "an item of the site's last "
                        "level, but no task asks for its total level %d" % full)


def check_rewards(t, report):
    for name in ("DailyReward", "OnlineReward"):
        for r in t[name]:
            if len(r["RewardDatas"]) < 2:
                report.fail("%s/%s" % (name, r["ID"]), "variants", "the weekly variant index "
                            "reaches 1, so at least two rewards are needed")
            for v in r["RewardDatas"]:
                if v["RewardType"] not in (1, 2) or v["RewardNum"] <= 0:
                    report.fail("%s/%s" % (name, r["ID"]), "reward", "RewardType 1 or 2 with a "
                                "positive RewardNum")
    mins = [r["TargetMinutes"] for r in t["OnlineReward"]]
    if any(m <= 0 for m in mins) or mins != sorted(set(mins)):
        report.fail("OnlineReward", "minutes", "TargetMinutes must be positive and rising")


def check_levels(t, report):
    ships = by_id(t["ShipInfo"])
    for i, r in enumerate(t["LvInfo"], start=1):
        where = "LvInfo/" + r["ID"]
        if r["LvNum"] != i or r["EmpiricalValue"] <= 0:
            report.fail(where, "level", "LvNum must be %d and EmpiricalValue positive" % i)
        if r["ShipName"] != "null" and r["ShipName"] not in ships:
            report.fail(where, "ship", "ShipName %s is no ship type" % r["ShipName"])
    total_exp = sum(x["LevelExp"] for x in t["Task"])
    needs = sum(r["EmpiricalValue"] for r in t["LvInfo"])
    if total_exp >= needs:
        report.fail("LvInfo", "last-level", "all tasks give %d experience, enough to pass the "
                    "last level (%d); the level after it has no row" % (total_exp, needs))


def check_tasks(t, report):
    sites = by_id(t["BuildingT"])
    items = by_id(t["ShipbuildItem"])
    stages = {}
    last = 0
    for r in t["Task"]:
        where = "Task/" + r["ID"]
        stages.setdefault(r["StateID"], []).append(r)
        if r["StateID"] < last:
            report.fail(where, "stage-order", "stages must not go back in table order")
        last = r["StateID"]
        if not 1 <= r["StateID"] <= STAGES:
            report.fail(where, "stage", "StateID %d is outside 1..%d" % (r["StateID"], STAGES))
        if r["Type"] in (1, 2):
            site = sites.get(r["TargetID"])
            if site is None:
                report.fail(where, "target", "TargetID %s is no site" % r["TargetID"])
            elif r["NeedCount"] > len(site["UpPrice"]):
                report.fail(where, "target", "asks for level %d, above MaxLv"
                            % r["NeedCount"])
            if r["Type"] == 1 and r["NeedCount"] != 1:
                report.fail(where, "target", "a build task counts to level 1")
            if r["BuildingID"] != r["TargetID"]:
                report.fail(where, "go-to", "the go-to button must lead to the target site")
        elif r["Type"] == 3:
            it = items.get(r["TargetID"])
            if it is None:
                report.fail(where, "target", "TargetID %s is no upgrade item" % r["TargetID"])
            elif r["BuildingID"] != it["BuildingName"]:
                report.fail(where, "go-to", "the go-to button must lead to the item's site")
        else:
            report.fail(where, "type", "Type %d counts nothing" % r["Type"])
        if r["NeedCount"] < 1 or r["Reward"] <= 0 or r["LevelExp"] <= 0 \
                or r["RewardType"] not in (1, 2):
            report.fail(where, "reward", "NeedCount, Reward and LevelExp must be positive and "
                        "RewardType 1 or 2")
    for s in range(1, STAGES + 1):
        if s not in stages:
            report.fail("Task", "stage", "stage %d has no tasks" % s)
        elif stages[s][0]["StepReward"] <= 0:
            report.fail("Task/" + stages[s][0]["ID"], "stage-reward", "the first task of a "
                        "stage carries its positive StepReward")


# ------------------------------------------------------------------------------------------
# Progression: the task chain played stage by stage, buying only what it asks for
# ------------------------------------------------------------------------------------------

class Progress:
    """A player who does exactly what the tasks ask, with the money limit the vault gives."""

    def __init__(self, t, report):
        self.t, self.report = t, report
        self.sites = by_id(t["BuildingT"])
        self.items = t["ShipbuildItem"]
        self.research = by_id(t["ResearchItem"])
        self.lv = {s: r["Level"] for s, r in self.sites.items()}
        self.item_lv = {it["ID"]: 0 for it in self.items}
        self.studied = set()
        self.where = "start"
        self.first_needed = {}
        self.failed = set()      # each unpayable thing is reported once, then taken as bought
        self.studying = set()

    # -- money --
    def limit(self):
        caps = self.sites[VAULT]["Capacity"]
        lv = self.lv[VAULT]
        return caps[lv - 1] if 0 < lv <= len(caps) else 0

    def pay(self, what, price):
        self.first_needed.setdefault(what, self.where)
        if what in self.failed:
            return True
        if price > self.limit():
            self.failed.add(what)
            self.report.fail(self.where, "money-limit", "%s costs %s, above the money limit %s "
                             "of vault level %d" % (what, fmt(price), fmt(self.limit()),
                                                    self.lv[VAULT]))
            return False
        return True

    # -- research --
    def tree_open(self, tree):
        for s, r in self.sites.items():
            if r["Researchname"] != tree:
                continue
            if r["isStudy"] and self.lv[s] > 0:
                return True
            # an unbuilt site's construction panel jumps straight into its tree
            if self.lv[s] == 0 and s in CONSTRUCTIBLE and relyon_id(r["Relyon"][0]):
                opener = CONSTRUCTIBLE[s]
                if opener is None or self.lv[opener] > 0:
                    return True
        return False

    def study(self, rid, why):
        if rid in self.studied:
            return True
        r = self.research.get(rid)
        if rid in self.studying:
            return False  # a prerequisite loop, reported by the research rules
        if r is None:
            self.report.fail(self.where, "requirement", "%s needs research %s, which does not "
                             "exist" % (why, rid))
            return False
        self.studying.add(rid)
        ok = r["Dependy"] == "null" or self.study(r["Dependy"], "research " + rid)
        self.studying.discard(rid)
        if not ok:
            return False
        if not self.tree_open(r["BuildingID"]):
            self.report.fail(self.where, "research-access", "%s needs research %s, but no "
                             "built site opens the tree %s yet" % (why, rid, r["BuildingID"]))
            return False
        if not self.pay("research " + rid, r["Price"]):
            return False
        self.studied.add(rid)
        return True

    # -- sites --
    def build(self, site):
        if self.lv[site] > 0:
            return True
        if site in WOOD_CASCADE and site != "木材采集区":
            return self.build("木材采集区")
        if site in STEEL_CASCADE and site != "钢铁采集区":
            return self.build("钢铁采集区")
        if site not in CONSTRUCTIBLE:
            self.report.fail(self.where, "build", "%s can never be built" % site)
            return False
        opener = CONSTRUCTIBLE[site]
        if opener and not self.build(opener):
            return False
        row = self.sites[site]
        rid = relyon_id(row["Relyon"][0])
        if rid and not self.study(rid, "building " + site):
            return False
        if site == "木材采集区" and row["UpPrice"][0] > START_MONEY:
            self.report.fail("BuildingT/" + site, "first-build", "the first construction costs "
                             "%s, more than the %d starting money" % (fmt(row["UpPrice"][0]),
                                                                      START_MONEY))
        if not self.pay("building " + site, row["UpPrice"][0]):
            return False
        chain = WOOD_CASCADE if site == "木材采集区" else STEEL_CASCADE \
            if site == "钢铁采集区" else [site]
        for s in chain:
            self.lv[s] = max(self.lv[s], 1)
        return True

    def finish_items(self, site, level):
        for it in self.items:
            if it["BuildingName"] == site and it["Stage"] == level:
                while self.item_lv[it["ID"]] < len(it["Price"]):
                    if not self.pay("%s level %d" % (it["ID"], self.item_lv[it["ID"]] + 1),
                                    it["Price"][self.item_lv[it["ID"]]]):
                        return False
                    self.item_lv[it["ID"]] += 1
        return True

    def raise_site(self, site, level):
        if site == VAULT:
            return self.raise_vault(level)
        if not self.build(site):
            return False
        row = self.sites[site]
        if level > len(row["UpPrice"]):
            self.report.fail(self.where, "target", "%s has no level %d" % (site, level))
            return False
        while self.lv[site] < level:
            cur = self.lv[site]
            if not self.finish_items(site, cur):
                return False
            rid = relyon_id(row["Relyon"][cur])
            if rid and not self.study(rid, "%s level %d" % (site, cur + 1)):
                return False
            if not self.pay("%s level %d" % (site, cur + 1), row["UpPrice"][cur]):
                return False
            self.lv[site] = cur + 1
        return True

    def raise_vault(self, level):
        row = self.sites[VAULT]
        if level > len(row["UpPrice"]):
            self.report.fail(self.where, "target", "the vault has no level %d" % level)
            return False
        while self.lv[VAULT] < level:
            cur = self.lv[VAULT]
            rid = relyon_id(row["Relyon"][cur])
            if rid and not self.study(rid, "vault level %d" % (cur + 1)):
                return False
            if not self.pay("vault level %d" % (cur + 1), row["UpPrice"][cur - 1]):
                return False
            self.lv[VAULT] = cur + 1
        return True

    def total_lv(self, it):
        total = self.item_lv[it["ID"]]
        for other in self.items:
            if other["Des"] == it["Des"] and other["Stage"] < it["Stage"] \
                    and self.item_lv[other["ID"]] > 0:
                total += len(other["Price"])
        return total

    def raise_item(self, it, count):
        site = it["BuildingName"]
        if not self.raise_site(site, it["Stage"]):
            return False
        while self.total_lv(it) < count:
            if self.lv[site] != it["Stage"] or self.item_lv[it["ID"]] >= len(it["Price"]):
                self.report.fail(self.where, "target", "%s cannot reach total level %d"
                                 % (it["ID"], count))
                return False
            if not self.pay("%s level %d" % (it["ID"], self.item_lv[it["ID"]] + 1),
                            it["Price"][self.item_lv[it["ID"]]]):
                return False
            self.item_lv[it["ID"]] += 1
        return True

    def play(self):
        items = by_id(self.items)
        stages = {}
        for task in self.t["Task"]:
            stages.setdefault(task["StateID"], []).append(task)
        for stage in sorted(stages):
            # the vault goals of a stage come first: they raise the limit for the rest
            ordered = sorted(stages[stage], key=lambda x: x["TargetID"] != VAULT)
            for task in ordered:
                self.where = "Task/%s (stage %d)" % (task["ID"], stage)
                if task["Type"] in (1, 2):
                    self.raise_site(task["TargetID"], task["NeedCount"])
                elif task["Type"] == 3 and task["TargetID"] in items:
                    self.raise_item(items[task["TargetID"]], task["NeedCount"])
        self.where = "after the last stage"
        self.buy_the_rest()

    def buy_the_rest(self):
        """Whatever the tasks never ask for must still be within reach at the end."""
        for lv in range(self.lv[VAULT] + 1, len(self.sites[VAULT]["UpPrice"]) + 1):
            self.raise_vault(lv)
        for site, row in self.sites.items():
            if site != VAULT and self.build(site):
                self.raise_site(site, len(row["UpPrice"]))
                self.finish_items(site, len(row["UpPrice"]))
        for rid in self.research:
            self.study(rid, "the research tree")


def fmt(x):
    return ("%d" % x) if float(x).is_integer() else ("%g" % x)


def check_steel_ships(t, report):
    """A ship type with steel parts must not be orderable before the steel chain is built."""
    steel_stage = None
    for task in t["Task"]:
        if task["Type"] in (1, 2) and task["TargetID"] in STEEL_CASCADE + ["钢铁流水线2"]:
            steel_stage = task["StateID"]
            break
    if steel_stage is None:
        return
    exp = sum(x["LevelExp"] for x in t["Task"]
              if x["StateID"] < steel_stage or (x["StateID"] == steel_stage and not (
                  x["Type"] in (1, 2) and x["TargetID"] in STEEL_CASCADE)))
    level, left = 1, exp
    for row in t["LvInfo"]:
        if left >= row["EmpiricalValue"]:
            left -= row["EmpiricalValue"]
            level += 1
        else:
            break
    steel = {p["Affiliation"] for p in t["ShipBuild"] if p["iron"] > 0}
    for s in t["ShipInfo"]:
        if s["unlockType"] == 1 and s["ID"] in steel and s["LvNum"] <= level:
            report.fail("ShipInfo/" + s["ID"], "steel-ship", "has steel parts but can be "
                        "ordered at player level %d, reachable before the steel collection area "
                        "is built in stage %d" % (level, steel_stage))


# ------------------------------------------------------------------------------------------
# Language table
# ------------------------------------------------------------------------------------------

def used_text_keys(t):
    keys = set(TIP_KEYS)
    for r in t["BuildingT"]:
        keys.update([r["ID"], r["Name"], r["Des"], r["ResearchDes"], r["ResearchTip"],
                     r["Researchname"]])
    for r in t["ShipbuildItem"]:
        keys.update([r["ID"], r["Name"], r["Des"]])
    for r in t["ResearchItem"]:
        keys.update([r["ID"], r["Name"], r["Des"], "需要完成研究：" + r["ID"]])
    for r in t["ShipInfo"]:
        keys.add(r["ShipName"])
        keys.add("Level %d" % r["LvNum"])
    for r in t["ShipBuild"]:
        keys.add(r["Name"])
    for r in t["ShipStaff"]:
        keys.update([r["Name"], r["Des"]] + r["SkillDes"])
    for r in t["LvInfo"]:
        keys.update([r["LvName"], r["ShipName"]])
    for r in t["DailyReward"]:
        keys.add(r["Des"])
    for r in t["Task"]:
        keys.add(r["Des"])
    keys.discard("null")
    return keys


LANGUAGE_COLUMNS = ["English", "Chinese", "ChineseTraditional", "German", "Spanish", "French",
                    "Indonesian", "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Thai",
                    "Turkish", "Vietnamese"]


def check_localization(t, report):
    rows = {}
    for r in t["Localization"]:
        if not isinstance(r, dict) or "Key" not in r:
            continue
        if r["Key"] in rows:
            report.fail("Localization/" + r["Key"], "key", "the key appears twice")
        rows[r["Key"]] = r
        # Every language shows every text: a new key needs all its columns.
        for col in LANGUAGE_COLUMNS:
            if not r.get(col):
                report.fail("Localization/" + r["Key"], "text", "%s is empty" % col)
    for key in sorted(used_text_keys(t)):
        if key not in rows:
            report.fail("Localization", "missing-key", "no row for the text key %r" % key)


def run(folder, atlas_folder=None):
    report = Report()
    t = load(folder, report)
    atlases = atlas_sprites(atlas_folder or os.path.join(folder, "..", "Atlases"), report)
    check_shape(t, report)
    if report.errors:
        return report  # the rules below assume well-formed rows
    check_sites(t, report)
    check_items(t, report)
    check_research(t, report)
    check_ships(t, report)
    check_staff(t, report)
    check_staff_distinct(t, report)
    check_speed_steps(t, report)
    check_sprites(t, atlases, report)
    check_last_level_items(t, report)
    check_rewards(t, report)
    check_levels(t, report)
    check_tasks(t, report)
    check_steel_ships(t, report)
    check_localization(t, report)
    Progress(t, report).play()
    return report


def main(argv):
    folder = argv[1] if len(argv) > 1 else DEFAULT_DIR
    report = run(folder)
    for line in report.errors:
        print(line)
    if report.errors:
        print("%d table rule(s) broken in %s" % (len(report.errors), folder))
        return 1
    print("all table rules hold in %s" % folder)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
