#!/usr/bin/env python3
"""Balance model of Oxbeam Shipyard: writes the eleven design tables and the language table.

Every number the tables hold comes from the parameters and formulas in sections 1 and 2 of this
file; nothing is typed row by row. Run it to rewrite assets/JsonData/, or with --out DIR to write
elsewhere (the round-trip test does that), or with --pace to print the pace of the bot's player.

Sections:
  1. Parameters (the knobs a designer turns)
  2. Formulas (prices, durations, capacities)
  3. Table builders, one per table
  4. Language table
  5. Writing (byte-stable JSON)
"""

import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import texts  # noqa: E402  (our own wording, kept apart from the numbers)
from site_math import cycles_per_minute  # noqa: E402

# ------------------------------------------------------------------------------------------
# 1. Parameters
# ------------------------------------------------------------------------------------------

STAGES = 36

# Site IDs in table order, with their short English slug (used for sprite names).
SITES = [
    ("木材采集区", "wood_collect"),
    ("钢铁采集区", "iron_collect"),
    ("木材分拣", "wood_sort"),
    ("钢铁分拣", "iron_sort"),
    ("木材流水线1", "wood_line1"),
    ("木材流水线2", "wood_line2"),
    ("钢铁流水线1", "iron_line1"),
    ("钢铁流水线2", "iron_line2"),
    ("木材龙门架", "wood_gantry"),
    ("钢材龙门架", "iron_gantry"),
    ("船坞", "dock"),
    ("金库", "vault"),
]
SITE_IDS = [s for s, _ in SITES]
SLUG = dict(SITES)
VAULT = "金库"

# Highest level of every production site; upgrade items exist for stages 1..SITE_MAX_LV.
SITE_MAX_LV = 5
VAULT_MAX_LV = 9

# Stage (task stage 1..36) in which the task chain asks for each level of each site.
# Index 0 is level 1. Sites of one chain reach level 1 together (the unlock cascades).
LEVEL_STAGE = {
    "木材采集区": [1, 3, 9, 17, 26],
    "木材分拣": [1, 4, 10, 18, 27],
    "木材流水线1": [1, 4, 11, 19, 28],
    "木材龙门架": [1, 5, 12, 20, 29],
    "船坞": [1, 6, 13, 21, 30],
    "木材流水线2": [5, 8, 14, 22, 31],
    "钢铁采集区": [6, 8, 15, 23, 32],
    "钢铁分拣": [6, 9, 16, 24, 33],
    "钢铁流水线1": [6, 10, 16, 24, 33],
    "钢材龙门架": [6, 11, 17, 25, 34],
    "钢铁流水线2": [12, 13, 18, 25, 34],
}
# Stage in which the task chain asks for each vault level (index 0 is level 1: from the start).
VAULT_LEVEL_STAGE = [1, 3, 7, 10, 14, 18, 22, 26, 30]
# Research that each vault level upgrade needs (upgrade from level L uses Relyon[L]).
VAULT_RELYON = {2: "金库Ⅰ", 4: "金库Ⅱ", 6: "金库Ⅲ", 8: "金库Ⅳ"}

# Sites the player builds; the others reach level 1 through the wood and steel cascades.
BUILT_BY_PLAYER = ["木材采集区", "木材流水线2", "钢铁采集区", "钢铁流水线2"]
WOOD_CHAIN = ["木材采集区", "木材分拣", "木材流水线1", "木材龙门架", "船坞"]
STEEL_CHAIN = ["钢铁采集区", "钢铁分拣", "钢铁流水线1", "钢材龙门架"]

# BaseValue per site: [seconds of one work cycle, base workers, base income of one delivery].
BASE_VALUE = {
    "木材采集区": [6, 1, 4],
    "钢铁采集区": [8, 1, 7],
    "木材分拣": [4, 0, 2],
    "钢铁分拣": [4, 0, 4],
    "木材流水线1": [6, 0, 6],
    "木材流水线2": [6, 0, 6],
    "钢铁流水线1": [8, 0, 11],
    "钢铁流水线2": [8, 0, 11],
    "木材龙门架": [4, 0, 8],
    "钢材龙门架": [5, 0, 14],
    "船坞": [5, 0, 10],
    "金库": [1, 0, 0],
}

# The game's very first purchase: the wood collection area, paid from the 137 starting money.
FIRST_CONSTRUCTION_PRICE = 100
FIRST_CONSTRUCTION_SECONDS = 5
START_MONEY = 137
START_MONEY_LIMIT = 10000

# Price scale: a price needed in stage s is PRICE_BASE * weight * PRICE_GROWTH ** (s - 1).
PRICE_BASE = 40.0
PRICE_GROWTH = 1.26
# Share of the player's spending that each site's purchases take.
SITE_WEIGHT = {
    "木材采集区": 1.0,
    "钢铁采集区": 1.3,
    "木材分拣": 0.7,
    "钢铁分拣": 0.9,
    "木材流水线1": 0.9,
    "木材流水线2": 0.9,
    "钢铁流水线1": 1.1,
    "钢铁流水线2": 1.1,
    "木材龙门架": 0.9,
    "钢材龙门架": 1.1,
    "船坞": 1.0,
}
# Weight of each purchase kind relative to one unit-price item level.
KIND_WEIGHT = {"price": 1.0, "speed": 1.3, "car": 3.0, "staff": 3.0}
UPGRADE_WEIGHT = 6.0       # a site level upgrade
CONSTRUCTION_WEIGHT = 8.0  # building a second line or the steel area
RESEARCH_WEIGHT = 4.0      # a research item

