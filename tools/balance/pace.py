"""Greedy-player pace of Oxbeam Shipyard, simulated from the generated tables.

The player never watches advertisements and never finishes a job with diamonds. Whenever the
cheapest thing on offer (an upgrade item level, a site or vault upgrade, a construction, a
research) is within the money limit, the player saves for it and buys it the moment the money
suffices; diamonds go to staff levels. Orders are always running (the newest ship type, three
ships at a time) and every ready task and stage chest is claimed at once.

The factory is a rate model: each stage of a chain moves pieces at its own steady rate and the
chain runs at its slowest stage. The walking and driving times of the scene are assumptions
(SCENE below); they change the figures by a few percent, not their shape.
"""

import math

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
    "order_ships": 3,        # ships per order (the middle of 1..5)
}
DT = 1.0
START_MONEY = 137.0
START_LIMIT = 10000.0

WOOD = {"collect": "木材采集区", "sort": "木材分拣", "lines": ["木材流水线1", "木材流水线2"],
        "crane": "木材龙门架", "extra": "wood_line_extra", "line_share": 1.0,
        "fork_round": "wood_fork_round"}
IRON = {"collect": "钢铁采集区", "sort": "钢铁分拣", "lines": ["钢铁流水线1", "钢铁流水线2"],
        "crane": "钢材龙门架", "extra": "iron_line_extra", "line_share": 4.0 / 5.367,
        "fork_round": "iron_fork_round"}


def half_even(x):
    return float(round(x))


def pay(value):
    return math.floor(value) + 1


