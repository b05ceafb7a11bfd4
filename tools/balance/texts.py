"""Wording of Oxbeam Shipyard: every text key the game shows, with its text in every language.

Keys are mostly the Simplified Chinese text itself, as the game's tips are ("钱不够了"). Traditional
Chinese is derived from the Simplified text with the character map below; a character missing
from the map is copied as it is, so the map must hold every simplified character we write
(`python3 texts.py` lists the Han characters that the map passes through unchanged). The other
languages are translated from the English text in translations.py; a new key needs a line there
(the table checker fails on an empty cell in any column).
"""

import translations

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

# The parts of each ship type in building order (ShipBuild rows "<ship>0", "<ship>1", …). A
# part's name is also the name of its object in the ship model (tools/prefabs/gen_ships.py),
# so the model shows what the name says: the hull first, then what stands on it.
HULL = [("龙骨", "Keel"), ("船底", "Hull Bottom"), ("船首", "Bow"), ("船尾", "Stern"),
        ("左舷", "Port Side"), ("右舷", "Starboard Side"), ("甲板", "Deck")]
DRIVE = [("螺旋桨", "Propeller"), ("船舵", "Rudder")]
PART_EN = dict(HULL + DRIVE + [
    ("桅杆", "Mast"), ("横桁", "Yard"), ("主帆", "Mainsail"), ("前帆", "Foresail"),
    ("船舱", "Cabin"), ("舱门", "Hatch"), ("栏杆", "Railing"), ("船锚", "Anchor"),
    ("船桨", "Oars"), ("木桶", "Barrels"), ("船灯", "Lantern"), ("旗帜", "Flag"),
    ("驾驶室", "Wheelhouse"), ("挡风玻璃", "Windscreen"), ("遮阳顶", "Hardtop"),
    ("天线", "Antenna"), ("雷达", "Radar"), ("泳台", "Swim Platform"), ("日光垫", "Sun Pads"),
    ("小艇", "Tender"), ("上层船舱", "Upper Cabin"), ("烟囱", "Funnel"), ("舷窗", "Portholes"),
    ("装饰条", "Trim Stripe"), ("旗杆", "Flagpole"), ("吊杆", "Boom"), ("渔网", "Net"),
    ("绞车", "Winch"), ("鱼舱", "Fish Hold"), ("浮标", "Buoys"), ("探照灯", "Searchlight"),
    ("救生圈", "Life Rings"), ("实验室", "Laboratory"), ("A型架", "A-Frame"),
    ("吊臂", "Crane"), ("直升机坪", "Helideck"), ("采样器", "Sampler"),
    ("起重机座", "Crane Pedestal"), ("起重机房", "Crane House"), ("起重臂", "Crane Jib"),
    ("吊钩", "Hook"), ("吊索", "Hoist Rope"), ("配重", "Counterweight"),
    ("支腿", "Stabilisers"), ("舱盖", "Hatch Covers"), ("前集装箱", "Forward Containers"),
    ("中集装箱", "Middle Containers"), ("后集装箱", "Aft Containers"),
    ("救生艇", "Lifeboat"), ("甲板炮", "Deck Gun"), ("机枪座", "Gun Mount"),
    ("快艇", "Fast Boat"), ("前货舱", "Forward Hold"), ("后货舱", "Aft Hold"),
    ("前吊杆", "Forward Derrick"), ("后吊杆", "Aft Derrick"), ("货物", "Cargo"),
    ("护舷", "Fenders"), ("信号灯", "Signal Lamp"), ("拖缆桩", "Towing Bitt"),
    ("救生筏", "Life Raft"), ("前油舱", "Forward Tanks"), ("中油舱", "Middle Tanks"),
    ("后油舱", "Aft Tanks"), ("输油管", "Pipeline"), ("输油臂", "Loading Arm"),
    ("钻塔", "Derrick"), ("钻杆", "Drill Pipe"), ("管架", "Pipe Rack"),
    ("一层客舱", "First Deck Cabins"), ("二层客舱", "Second Deck Cabins"),
    ("三层客舱", "Third Deck Cabins"), ("四层客舱", "Fourth Deck Cabins"),
    ("五层客舱", "Fifth Deck Cabins"), ("六层客舱", "Sixth Deck Cabins"),
    ("破冰艏", "Icebreaking Bow"), ("左冰带", "Port Ice Belt"), ("右冰带", "Starboard Ice Belt"),
    ("前甲板", "Foredeck"), ("后甲板", "Afterdeck"), ("一层船舱", "First Deckhouse"),
    ("二层船舱", "Second Deckhouse"), ("三层船舱", "Third Deckhouse"),
    ("驾驶室左翼", "Port Bridge Wing"), ("驾驶室右翼", "Starboard Bridge Wing"),
    ("左探照灯", "Port Searchlight"), ("右探照灯", "Starboard Searchlight"),
    ("机库", "Hangar"), ("前吊臂", "Forward Crane"), ("后吊臂", "Aft Crane"),
    ("左救生艇", "Port Lifeboat"), ("右救生艇", "Starboard Lifeboat"), ("舷梯", "Gangway"),
    ("左阳台", "Port Balconies"), ("右阳台", "Starboard Balconies"), ("泳池", "Pool"),
    ("水滑梯", "Water Slide"), ("观景台", "Sun Deck"), ("餐厅", "Dome Restaurant"),
    ("剧院", "Theatre"), ("左救生艇1", "Port Lifeboat 1"), ("左救生艇2", "Port Lifeboat 2"),
    ("左救生艇3", "Port Lifeboat 3"), ("右救生艇1", "Starboard Lifeboat 1"),
    ("右救生艇2", "Starboard Lifeboat 2"), ("右救生艇3", "Starboard Lifeboat 3"),
    ("船名牌", "Nameplate"), ("上层建筑", "Superstructure"), ("舰桥", "Bridge"),
    ("主桅", "Main Mast"), ("前主炮", "Forward Gun Turret"), ("后主炮", "Aft Gun Turret"),
    ("导弹发射器", "Missile Launcher"), ("近防炮", "Close-in Gun"), ("舰旗", "Ensign"),
    ("船体", "Hull"),
])