# Upgrade items: levels per item and the amount one level adds, by item stage 1..5.
PRICE_ITEM_LEVELS = 10
PRICE_ITEM_VALUE = [10, 15, 25, 40, 60]      # unit price +percent per level
SPEED_ITEM_LEVELS = 5
# Speed items: the work-time reduction of one level is the smallest whole percentage with which
# every level of the item adds at least one work cycle per minute as the panel shows it
# (cycles per minute are truncated, so a too small step would change nothing a player sees),
# at every staff level of the site. See speed_item_values().
CAR_ITEM_LEVELS = 2                          # vehicles (collection) or forklifts (cranes)
WORKER_ITEM_LEVELS = [1, 2]                  # workers: stage-1 item, stage-2 item
CAR_ITEM_STAGE = 3                           # collection vehicles item ("…转运车3")
FORKLIFT_ITEM_STAGE = 2                      # crane forklift item ("…叉车2")

# Durations in seconds: a job needed in stage s takes WAIT_BASE * WAIT_GROWTH ** (s - 1).
WAIT_BASE = 30.0
WAIT_GROWTH = 1.13
RESEARCH_TIME_FACTOR = 0.8
VAULT_TIME_FACTOR = 0.6

# Research effects.
COST_DOWN_PERCENT = 20      # "…升级消耗": prices of the site x 0.8
INCOME_UP_PERCENT = 50      # "…收益增加Ⅰ": unit price x 1.5

# Vault: each level's limit covers the dearest price of its window times this margin.
VAULT_MARGIN = 1.6
VAULT_WEIGHT = 2.5          # a vault upgrade, priced like the other purchases of its stage
VAULT_GROWTH_MIN = 1.5      # each level's limit is at least this times the previous one

# Level rewards of a site level (two money rewards and one diamond reward), scaled to the
# level's own item prices.
LEVEL_REWARD_MONEY = [0.6, 1.2]    # times the level's first unit-price item level
LEVEL_REWARD_DIAMONDS = [5, 8, 10, 12, 15]

# Staff (diamonds). Each site's foreman has a character of its own: the three skills'
# strongest levels (unit price +%, work time -%, upgrade time -%), the staff level at which
# each skill unlocks, and the diamond price of staff levels 1..5. A skill rises in even steps
# from its unlock level to its strongest value at staff level 5.
STAFF_LEVELS = 5
STAFF_PROFILE = {
    #               revenue speed levelup  unlock     prices
    "木材采集区": ((60, 16, 24), (1, 2, 3), [15, 30, 55, 90, 140]),
    "钢铁采集区": ((70, 12, 30), (1, 3, 2), [25, 50, 85, 130, 190]),
    "木材分拣": ((40, 24, 20), (2, 1, 3), [15, 35, 60, 95, 145]),
    "钢铁分拣": ((45, 28, 20), (2, 1, 4), [20, 45, 75, 120, 175]),
    "木材流水线": ((55, 20, 30), (1, 2, 3), [30, 60, 100, 150, 220]),
    "钢铁流水线": ((65, 18, 36), (1, 2, 4), [35, 70, 115, 170, 250]),
    "木材龙门架": ((50, 22, 25), (1, 3, 2), [20, 40, 70, 110, 160]),
    "钢材龙门架": ((60, 20, 30), (2, 1, 3), [25, 55, 90, 140, 200]),
    "船坞": ((80, 10, 40), (1, 4, 2), [30, 60, 100, 160, 240]),
}


def staff_buff(strongest, unlock):
    """Percent per staff level 0..STAFF_LEVELS: 0 before `unlock`, then even steps."""
    steps = STAFF_LEVELS - unlock + 1
    return [0 if lv < unlock else int(round(strongest * (lv - unlock + 1) / steps))
            for lv in range(STAFF_LEVELS + 1)]


def staff_buffs(tree):
    strongest, unlock, _ = STAFF_PROFILE[tree]
    return [staff_buff(m, u) for m, u in zip(strongest, unlock)]


# Ships: player level that unlocks each type (table order), and the material mix.
SHIP_UNLOCK_LEVEL = {
    "木船": 1, "游艇": 2, "定制船": 3, "捕鱼船": 4, "科考船": 5, "起重船": 6, "运输船": 7,
    "巡逻船": 8, "杂货船": 9, "救生船": 10, "油轮": 11, "工程船": 12, "客船": 13,
    "破冰船": 14, "战舰": 15, "邮轮": 15, "引导船": 1,
}
SHIP_TIER = ["木船", "游艇", "定制船", "捕鱼船", "科考船", "起重船", "运输船", "巡逻船",
             "杂货船", "救生船", "油轮", "工程船", "客船", "破冰船", "战舰", "邮轮"]
SHIP_DIAMONDS = [30, 60, 100]          # diamond price of ship levels 1..3
SHIP_EFFICIENCY = [0, 5, 10, 15]       # percent per ship level
SHIP_INCOME = [0, 20, 40, 60]          # percent per ship level
ORDER_BASE_PER_PART = [1.2, 1.8]       # base reward factor per part of the ship
ORDER_EXTRA = [0.1, 0.3]
PART_MATERIAL_BASE = 1.5               # mean material per part of the first ship type
PART_MATERIAL_STEP = 0.35              # more per ship tier
PART_TIME_BASE = 2.0
PART_TIME_STEP = 0.2