class Sim:
    def __init__(self, tables):
        self.t = tables
        self.sites = {r["ID"]: r for r in tables["BuildingT"]}
        self.items = tables["ShipbuildItem"]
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
        self.tutorial_given = False
        self.time = 0.0
        self.marks = {}
        self.rates_dirty = True
        self.income = 0.0
        self.flow = {"wood": 0.0, "iron": 0.0}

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

    # -- purchases ------------------------------------------------------------------------
    def tree_open(self, tree):
        return any(r["Researchname"] == tree and r["isStudy"] and self.s[sid]["lv"] > 0
                   for sid, r in self.sites.items())

    def need_met(self, text):
        return text == "null" or text.split("*")[1] in self.studied

    def options(self):
        out = []
        for it in self.items:
            st = self.s[it["BuildingName"]]
            lv = self.item_lv[it["ID"]]
            if st["lv"] == it["Stage"] and lv < len(it["Price"]):
                out.append((half_even(it["Price"][lv] * st["cost"]), "item", it["ID"]))
        if self.slot_end is None:
            for sid, row in self.sites.items():
                st = self.s[sid]
                lv = st["lv"]
                if sid == "金库":
                    if lv < len(row["UpPrice"]) and self.need_met(row["Relyon"][lv]):
                        out.append((row["UpPrice"][lv - 1], "vault", sid))
                    continue
                if lv == 0:
                    opener = {"木材流水线2": "木材流水线1", "钢铁流水线2": "钢铁流水线1",
                              "钢铁采集区": "木材采集区"}.get(sid)
                    if opener and self.s[opener]["lv"] > 0 and self.need_met(row["Relyon"][0]):
                        out.append((half_even(row["UpPrice"][0] * st["cost"]), "build", sid))
                elif lv < len(row["UpPrice"]) and self.need_met(row["Relyon"][lv]) and all(
                        self.item_lv[it["ID"]] == len(it["Price"]) for it in self.items
                        if it["BuildingName"] == sid and it["Stage"] == lv):
                    out.append((half_even(row["UpPrice"][lv] * st["cost"]), "upgrade", sid))
        if self.study_end is None:
            for rid, r in self.research.items():
                if rid in self.studied:
                    continue
                if (r["Dependy"] == "null" or r["Dependy"] in self.studied) and \
                        self.tree_open(r["BuildingID"]):
                    out.append((float(r["Price"]), "research", rid))
        out = [o for o in out if o[0] <= self.limit]
        return min(out) if out else None

    def targets(self, tree):
        return [tree + "1", tree + "2"] if tree.endswith("流水线") else [tree]

    def buy(self, option):
        price, kind, key = option
        self.money -= price
        if kind == "item":
            it = next(i for i in self.items if i["ID"] == key)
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

    # -- orders and the dock --------------------------------------------------------------
    def new_order(self):
        if not self.tutorial_given:
            self.tutorial_given = True
            self.order = {"ship": "引导船", "n": 1, "done": 0, "part": 0, "busy": 0.0,
                          "reward": 220.0}
            return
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
            self.new_order()
        o = self.order
        parts = self.parts[o["ship"]]
        if o["part"] >= len(parts):
            o["busy"] += DT
            if o["busy"] >= SCENE["launch"]:
                o["done"] += 1
                o["part"], o["busy"] = 0, 0.0
                if o["ship"] == "引导船":
                    self.mark("tutorial ship")
                elif "first order ship" not in self.marks:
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
        it = next(i for i in self.items if i["ID"] == task["TargetID"])
        total = self.item_lv[it["ID"]]
        for other in self.items:
            if other["Des"] == it["Des"] and other["Stage"] < it["Stage"] and \
                    self.item_lv[other["ID"]] > 0:
                total += len(other["Price"])
        return total

    def claim_tasks(self):
        if self.stage > 36:
            return
        todo = self.tasks[self.stage]
        for task in todo:
            if task["ID"] in self.claimed or self.count(task) < task["NeedCount"]:
                continue
            self.claimed.add(task["ID"])
            if task["RewardType"] == 1:
                self.add_money(task["Reward"])
            else:
                self.diamonds += task["Reward"]
            self.exp += task["LevelExp"]
            need = self.levels.get(self.user_lv, {}).get("EmpiricalValue")
            if need is not None and self.exp >= need:
                self.exp -= need
                self.user_lv += 1
        if all(t["ID"] in self.claimed for t in todo):
            self.diamonds += todo[0]["StepReward"]
            self.stage += 1
            self.mark("stage %d" % self.stage)

    def add_money(self, value):
        if self.money < self.limit:
            self.money = min(self.limit, self.money + value)

    def mark(self, name):
        self.marks.setdefault(name, self.time)

    # -- the loop -------------------------------------------------------------------------
    def run(self, max_minutes=20000):
        # the tutorial builds the wood collection area first
        self.buy((self.sites["木材采集区"]["UpPrice"][0], "build", "木材采集区"))
        wood_started = False
        limit_hits = 0.0
        choice = None
        while self.time < max_minutes * 60 and self.stage <= 36:
            self.end_jobs()
            if not wood_started and self.s["木材采集区"]["lv"] > 0:
                for sid in ("木材分拣", "木材流水线1", "木材龙门架", "船坞"):
                    self.s[sid]["lv"] = 1
                wood_started = True
                self.rates_dirty = True
            if self.rates_dirty:
                self.refresh_rates()
                choice = self.options()
            if self.money >= self.limit:
                limit_hits += DT
            self.add_money(self.income * DT)
            for mat in ("wood", "iron"):
                self.stock[mat] += self.flow[mat] * DT
            if wood_started:
                self.dock_step()
            self.claim_tasks()
            self.buy_staff()
            while choice is not None and self.money >= choice[0]:
                self.buy(choice)
                self.refresh_rates()
                choice = self.options()
            if choice is None and not self.rates_dirty:
                choice = self.options()
            self.time += DT
        self.limit_minutes = limit_hits / 60.0
        return self.marks


def report(tables):
    sim = Sim(tables)
    marks = sim.run()

    def minutes(name):
        return "%.1f" % (marks[name] / 60.0) if name in marks else "not reached"

    print("greedy player, no advertisements, no diamond finishes:")
    print("  tutorial ship launched     %s min" % minutes("tutorial ship"))
    print("  first order ship launched  %s min" % minutes("first order ship"))
    for stage in (2, 5, 10, 15, 20, 25, 30, 36):
        print("  stage %-2d reached           %s min" % (stage, minutes("stage %d" % stage)))
    print("  stage 36 completed         %s min" % minutes("stage 37"))
    print("  player level at the end    %d" % sim.user_lv)
    print("  minutes spent at the money limit  %.1f" % sim.limit_minutes)
