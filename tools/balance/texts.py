"""Wording of Oxbeam Shipyard: every text key the tables use, with its English and Chinese texts.

Keys are mostly the Simplified Chinese text itself, as the game's tips are ("钱不够了"). Traditional
Chinese is derived from the Simplified text with the character map below; a character missing
from the map is copied as it is, so the map must hold every simplified character we write
(`python3 texts.py` lists the Han characters that the map passes through unchanged).
"""

# ------------------------------------------------------------------------------------------
# Names
# ------------------------------------------------------------------------------------------

SITE_EN = {
    "木材采集区": "Timber Yard",
    "钢铁采集区": "Ore Mine",
    "木材分拣": "Log Sorter",
    "钢铁分拣": "Ore Sorter",
    "木材流水线1": "Sawmill Line 1",
    "木材流水线2": "Sawmill Line 2",
    "钢铁流水线1": "Foundry Line 1",
    "钢铁流水线2": "Foundry Line 2",
    "木材龙门架": "Timber Gantry",
    "钢材龙门架": "Steel Gantry",
    "船坞": "Dry Dock",
    "金库": "Vault",
    "木材流水线": "Sawmill Lines",
    "钢铁流水线": "Foundry Lines",
}

SITE_DES = {
    "木材采集区": ("伐木工砍倒树木，运输车把原木送上传送带。",
              "Lumberjacks fell trees and trucks take the logs to the conveyor."),
    "钢铁采集区": ("矿工开采矿石，运输车把碎矿送上传送带。",
              "Miners dig ore and trucks take it to the conveyor."),
    "木材分拣": ("把每根原木送往较空闲的木材流水线。",
             "Sends every log to the less busy sawmill line."),
    "钢铁分拣": ("把每份碎矿送往较空闲的钢铁流水线。",
             "Sends every load of ore to the less busy foundry line."),
    "木材流水线1": ("把原木锯开，再压成木板。", "Saws logs and presses them into planks."),
    "木材流水线2": ("把原木锯开，再压成木板。", "Saws logs and presses them into planks."),
    "钢铁流水线1": ("把碎矿熔炼成铁锭，再压成钢板。",
               "Smelts ore into ingots and presses them into plates."),
    "钢铁流水线2": ("把碎矿熔炼成铁锭，再压成钢板。",
               "Smelts ore into ingots and presses them into plates."),
    "木材龙门架": ("叉车运来木板，龙门架用木板制作船只零件。",
              "Forklifts bring planks and the gantry turns them into ship parts."),
    "钢材龙门架": ("叉车运来钢板，龙门架用钢板制作船只零件。",
              "Forklifts bring plates and the gantry turns them into ship parts."),
    "船坞": ("船只在这里逐件组装，完工后下水交付订单。",
           "Ships are put together here part by part and launched for their orders."),
    "金库": ("金库的等级决定你最多能持有多少钱。",
           "The vault's level sets how much money you can hold."),
}

SHIP_EN = {
    "木船": "Wooden Boat", "游艇": "Yacht", "定制船": "Custom Ship", "捕鱼船": "Fishing Boat",
    "科考船": "Research Vessel", "起重船": "Crane Ship", "运输船": "Transport Ship",
    "巡逻船": "Patrol Boat", "杂货船": "Cargo Ship", "救生船": "Lifeboat", "油轮": "Tanker",
    "工程船": "Engineering Ship", "客船": "Passenger Ship", "破冰船": "Icebreaker",
    "战舰": "Warship", "邮轮": "Cruise Ship", "引导船": "Training Boat",
}

PARTS = [
    ("龙骨", "Keel"), ("船底", "Hull Bottom"), ("船首", "Bow"), ("船尾", "Stern"),
    ("左舷", "Port Side"), ("右舷", "Starboard Side"), ("甲板", "Deck"), ("舱壁", "Bulkhead"),
    ("货舱", "Cargo Hold"), ("船舱", "Cabin"), ("驾驶室", "Wheelhouse"), ("桅杆", "Mast"),
    ("烟囱", "Funnel"), ("螺旋桨", "Propeller"), ("船舵", "Rudder"), ("船锚", "Anchor"),
    ("锚链", "Anchor Chain"), ("栏杆", "Railing"), ("舷窗", "Porthole"), ("小艇", "Tender"),
    ("雷达", "Radar"), ("天线", "Antenna"), ("探照灯", "Searchlight"), ("绞盘", "Winch"),
    ("吊臂", "Boom"), ("主机", "Main Engine"), ("发电机", "Generator"), ("油箱", "Fuel Tank"),
    ("水箱", "Water Tank"), ("舷梯", "Gangway"), ("舱门", "Hatch"), ("楼梯", "Stairway"),
    ("护舷", "Fender"), ("旗杆", "Flagpole"), ("汽笛", "Horn"), ("罗经", "Compass"),
    ("缆桩", "Bollard"), ("通风口", "Vent"), ("船名牌", "Nameplate"), ("涂装", "Paintwork"),
]

