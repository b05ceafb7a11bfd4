#!/usr/bin/env python3
"""The pace model plays the player the autoplay bot is: the tutorial waits where the guide
waits, the task bar's purchase comes first and is saved for, and the reward panel pays."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import gen_tables  # noqa: E402
import pace  # noqa: E402

TABLES = gen_tables.build_tables()


def block(flag, *steps):
    """A restart-safe block of the guide: passed when its flag is set, else its steps."""
    return {"type": "Selector", "children": [{"type": "ChosePath", "key": flag},
                                             {"type": "Sequence", "children": list(steps)}]}


def dialog(*keys):
    return {"type": "ShowDialog", "Key": list(keys)}


FINGER = {"type": "ShowUIFinger"}


def wait(flag):
    return {"type": "WaitTrue", "Key": flag}


def after_guide():
    """A new game right after the tutorial: the timber line built, nothing bought."""
    sim = pace.Sim(TABLES, guide={"root": {"type": "Sequence", "children": []}})
    for sid in ("木材采集区", "木材分拣", "木材流水线1", "木材龙门架", "船坞"):
        sim.s[sid]["lv"] = 1
    sim.claimed.add("task_1")
    sim.refresh_rates()
    return sim


class GuideTest(unittest.TestCase):
    def test_the_tutorial_ship_waits_for_the_first_planks_not_for_the_player(self):
        guide = {"root": {"type": "Sequence", "children": [
            block("引导开始建造木材采集区", dialog("a", "b"), FINGER, wait("引导开始建造木材采集区")),
            block("接受引导订单", FINGER, wait("接受引导订单")),
            block("引导造船完成", wait("引导造船完成")),
            dialog("c")]}}
        sim = pace.Sim(TABLES, guide=guide)
        events = sim.play_guide()
        times = {name: t for t, name in events}
        # loading 3 s and one finger tap of 1 s; the two messages hold the game still
        self.assertEqual(times["build the timber yard"], 4.0)
        # the order is taken a second later, but the ship waits for the forklift's first trip
        # (5 s construction, 6 s chop, 8 s walk, 13.1 s truck, 6 s belt, 4 s sort, 6 s saw,
        # 8 s press, 2.5 s to the store, 51 s forklift), the crane's 4 s and one part of 10 s
        # and the 7 s launch
        self.assertAlmostEqual(sim.wood_at_crane, 4.0 + 109.6)
        self.assertAlmostEqual(times["tutorial ship"], 4.0 + 109.6 + 4 + 10 + 7)
        self.assertAlmostEqual(times["guide over"], times["tutorial ship"])

    def test_a_flag_the_model_does_not_know_is_not_waited_for(self):
        guide = {"root": {"type": "Sequence", "children": [wait("某个新标记"), dialog("a")]}}
        events = pace.Sim(TABLES, guide=guide).play_guide()
        self.assertEqual(events, [(3.0, "guide over")])

    def test_a_dialog_that_does_not_pause_costs_its_reading_time(self):
        guide = {"root": {"type": "Sequence", "children": [
            dict(dialog("a", "b"), pause=False), dialog("c")]}}
        events = pace.Sim(TABLES, guide=guide).play_guide()
        self.assertEqual(events, [(3.0 + 4.0, "guide over")])

    def test_the_committed_guide_ends_after_its_ship_and_first_item(self):
        events = pace.Sim(TABLES).play_guide()
        names = [name for _, name in events]
        self.assertEqual(names, ["build the timber yard", "tutorial ship", "tutorial reward",
                                 "first upgrade item", "guide over"])


class PurchaseOrderTest(unittest.TestCase):
    def play(self, sim, seconds):
        for _ in range(seconds):
            sim.player_turn()
            sim.time += pace.DT

    def test_the_task_item_is_bought_before_a_cheaper_one_elsewhere(self):
        sim = after_guide()
        task = sim.shown_task()
        self.assertEqual(task["TargetID"], "木材采集区单价1")
        yard = sim.item_option(sim.item_by_id["木材采集区单价1"])
        sorter = sim.cheapest_item("木材分拣")
        self.assertLess(sorter[0], yard[0])  # the cheapest-first player would buy the sorter's
        sim.money = yard[0]
        self.play(sim, 3)
        self.assertEqual(sim.item_lv["木材采集区单价1"], 1)
        self.assertEqual(sim.item_lv[sorter[2]], 0)

    def test_what_the_task_needs_is_saved_for(self):
        sim = after_guide()
        yard = sim.item_option(sim.item_by_id["木材采集区单价1"])
        sim.money = yard[0] - 1
        self.play(sim, 2)  # the task's panel: too dear, saved for
        self.assertEqual(sim.saving, yard[0])
        # the task left alone (and no rewards): the tour and the research look may spend
        sim.due = {"task": 10 ** 9, "rewards": 10 ** 9}
        self.play(sim, 120)
        self.assertTrue(all(lv == 0 for lv in sim.item_lv.values()))
        self.assertIsNone(sim.study_end)
        sim.money = yard[0] + 100  # now there is money to spare
        self.play(sim, 40)
        self.assertGreater(sum(sim.item_lv.values()), 0)


class RewardsTest(unittest.TestCase):
    def test_money_rewards_pay_minutes_of_the_panels_income_and_a_new_day_renews_them(self):
        sim = after_guide()
        sim.money = 0.0
        gains = sim.minute_gains()
        self.assertGreater(gains, 0)
        sim.take_rewards()  # the first day's reward: 10 minutes of income
        self.assertEqual(sim.money, 10 * gains)
        sim.time = 5 * 60  # five minutes online: 5 minutes more
        sim.take_rewards()
        self.assertEqual(sim.money, 15 * gains)
        sim.time = 15 * 3600  # midnight: the second day's reward (diamonds), online from 0
        diamonds = sim.diamonds
        sim.take_rewards()
        self.assertEqual(sim.diamonds, diamonds + 10)
        self.assertEqual(sim.online_next, 0)


if __name__ == "__main__":
    unittest.main()