def _parts(*names):
    return [n for n, _ in HULL] + list(names)


_DRIVEN = [n for n, _ in DRIVE]
SHIP_PARTS = {
    "木船": _parts("船舵", "桅杆", "横桁", "主帆", "前帆", "船舱", "舱门", "栏杆", "船锚",
                 "船桨", "木桶", "船灯", "旗帜"),
    "游艇": _parts(*_DRIVEN, "船舱", "驾驶室", "挡风玻璃", "遮阳顶", "天线", "雷达", "栏杆",
                 "泳台", "日光垫", "小艇"),
    "定制船": _parts(*_DRIVEN, "船舱", "上层船舱", "驾驶室", "烟囱", "桅杆", "舷窗", "栏杆",
                  "装饰条", "旗杆", "小艇"),
    "捕鱼船": _parts(*_DRIVEN, "驾驶室", "桅杆", "吊杆", "渔网", "绞车", "鱼舱", "浮标",
                  "探照灯", "救生圈", "烟囱"),
    "科考船": _parts(*_DRIVEN, "船舱", "驾驶室", "实验室", "A型架", "雷达", "天线", "吊臂",
                  "直升机坪", "烟囱", "采样器"),
    "起重船": _parts(*_DRIVEN, "驾驶室", "船舱", "起重机座", "起重机房", "起重臂", "吊钩",
                  "吊索", "配重", "支腿", "烟囱"),
    "运输船": _parts(*_DRIVEN, "船舱", "驾驶室", "烟囱", "舱盖", "前集装箱", "中集装箱",
                  "后集装箱", "桅杆", "雷达", "救生艇"),
    "巡逻船": _parts(*_DRIVEN, "船舱", "驾驶室", "桅杆", "雷达", "天线", "探照灯", "甲板炮",
                  "机枪座", "快艇", "旗杆"),
    "杂货船": _parts(*_DRIVEN, "船舱", "驾驶室", "烟囱", "前货舱", "后货舱", "前吊杆", "后吊杆",
                  "货物", "桅杆", "救生艇"),
    "救生船": _parts(*_DRIVEN, "船舱", "驾驶室", "舷窗", "护舷", "救生圈", "探照灯", "天线",
                  "信号灯", "拖缆桩", "救生筏"),
    "油轮": _parts(*_DRIVEN, "船舱", "驾驶室", "烟囱", "前油舱", "中油舱", "后油舱", "输油管",
                 "输油臂", "桅杆", "救生艇"),
    "工程船": _parts(*_DRIVEN, "船舱", "驾驶室", "烟囱", "钻塔", "钻杆", "管架", "吊臂", "绞车",
                  "直升机坪", "救生艇"),
    "客船": _parts(*_DRIVEN, "一层客舱", "二层客舱", "三层客舱", "驾驶室", "烟囱", "舷窗",
                 "救生艇", "栏杆", "桅杆", "雷达"),
    "破冰船": _parts(*_DRIVEN, "破冰艏", "左冰带", "右冰带", "前甲板", "后甲板", "一层船舱",
                  "二层船舱", "三层船舱", "驾驶室", "驾驶室左翼", "驾驶室右翼", "烟囱", "桅杆",
                  "雷达", "天线", "左探照灯", "右探照灯", "直升机坪", "机库", "前吊臂", "后吊臂",
                  "左救生艇", "右救生艇", "绞车", "拖缆桩", "船锚", "旗杆", "舷梯"),
    "邮轮": _parts(*_DRIVEN, "一层客舱", "二层客舱", "三层客舱", "四层客舱", "五层客舱",
                 "六层客舱", "左阳台", "右阳台", "驾驶室", "驾驶室左翼", "驾驶室右翼", "烟囱",
                 "桅杆", "雷达", "泳池", "水滑梯", "观景台", "餐厅", "剧院", "左救生艇1",
                 "左救生艇2", "左救生艇3", "右救生艇1", "右救生艇2", "右救生艇3", "舷窗", "栏杆",
                 "船锚", "天线", "旗杆", "船名牌"),
    "战舰": _parts(*_DRIVEN, "上层建筑", "舰桥", "烟囱", "主桅", "雷达", "前主炮", "后主炮",
                 "导弹发射器", "近防炮", "直升机坪", "机库", "天线", "舰旗"),
    "引导船": ["船体"],
}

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
    ("金库已满，只收下了**", "Vault full: only ** received"),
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