LEVEL_TITLES = [
    ("学徒船匠", "Apprentice Shipwright"), ("船匠", "Shipwright"),
    ("熟练船匠", "Skilled Shipwright"), ("船坞工长", "Dock Foreman"),
    ("造船技师", "Shipbuilding Technician"), ("造船工程师", "Shipbuilding Engineer"),
    ("高级工程师", "Senior Engineer"), ("船厂主管", "Yard Supervisor"),
    ("船厂经理", "Yard Manager"), ("船厂厂长", "Yard Director"), ("造船大师", "Master Builder"),
    ("港口名人", "Harbour Celebrity"), ("海事巨头", "Maritime Magnate"),
    ("船王", "Shipping King"), ("传奇船王", "Legendary Shipping King"),
]

# Staff rows in table order: research tree (the staff's BuildingID) and sprite slug.
STAFF = [
    ("木材采集区", "wood_collect"), ("钢铁采集区", "iron_collect"), ("木材分拣", "wood_sort"),
    ("钢铁分拣", "iron_sort"), ("木材流水线", "wood_line"), ("钢铁流水线", "iron_line"),
    ("木材龙门架", "wood_gantry"), ("钢材龙门架", "iron_gantry"), ("船坞", "dock"),
]
SKILL_KEYS = ["单价提高", "工作加快", "升级时间缩短"]
SKILL_EN = {"单价提高": "Higher unit price", "工作加快": "Faster work",
            "升级时间缩短": "Shorter upgrades"}

TIPS = [
    ("钱不够了", "Not enough money"),
    ("钻石不够了", "Not enough diamonds"),
    ("完成任务", "Task complete!"),
    ("所有任务已完成！", "All tasks completed!"),
    ("当前有订单未进行结算", "Claim the finished order first"),
    ("新船只：", "New ship: "),
    ("已建造的数量：", "Built: "),
    ("需要完成研究：", "Research required: "),
    ("Level ", "Level "),
]

# Labels for panels whose wording lives in their layouts.
PANEL_TEXTS = [
    ("升级", "Upgrade"), ("建造", "Build"), ("研究", "Research"), ("领取", "Claim"),
    ("双倍领取", "Claim x2"), ("前往", "Go"), ("订单", "Orders"), ("任务", "Tasks"),
    ("设置", "Settings"), ("音乐", "Music"), ("音效", "Sound"), ("震动", "Vibration"),
    ("商店", "Shop"), ("离线收益", "Offline Earnings"), ("每日奖励", "Daily Reward"),
    ("在线奖励", "Online Reward"), ("员工", "Staff"), ("已满级", "Max Level"),
    ("接受", "Accept"), ("跳过", "Skip"), ("立即完成", "Finish Now"), ("建造中", "Building"),
    ("升级中", "Upgrading"), ("研究中", "Researching"), ("双倍收益", "Double Income"),
    ("时间减半", "Half Time"), ("船只图鉴", "Ship Catalogue"), ("关闭", "Close"),
    ("给我们好评", "Rate Us"), ("确定", "OK"), ("取消", "Cancel"), ("免费", "Free"),
    ("钞票", "Money"), ("钻石", "Diamonds"), ("收益", "Income"), ("效率", "Efficiency"),
    ("已领取", "Claimed"), ("可领取", "Ready"), ("新手引导", "Tutorial"),
    ("阶段奖励", "Stage Reward"), ("下一级", "Next Level"), ("当前上限", "Current Limit"),
    ("需要研究", "Research Needed"), ("离开期间的收益", "Earnings while you were away"),
    ("点击继续", "Tap to continue"),
]