# Task chain: tasks per stage (36 stages, 290 tasks) and their rewards.
TASKS_PER_STAGE = [6, 7] + [8] * 29 + [9] * 5
TASK_EXP_BASE = 10
TASK_EXP_STEP = 2
TASK_MONEY_SHARE = 0.5       # a money task pays this share of a stage price
TASK_DIAMOND_EVERY = 4       # every fourth task of a stage pays diamonds instead
TASK_DIAMONDS = 5
STAGE_CHEST_BASE = 10
STAGE_CHEST_STEP = 1

# Player level reached at the end of each stage (level 2 at the end of stage 2, ...).
PLAYER_LEVEL_STAGE = {2: 2, 3: 4, 4: 6, 5: 8, 6: 10, 7: 12, 8: 14, 9: 16, 10: 19, 11: 22,
                      12: 25, 13: 28, 14: 31, 15: 34}

# Daily (7 days) and online (4 slots) rewards: (RewardType, RewardNum) per variant.
DAILY_REWARDS = [
    [(1, 10), (1, 15), (1, 20)],
    [(2, 10), (2, 15), (2, 20)],
    [(1, 20), (1, 30), (1, 40)],
    [(2, 20), (2, 25), (2, 30)],
    [(1, 30), (1, 45), (1, 60)],
    [(2, 30), (2, 35), (2, 40)],
    [(2, 50), (2, 60), (2, 80)],
]
ONLINE_MINUTES = [5, 15, 30, 60]
ONLINE_REWARDS = [
    [(1, 5), (1, 8), (1, 10)],
    [(2, 5), (2, 8), (2, 10)],
    [(1, 15), (1, 20), (1, 25)],
    [(2, 15), (2, 20), (2, 25)],
]

# ------------------------------------------------------------------------------------------
# 2. Formulas
# ------------------------------------------------------------------------------------------


def nice(x, digits=2):
    """Round to `digits` significant digits so prices read like a designer wrote them."""
    if x <= 0:
        return 0
    k = int(math.floor(math.log10(x))) - digits + 1
    step = 10 ** max(k, 0)
    return int(round(x / step)) * step


def nice_up(x, digits=2):
    """The smallest number of `digits` significant digits that is not below x."""
    n = nice(x, digits)
    if n >= x:
        return n
    k = int(math.floor(math.log10(x))) - digits + 1
    return n + 10 ** max(k, 0)


def stage_price(stage, weight):
    return PRICE_BASE * weight * PRICE_GROWTH ** (stage - 1)


def stage_wait(stage, factor=1.0):
    return nice(WAIT_BASE * factor * WAIT_GROWTH ** (stage - 1))


def level_window(site, level):
    """Stages [first, last] during which `site` stays at `level` in the task plan."""
    stages = LEVEL_STAGE[site]
    first = stages[level - 1]
    last = stages[level] - 1 if level < len(stages) else STAGES
    return first, max(first, last)


def item_level_stage(site, stage_of_item, j, levels):
    """Stage in which level j (0-based) of an item of `site` at `stage_of_item` is bought."""
    first, last = level_window(site, stage_of_item)
    return first + (last - first + 1) * j / levels


def speed_item_values(site):
    """Percent per level of the site's speed items of stages 1..SITE_MAX_LV (see above)."""
    base = BASE_VALUE[site][0]
    staff = sorted(set(staff_buffs(research_tree_of(site))[1]))
    total, values = 0, []
    for _ in range(SITE_MAX_LV):
        value = 1
        while not all(
                cycles_per_minute(base, total + (j + 1) * value, p) >
                cycles_per_minute(base, total + j * value, p)
                for j in range(SPEED_ITEM_LEVELS) for p in staff):
            value += 1
        values.append(value)
        total += value * SPEED_ITEM_LEVELS
    return values


def item_prices(site, kind, stage_of_item, levels):
    w = SITE_WEIGHT[site] * KIND_WEIGHT[kind]
    return [float(nice(stage_price(item_level_stage(site, stage_of_item, j, levels), w)))
            for j in range(levels)]


# ------------------------------------------------------------------------------------------
# 3. Table builders
# ------------------------------------------------------------------------------------------

ROMAN = ["Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"]


def research_tree_of(site):
    """Research group (`Researchname`) of a site: both lines of a kind share one tree."""
    if site.startswith("木材流水线"):
        return "木材流水线"
    if site.startswith("钢铁流水线"):
        return "钢铁流水线"
    return site


def relyon_of(site):
    """Research requirement per level of a production site (index L: leaving level L)."""
    tree = research_tree_of(site)
    rel = ["null"] * SITE_MAX_LV
    if site in ("木材流水线2", "钢铁流水线2"):
        rel[0] = site
    for lv, numeral in zip((2, 3, 4), ROMAN):
        rel[lv] = tree + numeral
    return rel


def relyon_text(research_id):
    return "null" if research_id == "null" else "研究*" + research_id


# -- upgrade items ---------------------------------------------------------------------