# The task chain, level, reward calendar, shop and rating panels.
PROGRESSION_TEXTS = [
    ("阶段", "Stage"), ("前往任务", "To Tasks"), ("经验", "EXP"),
    ("完成本阶段所有任务领取宝箱", "Finish the stage's tasks to open the chest"),
    ("喜欢我们的船厂吗？", "Enjoying the shipyard?"),
    ("给我们打个五星好评吧！", "Give us five stars!"), ("以后再说", "Later"), ("去评分", "Rate now"),
    ("今天的奖励可以领取啦！", "Today's reward is ready!"), ("明天再来领取", "Come back tomorrow"),
    ("今日在线时长", "Played today"), ("在线奖励可以领取啦！", "An online reward is ready!"),
    ("今日奖励已领完", "All claimed for today"), ("阶段任务已完成", "Stage complete!"),
    ("5分钟收益", "5 minutes of income"), ("10分钟收益", "10 minutes of income"),
    ("30分钟收益", "30 minutes of income"), ("船只", "Ships"),
]
PANEL_TEXTS += PROGRESSION_TEXTS
# The site panels: upgrades and staff, construction, research, the vault.
PANEL_TEXTS += [
    ("人员", "Crew"), ("前往研究", "Go to Research"), ("施工队正忙", "Builders Busy"),
    ("研究员正忙", "Research Busy"), ("未建成的建筑", "Sites to build"), ("已完成", "Done"),
    ("升级金库可以提高钞票上限", "Upgrade the vault to hold more money"),
    ("金库已升到最高等级", "The vault is at its highest level"),
    ("建成木材采集区后一起建成", "Comes with the Timber Yard"),
    ("建成钢铁采集区后一起建成", "Comes with the Ore Mine"),
]