# The reward offers, offline earnings and the in-game advertisement screen.
PANEL_TEXTS += [
    ("广告", "Ad"), ("看完广告即可获得奖励", "Watch to the end for your reward"),
    ("奖励已到手！", "Reward earned!"), ("广告结束后继续游戏", "The game goes on after the ad"),
    ("扩建船厂，造出更大的船！", "Grow your yard, build bigger ships!"),
    ("看广告，所有收益翻倍10分钟\n最多累计30分钟",
     "Watch an ad: all income doubled for 10 min\nUp to 30 min in all"),
    ("看广告 +10分钟", "Watch ad +10 min"),
    ("免费钞票", "Free Money"), ("看广告领取一大笔钞票", "Watch an ad for a pile of money"),
    ("免费钻石", "Free Diamonds"), ("看广告领取钻石", "Watch an ad for diamonds"),
    ("看广告，所有生产和工作时间\n减半10分钟",
     "Watch an ad: every production and\nwork time is halved for 10 min"),
    ("离线时长", "Time away"),
]

# ------------------------------------------------------------------------------------------
# Key builders used by the table builders
# ------------------------------------------------------------------------------------------

_TEXTS = {}  # key -> (Chinese, English), filled as keys are made


def _put(key, zh, en):
    old = _TEXTS.get(key)
    if old is not None and old != (zh, en):
        raise ValueError("text key %r given two wordings" % key)
    _TEXTS[key] = (zh, en)
    return key


def site_des_key(site):
    zh, en = SITE_DES[site]
    return _put(zh, zh, en)


def research_site_des_key(site):
    name = site[:-1] if site[-1:] in "12" and "流水线" in site else site
    return _put("%s的研究项目" % name, "%s的研究项目" % name,
                "Research for the %s" % SITE_EN[name])


def research_site_tip_key(site):
    return _put("建成%s后可以研究" % site, "建成%s后可以研究" % site,
                "Build the %s to research it" % SITE_EN[site])


def staff_id_of(tree):
    return "null" if tree == "金库" else tree + "员工"


def staff_name_key(tree):
    return _put(tree + "主管", tree + "主管", SITE_EN[tree] + " Foreman")


def staff_des_key(tree):
    zh = "提高%s的收益、速度与升级效率" % tree
    return _put(zh, zh, "Boosts the income, speed and upgrades of the %s" % SITE_EN[tree])


KIND_ZH = {"price": "单价", "speed": "效率"}


def item_des_key(site, chain):
    en_site = SITE_EN[site]
    if chain == "price":
        return _put("%s单价提升，当前加成：**%%" % site, "%s单价提升，当前加成：**%%" % site,
                    "%s unit price up. Current bonus: **%%" % en_site)
    if chain == "speed":
        return _put("%s工作加快，当前提速：**%%" % site, "%s工作加快，当前提速：**%%" % site,
                    "%s works faster. Current speed-up: **%%" % en_site)
    if chain == "car":
        if "龙门架" in site:
            return _put("%s叉车数量：**" % site, "%s叉车数量：**" % site,
                        "Forklifts at the %s: **" % en_site)
        return _put("%s运输车数量：**" % site, "%s运输车数量：**" % site,
                    "Trucks at the %s: **" % en_site)
    if chain == "worker":
        return _put("%s工人数量：**" % site, "%s工人数量：**" % site,
                    "Workers at the %s: **" % en_site)
    raise ValueError(chain)


def item_name_en(item_id):
    for site in sorted(SITE_EN, key=len, reverse=True):
        for zh, en in (("单价", "Price"), ("效率", "Speed")):
            if item_id.startswith(site + zh):
                return "%s %s %s" % (SITE_EN[site], en, item_id[len(site + zh):])
    special = {"木材转运车3": "Timber Truck", "钢铁转运车3": "Ore Truck",
               "木材采集员工1": "Lumberjack I", "木材采集员工2": "Lumberjack II",
               "钢铁采集员工1": "Miner I", "钢铁采集员工2": "Miner II",
               "木材叉车2": "Plank Forklift", "钢板叉车2": "Plate Forklift"}
    return special[item_id]


def research_en(rid):
    if rid == "木材流水线2":
        return "Second Sawmill Line"
    if rid == "钢铁流水线2":
        return "Second Foundry Line"
    numerals = {"Ⅰ": "I", "Ⅱ": "II", "Ⅲ": "III", "Ⅳ": "IV"}
    for tree in sorted(SITE_EN, key=len, reverse=True):
        if rid.startswith(tree):
            rest = rid[len(tree):]
            if rest == "升级消耗":
                return SITE_EN[tree] + " Cost Cut"
            if rest == "收益增加Ⅰ":
                return SITE_EN[tree] + " Income I"
            return SITE_EN[tree] + " " + numerals[rest]
    raise ValueError(rid)