def item_rows():
    """All 118 upgrade items in table order, with their prices."""
    rows = []

    def add(item_id, site, kind, stage, levels, value, item_type, chain):
        rows.append({
            "ID": item_id,
            "Name": item_id,
            "Des": texts.item_des_key(site, chain),
            "IconName": "icon_item_%s_%s" % (SLUG[site], chain),
            "Type": item_type,
            "Value": value,
            "Price": item_prices(site, kind, stage, levels),
            "Stage": stage,
            "BuildingName": site,
        })

    def price_and_speed(site, prefix=None):
        prefix = prefix or site
        for st in range(1, 6):
            add(prefix + "单价%d" % st, site, "price", st, PRICE_ITEM_LEVELS,
                PRICE_ITEM_VALUE[st - 1], 1, "price")
        speed = speed_item_values(site)
        for st in range(1, 6):
            add(prefix + "效率%d" % st, site, "speed", st, SPEED_ITEM_LEVELS,
                speed[st - 1], 2, "speed")

    for site, car, worker in (("木材采集区", "木材转运车", "木材采集员工"),
                              ("钢铁采集区", "钢铁转运车", "钢铁采集员工")):
        price_and_speed(site)
        add(car + str(CAR_ITEM_STAGE), site, "car", CAR_ITEM_STAGE, CAR_ITEM_LEVELS, 1, 3, "car")
        for st in (1, 2):
            add(worker + str(st), site, "staff", st, WORKER_ITEM_LEVELS[st - 1], 1, 5, "worker")
    for site in ("木材分拣", "钢铁分拣", "木材流水线1", "木材流水线2", "钢铁流水线1", "钢铁流水线2"):
        price_and_speed(site)
    price_and_speed("木材龙门架")
    add("木材叉车" + str(FORKLIFT_ITEM_STAGE), "木材龙门架", "car", FORKLIFT_ITEM_STAGE,
        CAR_ITEM_LEVELS, 1, 3, "car")
    price_and_speed("钢材龙门架")
    add("钢板叉车" + str(FORKLIFT_ITEM_STAGE), "钢材龙门架", "car", FORKLIFT_ITEM_STAGE,
        CAR_ITEM_LEVELS, 1, 3, "car")
    price_and_speed("船坞")
    return rows


# -- research --------------------------------------------------------------------------

def research_need_stage(research_id):
    """First stage whose plan needs this research finished."""
    best = STAGES
    for site in LEVEL_STAGE:
        for lv, rid in enumerate(relyon_of(site)):
            if rid == research_id:
                # leaving level lv: needed by the stage that asks for level lv + 1
                best = min(best, LEVEL_STAGE[site][lv])
    for lv, rid in VAULT_RELYON.items():
        if rid == research_id:
            best = min(best, VAULT_LEVEL_STAGE[lv])
    return best


def research_rows():
    rows = []
    trees = ["木材采集区", "钢铁采集区", "木材分拣", "钢铁分拣", "木材流水线", "钢铁流水线",
             "木材龙门架", "钢材龙门架", "船坞"]
    for tree in trees:
        weight_site = tree + "1" if tree.endswith("流水线") else tree
        w = SITE_WEIGHT[weight_site] * RESEARCH_WEIGHT
        one, two, three = (tree + r for r in ROMAN[:3])
        s1, s2, s3 = (research_need_stage(x) for x in (one, two, three))
        if tree.endswith("流水线"):
            second_line = tree + "2"
            s_line = research_need_stage(second_line)
            extra = [
                (second_line, one, 2, 0, 1, 1, 3, s_line),
                (tree + "收益增加Ⅰ", two, 4, INCOME_UP_PERCENT, 2, 1, 3, s3),
            ]
        else:
            extra = [
                (tree + "升级消耗", one, 3, COST_DOWN_PERCENT, 1, 1, 3, s2),
                (tree + "收益增加Ⅰ", tree + "升级消耗", 4, INCOME_UP_PERCENT, 2, 1, 1, s3),
            ]
        plan = [
            (one, "null", 1, 0, 0, 0, 0, s1),
            (two, one, 1, 0, 1, 0, 1, s2),
            (three, two, 1, 0, 2, 0, 1, s3),
        ]
        # Table order: Ⅰ, Ⅱ, Ⅲ, then the two side items (as the ID list orders them).
        for rid, dep, stype, number, row, col, tree_type, need in plan + extra:
            rows.append(research_row(rid, dep, stype, number, row, col, tree_type, tree,
                                     need, w))
    vault_w = 3.0 * RESEARCH_WEIGHT
    prev = "null"
    for i, numeral in enumerate(ROMAN):
        rid = VAULT + numeral
        rows.append(research_row(rid, prev, 1, 0, i, 0, 0 if i == 0 else 1, VAULT,
                                 research_need_stage(rid), vault_w))
        prev = rid
    return rows


def research_row(rid, dep, stype, number, row, col, tree_type, tree, need_stage, weight):
    buy_stage = max(1.0, need_stage - 1.0)
    return {
        "ID": rid,
        "Name": texts.research_hint_key(dep),
        "Des": texts.research_des_key(rid),
        "IconName": "icon_research_%s_%d" % (SLUG.get(tree, {"木材流水线": "wood_line",
                                                          "钢铁流水线": "iron_line"}.get(tree)),
                                             row * 2 + col),
        "Price": int(nice(stage_price(buy_stage, weight))),
        "BuildTime": int(stage_wait(buy_stage, RESEARCH_TIME_FACTOR)),
        "Dependy": dep,
        "StudyType": stype,
        "number": number,
        "Row": row,
        "Column": col,
        "TreeType": tree_type,
        "BuildingID": tree,
    }


# -- sites -----------------------------------------------------------------------------