# The ship orders: their panel, rows, skip dialog and the tutorial's page about them.
ORDER_TEXTS = [
    ("船只订单", "Ship Orders"), ("基础奖励", "Reward"), ("额外奖励", "Bonus"),
    ("跳过订单", "Skip Order"),
    ("看广告，立即完成当前订单的全部船只", "Watch an ad to finish every ship of this order now"),
    ("一次只能进行一个订单", "One order runs at a time"),
    ("船正在下水，请稍候", "A ship is being launched, try again in a moment"),
    ("每个订单要建造1到5艘同一种船。\n船坞会一艘接一艘地把它们造好，\n全部下水后领取奖励。",
     "Each order asks for 1 to 5 ships of one kind.\nThe dock builds them one after another;\n"
     "claim the reward once all are launched."),
    ("知道了", "Got it"),
]
PANEL_TEXTS += ORDER_TEXTS
# The main screen, settings, the question before quitting and the developer panel's captions.
SCREEN_TEXTS = [
    ("游戏名称", "Oxbeam Shipyard"), ("开", "On"), ("关", "Off"), ("语言", "Language"),
    ("文字大小", "Text size"), ("色盲友好", "Colour-blind mode"), ("减少动态效果", "Reduced motion"),
    ("离开船厂？", "Leave the shipyard?"),
    ("离开期间船厂照常运转，回来时可领取离线收益。",
     "The yard keeps working while you are away. Collect your earnings when you return."),
    ("继续游戏", "Keep playing"), ("退出游戏", "Quit"),
    ("开发者面板", "Developer Panel"), ("设置钞票", "Set money"), ("设置钻石", "Set diamonds"),
    ("设置任务ID", "Set task"), ("设置任务阶段", "Set stage"), ("跳过引导", "Skip guide"),
    ("跳过等级", "Max level"), ("跳过船只", "Skip ahead"), ("大视野", "Wide view"),
    ("默认视野", "Normal view"), ("主界面", "Main screen"), ("清除数据", "Clear data"),
    ("清空", "Clear"),
    ("导出统计和日志", "Analytics & log"),
    ("清除全部数据？", "Clear all data?"),
    ("所有进度都会被删除，包括备份。\n此操作无法撤销。",
     "All progress is deleted, backups included. This cannot be undone."),
    ("全部清除", "Clear all"),
]
PANEL_TEXTS += SCREEN_TEXTS
# What the player is told when the save cannot be played or written.
SAVE_TEXTS = [
    ("存档出了问题", "Save problem"),
    ("磁盘已满，无法打开存档。请腾出空间后再启动游戏。",
     "The disk is full, so the save cannot be opened. Free some space and start the game again."),
    ("磁盘已满，进度暂时无法保存。请腾出空间，游戏会继续尝试保存。",
     "The disk is full: progress cannot be saved for now. Free some space; the game keeps trying."),
    ("存档文件夹是只读的，进度无法保存。请检查文件夹的权限。",
     "The save folder is read-only, so progress cannot be saved. Check the folder's permissions."),
    ("这个存档来自更新版本的游戏，无法在这里游玩。请更新游戏；存档保持原样。",
     "This save comes from a newer version of the game and cannot be played here. Update the "
     "game; the save is left as it is."),
    ("存档文件已被删除，之后的进度无法保存。",
     "The save file was removed: progress from here on cannot be saved."),
    ("另一个游戏接管了存档文件夹，这里的进度不再保存。",
     "Another game has taken over the save folder: progress here is no longer saved."),
    ("无法打开存档，存档保持原样。请关闭可能占用它的程序后再试。",
     "The save cannot be opened and is left as it is. Close any program that may be using it "
     "and try again."),
]
PANEL_TEXTS += SAVE_TEXTS
# Moving a save to another device, and a problem report for us.
TRANSFER_TEXTS = [
    ("导出存档", "Export save"), ("导入存档", "Import save"), ("报告问题", "Report a problem"),
    ("存档已导出到:", "Save exported to:"),
    ("输入或拖入一个 .oxsave 存档文件的路径",
     "Type the path of an .oxsave file, or drop the file on the window."),
    ("选择一个 .oxsave 存档文件", "Choose an .oxsave save file."),
    ("检查", "Check"), ("载入这个存档", "Load this save"),
    ("等级 {0} · 阶段 {1} · 金钱 {2}", "Level {0} · Stage {1} · Money {2}"),
    ("导出于 {0}", "Exported {0}"),
    ("载入后将替换当前游戏，当前存档保存在 {0}",
     "Loading it replaces your game; your current save is kept as {0}."),
    ("正在载入存档…", "Loading the save…"),
    ("问题报告已保存到:", "Problem report saved to:"),
    ("请把这个文件发给我们，并写几句发生了什么",
     "Send us this file with a few words about what happened."),
    ("问题报告无法写入", "The problem report could not be written."),
    ("存档文件读不出来", "The file cannot be read."),
    ("这不是导出的存档文件", "This file is not an exported save."),
    ("存档文件已损坏", "This save file is damaged."),
    ("存档无法写入", "The save could not be written there."),
]
PANEL_TEXTS += TRANSFER_TEXTS

