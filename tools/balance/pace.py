"""Pace of Oxbeam Shipyard as the autoplay bot plays it, simulated from the generated tables.

The player is the one `oxbeam-sim --bot` is (apps/common/BotPolicy.cpp); it never watches
advertisements and never finishes a job with diamonds.

- The tutorial is played as the guide script (assets/Guides/新手引导.json) makes it: every
  message is tapped through, every finger tapped, every wait lasts until the first wood of the
  yard has got as far as the step waits for (Sim.first_wood), and the tutorial order's ship is
  built from the first planks the forklift brings.
- Then the task bar leads. Every PLAYER["task_every"] seconds the player goes to the task the bar
  shows (a ready one first, else the first open one of the stage) and buys what it asks for: the
  task's upgrade item, else the cheapest item of the site's level and then the level, the
  construction, the vault level or the research the next level waits for. What it cannot pay
  yet it saves for; while it saves, nothing else may eat into that sum. Meanwhile, at the task's
  site, it buys items that cost at most half of the task's one.
- With money to spare it keeps the research slot busy (every PLAYER["research_every"] seconds:
  constructions the research panel offers, then the cheapest research of the first tree that can
  start one) and tours the built sites one by one (every PLAYER["tour_every"] seconds: the
  cheapest items there, then the site's level). The vault is raised when the money is at its
  limit. Diamonds buy staff levels. Orders always run, ready tasks and stage chests are claimed
  at once.

The factory is a rate model: each stage of a chain moves pieces at its own steady rate and the
chain runs at its slowest stage. The walking and driving times of the scene are assumptions
(SCENE below); they change the figures by a few percent, not their shape.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
GUIDE_SCRIPT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Guides", "新手引导.json"))

SCENE = {
    "worker_walk": 8.0,      # seconds a worker walks per log or load (there and back)
    "truck_load": 4,         # items one collection truck carries
    "truck_drive": 16.0,     # seconds of driving per truck round
    "load_item": 2.7,        # seconds to load one item onto a truck
    "unload_item": 2.4,      # seconds to unload one item onto the conveyor
    "wood_line_extra": 4.0,  # seconds a sawmill line adds to its cycle (moves on the belt)
    "iron_line_extra": 2.0,
    "fork_load": 4,          # items one forklift carries
    # seconds of a forklift round (line, crane, line) besides the release wait, as driven in the
    # scene: the wood forklifts cross the yard (about 26 s each way), the steel ones do not
    "wood_fork_round": 58.0,
    "iron_fork_round": 14.0,
    "place_cycle": 10.0,     # seconds the hook needs to set one part onto the ship
    "launch": 7.0,           # seconds from the last part to the ship leaving the dock
    "slide": 5.0,            # of which the ship slides out for the last five
    "order_ships": 3,        # ships per order (the middle of 1..5)
    # The first wood's trip where the rate figures above do not cover it, as timed in a new
    # game between the guide's flags: the belt from the truck to the sorter, the saw's cut to the
    # finished plank (the press), the plank's ride into the line's store, and the first
    # forklift's trip from its parking place to the line and on to the crane.
    "belt_to_sort": 6.0,
    "cut_to_plank": 8.0,
    "plank_to_store": 2.5,
    "first_fork_trip": 51.0,
    "camera_glide": 0.5,     # seconds the guide's camera glides between two sites
}
# The player the bot is (apps/common/Bot*.cpp): its own waits between looks and presses.
PLAYER = {
    "loading": 3.0,          # the loading panel fills over 3 s before the guide starts
    "dialog_message": 2.0,   # two taps a second apart: one shows the message whole, one reads on
    "finger_tap": 1.0,       # a tap where the guide's finger points, a second to see what it did
    "same_buy_every": 2.0,   # the same purchase is pressed again only after 2 s
    "task_every": 20.0,      # the task bar's task is gone to at most every 20 s
    "research_every": 120.0,  # a look for a research to start, with the slot free
    "tour_every": 30.0,      # a look at the next built site for its cheapest items
    "tour_buys": 5,          # items bought at most per look
    "order_every": 60.0,     # a look for an order to take while none runs
    "vault_every": 30.0,     # a check whether the money is at the vault's limit
    "rewards_every": 600.0,  # a look at the daily and online rewards
}
# The game's wall clock starts a new game at 09:00 (the simulator's clock); the daily reward and
# the online rewards start again at midnight.
CLOCK_START_HOUR = 9.0
DT = 1.0
START_MONEY = 137.0
START_LIMIT = 10000.0
# The sites in the order the upgrade tour visits them (the vault is raised at its limit).
TOUR = ["木材采集区", "木材分拣", "木材流水线1", "木材流水线2", "木材龙门架", "钢铁采集区", "钢铁分拣",
        "钢铁流水线1", "钢铁流水线2", "钢材龙门架", "船坞"]

WOOD = {"collect": "木材采集区", "sort": "木材分拣", "lines": ["木材流水线1", "木材流水线2"],
        "crane": "木材龙门架", "extra": "wood_line_extra", "line_share": 1.0,
        "fork_round": "wood_fork_round"}
IRON = {"collect": "钢铁采集区", "sort": "钢铁分拣", "lines": ["钢铁流水线1", "钢铁流水线2"],
        "crane": "钢材龙门架", "extra": "iron_line_extra", "line_share": 4.0 / 5.367,
        "fork_round": "iron_fork_round"}
# Sites that open with another: the second lines with the first, the steel area with the wood.
OPENED_BY = {"木材流水线2": "木材流水线1", "钢铁流水线2": "钢铁流水线1", "钢铁采集区": "木材采集区"}


def half_even(x):
    return float(round(x))


def pay(value):
    return math.floor(value) + 1


def guide_steps(node):
    """The guide script's leaves in the order a new game meets them: every block's flag is
    still unset, so a selector's guard fails and its sequence runs."""
    kind = node.get("type")
    children = node.get("children", [])
    if kind == "Selector":
        children = [c for c in children if c.get("type") != "ChosePath"][:1]
    if children:
        for child in children:
            yield from guide_steps(child)
    elif kind:
        yield node