def site_rows(items, research):
    rows = []
    for site in SITE_IDS:
        if site == VAULT:
            continue
        rows.append(production_site_row(site, items))
    rows.append(vault_row(rows, items, research))
    return rows


def production_site_row(site, items):
    stages = LEVEL_STAGE[site]
    w = SITE_WEIGHT[site]
    up_price = []
    wait = []
    for lv in range(SITE_MAX_LV):
        need = stages[lv]  # leaving level lv is needed in the stage that asks for lv + 1
        if lv == 0:
            if site == "木材采集区":
                up_price.append(float(FIRST_CONSTRUCTION_PRICE))
                wait.append(float(FIRST_CONSTRUCTION_SECONDS))
            else:
                up_price.append(float(nice(stage_price(need, w * CONSTRUCTION_WEIGHT))))
                wait.append(float(stage_wait(need)))
        else:
            up_price.append(float(nice(stage_price(need, w * UPGRADE_WEIGHT))))
            wait.append(float(stage_wait(need)))
    rewards = [[], [], []]
    for lv in range(1, SITE_MAX_LV + 1):
        first_price = next(r["Price"][0] for r in items
                           if r["BuildingName"] == site and r["Stage"] == lv and r["Type"] == 1)
        for k in range(2):
            rewards[k].append({"RewardType": 1,
                               "RewardNum": float(nice(first_price * LEVEL_REWARD_MONEY[k]))})
        rewards[2].append({"RewardType": 2, "RewardNum": float(LEVEL_REWARD_DIAMONDS[lv - 1])})
    tree = research_tree_of(site)
    second_line = site in ("木材流水线2", "钢铁流水线2")
    return {
        "ID": site,
        "Name": site,
        "Des": texts.site_des_key(site),
        "IconName": "icon_site_" + SLUG[site],
        "PreviewPictureNameBig": "preview_big_" + SLUG[site],
        "Property": [0],
        "BaseValue": list(BASE_VALUE[site]),
        "Level": 0,
        "StaffID": texts.staff_id_of(tree),
        "UpPrice": up_price,
        "WaitTime": wait,
        "Reward1": rewards[0],
        "Reward2": rewards[1],
        "Reward3": rewards[2],
        "Relyon": [relyon_text(r) for r in relyon_of(site)],
        "UpgradeDes": [texts.site_des_key(site)] * SITE_MAX_LV,
        "Capacity": [],
        "ResearchDes": texts.research_site_des_key(site),
        "ResearchTip": texts.research_site_tip_key(site),
        "isStudy": not second_line,
        "Researchname": tree,
        "PreviewPictureNamesmall": "preview_small_" + SLUG[site],
        # The research overview may offer a direct build only where no research gates it.
        "isFrontBuilding": site in ("木材采集区", "钢铁采集区"),
    }


def planned_needs():
    """(stage, price) of every money price the task plan needs, vault upgrades excluded."""
    out = []
    for site, stages in LEVEL_STAGE.items():
        row = None
        for r in SITE_ROWS_CACHE:
            if r["ID"] == site:
                row = r
        for lv in range(SITE_MAX_LV):
            cost = row["UpPrice"][lv]
            if lv == 0 and site not in BUILT_BY_PLAYER:
                continue
            out.append((stages[lv], cost))
    for it in ITEM_ROWS_CACHE:
        site, st = it["BuildingName"], it["Stage"]
        for j, p in enumerate(it["Price"]):
            s = item_level_stage(site, st, j, len(it["Price"]))
            out.append((int(math.floor(s)), p))
    for r in RESEARCH_ROWS_CACHE:
        if r["BuildingID"] == VAULT:
            continue
        out.append((max(1, research_need_stage(r["ID"]) - 1), r["Price"]))
    return out


SITE_ROWS_CACHE = []
ITEM_ROWS_CACHE = []
RESEARCH_ROWS_CACHE = []