# Texts whose key is not their Chinese wording: (key, Chinese, English).
KEYED_TEXTS = [
    ("/min", "/分钟", "/min"),
    # The tip for a tap while the next rewarded advertisement still loads.
    ("激励广告未准备好", "广告还没准备好，请稍后再试", "The ad is still loading"),
    ("**（金库已满）", "**（金库已满）", "** (vault full)"),
    ("**（已满）", "**（已满）", "** (full)"),
    ("金库已满，点击升级", "金库已满，去升级", "Vault full: upgrade"),
    # Numbers and units the panels write themselves: "**" stands where the number goes.
    ("/m", "/分钟", "/m"),
    ("Lv.**", "**级", "Lv.**"),
    ("lv.**", "**级", "lv.**"),
    ("Rank**", "**阶", "Rank**"),
    ("时间单位_天", "天", "d"),
    ("时间单位_时", "时", "h"),
    ("时间单位_分", "分", "m"),
    ("时间单位_秒", "秒", "s"),
    ("领取后继续生产", "领取后继续", "Claim to go on"),
    # The developer panel's labels and tips, written with the figure they show.
    ("游戏速度:**", "游戏速度:**", "Game speed: **"),
    ("当前任务ID:**", "当前任务ID:**", "Current task ID: **"),
    ("开发者_无", "无", "none"),
    ("隐藏UI", "隐藏UI", "Hide UI"),
    ("显示UI", "显示UI", "Show UI"),
    ("钞票设置成功:**", "钞票设置成功:**", "Money set: **"),
    ("钻石设置成功:**", "钻石设置成功:**", "Diamonds set: **"),
    ("任务ID设置成功:**", "任务ID设置成功:**", "Task ID set: **"),
    ("存档来自更新版本的游戏", "存档来自更新版本的游戏，请先更新游戏",
     "This save comes from a newer version of the game. Update the game first."),
]
# The tutorial's dialogs (assets/Guides/新手引导.json), in the order a new player sees them.
GUIDE_TEXTS = [
    ("引导_欢迎", "欢迎来到你的船厂！先让木材动起来吧。",
     "Welcome to your shipyard! Let's get the wood moving."),
    ("引导_建造伐木场", "点击木材采集区，把它建起来。", "Tap the timber yard to build it."),
    ("引导_建造中", "建造很快就好，伐木工马上就到。",
     "Building takes a few seconds. Your lumberjack is on the way."),
    ("引导_伐木工", "伐木工砍倒树木，把原木堆在场边。",
     "The lumberjack fells trees and stacks the logs."),
    ("引导_运输车", "运输车装上原木，送上传送带。",
     "The truck loads the logs and takes them to the conveyor."),
    ("引导_传送带", "传送带把原木送往分拣场。", "The conveyor carries the log to sorting."),
    ("引导_分拣", "分拣场把每根原木送到较空闲的流水线。",
     "Sorting sends each log to the less busy line."),
    ("引导_锯木", "流水线先把原木锯成两半……", "The line saws the log in half..."),
    ("引导_木板", "……再压成木板。每一步都有收入！", "...then presses it into a plank. Every step pays!"),
    ("引导_铲车", "铲车把木板运到龙门架。", "Forklifts carry the planks to the gantry crane."),
    ("引导_龙门架", "龙门架存放木板，用它们制造船的零件。",
     "The crane stores planks and makes ship parts from them."),
    ("引导_订单", "船要按订单建造。打开订单，接下第一单！",
     "Ships are built for orders. Open the orders and take the first one!"),
    ("引导_造船", "船坞正在一件件装配零件，我们加快一点！",
     "The dock fits the parts one by one. Let's speed it up!"),
    ("引导_下水", "第一艘船下水了！", "Your first ship is afloat!"),
    ("引导_领奖", "订单完成了！去领取订单奖励。", "The order is done! Claim its reward."),
    ("引导_升级", "升级能赚得更多。点击木材采集区。", "Upgrades earn more. Tap the timber yard."),
    ("引导_升级项", "提升单价，每根原木都更值钱。", "Raise the unit price: every log earns more."),
    ("引导_完成", "做得好！整个船厂都交给你了。", "Well done! The whole yard is yours now."),
    # What the yard is doing while the guide waits for it.
    ("引导_等_伐木", "伐木工正在砍第一棵树……", "The lumberjack is felling the first tree..."),
    ("引导_等_运输车", "运输车正把原木运往传送带……", "The truck is taking the logs to the conveyor..."),
    ("引导_等_传送带", "原木正沿传送带前往分拣场……", "The log rides the conveyor to sorting..."),
    ("引导_等_分拣", "分拣场正在为原木挑选流水线……", "Sorting is choosing a line for the log..."),
    ("引导_等_锯木", "流水线正在加工原木……", "The line is working the log..."),
    ("引导_等_木板", "第一块木板正在送往存放区……", "The first plank is on its way to the store..."),
    ("引导_等_铲车", "第一批木板正在路上……", "The first planks are on their way..."),
    ("引导_等_造船", "船坞正在装配零件……", "The dock is fitting the parts..."),
]
KEYED_TEXTS += GUIDE_TEXTS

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