class Sim:
    def __init__(self, tables, guide=None):
        self.t = tables
        if guide is None:
            with open(GUIDE_SCRIPT, encoding="utf-8") as script:
                guide = json.load(script)
        self.guide = guide
        self.sites = {r["ID"]: r for r in tables["BuildingT"]}
        self.items = tables["ShipbuildItem"]
        self.item_by_id = {it["ID"]: it for it in self.items}
        self.research = {r["ID"]: r for r in tables["ResearchItem"]}
        self.ships = {r["ID"]: r for r in tables["ShipInfo"]}
        self.parts = {}
        for p in tables["ShipBuild"]:
            self.parts.setdefault(p["Affiliation"], []).append(p)
        self.levels = {r["LvNum"]: r for r in tables["LvInfo"]}
        self.tasks = {}
        for task in tables["Task"]:
            self.tasks.setdefault(task["StateID"], []).append(task)
        self.staff = {r["BuildingID"]: r for r in tables["ShipStaff"]}
        s = {}
        for sid, row in self.sites.items():
            s[sid] = {"lv": row["Level"], "price": 0, "eff": 0, "cars": 1,
                      "workers": row["BaseValue"][1], "cost": 1.0, "study": 1.0,
                      "staff_price": 1.0, "staff_eff": 1.0, "staff_time": 1.0}
        self.s = s
        self.item_lv = {it["ID"]: 0 for it in self.items}
        self.staff_lv = {k: 0 for k in self.staff}
        self.studied = set()
        self.money, self.limit, self.diamonds = START_MONEY, START_LIMIT, 0.0
        self.user_lv, self.exp = 1, 0
        self.stage, self.claimed = 1, set()
        self.slot_end = None      # (time, action) of the construction slot
        self.study_end = None
        self.stock = {"wood": 0.0, "iron": 0.0}
        self.order = None
        self.orders_open = False  # the player has taken the first order of the game
        self.time = 0.0
        self.marks = {}
        self.rates_dirty = True
        self.income = 0.0
        self.flow = {"wood": 0.0, "iron": 0.0}
        self.wood_at_crane = math.inf  # when the first planks reach the wood crane
        # the player
        self.saving = 0.0          # what the task's purchase costs while it cannot be paid
        self.panel = None          # ("task", task) or ("tour", site) while a panel is worked
        self.panel_buys = 0
        self.bought_at = {}        # purchase key: time it was last pressed
        self.due = {}              # rule: time it may act again
        self.tour_next = 0
        self.day = -1              # the calendar day of the rewards taken last
        self.daily_taken = 0       # daily rewards taken in all
        self.online_next = 0       # the day's next online reward
        self.day_started = 0.0     # when the online minutes of the day began

    # -- site figures ---------------------------------------------------------------------
    def cycle(self, sid):
        st, base = self.s[sid], self.sites[sid]["BaseValue"]
        return st["staff_eff"] * ((1 - st["eff"] / 100.0) * base[0])

    def unit(self, sid):
        st, base = self.s[sid], self.sites[sid]["BaseValue"]
        return half_even(st["staff_price"] * st["study"] * (1 + st["price"] / 100.0) * base[2])

    def chain(self, c):
        """(income per second, pieces per second into the crane stock) of one material chain."""
        sc = SCENE
        if self.s[c["collect"]]["lv"] == 0:
            return 0.0, 0.0
        worker = self.s[c["collect"]]["workers"] / (self.cycle(c["collect"]) + sc["worker_walk"])
        trucks = self.s[c["collect"]]["cars"]
        round_s = sc["truck_load"] * (sc["load_item"] + sc["unload_item"]) + sc["truck_drive"]
        truck = trucks * sc["truck_load"] / round_s
        collected = min(worker, truck, 1.0 / sc["load_item"])
        sort = 1.0 / self.cycle(c["sort"])
        lines = [(lid, 1.0 / (self.cycle(lid) * c["line_share"] + sc[c["extra"]]))
                 for lid in c["lines"] if self.s[lid]["lv"] > 0]
        line_rate = sum(r for _, r in lines)
        forks = self.s[c["crane"]]["cars"]
        # Every forklift waits the wood crane's time before it leaves the unloading point.
        fork_round = sc[c["fork_round"]] + self.cycle(WOOD["crane"])
        fork_items = forks * sc["fork_load"] / fork_round
        flow = min(collected, sort, line_rate, fork_items)
        trips = min(flow, forks / fork_round)
        income = collected * pay(self.unit(c["collect"])) + flow * pay(self.unit(c["sort"]))
        for lid, r in lines:
            income += flow * (r / line_rate) * 2 * pay(self.unit(lid) * 0.5)
        income += trips * pay(self.unit(c["crane"]))
        return income, flow

    def refresh_rates(self):
        wi, wf = self.chain(WOOD)
        ii, iff = self.chain(IRON)
        self.income = wi + ii
        self.flow = {"wood": wf, "iron": iff}
        self.rates_dirty = False


    # -- the tutorial ---------------------------------------------------------------------
    def first_wood(self, built):
        """When the first wood gets as far as each point the guide waits for, the timber yard's
        construction having started at `built`."""
        sc = SCENE
        at = {}
        t = built + self.sites[WOOD["collect"]]["WaitTime"][0]
        t += self.cycle(WOOD["collect"]) + sc["worker_walk"]
        at["引导采集木材放好木头了"] = t
        t += sc["load_item"] + sc["truck_drive"] / 2 + sc["unload_item"]
        at["采集车达到卸货区"] = at["引导木头生成"] = t
        t += sc["belt_to_sort"]
        at["引导木头进入了分拣场"] = t
        t += self.cycle(WOOD["sort"])
        at["引导木头出了分拣场"] = t
        t += self.cycle(WOOD["lines"][0]) * WOOD["line_share"]
        at["引导一半木头生成"] = t
        t += sc["cut_to_plank"]
        at["引导木板生成"] = t
        t += sc["plank_to_store"]
        at["引导木板达到存放区"] = t
        t += sc["first_fork_trip"]
        at["引导铲车达到龙门架"] = t
        return at

    def tutorial_ship(self, accepted, wood_at_crane):
        """When the tutorial order's ship leaves: the crane brings the first planks once the
        order runs, then every part is set and the ship launched."""
        start = max(accepted, wood_at_crane) + self.cycle(WOOD["crane"])
        parts = sum(max(p["time"], SCENE["place_cycle"]) for p in self.parts["引导船"])
        return start + parts + SCENE["launch"]

    def play_guide(self):
        """The tutorial step by step as a new game meets the guide script: the times of what
        it makes happen, as (time, event) in order; the last one is its end."""
        t = PLAYER["loading"]
        events, flags = [], {}
        for step in guide_steps(self.guide["root"]):
            kind = step["type"]
            if kind == "ShowDialog":
                # The game stands still while a dialog waits: reading costs no game time.
                if step.get("pause", True) is False:
                    t += PLAYER["dialog_message"] * len(step.get("Key", []))
            elif kind == "ShowUIFinger":
                t += PLAYER["finger_tap"] * step.get("clickTimes", 1)
            elif kind in ("Move2Pos", "CameraFollow"):
                t += SCENE["camera_glide"]
            elif kind == "WaitTrue":
                key = step.get("Key", "")
                t = max(t, self.guide_flag(key, t, flags, events))
        events.append((t, "guide over"))
        return sorted(events)

    def guide_flag(self, key, now, flags, events):
        """When the game sets the flag a guide step waits for. The player's own flags are set
        by the tap just made; the yard's follow the first wood and the tutorial ship."""
        if key in flags:
            return flags[key]
        if key == "引导开始建造木材采集区":
            flags.update(self.first_wood(now))
            self.wood_at_crane = flags["引导铲车达到龙门架"]
            events.append((now, "build the timber yard"))
        elif key == "接受引导订单":
            flags["引导造船完成"] = self.tutorial_ship(now, flags.get("引导铲车达到龙门架", now))
            flags["引导船下水"] = flags["引导造船完成"] - SCENE["slide"]
            events.append((flags["引导造船完成"], "tutorial ship"))
        elif key == "引导完成领取订单奖励":
            events.append((now, "tutorial reward"))
        elif key == "引导玩家完成任务":
            events.append((now, "first upgrade item"))
        else:
            print("pace: the guide waits for %s, which the model does not know; it waits "
                  "nothing for it" % key)
        return flags.get(key, now)

    def guide_event(self, event):
        if event == "build the timber yard":
            self.buy((self.sites[WOOD["collect"]]["UpPrice"][0], "build", WOOD["collect"]))
        elif event == "tutorial ship":
            need = sum(p["wood"] for p in self.parts["引导船"])
            self.stock["wood"] = max(0.0, self.stock["wood"] - need)
            for _ in self.parts["引导船"]:
                self.add_money(pay(self.unit("船坞")))
            self.mark("tutorial ship")
        elif event == "tutorial reward":
            self.add_money(220.0)
        elif event == "first upgrade item":
            first = next(it for it in self.items if it["BuildingName"] == WOOD["collect"])
            self.buy(self.item_option(first))

    # -- what can be bought ---------------------------------------------------------------
    def need_met(self, text):
        return text == "null" or text.split("*")[1] in self.studied

    def needed_research(self, text):
        """The research a level waits for (its first prerequisite not studied), or None."""
        if self.need_met(text):
            return None
        rid = text.split("*")[1]
        while self.research[rid]["Dependy"] not in ("null", *self.studied):
            rid = self.research[rid]["Dependy"]
        return rid

    def tree_open(self, tree):
        return any(r["Researchname"] == tree and r["isStudy"] and self.s[sid]["lv"] > 0
                   for sid, r in self.sites.items())

    def item_option(self, it):
        cost = self.s[it["BuildingName"]]["cost"]
        return (half_even(it["Price"][self.item_lv[it["ID"]]] * cost), "item", it["ID"])

    def items_left(self, sid):
        """The upgrade items of the site's current level not bought in full."""
        lv = self.s[sid]["lv"]
        return [it for it in self.items if it["BuildingName"] == sid and it["Stage"] == lv
                and self.item_lv[it["ID"]] < len(it["Price"])]

    def cheapest_item(self, sid):
        options = [self.item_option(it) for it in self.items_left(sid)]
        return min(options) if options else None

    def research_option(self, rid):
        if self.study_end is not None:
            return None
        return (float(self.research[rid]["Price"]), "research", rid)

    def level_option(self, sid):
        """The site's next level (construction, upgrade or vault level), or the research it
        waits for; None while its slot is busy, its items are not all bought or it is at the
        top."""
        row, lv = self.sites[sid], self.s[sid]["lv"]
        cost = self.s[sid]["cost"]
        if sid == "金库":
            if lv >= len(row["UpPrice"]):
                return None
            need, price, kind = row["Relyon"][lv], row["UpPrice"][lv - 1], "vault"
        elif lv == 0:
            need, price, kind = row["Relyon"][0], half_even(row["UpPrice"][0] * cost), "build"
        else:
            if lv >= len(row["UpPrice"]) or self.items_left(sid):
                return None
            need, price, kind = row["Relyon"][lv], half_even(row["UpPrice"][lv] * cost), "upgrade"
        rid = self.needed_research(need)
        if rid is not None:
            return self.research_option(rid)
        if self.slot_end is not None:
            return None
        return (price, kind, sid)

    def targets(self, tree):
        return [tree + "1", tree + "2"] if tree.endswith("流水线") else [tree]

    def buy(self, option):
        price, kind, key = option
        self.money -= price
        self.bought_at[(kind, key)] = self.time
        if kind == "item":
            it = self.item_by_id[key]
            self.item_lv[key] += 1
            st = self.s[it["BuildingName"]]
            field = {1: "price", 2: "eff", 3: "cars", 5: "workers"}[it["Type"]]
            st[field] += it["Value"]
        elif kind in ("build", "upgrade", "vault"):
            row = self.sites[key]
            lv = self.s[key]["lv"]
            self.slot_end = (self.time + row["WaitTime"][lv] * self.s[key]["staff_time"], key)
        elif kind == "research":
            r = self.research[key]
            self.study_end = (self.time + r["BuildTime"], key)
        self.rates_dirty = True

    def end_jobs(self):
        if self.slot_end and self.time >= self.slot_end[0]:
            key = self.slot_end[1]
            self.slot_end = None
            if key == "钢铁采集区" and self.s[key]["lv"] == 0:
                for sid in ("钢铁采集区", "钢铁分拣", "钢铁流水线1", "钢材龙门架"):
                    self.s[sid]["lv"] += 1
            elif key == WOOD["collect"] and self.s[key]["lv"] == 0:
                for sid in (WOOD["collect"], WOOD["sort"], WOOD["lines"][0], WOOD["crane"], "船坞"):
                    self.s[sid]["lv"] = 1
            else:
                self.s[key]["lv"] += 1
            if key == "金库":
                self.limit = self.sites[key]["Capacity"][self.s[key]["lv"] - 1]
            self.rates_dirty = True
        if self.study_end and self.time >= self.study_end[0]:
            rid = self.study_end[1]
            self.study_end = None
            self.studied.add(rid)
            r = self.research[rid]
            for sid in self.targets(r["BuildingID"]):
                if r["StudyType"] == 3:
                    self.s[sid]["cost"] = 1 - r["number"] / 100.0
                elif r["StudyType"] == 4:
                    self.s[sid]["study"] = r["number"] / 100.0 + 1
            self.rates_dirty = True

    def buy_staff(self):
        best = None
        for tree, row in self.staff.items():
            lv = self.staff_lv[tree]
            if lv < len(row["Price"]) and (best is None or row["Price"][lv] < best[0]):
                best = (row["Price"][lv], tree)
        if best and self.diamonds >= best[0]:
            price, tree = best
            self.diamonds -= price
            self.staff_lv[tree] += 1
            row, lv = self.staff[tree], self.staff_lv[tree]
            for sid in self.targets(tree):
                self.s[sid]["staff_price"] = row["RevenueBuff"][lv] / 100.0 + 1
                self.s[sid]["staff_eff"] = 1 - row["WorkSpeedBuff"][lv] / 100.0
                self.s[sid]["staff_time"] = 1 - row["LevelUpBuff"][lv] / 100.0
            self.rates_dirty = True

    # -- the player -----------------------------------------------------------------------
    def ready(self, rule, every):
        """A rule acts at most once per `every` seconds."""
        if self.time < self.due.get(rule, 0.0):
            return False
        self.due[rule] = self.time + every
        return True

    def try_buy(self, option, for_task):
        """Presses a purchase: True when bought or when the same one was pressed a moment ago
        (the player waits to see it done); what the task needs and cannot be paid yet is saved
        for, anything else must leave those savings alone."""
        price, kind, key = option
        if price > self.limit:
            return False
        if self.money < price:
            if for_task:
                self.saving = price
            return False
        if self.time - self.bought_at.get((kind, key), -math.inf) < PLAYER["same_buy_every"]:
            return True
        if not for_task and self.money - price < self.saving:
            return False
        self.buy(option)
        return True

    def shown_task(self):
        """The task the task bar shows: a ready one first, else the first open one."""
        todo = [t for t in self.tasks.get(self.stage, []) if t["ID"] not in self.claimed]
        ready = [t for t in todo if self.count(t) >= t["NeedCount"]]
        return (ready or todo or [None])[0]

    def task_purchases(self, task):
        """What the panel of the task's go-to offers: (the task's purchase, a cheap purchase
        meanwhile). The task's own item first; else the cheapest item towards the site's next
        level, then the level (or the construction, or the research it waits for)."""
        item = self.item_by_id[task["TargetID"]] if task["Type"] == 3 else None
        sid = item["BuildingName"] if item else task["TargetID"]
        if sid == "金库" or self.s[sid]["lv"] == 0:
            return self.level_option(sid), None
        left = self.items_left(sid)
        if item in left:
            target = self.item_option(item)
            cheaper = [o for o in map(self.item_option, left) if o[0] * 2 <= target[0]]
            return target, (min(cheaper) if cheaper else None)
        return self.cheapest_item(sid) or self.level_option(sid), None

    def work_panel(self):
        """One press in the open panel; the panel closes when there is nothing more to do."""
        kind, target = self.panel
        if kind == "task":
            # the panel goes on with the task it was opened for, even once that is done
            main, meanwhile = self.task_purchases(target)
            if main and self.try_buy(main, True):
                return
            if meanwhile and self.try_buy(meanwhile, False):
                return
        else:
            site = target
            cheapest = self.cheapest_item(site)
            if cheapest:
                if self.panel_buys < PLAYER["tour_buys"] and self.try_buy(cheapest, False):
                    self.panel_buys += 1
                    return
            else:
                level = self.level_option(site)
                # a level that waits for a research sends the player to it, as for a task
                if level and self.try_buy(level, level[1] == "research"):
                    return
        self.panel = None

    def look_for_research(self):
        """The research panel: a construction it offers, else the cheapest research the first
        tree that can start one offers."""
        steel = IRON["collect"]
        if self.s[steel]["lv"] == 0 and self.slot_end is None:
            build = self.level_option(steel)
            if build and build[1] == "build" and self.try_buy(build, False):
                return
        trees = []
        for sid, row in self.sites.items():
            if row["isStudy"] and self.s[sid]["lv"] > 0 and row["Researchname"] not in trees:
                trees.append(row["Researchname"])
        for tree in trees:
            startable = [self.research_option(rid) for rid, r in self.research.items()
                         if r["BuildingID"] == tree and rid not in self.studied and
                         (r["Dependy"] == "null" or r["Dependy"] in self.studied)]
            if startable and self.try_buy(min(startable), False):
                return

    def next_tour_site(self):
        for _ in TOUR:
            sid = TOUR[self.tour_next % len(TOUR)]
            self.tour_next += 1
            if self.s[sid]["lv"] > 0:
                return sid
        return None

    def player_turn(self):
        """What the player does this second: the first of its rules that has something to do."""
        if self.panel:
            self.work_panel()
        elif self.claim_task():
            pass
        elif self.ready("task", PLAYER["task_every"]) and self.shown_task() is not None:
            self.panel = ("task", self.shown_task())
        elif self.money >= self.limit * 0.999 and self.slot_end is None and \
                self.ready("vault", PLAYER["vault_every"]):
            vault = self.level_option("金库")
            if vault:
                self.try_buy(vault, True)
        elif self.study_end is None and self.ready("research", PLAYER["research_every"]):
            self.look_for_research()
        elif not self.orders_open and self.ready("orders", PLAYER["order_every"]):
            self.orders_open = True
        elif self.ready("rewards", PLAYER["rewards_every"]):
            self.take_rewards()
        elif self.ready("tour", PLAYER["tour_every"]):
            site = self.next_tour_site()
            if site:
                self.panel, self.panel_buys = ("tour", site), 0

    # -- daily and online rewards ---------------------------------------------------------
    def minute_gains(self):
        """The yard's income per minute as its panels show it, the measure money rewards pay
        in: every built site's whole cycles per minute times its unit income."""
        total = 0
        for sid in self.sites:
            if sid != "金库" and self.s[sid]["lv"] > 0:
                total += int(int(60.0 / self.cycle(sid)) * self.unit(sid))
        return float(total)

    def reward(self, row, variant):
        data = row["RewardDatas"][min(variant, len(row["RewardDatas"]) - 1)]
        if data["RewardType"] == 1:
            self.add_money(self.minute_gains() * data["RewardNum"])
        else:
            self.diamonds += data["RewardNum"]

    def take_rewards(self):
        """The reward panel: the day's reward, then every online reward whose minutes are up.
        A new calendar day brings the next daily reward and the online ones again, the
        online ones in their next variant."""
        day = int((CLOCK_START_HOUR * 3600 + self.time) // 86400)
        if day != self.day:
            if self.day >= 0:
                self.day_started = day * 86400 - CLOCK_START_HOUR * 3600
            self.day, self.online_next = day, 0
            daily = self.t["DailyReward"]
            self.reward(daily[self.daily_taken % len(daily)], self.daily_taken // len(daily))
            self.daily_taken += 1
        online = self.t["OnlineReward"]
        while self.online_next < len(online) and \
                self.time - self.day_started >= online[self.online_next]["TargetMinutes"] * 60:
            self.reward(online[self.online_next], min(self.day, 1))
            self.online_next += 1

    # -- orders and the dock --------------------------------------------------------------
    def new_order(self):
        offered = [r for r in self.t["ShipInfo"] if r["unlockType"] == 1 and
                   r["LvNum"] <= self.user_lv]
        ship = offered[-1]
        n = SCENE["order_ships"]
        base = sum(ship["BaseIncomeNum"]) / 2
        extra = sum(ship["ExtraIncomeNum"]) / 2
        dock = int(self.unit("船坞"))
        reward = math.floor(base * dock * n)
        self.order = {"ship": ship["ID"], "n": n, "done": 0, "part": 0, "busy": 0.0,
                      "reward": reward + math.floor(extra * reward)}

    def dock_step(self):
        if self.order is None:
            if not self.orders_open:
                return
            self.new_order()
        o = self.order
        parts = self.parts[o["ship"]]
        if o["part"] >= len(parts):
            o["busy"] += DT
            if o["busy"] >= SCENE["launch"]:
                o["done"] += 1
                o["part"], o["busy"] = 0, 0.0
                self.mark("first order ship")
                if o["done"] == o["n"]:
                    self.add_money(o["reward"])
                    self.order = None
            return
        p = parts[o["part"]]
        mat, need = ("wood", p["wood"]) if p["wood"] > 0 else ("iron", p["iron"])
        crane = WOOD["crane"] if mat == "wood" else IRON["crane"]
        if o["busy"] == 0.0:
            if self.stock[mat] < need:
                return
            self.stock[mat] -= need
        o["busy"] += DT
        # A ship level makes its parts faster: the making time is divided by the ship's factor
        # (this player never buys ship levels, so the factor stays at its level-0 value).
        ship_factor = self.ships[o["ship"]]["EfficiencyValue"][0] * 0.01 + 1
        make = p["time"] * self.s[crane]["staff_eff"] * (1 - self.s[crane]["eff"] / 100.0) \
            / ship_factor
        if o["busy"] >= max(make, SCENE["place_cycle"]):
            self.add_money(pay(self.unit("船坞")))
            o["part"] += 1
            o["busy"] = 0.0

    # -- tasks ----------------------------------------------------------------------------
    def count(self, task):
        if task["Type"] in (1, 2):
            return self.s[task["TargetID"]]["lv"]
        it = self.item_by_id[task["TargetID"]]
        total = self.item_lv[it["ID"]]
        for other in self.items:
            if other["Des"] == it["Des"] and other["Stage"] < it["Stage"] and \
                    self.item_lv[other["ID"]] > 0:
                total += len(other["Price"])
        return total

    def claim_task(self):
        """Claims the ready task the task bar shows, or opens the stage's chest once all are
        claimed; False when there is neither."""
        if self.stage > 36:
            return False
        todo = self.tasks[self.stage]
        task = self.shown_task()
        if task is None:
            self.diamonds += todo[0]["StepReward"]
            self.stage += 1
            self.mark("stage %d" % self.stage)
            return True
        if self.count(task) < task["NeedCount"]:
            return False
        self.claimed.add(task["ID"])
        self.saving = 0.0
        if task["RewardType"] == 1:
            self.add_money(task["Reward"])
        else:
            self.diamonds += task["Reward"]
        self.exp += task["LevelExp"]
        need = self.levels.get(self.user_lv, {}).get("EmpiricalValue")
        if need is not None and self.exp >= need:
            self.exp -= need
            self.user_lv += 1
        return True

    def add_money(self, value):
        if self.money < self.limit:
            self.money = min(self.limit, self.money + value)

    def mark(self, name):
        self.marks.setdefault(name, self.time)

    # -- the loop -------------------------------------------------------------------------
    def run(self, max_minutes=20000):
        schedule = self.play_guide()
        guide_over = False
        limit_hits = 0.0
        while self.time < max_minutes * 60 and self.stage <= 36:
            while schedule and schedule[0][0] <= self.time:
                event = schedule.pop(0)[1]
                if event == "guide over":
                    guide_over = True
                else:
                    self.guide_event(event)
            self.end_jobs()
            if self.rates_dirty:
                self.refresh_rates()
            if self.money >= self.limit:
                limit_hits += DT
            self.add_money(self.income * DT)
            self.stock["iron"] += self.flow["iron"] * DT
            if self.time >= self.wood_at_crane:
                self.stock["wood"] += self.flow["wood"] * DT
            if guide_over:
                self.dock_step()
                self.player_turn()
            self.buy_staff()
            self.time += DT
        self.limit_minutes = limit_hits / 60.0
        return self.marks


def report(tables):
    sim = Sim(tables)
    marks = sim.run()

    def minutes(name):
        return "%.1f" % (marks[name] / 60.0) if name in marks else "not reached"

    print("the bot's player, no advertisements, no diamond finishes:")
    print("  tutorial ship launched     %s min" % minutes("tutorial ship"))
    print("  first order ship launched  %s min" % minutes("first order ship"))
    for stage in (2, 5, 10, 15, 20, 25, 30, 36):
        print("  stage %-2d reached           %s min" % (stage, minutes("stage %d" % stage)))
    print("  stage 36 completed         %s min" % minutes("stage 37"))
    print("  player level at the end    %d" % sim.user_lv)
    print("  minutes spent at the money limit  %.1f" % sim.limit_minutes)