def vault_row(site_rows_built, items, research):
    SITE_ROWS_CACHE[:] = site_rows_built
    ITEM_ROWS_CACHE[:] = items
    RESEARCH_ROWS_CACHE[:] = research
    needs = planned_needs()
    vault_research = {r["ID"]: r for r in research if r["BuildingID"] == VAULT}
    # the upgrade from level L is needed in the stage that asks for level L + 1
    up_price = [float(nice(stage_price(VAULT_LEVEL_STAGE[min(lv, VAULT_MAX_LV - 1)],
                                       VAULT_WEIGHT)))
                for lv in range(1, VAULT_MAX_LV + 1)]
    capacity = []
    for lv in range(1, VAULT_MAX_LV + 1):
        first = VAULT_LEVEL_STAGE[lv - 1]
        last = VAULT_LEVEL_STAGE[lv] - 1 if lv < VAULT_MAX_LV else STAGES
        window = [p for s, p in needs if first <= s <= last]
        if lv == VAULT_MAX_LV:
            # the last level also covers every price the plan never asks for
            window += [p for _, p in needs]
            window += [r["Price"] for r in research]
        # the research that the next vault upgrade needs is bought at this level
        nxt = VAULT_RELYON.get(lv)
        if nxt:
            window.append(vault_research[nxt]["Price"])
        if lv < VAULT_MAX_LV:
            window.append(up_price[lv - 1])
        need = max(window) * VAULT_MARGIN if window else 0
        if lv == 1:
            cap = START_MONEY_LIMIT
            if need > cap:
                raise SystemExit("balance: stage-1 prices exceed the starting money limit")
        else:
            cap = max(nice(need), nice_up(capacity[-1] * VAULT_GROWTH_MIN))
        capacity.append(float(cap))
    wait = [0.0] + [float(stage_wait(VAULT_LEVEL_STAGE[lv], VAULT_TIME_FACTOR))
                    for lv in range(1, VAULT_MAX_LV)]
    relyon = ["null"] * VAULT_MAX_LV
    for lv, rid in VAULT_RELYON.items():
        relyon[lv] = relyon_text(rid)
    return {
        "ID": VAULT,
        "Name": VAULT,
        "Des": texts.site_des_key(VAULT),
        "IconName": "icon_site_vault",
        "PreviewPictureNameBig": "preview_big_vault",
        "Property": [0],
        "BaseValue": list(BASE_VALUE[VAULT]),
        "Level": 1,
        "StaffID": "null",
        "UpPrice": up_price,
        "WaitTime": wait,
        "Reward1": [{"RewardType": 1, "RewardNum": 0.0}] * VAULT_MAX_LV,
        "Reward2": [{"RewardType": 1, "RewardNum": 0.0}] * VAULT_MAX_LV,
        "Reward3": [{"RewardType": 2, "RewardNum": 0.0}] * VAULT_MAX_LV,
        "Relyon": relyon,
        "UpgradeDes": [texts.site_des_key(VAULT)] * VAULT_MAX_LV,
        "Capacity": capacity,
        "ResearchDes": texts.research_site_des_key(VAULT),
        "ResearchTip": texts.research_site_tip_key(VAULT),
        "isStudy": True,
        "Researchname": VAULT,
        "PreviewPictureNamesmall": "preview_small_vault",
        "isFrontBuilding": False,
    }


# -- staff -----------------------------------------------------------------------------

def staff_rows():
    rows = []
    for tree, slug in texts.STAFF:
        revenue, speed, levelup = staff_buffs(tree)
        _, unlock, price = STAFF_PROFILE[tree]
        rows.append({
            "ID": texts.staff_id_of(tree),
            "Name": texts.staff_name_key(tree),
            "Des": texts.staff_des_key(tree),
            "IconName": "icon_staff_" + slug,
            "RevenueBuff": revenue,
            "WorkSpeedBuff": speed,
            "LevelUpBuff": levelup,
            "Price": list(price),
            "SkillIcon": ["icon_skill_revenue", "icon_skill_speed", "icon_skill_levelup"],
            "SkillDes": list(texts.SKILL_KEYS),
            "BuildingID": tree,
            "SkillUnlockLv": list(unlock),
        })
    return rows


# -- ships and parts -------------------------------------------------------------------

SHIP_ORDER = ["木船", "游艇", "定制船", "捕鱼船", "科考船", "起重船", "运输船", "巡逻船", "杂货船",
              "救生船", "油轮", "工程船", "客船", "破冰船", "战舰", "邮轮", "引导船"]
PART_COUNT = {"木船": 20, "破冰船": 37, "邮轮": 40, "引导船": 1, "战舰": 22}
PART_ROW_ORDER = ["木船", "游艇", "定制船", "捕鱼船", "科考船", "起重船", "巡逻船", "杂货船",
                  "救生船", "油轮", "工程船", "客船", "破冰船", "邮轮", "引导船", "运输船", "战舰"]


def part_count(ship):
    return PART_COUNT.get(ship, 19)


def iron_share(ship):
    """Share of a ship's parts made of steel: none until the steel chain exists."""
    if ship == "引导船":
        return 0.0
    tier = SHIP_TIER.index(ship)
    if tier < 3:
        return 0.0
    return min(0.6, 0.3 + 0.03 * (tier - 3))


def part_rows():
    rows = []
    for ship in PART_ROW_ORDER:
        n = part_count(ship)
        names = texts.part_names(ship)
        if len(names) != n:
            raise SystemExit("balance: %s has %d part names for %d parts" % (ship, len(names), n))
        if ship == "引导船":
            rows.append({"ID": ship + "0", "Name": names[0], "wood": 2, "iron": 0,
                         "time": 2.0, "Affiliation": ship})
            continue
        tier = SHIP_TIER.index(ship)
        mean = PART_MATERIAL_BASE + PART_MATERIAL_STEP * tier
        share = iron_share(ship)
        iron_parts = round(n * share)
        for k in range(n):
            # steel parts are spread evenly through the build, never two cranes on one part
            is_iron = iron_parts > 0 and (k * iron_parts) // n != ((k + 1) * iron_parts) // n
            amount = max(1, int(round(mean * (0.7 + 0.6 * ((k * 7) % 5) / 4))))
            rows.append({
                "ID": ship + str(k),
                "Name": names[k],
                "wood": 0 if is_iron else amount,
                "iron": amount if is_iron else 0,
                "time": round(PART_TIME_BASE + PART_TIME_STEP * tier + 0.5 * (k % 3), 2),
                "Affiliation": ship,
            })
    return rows