# An upgrade item's name leaves out the site level it is sold at (the digit that ends its ID):
# the items of one kind at every level are one item to the player, whose level is its total
# level over them all.
def item_name_en(item_id):
    for site in sorted(SITE_EN, key=len, reverse=True):
        for zh, en in (("单价", "Price"), ("效率", "Speed")):
            if item_id.startswith(site + zh) and item_id[len(site + zh):].isdigit():
                return "%s %s" % (SITE_EN[site], en)
    special = {"木材转运车3": "Timber Truck", "钢铁转运车3": "Ore Truck",
               "木材采集员工1": "Lumberjacks", "木材采集员工2": "Lumberjacks",
               "钢铁采集员工1": "Miners", "钢铁采集员工2": "Miners",
               "木材叉车2": "Plank Forklift", "钢板叉车2": "Plate Forklift"}
    return special[item_id]


def item_name_zh(item_id):
    item_name_en(item_id)  # only an upgrade item's ID has this name
    return item_id.rstrip("0123456789")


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


def part_names(ship):
    """Text keys of a ship type's parts in building order."""
    return [_put(zh, zh, PART_EN[zh]) for zh in SHIP_PARTS[ship]]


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
        key = "将%s提升到%d级" % (target, count)
        zh = "将%s提升到%d级" % (item_name_zh(target), count)
        en = "Raise %s to level %d" % (item_name_en(target), count)
        return _put(key, zh, en)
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
    "广廣 继繼 戏戲 扩擴 笔筆 语語 称稱 视視 认認 据據"
    " 击擊 剧劇 厅廳 号號 帜幟 弹彈 挡擋 条條 枪槍 桥橋 渔漁 点點 盖蓋 筑築 网網 钩鉤 阳陽 顶頂"
    " 饰飾 垫墊"
    " 吗嗎 宝寶 欢歡 验驗"
    " 础礎 观觀"
    " 两兩 几幾 边邊 铲鏟 马馬"
    " 没沒 试試 删刪 销銷"
    " 占佔 夹夾 尝嘗 暂暫 权權 档檔 检檢 腾騰 读讀"
    " 志誌"
    " 径徑 载載 换換 损損 写寫 么麼 于於 选選 择擇"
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
    for key, zh, en in KEYED_TEXTS:
        _put(key, zh, en)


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
    try:
        return item_name_zh(key), item_name_en(key)
    except KeyError:
        pass
    try:
        return key, research_en(key)
    except (KeyError, ValueError):
        pass
    raise KeyError("no wording for text key %r" % key)


def localization_rows(tables):
    _fixed_keys()
    order = [zh for zh, _ in TIPS] + ["Level %d" % lv for lv in range(1, 16)]
    order += [zh for zh, _ in PANEL_TEXTS]
    order += [key for key, _, _ in KEYED_TEXTS]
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
        for col in translations.LANGS:
            row[col] = translations.translate(col, en) or ""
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