def research_hint_key(dep):
    if dep == "null":
        return _put("无需前置研究", "无需前置研究", "No prerequisite")
    return _put("需要先完成：" + dep, "需要先完成：" + dep, "Finish %s first" % research_en(dep))


def research_des_key(rid):
    if rid in ("木材流水线2", "钢铁流水线2"):
        zh = "解锁%s的建造" % rid
        en = "Allows building %s" % SITE_EN[rid]
        return _put(zh, zh, en)
    level_of = {"Ⅰ": 3, "Ⅱ": 4, "Ⅲ": 5}
    vault_level_of = {"Ⅰ": 3, "Ⅱ": 5, "Ⅲ": 7, "Ⅳ": 9}
    for tree in sorted(SITE_EN, key=len, reverse=True):
        if not rid.startswith(tree):
            continue
        rest = rid[len(tree):]
        en_tree = SITE_EN[tree]
        if rest == "升级消耗":
            zh = "%s的建造、升级与物品价格降低20%%" % tree
            return _put(zh, zh, "Building, upgrades and items of the %s cost 20%% less" % en_tree)
        if rest == "收益增加Ⅰ":
            zh = "%s的单价提高50%%" % tree
            return _put(zh, zh, "%s unit price +50%%" % en_tree)
        lv = (vault_level_of if tree == "金库" else level_of)[rest]
        zh = "%s可以升到%d级" % (tree, lv)
        return _put(zh, zh, "The %s can be raised to level %d" % (en_tree, lv))
    raise ValueError(rid)


def part_names(n):
    if n > len(PARTS):
        raise ValueError("only %d part names" % len(PARTS))
    return [_put(zh, zh, en)[:] for zh, en in PARTS[:n]]


def order_key(i, kind):
    ship = ["木船", "游艇", "定制船"][i]
    en_ship = SHIP_EN[ship]
    table = {
        "name": ("%s订单" % ship, "%s Order" % en_ship),
        "ship": ("客户订购的%s" % ship, "A client wants a %s" % en_ship),
        "material": ("%s需要木板" % ship, "The %s needs planks" % en_ship),
        "other": ("按时交付可获得额外奖励", "Deliver it for an extra reward"),
    }
    zh, en = table[kind]
    return _put(zh, zh, en)


def task_des_key(ttype, target, count, items_by_id):
    if ttype == 1:
        zh, en = "建造%s" % target, "Build the %s" % SITE_EN[target]
    elif ttype == 2:
        zh, en = "将%s升到%d级" % (target, count), "Raise the %s to level %d" % (SITE_EN[target],
                                                                          count)
    else:
        zh = "将%s提升到%d级" % (target, count)
        en = "Raise %s to level %d" % (item_name_en(target), count)
    return _put(zh, zh, en)


def level_title_key(lv):
    zh, en = LEVEL_TITLES[lv - 1]
    return _put(zh, zh, en)


def daily_key(day):
    return _put("第%d天" % day, "第%d天" % day, "Day %d" % day)


# ------------------------------------------------------------------------------------------
# Traditional Chinese
# ------------------------------------------------------------------------------------------

_S2T_PAIRS = (
    "采採 区區 钢鋼 铁鐵 拣揀 线線 龙龍 门門 坞塢 库庫 单單 价價 转轉 运運 车車 员員 级級 钱錢 够夠 "
    "钻鑽 务務 当當 订訂 进進 结結 只隻 数數 游遊 制製 鱼魚 输輸 逻邏 杂雜 货貨 轮輪 战戰 舰艦 邮郵 "
    "导導 树樹 带帶 传傳 矿礦 开開 较較 闲閒 锯鋸 压壓 炼煉 厂廠 组組 装裝 后後 决決 项項 与與 "
    "锁鎖 无無 舱艙 驾駕 驶駛 烟煙 囱囪 桨槳 锚錨 链鏈 栏欄 灯燈 绞絞 盘盤 机機 发發 电電 楼樓 "
    "护護 罗羅 经經 缆纜 桩樁 风風 涂塗 缩縮 时時 间間 学學 练練 长長 师師 头頭 购購 额額 奖獎 "
    "励勵 获獲 将將 设設 乐樂 动動 离離 领領 双雙 满滿 过過 减減 图圖 鉴鑑 关關 闭閉 评評 确確 "
    "费費 钞鈔 们們 给給 锭錠 这這 块塊 级級 续續 满滿 议議 达達 现現 实實 请請 为為 个個 还還 "
    "总總 产產 业業 场場 备備 辆輛 类類 资資 则則 节節 启啟 层層 码碼 轻輕 并並 览覽 览覽 惊驚 "
    "种種 样樣 说說 计計 划劃 统統 际際 专專 规規 报報 质質 积積 码碼 仅僅 处處 应應 该該 让讓 "
    "对對 从從 会會 记記 录錄 问問 题題 页頁 钮鈕 键鍵 离離 赚賺 币幣 帮幫 门門 体體 阶階 队隊 "
    "闸閘 轨軌 坏壞 临臨 状狀 态態 标標 准準 显顯 示示 亿億 万萬 买買 卖賣 贵貴 钟鐘 铜銅 户戶 来來 里裡 "
    "广廣 继繼 戏戲 扩擴 笔筆"
)
S2T = {}
for _pair in _S2T_PAIRS.split():
    S2T[_pair[0]] = _pair[1]