def ship_rows():
    rows = []
    for i, ship in enumerate(SHIP_ORDER):
        n = part_count(ship)
        rows.append({
            "ID": ship,
            "LvNum": SHIP_UNLOCK_LEVEL[ship],
            "ShipName": ship,
            "ShipIconBig": "ship_big_%02d" % i,
            "ShipIconSmall": "Img_tj_ship%d" % i,
            "EfficiencyValue": list(SHIP_EFFICIENCY),
            "IncomeValue": list(SHIP_INCOME),
            "DiamondNum": list(SHIP_DIAMONDS),
            "BaseIncomeNum": [round(ORDER_BASE_PER_PART[0] * n, 2),
                              round(ORDER_BASE_PER_PART[1] * n, 2)],
            "ExtraIncomeNum": list(ORDER_EXTRA),
            # the tutorial ship is only ever built by the tutorial's own order
            "unlockType": 2 if ship == "引导船" else 1,
        })
    return rows


def order_rows():
    rows = []
    for i, ship in enumerate(["木船", "游艇", "定制船"]):
        rows.append({
            "ID": "订单%d" % i,
            "Name": texts.order_key(i, "name"),
            "ShipDes": texts.order_key(i, "ship"),
            "MaterialDes": texts.order_key(i, "material"),
            "OtherDes": texts.order_key(i, "other"),
            "ShipName": ship,
            "ShipIcon": "Img_tj_ship%d" % SHIP_ORDER.index(ship),
            "BuildLv": i + 1,
            "Affiliation": ship,
        })
    return rows


# -- tasks and levels ------------------------------------------------------------------

def site_level_at(site, stage):
    return sum(1 for s in LEVEL_STAGE[site] if s <= stage)


def spread(cands):
    """Item goals spread over sites and kinds: round robin by site."""
    out, by_site = [], {}
    for c in cands:
        by_site.setdefault(c[3], []).append(c)
    while any(by_site.values()):
        for site in list(by_site):
            if by_site[site]:
                out.append(by_site[site].pop(0))
    return out


def task_rows(items):
    by_id = {it["ID"]: it for it in items}
    chains = {}
    for it in items:
        chains.setdefault(it["Des"], []).append(it)
    for rows_ in chains.values():
        rows_.sort(key=lambda r: r["Stage"])

    def prior_levels(it):
        return sum(len(r["Price"]) for r in chains[it["Des"]] if r["Stage"] < it["Stage"])

    asked = {}  # item ID -> highest TotalLv asked so far
    tasks = []
    for stage in range(1, STAGES + 1):
        want = TASKS_PER_STAGE[stage - 1]
        picked = []
        # site and vault levels first: they are the stage's headline goals
        for site in LEVEL_STAGE:
            for lv, s in enumerate(LEVEL_STAGE[site], start=1):
                if s == stage and not (lv == 1 and site not in BUILT_BY_PLAYER):
                    picked.append((1 if lv == 1 else 2, site, lv, site))
        for lv, s in enumerate(VAULT_LEVEL_STAGE, start=1):
            if s == stage and lv > 1:
                picked.append((2, VAULT, lv, VAULT))
        # then item goals: each item of a site's current level moves towards its maximum
        due, primary, secondary = [], [], []
        for site in LEVEL_STAGE:
            lv = site_level_at(site, stage)
            if lv == 0:
                continue
            first, last = level_window(site, lv)
            for it in items:
                if it["BuildingName"] != site or it["Stage"] != lv:
                    continue
                n = len(it["Price"])
                share = (stage - first + 1) / (last - first + 1)
                target = prior_levels(it) + max(1, min(n, int(math.ceil(n * share))))
                before = asked.get(it["ID"], prior_levels(it))
                full = prior_levels(it) + n
                if lv == SITE_MAX_LV and before < full:
                    # no level upgrade follows the last level's items, so only a task can
                    # ask for them in full; that task comes below, the others lead up to it
                    due.append((3, it["ID"], full, site))
                    target = min(target, full - 1)
                if target > before:
                    primary.append((3, it["ID"], target, site))
                    if target - before >= 2:
                        secondary.append((3, it["ID"], before + (target - before) // 2, site))
        # ask for the last level's items in full as late as the remaining stages allow
        due = spread(due)
        later = sum(TASKS_PER_STAGE[stage:])
        due = due[:max(0, len(due) - later)]
        full_now = {c[1] for c in due}
        primary = [c for c in primary if c[1] not in full_now]
        secondary = [c for c in secondary if c[1] not in full_now]
        pool = due + spread(primary) + spread(secondary)
        for cand in pool:
            if len(picked) >= want:
                break
            if cand not in picked:
                picked.append(cand)
        if len(picked) < want:
            raise SystemExit("balance: stage %d has only %d task goals" % (stage, len(picked)))
        picked = picked[:want]
        # keep the stage readable: headline goals last, items ordered by need
        for ttype, target, count, site in picked:
            if ttype == 3:
                asked[target] = max(asked.get(target, 0), count)
        for k, (ttype, target, count, site) in enumerate(picked):
            tasks.append((stage, k, ttype, target, count, site))
    rows = []
    for n, (stage, k, ttype, target, count, site) in enumerate(tasks, start=1):
        price_ref = stage_price(stage, 1.0)
        diamonds = (k + 1) % TASK_DIAMOND_EVERY == 0
        rows.append({
            "ID": "task_%d" % n,
            "StateID": stage,
            "Des": texts.task_des_key(ttype, target, count, by_id),
            "Type": ttype,
            "TargetID": target,
            "NeedCount": count,
            "RewardType": 2 if diamonds else 1,
            "Reward": float(TASK_DIAMONDS if diamonds else nice(price_ref * TASK_MONEY_SHARE)),
            "BuildingID": site,
            "StepRewardType": 2,
            "StepReward": STAGE_CHEST_BASE + STAGE_CHEST_STEP * stage,
            "LevelExp": TASK_EXP_BASE + TASK_EXP_STEP * stage,
        })
    return rows


def level_rows(tasks):
    exp_by_stage = {}
    for t in tasks:
        exp_by_stage[t["StateID"]] = exp_by_stage.get(t["StateID"], 0) + t["LevelExp"]
    reach = dict(PLAYER_LEVEL_STAGE)
    rows = []
    ship_at = {}
    for ship in SHIP_ORDER[:-1]:
        ship_at.setdefault(SHIP_UNLOCK_LEVEL[ship], ship)
    ship_at[15] = "邮轮"
    for lv in range(1, 16):
        start = reach.get(lv, 0)
        if lv < 15:
            end = reach[lv + 1]
            need = sum(exp_by_stage.get(s, 0) for s in range(start + 1, end + 1))
        else:
            rest = sum(exp_by_stage.get(s, 0) for s in range(start + 1, STAGES + 1))
            need = nice(rest * 1.5 + 100)  # the last level is never completed
        ship = ship_at.get(lv, "null")
        rows.append({
            "ID": "等级%d" % lv,
            "LvNum": lv,
            "LvName": texts.level_title_key(lv),
            "ShipIcon": "Img_tj_ship%d" % SHIP_ORDER.index(ship) if ship != "null" else "null",
            "ShipName": ship,
            "StageiconPop": "medal_pop_%02d" % lv,
            "EmpiricalValue": int(need),
            "StageiconMain": "medal_main_%02d" % lv,
        })
    return rows


def reward_list(variants):
    return [{"IconName": "Reward_money" if t == 1 else "Reward_diamond", "RewardType": t,
             "RewardNum": n} for t, n in variants]


def daily_rows():
    return [{"ID": "daily_%d" % (i + 1), "Des": texts.daily_key(i + 1),
             "RewardDatas": reward_list(v)} for i, v in enumerate(DAILY_REWARDS)]


def online_rows():
    return [{"ID": "online_%d" % (i + 1), "TargetMinutes": m, "RewardDatas": reward_list(v)}
            for i, (m, v) in enumerate(zip(ONLINE_MINUTES, ONLINE_REWARDS))]


def build_tables():
    items = item_rows()
    research = research_rows()
    sites = site_rows(items, research)
    tasks = task_rows(items)
    return {
        "BuildingT": sites,
        "DailyReward": daily_rows(),
        "LvInfo": level_rows(tasks),
        "OnlineReward": online_rows(),
        "Order": order_rows(),
        "ResearchItem": research,
        "ShipBuild": part_rows(),
        "ShipInfo": ship_rows(),
        "ShipStaff": staff_rows(),
        "ShipbuildItem": items,
        "Task": tasks,
    }


# ------------------------------------------------------------------------------------------
# 4. Language table
# ------------------------------------------------------------------------------------------

def build_localization(tables):
    return texts.localization_rows(tables)


# ------------------------------------------------------------------------------------------
# 5. Writing
# ------------------------------------------------------------------------------------------

def encode(value, indent=0):
    """JSON text with a fixed layout: two-space indent, keys in row order, floats with '.'."""
    pad = "  " * indent
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        if value != value or value in (float("inf"), float("-inf")):
            raise ValueError("non-finite number in a table")
        text = ("%.4f" % value).rstrip("0")
        return text + "0" if text.endswith(".") else text
    if isinstance(value, str):
        out = ['"']
        for ch in value:
            if ch == '"':
                out.append('\\"')
            elif ch == "\\":
                out.append("\\\\")
            elif ch == "\n":
                out.append("\\n")
            elif ord(ch) < 0x20:
                out.append("\\u%04x" % ord(ch))
            else:
                out.append(ch)
        out.append('"')
        return "".join(out)
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(encode(v) for v in value) + "]"
        inner = ",\n".join(pad + "  " + encode(v, indent + 1) for v in value)
        return "[\n" + inner + "\n" + pad + "]"
    if isinstance(value, dict):
        if not value:
            return "{}"
        inner = ",\n".join(pad + "  " + encode(k) + ": " + encode(v, indent + 1)
                           for k, v in value.items())
        return "{\n" + inner + "\n" + pad + "}"
    raise TypeError("cannot write %r" % (value,))


TABLE_ORDER = ["BuildingT", "DailyReward", "LvInfo", "OnlineReward", "Order", "ResearchItem",
               "ShipBuild", "ShipInfo", "ShipStaff", "ShipbuildItem", "Task", "Localization"]


def write_all(out_dir):
    tables = build_tables()
    tables["Localization"] = build_localization(tables)
    os.makedirs(out_dir, exist_ok=True)
    for name in TABLE_ORDER:
        path = os.path.join(out_dir, name + ".json")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(encode(tables[name]) + "\n")
    return tables


def main(argv=None):
    repo = os.path.normpath(os.path.join(HERE, "..", ".."))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(repo, "assets", "JsonData"),
                    help="folder to write the tables into")
    ap.add_argument("--pace", action="store_true",
                    help="also play the bot's player on the tables and print its pace")
    args = ap.parse_args(argv)
    tables = write_all(args.out)
    if args.pace:
        import pace
        pace.report(tables)
    return 0


if __name__ == "__main__":
    sys.exit(main())