def to_traditional(text):
    return "".join(S2T.get(ch, ch) for ch in text)


# ------------------------------------------------------------------------------------------
# Language table
# ------------------------------------------------------------------------------------------

COLUMNS = ["English", "Chinese", "ChineseTraditional", "German", "Spanish", "French",
           "Indonesian", "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Thai",
           "Turkish", "Vietnamese"]


def _fixed_keys():
    for zh, en in TIPS:
        _put(zh, zh, en)
    for lv in range(1, 16):
        _put("Level %d" % lv, "%d级解锁" % lv, "Level %d" % lv)
    for zh, en in PANEL_TEXTS:
        _put(zh, zh, en)


def used_keys(tables):
    """Every text key that some table field names, in a fixed order."""
    keys = []

    def add(k):
        if k and k != "null" and k not in keys:
            keys.append(k)

    for r in tables["BuildingT"]:
        for k in (r["ID"], r["Name"], r["Des"], r["ResearchDes"], r["ResearchTip"],
                  r["Researchname"]):
            add(k)
        for k in r["UpgradeDes"]:
            add(k)
    for r in tables["ShipbuildItem"]:
        add(r["ID"])
        add(r["Name"])
        add(r["Des"])
    for r in tables["ResearchItem"]:
        add(r["ID"])
        add(r["Name"])
        add(r["Des"])
        add("需要完成研究：" + r["ID"])
    for r in tables["ShipInfo"]:
        add(r["ShipName"])
    for r in tables["ShipBuild"]:
        add(r["Name"])
    for r in tables["ShipStaff"]:
        add(r["Name"])
        add(r["Des"])
        for k in r["SkillDes"]:
            add(k)
    for r in tables["LvInfo"]:
        add(r["LvName"])
        add(r["ShipName"])
    for r in tables["DailyReward"]:
        add(r["Des"])
    for r in tables["Order"]:
        for f in ("Name", "ShipDes", "MaterialDes", "OtherDes", "ShipName"):
            add(r[f])
    for r in tables["Task"]:
        add(r["Des"])
    return keys


def _text_of(key):
    if key in _TEXTS:
        return _TEXTS[key]
    if key.startswith("需要完成研究："):
        rid = key[len("需要完成研究："):]
        return key, "Research required: " + research_en(rid)
    if key in SITE_EN:
        return key, SITE_EN[key]
    if key in SHIP_EN:
        return key, SHIP_EN[key]
    if key in SKILL_EN:
        return key, SKILL_EN[key]
    for namer in (item_name_en, research_en):
        try:
            return key, namer(key)
        except (KeyError, ValueError):
            pass
    raise KeyError("no wording for text key %r" % key)


def localization_rows(tables):
    _fixed_keys()
    order = [zh for zh, _ in TIPS] + ["Level %d" % lv for lv in range(1, 16)]
    order += [zh for zh, _ in PANEL_TEXTS]
    for k in used_keys(tables):
        if k not in order:
            order.append(k)
    rows = []
    for key in order:
        zh, en = _text_of(key)
        row = {"Key": key}
        for col in COLUMNS:
            row[col] = ""
        row["English"] = en
        row["Chinese"] = zh
        row["ChineseTraditional"] = to_traditional(zh)
        rows.append(row)
    return rows


if __name__ == "__main__":
    # Development aid: Han characters of our Chinese wording that the map leaves unchanged.
    import gen_tables
    import texts as shared
    tabs = gen_tables.build_tables()
    seen = set()
    for row in shared.localization_rows(tabs):
        for ch in row["Chinese"]:
            if "\u4e00" <= ch <= "\u9fff" and ch not in S2T and ch not in S2T.values():
                seen.add(ch)
    print("".join(sorted(seen)))
